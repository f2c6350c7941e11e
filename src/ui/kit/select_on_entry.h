#pragma once

#include <QObject>

#include <initializer_list>

class QLineEdit;

namespace lekha::ui {

// A box the program fills (a number, a payment) is selected whole when the cursor enters it by
// a key or by the program, so what is typed replaces what it shows instead of being added after
// it ("0.00" and 1000 typed is 1000, never "0.001000"). A mouse click places the caret as usual.
class SelectOnEntry : public QObject {
public:
    static void install(std::initializer_list<QLineEdit*> boxes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit SelectOnEntry(QObject* parent) : QObject(parent) {}
};

}  // namespace lekha::ui
