#pragma once

#include "engine/base/name_list.h"

#include <QListView>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace lekha::ui {

// The floating list under a pick box: a view over the names themselves, so a list of
// thousands of products or accounts holds one shared copy of the names and no object for
// each. Rows count from 0; the current row is the highlighted one and, as in a list widget,
// setting it selects it alone.
class PickList : public QListView {
    Q_OBJECT
public:
    explicit PickList(QWidget* parent = nullptr);

    int count() const;
    QString text(int row) const;  // empty outside the list
    // The rows whose name matches `text` as a list widget's findItems matches an item's: the
    // whole name (Qt::MatchExactly, letter case counting), or as Qt::MatchFixedString,
    // Qt::MatchStartsWith or Qt::MatchContains say, letter case counting with
    // Qt::MatchCaseSensitive only.
    QList<int> findItems(const QString& text, Qt::MatchFlags flags) const;
    const shell::NameList& names() const;

    void setNames(const shell::NameList& names);
    void setNames(const QStringList& names);
    // The names `read` gives, read the first time anything asks for them rather than now: a
    // window's long lists cost its opening nothing while it does not show them. A list that
    // read no name reads them again each time it opens (is shown after being hidden), so that a
    // master made while the window stood open is listed; one that holds names keeps them (a
    // name handed back stays at its end).
    void setNamesWhenNeeded(std::function<shell::NameList()> read);
    // The list is about to open: an empty list read from a source reads it again first.
    void readOnOpening();
    // At the end. A name saved before the names were read stands among them when they are
    // read: left in its place, or with `movedToEnd` moved from there to the end.
    void addItem(const QString& name, bool movedToEnd = false);
    // At the end, also when the list holds the name already: a further entry.
    void addFurtherItem(const QString& name);
    void addNames(const shell::NameList& names);
    void addItems(const QStringList& names);
    void clear();

    int currentRow() const;  // -1 for none
    void setCurrentRow(int row);
    QString currentText() const;
    QRect rowRect(int row) const;

    void setVisible(bool visible) override;
    int sizeHintForRow(int row) const override;

signals:
    void currentRowChanged(int row);

private:
    // The view takes its rows the first time it is shown, measured or given a current row: a
    // window's hidden lists cost no selection and no view of the rows until then.
    void attach() const;
    // The names of a pending setNamesWhenNeeded, read now.
    void readNames() const;

    class Names;
    Names* m_names;
    mutable std::function<shell::NameList()> m_read;  // pending: read when next asked
    std::function<shell::NameList()> m_source;        // what an empty list's opening reads
    bool m_readForOpening = false;                    // since the list was last hidden
};

}  // namespace lekha::ui
