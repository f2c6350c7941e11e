#pragma once

#include "ui/kit/font_look.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QLineEdit;

namespace lekha::ui {

class ReportWindow;

// What the report's refill does to the box's list: hides it (the transaction lists), or
// leaves it as it stands (the order and claim lists, whose list only a pick in it hides).
enum class RefillList { Hides, Stays };

// Which entry Down in the box takes into the list: the one after the last match, or the
// second whatever was highlighted.
enum class DownTakes { AfterMatch, Second };

// What a typed character that no name continues, and Esc, highlight in the list: the name the
// typing matched last, or the list's first name.
enum class MissHighlights { LastMatch, First };

// What the account master that F3 in the box opens does with the account it saves next: waits
// for no window and clears for the next account, or hands the name to this box (the box shows it
// and its list holds it, so that Enter takes it) and closes.
enum class NewAccount { StaysInMaster, HandedToBox };

// Where the box stands over its report and the colour of its list, from the report's layout:
// the list stands 480 twips below the box's top, white unless the report names a colour, eight
// rows high unless the report gives its height. A list of no names says `emptyText` instead of
// opening, where the report gives one. The box and its list write in the font the report gives
// them, else in the window's.
struct NameBoxLook {
    int topTwips = 480;
    QColor listColour = {};
    QString emptyText = {};
    int listHeightTwips = 0;
    std::optional<FontLook> font = {};
};

// The party box over a report (TXTNAME with its pick list wlist): names of every account,
// matched anywhere; the box shows its typed text again whenever it gets the focus. Esc shows
// the list. The first Enter in the empty box opens the list on its first name; once it is
// open (the mark the name boxes share, put down by the load and by a typed character) Enter
// in the empty box, or Enter with text typed, takes the highlighted name, never the typed
// text; Enter in the list takes the account the highlighted name is now, else the typed one's.
// The name goes to `chosen` and the report fills again (an empty box: every party). F3 opens
// the account master (`newAccount` says what it does with the account it saves), then runs
// `masterOpened` where the report gives one.
void addPartyBox(ReportWindow& w, std::function<void(const QString&)> chosen,
                 RefillList refill = RefillList::Hides,
                 MissHighlights miss = MissHighlights::LastMatch,
                 NewAccount newAccount = NewAccount::StaysInMaster,
                 std::function<void()> masterOpened = {}, const NameBoxLook& look = {});

// The same box over other names (a report's products), F3 too; answers the box.
QLineEdit* addNameBox(ReportWindow& w, const QStringList& names,
                      std::function<void(const QString&)> chosen,
                      RefillList refill = RefillList::Hides, DownTakes down = DownTakes::AfterMatch,
                      const NameBoxLook& look = {});

}  // namespace lekha::ui
