#pragma once

#include "ui/kit/activation_watch.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace lekha::ui {

class PickBox;

// The way to change one stored account or product: type any part of its name (or of a
// product's code), and Enter opens its master with it loaded. LIST_CALLER says which of the
// two ("ACCOUNT" or "PRODUCT"); every return to the window refills the list from the table.
class ModifySearchWindow : public QWidget {
    Q_OBJECT
public:
    explicit ModifySearchWindow(QWidget* parent = nullptr);
    static ModifySearchWindow* open();

    PickBox* pick() const { return m_pick; }
    void fill();
    void pickHighlighted();
    void quit();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_caption;
    QLineEdit* m_name;
    PickBox* m_pick;
    ActivationWatch m_activation;
};

}  // namespace lekha::ui
