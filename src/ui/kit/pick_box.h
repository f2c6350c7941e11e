#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "engine/db/result.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/text_restore.h"

class QKeyEvent;
class QLineEdit;

namespace lekha::ui {

// A type-ahead box with its pick list: the list stands hidden under the box and the box always
// shows the text its search remembers. A typed character stays only while some listed name
// still begins with the text (or, in the contains search, holds it), letter case ignored; the
// first such name is highlighted. Backspace shortens the text without searching. Down opens
// the list or steps into it, Up on the list's first entry returns to the box unless the window
// keeps it in the list (setUpAtFirst), and F9 switches between the two searches where the
// window allows it. A party list of an entry window adds
// ArrowNav::installPartyList on list() for its F3.
//
// What Enter takes, and where the focus goes then, differs from box to box: the box reports
// Enter (and Esc, and the list's other keys) and the window decides, usually by looking the
// highlighted name up and then the typed text, and calling take() with the stored name.
class PickBox : public QObject {
    Q_OBJECT
public:
    enum class Search { BeginsWith, Contains };

    // The list is made as a hidden sibling of the box, named `listName`, placed `topTwips`
    // below the box's top (directly under the box when negative). When `remembered` is given,
    // the remembered text lives there (a global that other windows read) instead of in the
    // box. `restoreEvents` are the TextRestore events of the box: every box shows its text
    // again on a change; one that also takes the focus colour restores on the focus too.
    PickBox(QLineEdit* box, const QString& listName, int topTwips = -1,
            QString* remembered = nullptr, int restoreEvents = TextRestore::OnChange);

    QLineEdit* box() const { return m_box; }
    PickList* list() const { return m_list; }

    void setItems(const QStringList& names);
    void setNames(const shell::NameList& names);  // as setItems, sharing the names
    // As PickList::setNamesWhenNeeded: read the first time the box or its list asks for them,
    // and again at each opening while they are none.
    void setNamesWhenNeeded(std::function<shell::NameList()> read);
    // At the end, as a master that made a new name does (PickList::addItem).
    void addItem(const QString& name, bool movedToEnd = false);
    void addFurtherItem(const QString& name);  // PickList::addFurtherItem
    QStringList items() const;
    // What the box says, once each time its list would open, instead of showing the list with
    // nothing in it: which master fills it.
    void setEmptyText(const QString& text) { m_emptyText = text; }
    // An Enter that takes a name where the list holds none (its first Enter already had its
    // turn): says the empty text, once until the list is next hidden, and answers true.
    bool tellIfEmpty();

    // The remembered text, which the box shows. setText is the filler's way in: it sets the
    // remembered text and the prefix, then the box.
    QString text() const;
    void setText(const QString& text);
    QString prefix() const { return prefixRef(); }

    // A name taken: the remembered text becomes the name as stored and the list is hidden.
    void take(const QString& storedName);

    int matchedRow() const { return rowRef(); }  // the row the typing matched last
    int highlighted() const;                     // -1 when the list has no rows
    QString highlightedText() const;

    // The stored entry for the highlighted list entry, or else for the typed text, by `find`
    // (which gives an optional, or a read of one): Enter in a pick box looks up both, in that
    // order. A read that fails is the answer: the typed text is not looked up in its place.
    template <class Find>
    auto findPicked(Find find) const -> decltype(find(QString()))
    {
        auto found = find(highlightedText());
        if constexpr (requires { found.failure(); }) {
            if (!found || *found)
                return found;
        } else if (found) {
            return found;
        }
        return find(text());
    }
    void highlight(int row);
    void clearHighlight();  // no entry highlighted: Enter then takes the typed text

    bool listShown() const;
    void showList();
    void hideList();

    // The usual first Enter: on an empty box whose list was never opened this way, shows the
    // list on its first row, notes that it did and answers true. Every later Enter answers
    // false, so that it takes the highlighted name; on a list of no names it says which master
    // fills it (tellIfEmpty).
    bool openOnFirstEnter();
    // The list shown on its first entry, where the first Enter shows it.
    void showForFirstEnter();
    bool openedByEnter() const { return openedRef(); }
    void setOpenedByEnter(bool opened) { openedRef() = opened; }
    // The mark that the first Enter opened the list lives in `global` (a mark that outlives
    // the window).
    void setOpenedByEnterIn(bool* global) { m_externalOpened = global; }

    Search search() const { return m_search; }
    void setSearch(Search search) { m_search = search; }
    void setF9Switches(bool on) { m_f9Switches = on; }
    // Down opens the list or steps into it (the default); off leaves Down to the window.
    void setDownOpensList(bool on) { m_downOpensList = on; }
    // Down highlights the list's second entry, whatever was highlighted, and steps into the
    // list only while it is shown: a hidden list stays hidden, and Enter then takes that entry.
    void setDownHighlightsSecond(bool on) { m_downHighlightsSecond = on; }
    // Esc is a typed character like any other instead of being reported.
    void setEscTyped(bool on) { m_escTyped = on; }

    // Rules in which some windows' boxes differ; each is off by default.
    //
    // What a typed character that no listed name continues does to the text.
    enum class Miss {
        KeepText,      // the text stays as it was
        BackToPrefix,  // the text goes back to the matched prefix
        // that, and the box shows a printable character after it until the next key or focus
        BackToPrefixKeyShown,
        // the text with the character, cut to its length without leading and trailing blanks
        // less one; a text of blanks only goes back to the matched prefix
        CutTrimmed,
    };
    void setMiss(Miss miss) { m_miss = miss; }
    // A typed character that no listed name continues highlights the list's first entry, which
    // becomes the row the typing matched last; else the last match stays highlighted.
    void setMissHighlightsFirst(bool on) { m_missHighlightsFirst = on; }
    // What Backspace leaves of the text; the matched prefix becomes the same.
    enum class Backspace {
        ChopTrailing,  // trailing blanks and one character go; blanks only leave nothing
        // the text is cut to its length without leading and trailing blanks, less one, so
        // "AB " leaves "A"; blanks only leave nothing
        CutTrimmed,
        CutTrimmedOrPrefix,  // as CutTrimmed, but blanks only go back to the matched prefix
    };
    void setBackspace(Backspace rule) { m_backspace = rule; }
    // The search skips the list's first entry: typing never finds it.
    void setSearchFromSecond(bool on) { m_searchFrom = on ? 1 : 0; }
    // The matched prefix lives in `global` (a prefix that other windows' boxes share).
    void setPrefixIn(QString* global) { m_externalPrefix = global; }
    // The filler's way in that leaves the matched prefix as the typing left it.
    void setTextKeepingPrefix(const QString& text);
    // Where the list stands below the box's top from its next showing on (negative: directly
    // under the box). Typing and Backspace first move it to the typing place where one is set;
    // Down and showList() then show it where it stands.
    void setListTop(int twips) { m_topTwips = twips; }
    // How far right of the box's left the list stands, where the window stores it elsewhere.
    void setListLeft(int twips) { m_leftTwips = twips; }
    void setTypingListTop(int twips) { m_typingTopTwips = twips; }
    // Where the first Enter on the empty box shows the list (openOnFirstEnter, enterTakesName),
    // where it differs from the typing place.
    void setEnterListTop(int twips) { m_enterTopTwips = twips; }
    // As the tops, how far right of the box's left the list stands once typing or the first
    // Enter has moved it there; until then, and where none is set, at the box's left.
    void setTypingListLeft(int twips) { m_typingLeftTwips = twips; }
    void setEnterListLeft(int twips) { m_enterLeftTwips = twips; }
    // The list's own size, where the window gives one, instead of the box's width and eight rows.
    void setListSize(int widthTwips, int heightTwips) { m_sizeTwips = {widthTwips, heightTwips}; }
    // The list belongs to `window` (an ancestor of the box) instead of the box's own parent, so
    // that a box in a frame shows its list over the frame's edge.
    void setListOver(QWidget* window);
    // Shows the list under `cell`, a place of `window` (an ancestor of the box), `topTwips`
    // below its top and as wide, for a grid's cell editor that searches this list; the next
    // showList() shows it under the box again.
    void showListUnder(QWidget* window, const QRect& cell, int topTwips);
    // Down shows the list where it stands and steps into it at once: onto the second entry
    // where Down highlights the second, else onto the entry after the last match (the
    // highlight stays after a match on the last entry).
    void setDownStepsIn(bool on) { m_downStepsIn = on; }
    // With setDownStepsIn: Down moves the highlight but leaves a hidden list hidden, and the
    // focus in the box.
    void setDownLeavesHiddenList(bool on) { m_downLeavesHidden = on; }
    // The row the typing matched last lives in `global` (one row that the window's pick boxes
    // share, so a match in one moves what Down and a refused character highlight in another).
    void setMatchedRowIn(int* global) { m_externalRow = global; }
    // Every key that gives a character is typed, Esc, control characters and Ctrl or Alt
    // keys among them; Tab, Backspace and Delete keep their own meaning.
    void setControlsTyped(bool on) { m_controlsTyped = on; }
    // Which of the list's other keys (not Enter, arrows, page keys, Tab) are reported.
    enum class ListKeys {
        Report,            // all of them, and the list does nothing with them
        ReportCharacters,  // those that give a character; the rest are the list's own
        ReportTyped,       // the same, Backspace among them
        Own,               // none: the list handles them itself
    };
    void setListKeys(ListKeys keys) { m_listKeys = keys; }
    // A double click only moves the highlight: the list is picked from by Enter alone.
    void setPickNeedsEnter(bool on) { m_pickNeedsEnter = on; }
    // Where Up on the list's first entry leads; each window's box says which.
    enum class UpAtFirst {
        BackToBox,    // the list is hidden and the box takes the focus (the default)
        StaysInList,  // the highlight stays on the first entry, the focus in the list
    };
    void setUpAtFirst(UpAtFirst up);
    // Only the focus and the box's own keys show the remembered text: a paste, or a text a
    // window sets on the box, stays until then.
    void setOtherChangesStay(bool on);
    // The shown list holds its place in the window's Tab order; else only a click or the box's
    // keys put the focus in it.
    void setListTakesTab(bool on);
    // Which loss of the focus to the user's Tab, click or shortcut hides the shown list.
    enum class HiddenOnLeave {
        // none: it keeps showing, as a list whose window hides it in its own time does
        Never,
        // the box and the list left for another place of the window, so that the list does
        // not stand over the fields after them
        BoxAndList,
        // the list itself left, for any place, its box included; leaving the box keeps it
        ListOnly,
    };
    void setHiddenOnLeave(HiddenOnLeave when) { m_hiddenOnLeave = when; }

    // The type-ahead itself, for windows that pass a key on after their own handling.
    void type(QChar c);
    void backspace();

signals:
    void enterInBox();
    void escapeInBox();
    void enterInList();
    void otherKeyInList(int key);
    void matched(int row);  // a typed character matched this row
    void characterTyped();  // after every typed character's search, matched or not

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool boxKey(QKeyEvent* key);
    bool listKey(QKeyEvent* key);
    int find(const QString& text) const;
    QString& remembered();
    const QString& remembered() const;
    QString& prefixRef();
    const QString& prefixRef() const;
    bool& openedRef() { return m_externalOpened ? *m_externalOpened : m_openedByEnter; }
    bool openedRef() const { return m_externalOpened ? *m_externalOpened : m_openedByEnter; }
    int& rowRef() { return m_externalRow ? *m_externalRow : m_row; }
    int rowRef() const { return m_externalRow ? *m_externalRow : m_row; }
    void refuse(const QString& candidate);
    void placeForTyping();
    void restore();
    void place();
    void ownedBy(QWidget* parent);
    bool mayShow();
    void left(QObject* watched, QEvent* event);

    QLineEdit* m_box;
    PickList* m_list;
    QWidget* m_owner;  // where the list stands under the box
    QString m_own;
    QString* m_external;
    QString m_prefix;
    int m_row = 0;
    int m_topTwips;
    Search m_search = Search::BeginsWith;
    bool m_f9Switches = false;
    bool m_downOpensList = true;
    bool m_downHighlightsSecond = false;
    bool m_escTyped = false;
    bool m_openedByEnter = false;
    bool* m_externalOpened = nullptr;
    Miss m_miss = Miss::KeepText;
    bool m_missHighlightsFirst = false;
    Backspace m_backspace = Backspace::ChopTrailing;
    int m_searchFrom = 0;
    QString* m_externalPrefix = nullptr;
    int m_typingTopTwips = -1;
    int m_enterTopTwips = -1;
    int m_leftTwips = 0;
    int m_typingLeftTwips = -1;
    int m_enterLeftTwips = -1;
    QSize m_sizeTwips;
    bool m_downStepsIn = false;
    bool m_downLeavesHidden = false;
    int* m_externalRow = nullptr;
    bool m_controlsTyped = false;
    ListKeys m_listKeys = ListKeys::Report;
    bool m_pickNeedsEnter = false;
    int m_restoreEvents;
    TextRestore* m_restore;
    QObject* m_upNav = nullptr;
    QString m_emptyText;
    bool m_emptyTold = false;  // since the list was last hidden
    HiddenOnLeave m_hiddenOnLeave = HiddenOnLeave::Never;
};

// Enter in a box whose list offers stored names: on an empty box whose list `offered` says
// was not offered yet, shows the list on its first entry and notes it. Otherwise takes the
// stored name of the highlighted entry (the list hidden) or, failing that, of the typed text
// (the name added at the end of the list, which keeps its showing, and `offered` cleared).
// True when a name was taken; the box turns white either way. A name that cannot be looked up
// is told as `unreadable` over why, and nothing is taken.
bool enterTakesName(PickBox* pick, bool* offered,
                    const std::function<db::Result<std::optional<QString>>(const QString&)>& find,
                    const char* unreadable);

}  // namespace lekha::ui
