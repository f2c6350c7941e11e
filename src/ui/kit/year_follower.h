#pragma once

#include <QString>

class QWidget;

namespace lekha::ui {

// Implemented by a window that holds a document of the working year (an entry window, a
// voucher): a year picked in the year window, or another data file restored, moves it to that
// year, its lists, its number box (the new year's next number) and its date box (a date of the
// new year).
class YearFollower {
public:
    virtual ~YearFollower() = default;
    // Asked before the working year or the data file becomes another: false when the window
    // holds work not saved, typed or recalled, and the user keeps it. Nothing changes.
    virtual bool mayLeaveYear() = 0;
    // The working year or the data file is another now. A stored document on screen stays in
    // its year, stored as it was, and work not saved is given up (its question was answered):
    // the window starts the new year's next document.
    virtual void followYear() = 0;
};

// The question a window asks, naming itself by its caption, before a year is picked or another
// data file restored over its work not saved.
QString leaveQuestion(const QWidget& window);

// Every open window asked in turn, before the working year or the data file becomes another:
// false at the first that keeps its work, and then nothing changes.
bool openWindowsMayLeaveYear();
// Every open window moved to the working year just picked or restored.
void moveOpenWindowsToYear();

}  // namespace lekha::ui
