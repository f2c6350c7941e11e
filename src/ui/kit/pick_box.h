#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "ui/kit/text_restore.h"

class QKeyEvent;
class QLineEdit;
class QListWidget;

namespace lekha::ui {

// A type-ahead box with its pick list: the list stands hidden under the box and the box always
// shows the text its search remembers. A typed character stays only while some listed name
// still begins with the text (or, in the contains search, holds it), letter case ignored; the
// first such name is highlighted. Backspace shortens the text without searching. Down opens
// the list or steps into it, Up on the list's first entry returns to the box, and F9 switches
// between the two searches where the window allows it. A party list of an entry window adds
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
    QListWidget* list() const { return m_list; }

    void setItems(const QStringList& names);
    void addItem(const QString& name);  // at the end, as a master that made a new name does
    QStringList items() const;

    // The remembered text, which the box shows. setText is the filler's way in: it sets the
    // remembered text and the prefix, then the box.
    QString text() const;
    void setText(const QString& text);
    QString prefix() const { return m_prefix; }

    // A name taken: the remembered text becomes the name as stored and the list is hidden.
    void take(const QString& storedName);

    int matchedRow() const { return m_row; }  // the row the typing matched last
    int highlighted() const;                  // -1 when the list has no rows
    QString highlightedText() const;
    void highlight(int row);

    bool listShown() const;
    void showList();
    void hideList();

    // The usual first Enter: on an empty box whose list was never opened this way, shows the
    // list on its first row, notes that it did and answers true. Every later Enter answers
    // false, so that it takes the highlighted name.
    bool openOnFirstEnter();
    bool openedByEnter() const { return m_openedByEnter; }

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

    // The type-ahead itself, for windows that pass a key on after their own handling.
    void type(QChar c);
    void backspace();

signals:
    void enterInBox();
    void escapeInBox();
    void enterInList();
    void otherKeyInList(int key);
    void matched(int row);  // a typed character matched this row

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool boxKey(QKeyEvent* key);
    bool listKey(QKeyEvent* key);
    int find(const QString& text) const;
    QString& remembered();
    const QString& remembered() const;
    void restore();
    void place();

    QLineEdit* m_box;
    QListWidget* m_list;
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
    TextRestore* m_restore;
};

}  // namespace lekha::ui
