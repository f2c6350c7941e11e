#pragma once

#include <QString>

namespace lekha::ui {

// Implemented by a window that holds a document of the working year (an entry window, a
// voucher): a year picked in the year window moves it to that year, its lists, its number box
// (the new year's next number) and its date box (a date of the new year).
class YearFollower {
public:
    virtual ~YearFollower() = default;
    // Asked before the working year becomes the one labelled `label`: false when the window
    // shows a stored document with changes not saved and the user keeps them. Nothing changes.
    virtual bool mayLeaveYear(const QString& label) = 0;
    // The working year is another now. A stored document on screen stays in its year, stored
    // as it was: the window starts the new year's next document. A new one keeps what was typed
    // and takes the new year's next number and date.
    virtual void followYear() = 0;
};

// The question a window asks before a year is picked over its unsaved changes of a stored
// document; the year's label follows it.
inline constexpr const char* kLeaveForYear =
    "THE ENTRY ON SCREEN IS NOT SAVED. LEAVE IT FOR THE YEAR ";

// Every open window asked in turn, before the year labelled `label` is picked: false at the
// first that keeps its document, and then the working year stays.
bool openWindowsMayLeaveYear(const QString& label);
// Every open window moved to the working year just picked.
void moveOpenWindowsToYear();

}  // namespace lekha::ui
