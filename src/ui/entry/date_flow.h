#pragma once

#include "engine/entry/header_flow.h"

#include <QDate>
#include <QObject>

#include <functional>

class QLineEdit;

namespace lekha::ui {

class DateBox;

// The date box of an entry window's header: Up, F2 and F11 enable the bill-number box and
// put the focus there (the way to a recall; nothing recalls here); Enter, and leaving the box
// by the user's own move, go on to the first header field the kind's settings leave open.
// A date that is none (31/02) or lies outside the working year is told there and the box keeps
// the focus to put it right.
class DateFlow : public QObject {
    Q_OBJECT
public:
    struct WindowSide {
        std::function<entry::HeaderFixes()> fixes;
        std::function<void(entry::HeaderField)> goTo;  // Type, Party or Items
        std::function<void(const QDate&)> dateTaken;   // the box's date, null when impossible
        bool withinYear = true;  // the date must lie in the working year (not an order's)
        // Up, F2 and F11 go back to the number box; else Up only greys it out, for good, and
        // the focus stays in the date (an order's).
        bool backToNumber = true;
        // The date is read, so one that cannot stand is told and kept in the box; else any
        // text stands (a window that saves nothing).
        bool checksDate = true;
    };

    DateFlow(DateBox* date, QLineEdit* billNo, WindowSide side);

    // The box's text read into the document.
    void takeDate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void next();
    // The box's date taken; false, and the user told why, when it cannot stand.
    bool dateStands();

    DateBox* m_date;
    QLineEdit* m_billNo;
    WindowSide m_side;
    bool m_leaving = false;
    bool m_refocusing = false;
};

}  // namespace lekha::ui
