#pragma once

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;
class QWidget;

namespace lekha::ui {

// OK of a period window: an empty start box ("STARTING DATE IS EMPTY"), an empty end box
// (`endEmpty`), then a period that cannot be read or runs backwards are told, with the focus on
// the box to mend; true when the period was refused.
bool periodRefused(QLineEdit* start, QLineEdit* end, const QString& endEmpty);

// Enter in a date box accepts only a date of the period from `from` to `to` (the window's
// working year, read at each Enter): a good date moves the focus to the next control, a bad one
// is told ("DATE IS NOT VALIED" or the period's range) and the focus stays in the box. The
// box's text is never changed, and every other key is the box's own.
class PeriodDateCheck : public QObject {
public:
    static PeriodDateCheck* install(QLineEdit* box, QWidget* next, const QDate& from,
                                    const QDate& to);

    // The check itself, as Enter runs it; true when the date passed.
    bool check();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PeriodDateCheck(QLineEdit* box, QWidget* next, const QDate& from, const QDate& to);

    QPointer<QLineEdit> m_box;
    QPointer<QWidget> m_next;
    const QDate& m_from;
    const QDate& m_to;
};

}  // namespace lekha::ui
