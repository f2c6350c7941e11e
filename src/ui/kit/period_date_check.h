#pragma once

#include <QObject>
#include <QPointer>

class QLineEdit;
class QWidget;

namespace lekha::ui {

// Enter in a date box accepts only a date of the working year: a good date moves the focus to
// the next control, a bad one is told ("DATE IS NOT VALIED" or the year's range) and the focus
// stays in the box. The box's text is never changed, and every other key is the box's own.
class PeriodDateCheck : public QObject {
public:
    static PeriodDateCheck* install(QLineEdit* box, QWidget* next);

    // The check itself, as Enter runs it; true when the date passed.
    bool check();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PeriodDateCheck(QLineEdit* box, QWidget* next);

    QPointer<QLineEdit> m_box;
    QPointer<QWidget> m_next;
};

}  // namespace lekha::ui
