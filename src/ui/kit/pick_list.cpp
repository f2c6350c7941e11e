/*
 * Keeps the names in a small model and puts off both reading them and giving the view its rows. A
 * waiting read sits in m_read until readNames() uses it up, while m_source keeps the same function
 * for later openings. Methods that need only names call readNames(); those that need rows in the
 * view call attach(), which reads first and then sets the model. Because of this, even const
 * methods can run the source function and change the list.
 */
#include "ui/kit/pick_list.h"

#include <QAbstractListModel>
#include <QItemSelectionModel>

#include <utility>

namespace lekha::ui {

// Read-only rows over one list of names; a name added at the end is one row inserted.
class PickList::Names : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    shell::NameList names;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(names.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= names.size() ||
            (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return names.at(index.row()).toString();
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren
                               : Qt::NoItemFlags;
    }
    void reset(const shell::NameList& to)
    {
        beginResetModel();
        names = to;
        endResetModel();
    }
    void append(const shell::NameList& more)
    {
        // Nothing to add would announce a range that ends before it starts, such as rows 5 to 4.
        if (more.isEmpty())
            return;
        // Both ends are inclusive: 2 names added to 5 are rows 5 to 6.
        beginInsertRows({}, int(names.size()), int(names.size() + more.size() - 1));
        names.append(more);
        endInsertRows();
    }
};

// The model belongs to the list as its child but is not set on the view here; attach() does that.
PickList::PickList(QWidget* parent) : QListView(parent), m_names(new Names(this))
{
    setEditTriggers(NoEditTriggers);
    // Every row is one line of the same font: the view need not measure thousands of them.
    setUniformItemSizes(true);
}

void PickList::attach() const
{
    readNames();
    // Past this point the code runs once, so the signal is connected a single time.
    if (model() == m_names)
        return;
    auto* self = const_cast<PickList*>(this);
    self->setModel(m_names);
    // Must follow setModel(), which creates the selection model connected here.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, self,
            [self](const QModelIndex& current) { emit self->currentRowChanged(current.row()); });
}

void PickList::setVisible(bool visible)
{
    if (visible) {
        // Arms a new read if one is due, so it must precede attach(), which carries it out; the
        // rows are then in place before the view appears.
        readOnOpening();
        attach();
    } else {
        m_readForOpening = false;
    }
    QListView::setVisible(visible);
}

void PickList::readOnOpening()
{
    // Looks at the stored names directly, because count() would itself run a waiting read. The
    // flag keeps a call made ahead of setVisible(true) from leading to a second read in the same
    // opening.
    if (!m_source || !isHidden() || m_readForOpening || (!m_read && m_names->names.size() > 0))
        return;
    m_readForOpening = true;
    m_read = m_source;
}

int PickList::sizeHintForRow(int row) const
{
    // Without a model the base class has no row to measure and returns -1.
    attach();
    return QListView::sizeHintForRow(row);
}

void PickList::readNames() const
{
    if (!m_read)
        return;
    // Emptied before the function runs, so that anything asking for names during the read or the
    // reset does not start another.
    const auto read = std::exchange(m_read, nullptr);
    const int row = model() == m_names ? currentIndex().row() : -1;
    const QString lit = row >= 0 && row < m_names->names.size() ? m_names->names.at(row).toString()
                                                                : QString();
    m_names->reset(read());
    if (lit.isEmpty())
        return;
    const shell::NameList& names = m_names->names;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (names.at(i) == lit) {
            const_cast<PickList*>(this)->setCurrentRow(int(i));
            return;
        }
}

int PickList::count() const
{
    readNames();
    return int(m_names->names.size());
}

QString PickList::text(int row) const
{
    // A negative row is turned away before count(), so asking for the text of no row causes no
    // read.
    return row >= 0 && row < count() ? m_names->names.at(row).toString() : QString();
}

QList<int> PickList::findItems(const QString& text, Qt::MatchFlags flags) const
{
    const Qt::CaseSensitivity cs =
        flags & Qt::MatchCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // The low four bits hold the kind of match, which is a number and not a set of bits:
    // MatchEndsWith is 3, MatchContains 1 and MatchStartsWith 2. Hence the comparisons with ==
    // below.
    const Qt::MatchFlags how = flags & 0x0F;
    QList<int> rows;
    for (int row = 0; row < count(); ++row) {
        const QString name = this->text(row);
        const bool matches = how == Qt::MatchExactly      ? name == text
                             : how == Qt::MatchStartsWith ? name.startsWith(text, cs)
                             : how == Qt::MatchContains   ? name.contains(text, cs)
                             : how == Qt::MatchEndsWith   ? name.endsWith(text, cs)
                                                          : name.compare(text, cs) == 0;
        if (matches)
            rows << row;
    }
    return rows;
}

const shell::NameList& PickList::names() const
{
    readNames();
    return m_names->names;
}

void PickList::setNames(const shell::NameList& names)
{
    // Dropping both functions keeps a waiting read from replacing these names, and an opening from
    // refilling a list that was set empty.
    m_read = nullptr;
    m_source = nullptr;
    m_names->reset(names);
}

void PickList::setNames(const QStringList& names)
{
    setNames(shell::NameList(names));
}

void PickList::setNamesWhenNeeded(std::function<shell::NameList()> read)
{
    m_names->reset(shell::NameList());
    // The copy has to be taken before `read` is moved from.
    m_source = read;
    m_read = std::move(read);
    // A view that shows the rows already needs them.
    if (model() == m_names)
        readNames();
}

void PickList::addItem(const QString& name, bool movedToEnd)
{
    // A name added before the names were read was saved to what they are read from meanwhile:
    // it stands among them already.
    if (m_read) {
        readNames();
        const shell::NameList& read = m_names->names;
        shell::NameList others;
        bool listed = false;
        for (qsizetype i = 0; i < read.size(); ++i) {
            if (read.at(i) == name)
                listed = true;
            else
                others.append(read.at(i));
        }
        if (listed && !movedToEnd)
            return;
        // Takes out each entry equal to the name before it is added again: A, B, C with B moved
        // becomes A, C and then A, C, B.
        if (listed)
            m_names->reset(others);
    }
    addFurtherItem(name);
}

void PickList::addFurtherItem(const QString& name)
{
    // A read still waiting would later replace the whole list and lose the name added here.
    readNames();
    shell::NameList one;
    one.append(name);
    m_names->append(one);
}

void PickList::addNames(const shell::NameList& names)
{
    readNames();
    m_names->append(names);
}

void PickList::addItems(const QStringList& names)
{
    addNames(shell::NameList(names));
}

void PickList::clear()
{
    setNames(shell::NameList());
}

int PickList::currentRow() const
{
    return currentIndex().row();
}

void PickList::setCurrentRow(int row)
{
    // The selection model used below exists only once the view has its model.
    attach();
    const QModelIndex index = m_names->index(row);
    if (selectionMode() == SingleSelection)
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    else if (selectionMode() == NoSelection)
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    else
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::SelectCurrent);
}

QString PickList::currentText() const
{
    return text(currentRow());
}

QRect PickList::rowRect(int row) const
{
    attach();
    // In viewport coordinates, so the result changes as the list scrolls.
    return visualRect(m_names->index(row));
}

}  // namespace lekha::ui
