#include "ui/vouchers/voucher_grid.h"

#include "ui/kit/grid_editor.h"
#include "ui/kit/master_openers.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/shell_context.h"
#include "ui/kit/twips.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace lekha::ui {

namespace {

const QColor kFocusColour(255, 100, 100);

}  // namespace

VoucherGrid::VoucherGrid(vouchers::Voucher& voucher, VoucherGridHost& host, QWidget* parent,
                         std::unique_ptr<vouchers::VoucherGridSource> source)
    : Grid(vouchers::VoucherGridKeys::kRows + 1, vouchers::voucherGridLayout(voucher.kind).cols(),
           parent),
      m_voucher(voucher),
      m_host(host),
      m_source(source ? std::move(source)
                      : std::make_unique<vouchers::DataFileGridSource>(ui::shellContext())),
      m_keys(voucher, *m_source),
      m_editor(new QLineEdit(parent)),
      m_list(new PickList(parent))
{
    setObjectName(QStringLiteral("MF2"));
    m_editor->setObjectName(QStringLiteral("Text2"));
    m_list->setObjectName(QStringLiteral("List1"));
    const vouchers::VoucherGridLayout& layout = m_keys.layout();
    for (int c = 0; c < layout.cols(); ++c) {
        setText(0, c, layout.headings[c]);
        if (layout.widths[size_t(c)] > 0)
            setColumnWidthTwips(c, layout.widths[size_t(c)]);
    }
    numberRows();
    setCellColours(kFocusColour, Qt::white);
    // The editor never edits by itself: it shows what the keys made of the typed text.
    m_editor->setReadOnly(true);
    QPalette palette = m_editor->palette();
    palette.setColor(QPalette::Base, kFocusColour);
    m_editor->setPalette(palette);
    m_editor->hide();
    m_list->resize(m_list->width(), px(1500));
    m_list->hide();
    m_editor->installEventFilter(this);
    m_list->installEventFilter(this);
    connect(this, &Grid::cellEntered, this, [this](int row, int col) {
        if (m_laying)
            return;
        m_justMade = false;
        const vouchers::GridReaction reaction = m_keys.arrived(row, col);
        lay();
        react(reaction);
    });
    connect(m_list, &PickList::currentRowChanged, this, [this](int row) {
        if (m_laying)
            return;
        m_justMade = false;
        m_keys.setHighlighted(row);
    });
    // The keys start as a restart leaves them, their opening list read.
    refresh();
}

VoucherGrid::~VoucherGrid() = default;

// The focus stays where the user put it: a voucher cleared or recalled as the number box is
// left does not draw the focus into the grid.
void VoucherGrid::restart()
{
    // The clearing stops on the first row it finds without a first cell.
    int firstEmpty = 1;
    while (firstEmpty < vouchers::VoucherGridKeys::kRows && !text(firstEmpty, 1).isEmpty())
        ++firstEmpty;
    restartKeys();
    const bool moved = m_keys.leaveClearingCursor(firstEmpty);
    showCells();
    lay(EditorFocus::KeptOutside);
    // A grid without the focus shows its cursor's cell white.
    if (moved || !hasFocus())
        setCellColour(row(), col(), Qt::white);
}

void VoucherGrid::showRecalled()
{
    restartKeys();
    const bool moved = m_keys.leaveRecallCursor();
    showCells();
    lay(EditorFocus::KeptOutside);
    if (moved || !hasFocus())
        setCellColour(row(), col(), Qt::white);
}

void VoucherGrid::restartKeys()
{
    // Keys just made stand as a restart leaves them: the window's first new voucher reads the
    // opening list once.
    if (!m_justMade)
        m_keys.restart();
    m_justMade = false;
}

void VoucherGrid::refresh()
{
    showCells();
    lay();
}

void VoucherGrid::focusInEvent(QFocusEvent* event)
{
    Grid::focusInEvent(event);
    paintCursor(kFocusColour);
    m_host.gridFocused();
}

void VoucherGrid::focusOutEvent(QFocusEvent* event)
{
    Grid::focusOutEvent(event);
    paintCursor(Qt::white);
}

void VoucherGrid::paintCursor(const QColor& colour)
{
    if (row() >= 1 && col() >= 1)
        setCellColour(row(), col(), colour);
}

void VoucherGrid::focusCursor()
{
    setFocus(Qt::OtherFocusReason);
}

void VoucherGrid::showCells()
{
    // Rows below the voucher's lines show nothing: only those written before need emptying.
    const int lines = int(m_voucher.lines.size());
    const int last = std::min(std::max(lines, m_writtenRows), vouchers::VoucherGridKeys::kRows);
    for (int r = 1; r <= last; ++r)
        for (int c = 1; c < cols(); ++c)
            if (const QString t = m_keys.cellText(r, c); t != text(r, c))
                setText(r, c, t);
    m_writtenRows = lines;
}

void VoucherGrid::lay(EditorFocus focus)
{
    m_laying = true;
    // Entries the keys have not read yet are the list's to read when it first shows; read
    // ones are handed over whole when they are others than the list was given last (a list
    // the keys kept compares at once).
    if (m_keys.entriesPending()) {
        if (!m_listPending) {
            m_listPending = true;
            m_list->setNamesWhenNeeded([this] {
                m_listPending = false;
                m_listed = m_keys.entries();
                return shell::NameList(m_listed);
            });
        }
    } else if (m_listPending || m_listed != m_keys.entries()) {
        m_listPending = false;
        m_listed = m_keys.entries();
        m_list->setNames(m_listed);
    }
    layGridEditor(parentWidget(), this, m_keys, m_editor, m_list, QString(), focus);
    m_laying = false;
}

void VoucherGrid::keyPressEvent(QKeyEvent* event)
{
    if (!handle(entry::EditPlace::Grid, event))
        Grid::keyPressEvent(event);
}

bool VoucherGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == m_editor)
            return handle(entry::EditPlace::Box, key) || true;
        if (watched == m_list)
            return handle(entry::EditPlace::List, key);
    }
    return Grid::eventFilter(watched, event);
}

bool VoucherGrid::handle(entry::EditPlace where, QKeyEvent* event)
{
    const auto k = gridEditKey(event);
    // Arrows move the grid's cursor and the list's highlight as they do by themselves.
    if (!k || (k->kind == entry::EditKey::Down && where != entry::EditPlace::Box))
        return false;
    m_justMade = false;
    if (where == entry::EditPlace::Grid)
        m_keys.setCell(row(), col());
    const vouchers::GridReaction reaction = m_keys.key(where, *k);
    if (reaction.kind == vouchers::GridReaction::Quit) {
        if (m_host.quitAsked())
            return true;
        // A No: in the editor the typing goes on, its text kept and its list shown again, or
        // the list the question hid stays hidden and the grid keeps the focus it gave it, as
        // the kind's window does; elsewhere the list stays hidden, and the grid's column may
        // open its editor.
        if (where == entry::EditPlace::Box) {
            if (m_keys.editorEscapeDeclined())
                lay();
        } else if (where == entry::EditPlace::Grid) {
            if (m_keys.escapeDeclined())
                lay();
        } else {
            m_keys.listHidden();
        }
        return true;
    }
    showCells();
    lay();
    react(reaction);
    return true;
}

void VoucherGrid::react(const vouchers::GridReaction& reaction)
{
    using R = vouchers::GridReaction;
    if (reaction.dues == R::Dues::Show)
        m_host.showDues(reaction.account, reaction.side);
    else if (reaction.dues == R::Dues::Hide)
        m_host.hideDues();
    m_host.voucherChanged();
    switch (reaction.kind) {
        case R::Tell:
            tell(reaction.text);
            break;
        case R::Save:
            m_host.focusSave();
            break;
        case R::Next:
            m_host.nextStage();
            break;
        case R::AccountMaster:
            openMaster(false);
            break;
        case R::ProductMaster:
            openMaster(true);
            break;
        default:
            break;
    }
}

void VoucherGrid::openMaster(bool product)
{
    const vouchers::VoucherGridLayout& layout = m_keys.layout();
    if (product) {
        // Only the product asked for by this F3 comes back, and only into this grid.
        MasterOpeners::product(this, this, layout.productCaller, false);
        return;
    }
    MasterOpeners::account(this, this, layout.accountCaller);
}

void VoucherGrid::takeAccount(const masters::Account& account)
{
    m_justMade = false;
    m_keys.accountSaved(account.NAME);
    refresh();
    m_host.voucherChanged();
}

void VoucherGrid::takeProduct(const QString& name, bool)
{
    m_justMade = false;
    m_keys.productSaved(name);
    refresh();
    m_host.voucherChanged();
}

}  // namespace lekha::ui
