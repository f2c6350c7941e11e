#pragma once

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <utility>

class QLineEdit;
class QWidget;

namespace lekha::ui {

// OK of a period window: an empty start box ("STARTING DATE IS EMPTY"), an empty end box
// (`endEmpty`), then a period that cannot be read or runs backwards are told, with the focus on
// the box to mend; true when the period was refused.
bool periodRefused(QLineEdit* start, QLineEdit* end, const QString& endEmpty);

// Enter in a date box accepts only a date of the period `period` gives, asked at each Enter (by
// default the working year of the current books, so a year picked while the window is open is
// the one checked): a good date moves the focus to the next control, a bad one is told ("DATE
// IS NOT VALIED" or the period's range) and the focus stays in the box. The box's text is never
// changed, and every other key is the box's own.
class PeriodDateCheck : public QObject {
public:
    using Period = std::function<std::pair<QDate, QDate>()>;  // first day, last day
    static PeriodDateCheck* install(QLineEdit* box, QWidget* next, Period period = {});

    // The check itself, as Enter runs it; true when the date passed.
    bool check();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PeriodDateCheck(QLineEdit* box, QWidget* next, Period period);

    QPointer<QLineEdit> m_box;
    QPointer<QWidget> m_next;
    Period m_period;
};

}  // namespace lekha::ui
