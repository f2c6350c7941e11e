/*
 * Runs the item lines of an entry window. One event filter catches the keys of the grid, the
 * editor laid over its cells, the product box and the product list, and hands them to m_keys,
 * which decides where cursor and focus go. m_keys calls back into the methods here to search
 * products, fill lines, take cells and open dialogs, and show() then brings the widgets into line
 * with its state. The texts in the grid are redrawn from the document, grid row r standing for
 * line r - 1. Two flags hold this together: m_showing marks cursor moves made by the code itself,
 * and m_away stops the next show() from taking the focus back from a dialog or another area.
 */
#include "ui/entry/item_grid.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/books/item_stock.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_stock.h"
#include "engine/entry/earlier_lines.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/item_line.h"
#include "engine/entry/line_dialogs.h"
#include "engine/entry/number_text.h"
#include "engine/entry/pricing.h"
#include "engine/masters/product.h"
#include "engine/masters/product_figures.h"
#include "ui/dialogs/notes_dialog.h"
#include "ui/dialogs/pick_batch_dialog.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/entry_parts/item_key_event.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/master_openers.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/shell_context.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSqlQuery>

#include <algorithm>

namespace lekha::ui {

using entry::ItemKey;
using entry::ItemPlace;

namespace {

// The product list the cell editor searches stands this far below the top of its cell.
constexpr int kEditorListTop = 350;

}  // namespace

// The window is the QObject parent, so this object goes when the window does. Each callback in
// `side` is tested before it is called, so a window may leave out the ones it has no use for.
ItemGrid::ItemGrid(QWidget* window, const ItemArea& area, entry::Document& doc,
                   const entry::DocKind& kind, WindowSide side)
    : QObject(window),
      m_window(window),
      m_doc(doc),
      m_kind(kind),
      m_side(std::move(side)),
      m_lines(doc, kind, m_stock, shellContext()),
      m_keys(*this, m_lines),
      m_grid(area.grid),
      m_editor(area.editor),
      m_frame(area.productFrame),
      m_box(area.productBox),
      m_products(area.products),
      m_barcode(area.barcode),
      m_stockLabel(area.stock),
      m_later(*area.later)
{
    // The product box: begins-with (F9 switches to contains), a refused character cut off
    // as the box's rule says; Down and the list's Enter are the key machine's.
    m_products->setF9Switches(true);
    m_products->setMiss(PickBox::Miss::CutTrimmed);
    m_products->setBackspace(PickBox::Backspace::CutTrimmed);
    m_products->setListKeys(PickBox::ListKeys::Own);
    // The list acts on Enter, Esc and F3 alone.
    m_products->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    m_products->setEmptyText(QString::fromLatin1(entry::kNoProducts));
    // The filter sits on the widgets that really receive the keys, hence the list inside
    // m_products. The earlier-lines grid joins them in history(), once it exists.
    for (QWidget* w : std::initializer_list<QWidget*>{m_grid, m_editor, m_box, m_products->list()})
        w->installEventFilter(this);
    // Keeps m_keys in step when the grid moves its cursor by itself, by mouse or arrow key. Row 0
    // and column 0 are headings and are passed over.
    connect(m_grid, &Grid::cellEntered, this, [this](int row, int col) {
        if (m_showing || row <= 0 || col <= 0)
            return;
        // The cell being left must be read before setCell overwrites it. Going from the unit
        // column of row 3 to row 4 gives fromRow 3, so the batch check runs on the line just left
        // and not on the one arrived at.
        const int fromRow = m_keys.row();
        const bool leftUnit =
            m_keys.col() == m_kind.grid.unit && (row != fromRow || col != m_keys.col());
        m_keys.setCell(row, col);
        if (leftUnit)
            leaveUnit(fromRow);
        // No key's show follows a move of the grid's own: a dialog it opened takes the focus
        // itself, and the next key typed in the grid opens its editor with the focus.
        m_away = false;
    });
    // textEdited reports the clerk's typing only, not setText, so the text layEditor puts in does
    // not come back through here.
    connect(m_editor, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_keys.setEditorText(text); });
    // clicked also fires on an option that is already chosen, so a second click still brings the
    // cursor back to the product column. m_keys is moved before the grid: a cellEntered that
    // follows then sees no move out of the unit column, and leaveUnit does not run.
    for (QRadioButton* option : {area.barcode, area.manual}) {
        connect(option, &QRadioButton::clicked, this, [this, option] {
            m_keys.setCell(m_keys.row(), m_kind.grid.product);
            m_grid->setCurrentCell(m_keys.row(), m_kind.grid.product);
            if (option != m_barcode || m_listPicked)
                m_grid->setFocus(Qt::OtherFocusReason);
        });
    }
}

// Read afresh for each key, so a changed setting or a switch of the barcode option counts from the
// next key on.
entry::ItemSettings ItemGrid::keySettings() const
{
    const config::Settings& s = shellContext().settings();
    return {s.D_flex, s.D_batch_w_s, m_barcode->isChecked()};
}

// Resets the area for an empty document, or with `stored` for one read back; the lines must be in
// the document before the call, since the rows are drawn from it here.
void ItemGrid::clear(bool stored)
{
    // Ends a batch walk that was still under way, or the next lineFinished would carry it on into
    // the new document.
    m_pickingBatches = false;
    m_keys.clear();
    m_keys.setRecalled(stored);
    m_lines.setShownStock(std::nullopt);
    m_stockLabel->clear();
    hideHistory();
    m_editor->hide();
    m_editor->clear();
    m_frame->hide();
    m_products->setText(QString());
    m_products->hideList();
    // Has to come before showRows, which draws whatever the lines hold at that moment.
    if (stored)
        entry::showAsStored(m_doc, m_kind.grid);
    showRows();
    if (!stored)
        return;
    // The totals of the lines read back leave the cursor where their walk stopped.
    m_keys.setCell(entry::totalsStopRow(m_doc, m_kind.grid.lastRow), m_kind.grid.amount);
    m_showing = true;
    m_grid->setCurrentCell(m_keys.row(), m_keys.col());
    m_showing = false;
}

// Null for the heading row and for rows below the last line; row 3 gives lines[2]. The pointer
// leads into the document's own lines, so look it up again after a step that may add or remove
// some.
entry::Line* ItemGrid::lineAt(int row)
{
    if (row < 1 || row > int(m_doc.lines.size()))
        return nullptr;
    return &m_doc.lines[size_t(row - 1)];
}

void ItemGrid::showRow(int row)
{
    // A row without a line is drawn from an empty one, which wipes what a deleted line left there.
    // Cells that already show the right text are not written again.
    const entry::Line* line = lineAt(row);
    const entry::ItemRowTexts texts = entry::itemRowTexts(
        line ? *line : entry::Line(), shellContext().settings().D_BL_TX_SHOW > 0,
        m_kind.grid.minusQuantity == entry::MinusMark::After);
    for (int c = 1; c < int(texts.size()) && c < m_grid->cols(); ++c)
        if (m_grid->text(row, c) != texts[size_t(c)])
            m_grid->setText(row, c, texts[size_t(c)]);
}

// Goes over the whole grid and not just the filled rows, so the row freed at the bottom by a
// deletion is emptied too.
void ItemGrid::showRows()
{
    for (int r = 1; r < m_grid->rows(); ++r)
        showRow(r);
}

void ItemGrid::layEditor()
{
    // The model does not count the heading row, so grid row 1 is model row 0, while columns need
    // no shift.
    const QModelIndex cell = m_grid->model()->index(m_keys.row() - 1, m_keys.col());
    QRect r = m_grid->visualRect(cell);
    // visualRect answers in the viewport's coordinates and the editor is placed in the window's.
    // show() scrolls to the cell before calling this, so the rectangle is the cell's final place.
    r.moveTopLeft(m_grid->viewport()->mapTo(m_window, r.topLeft()));
    m_editor->setGeometry(r);
    m_editor->setAccessibleName(m_grid->text(0, m_keys.col()));
    // setText sends the caret to the end, so an unchanged text is left alone and the clerk keeps
    // the place in it.
    if (m_editor->text() != m_keys.editorText())
        m_editor->setText(m_keys.editorText());
    m_editor->setVisible(m_keys.editorShown());
    if (m_keys.editorShown()) {
        m_editor->raise();
        // the grid puts the caret after the first character it typed in
        if (m_keys.col() != 1 && m_keys.editorText().size() == 1)
            m_editor->setCursorPosition(1);
    }
}

// Puts cursor, editor, product frame, list and focus where m_keys says they are. Call it after
// changing m_keys from outside a key; eventFilter does so itself for each key taken.
void ItemGrid::show()
{
    m_showing = true;
    m_grid->setCurrentCell(m_keys.row(), m_keys.col());
    m_grid->scrollToItem(m_grid->currentItem());
    layEditor();
    m_frame->setVisible(m_keys.boxShown());
    if (m_keys.boxShown())
        m_frame->raise();
    // With the editor open and the product box hidden, the list hangs under the cell being typed
    // in; otherwise it opens at its own place.
    if (m_keys.listShown() && !m_keys.boxShown() && m_keys.editorShown())
        m_products->showListUnder(m_window, m_editor->geometry(), kEditorListTop);
    else if (m_keys.listShown())
        m_products->showList();
    else
        m_products->hideList();
    QWidget* to = m_grid;
    switch (m_keys.focus()) {
        case ItemPlace::Grid:
            break;
        case ItemPlace::Editor:
            to = m_editor;
            break;
        case ItemPlace::ProductBox:
            to = m_box;
            break;
        case ItemPlace::ProductList:
            to = m_products->list();
            break;
    }
    // A hidden widget is not given the focus. m_away holds for one show() only: it is dropped
    // right after, so the next key gets its focus back as usual.
    if (!m_away && to->isVisible())
        to->setFocus(Qt::OtherFocusReason);
    m_away = false;
    m_showing = false;
}

// Returns true only for keys that were taken here; the rest go on to the widget, which handles
// them in its own way.
bool ItemGrid::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the grid upwards needs an Up that was pressed while already on row 1. Pressed on row
    // 2, the flag is false; the grid moves to row 1 and the release does nothing. The next Up,
    // pressed on row 1, counts.
    if (watched == m_grid && event->type() == QEvent::KeyRelease &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Up) {
        if (m_upFromFirst && m_grid->row() == 1)
            m_keys.key(ItemPlace::Grid, {ItemKey::UpReleased, {}}, keySettings());
        m_upFromFirst = false;
        return false;
    }
    // The focus can arrive by mouse as well, without any key having told m_keys about it.
    if (watched == m_editor && event->type() == QEvent::FocusIn)
        m_keys.focusEditor();
    if (watched == m_grid &&
        (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        gridFocus(event->type() == QEvent::FocusIn);
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Must come before the place is worked out: that starts as Grid, and keys of the earlier lines
    // would pass for keys of the item grid.
    if (watched == m_history)
        return historyKey(key);
    ItemPlace place = ItemPlace::Grid;
    if (watched == m_editor)
        place = ItemPlace::Editor;
    else if (watched == m_box)
        place = ItemPlace::ProductBox;
    else if (watched == m_products->list())
        place = ItemPlace::ProductList;
    if (place == ItemPlace::Grid && key->key() == Qt::Key_Up)
        m_upFromFirst = m_grid->row() == 1;
    const std::optional<ItemKey> k = itemKeyOf(key);
    // The grid's own moves stay its own: Down walks down the rows.
    if (!k || k->kind == ItemKey::F5 || (place == ItemPlace::Grid && k->kind == ItemKey::Down))
        return false;
    if (!m_keys.key(place, *k, keySettings()))
        return false;
    if (!m_window->isVisible())
        return true;  // the window closed on the key
    show();
    return true;
}

void ItemGrid::gridFocus(bool in)
{
    m_grid->setCellColour(m_grid->row(), m_grid->col(), in ? kFocusColour : QColor(Qt::white));
}

// Enter closes the earlier lines and goes on at the MRP column of the current row. Other keys stay
// with that grid, so the arrows still walk through it.
bool ItemGrid::historyKey(QKeyEvent* key)
{
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    hideHistory();
    m_keys.setCell(m_keys.row(), m_kind.grid.mrp);
    m_keys.focusGrid();
    show();
    return true;
}

// ---- the keys' host

bool ItemGrid::searchType(QChar c, bool contains)
{
    // The kind of search is switched for this one character and put back below, so the clerk's F9
    // choice stands.
    const PickBox::Search was = m_products->search();
    m_products->setSearch(contains ? PickBox::Search::Contains : PickBox::Search::BeginsWith);
    bool matched = false;
    const auto connection =
        connect(m_products, &PickBox::matched, this, [&matched] { matched = true; });
    m_products->type(c);
    // The lambda writes to a local variable, so the connection must not outlive this call.
    disconnect(connection);
    m_products->setSearch(was);
    return matched;
}

void ItemGrid::searchBackspace()
{
    m_products->backspace();
}

void ItemGrid::searchReset(const QString& text)
{
    m_products->setText(text);
    m_products->highlight(0);
}

// Starts a new search with its first character. If nothing matches, the character is put into the
// box all the same, so the box still holds what was typed.
bool ItemGrid::searchStart(QChar c)
{
    m_products->setText(QString());
    m_products->highlight(0);
    const bool matched = searchType(c, searchContains());
    if (!matched)
        m_products->setText(QString(c));
    return matched;
}

QString ItemGrid::searchText() const
{
    return m_products->text();
}

QString ItemGrid::highlightedEntry() const
{
    return m_products->highlightedText();
}

bool ItemGrid::searchContains() const
{
    return m_products->search() == PickBox::Search::Contains;
}

void ItemGrid::highlightNext()
{
    // From no entry or the first one, the step leads to row 1, the second entry. At the end it
    // stays: with 4 entries, row 3 remains row 3.
    const int at = m_products->highlighted() <= 0 ? 0 : m_products->matchedRow();
    m_products->highlight(std::min(at + 1, int(m_products->list()->count()) - 1));
}

// Gives a failure when the books could not be read, false when no product was found or the line
// did not take it, and true once the line is filled.
db::Result<bool> ItemGrid::takeProduct(int row, ItemPlace from, entry::ProductLookup how,
                                       const QString& typed)
{
    db::Result<std::optional<entry::ProductForLine>> p = std::optional<entry::ProductForLine>();
    // Each look-up only while the ones before read well and found nothing.
    const auto none = [&p] { return p && !*p; };
    // What was keyed into the box is a product's code first (a scanner sends the code and
    // Enter), whether or not the list also found a name beginning with it; where the list shows
    // the codes as well, the entry the code highlighted is the one the clerk sees taken.
    const bool highlightOnly = entry::showsProductCodes(shellContext().settings().PD_CODE_V_YN);
    if (!highlightOnly && !format::trimBlanks(typed).isEmpty())
        p = entry::productForCode(ui::currentBooks(), typed);
    // The highlighted entry may be a code or a name, so it is tried as a code and then as a name.
    // With another kind of look-up, only the typed code counts.
    if (none() && how == entry::ProductLookup::HighlightedCodeThenName) {
        const QString entry = m_products->highlightedText();
        p = entry::productForCode(ui::currentBooks(), entry);
        if (none())
            p = entry::productForLine(ui::currentBooks(), entry);
    }
    if (!p)
        return db::Failure{
            db::unreadableMessage(QString::fromLatin1(masters::kProductUnreadable), p.failure())};
    const entry::ProductFill fillFrom = from == ItemPlace::Editor ? entry::ProductFill::Editor
                                        : from == ItemPlace::ProductList ? entry::ProductFill::List
                                                                         : entry::ProductFill::Box;
    return *p && fill(row, **p, fillFrom);
}

// Puts a product on a line and shows it. The order matters: recalculate redraws the rows and hides
// the earlier lines, so the filled figures and the earlier lines can only be shown after it.
bool ItemGrid::fill(int row, const entry::ProductForLine& product, entry::ProductFill from)
{
    const entry::LineFillRules rules =
        entry::lineFillRules(m_kind, from, shellContext().settings().D_Sale_un);
    if (entry::fillLine(m_doc, row, product, rules) < 0)
        return false;
    recalculate();
    entry::showFilledFigures(*lineAt(row), product, rules.rateShown);
    showRow(row);
    showStock(*lineAt(row));
    m_lastTaken = product.SG_NAME;
    if (rules.showsHistory)
        listHistory(m_lastTaken, !m_kind.grid.takenHistoryKeepsKeys);
    return true;
}

// The stock is counted to the document's date, not today's. Without a figure the label is emptied
// and m_lines is given no new one.
void ItemGrid::showStock(const entry::Line& line)
{
    QSqlDatabase db = ui::currentBooks().db();
    const auto read = books::stockOnDate(ui::currentBooks(), line.ITEM, m_doc.header.date);
    const std::optional<double> stock = foundOrTold(read, books::kStockUnreadable);
    m_stockLabel->setText(stock ? books::stockLabel(*stock) : QString());
    if (!stock)
        return;
    m_lines.setShownStock(stock);
}

// Checks the batch of a line whose unit cell the cursor has left. While a batch dialog is open it
// does nothing, so a move of the cursor cannot open a second one.
void ItemGrid::leaveUnit(int row)
{
    entry::Line* line = lineAt(row);
    if (!line || line->isEmpty() || Windows::find<PickBatchDialog>())
        return;
    if (shellContext().settings().D_batch_w_s < 1 &&
        !entry::batchToName(ui::currentBooks(), m_kind, *line))
        return;
    // Only a line that takes its stock from the batches in stock is to name one of them: a
    // batch the line brings in, or none in stock to take from, waits for Enter on UNIT.
    const entry::Line before = *line;
    // batchToPick may change the line even when there is nothing to pick; comparing with the copy
    // shows this, and only then are the totals worked out again.
    const db::Result<bool> toPick = dialogs::batchToPick(ui::currentBooks(), m_kind, *line);
    if (!toPick)
        tellUnreadable(books::kStockUnreadable, toPick.failure());
    else if (*toPick)
        openLineDialog(entry::LineDialog::PickBatch, row);
    else if (!(*line == before))
        recalculate();
}

// Returns the refusal's message, or nothing when the cell was taken. After a refusal the row is
// not redrawn, as that would replace the typed text with the document's.
std::optional<QString> ItemGrid::takeCell(int row, int col, const QString& text)
{
    const entry::ItemCellTaken taken = m_lines.takeCell(row, col, text);
    if (taken.refusal)
        m_grid->setText(row, col, text);  // the typed text stays to be put right
    else if (taken.reprice)
        recalculate();
    else
        showRow(row);
    return taken.refusal;
}

// The window's own calculation goes first, because the rows show the figures it leaves in the
// document. A caller that wants the earlier lines on show must list them afterwards.
void ItemGrid::recalculate()
{
    if (m_side.recalculate)
        m_side.recalculate();
    showRows();
    hideHistory();
}

void ItemGrid::openLineDialog(entry::LineDialog first, int row)
{
    entry::Line* line = lineAt(row);
    if (!line || line->isEmpty())
        return;
    const LineTarget target{this, m_window, row};
    // Where a single batch can be taken without asking, the price dialogs open at once; otherwise
    // this falls through to the batch list.
    if (first == entry::LineDialog::NamedBatch) {
        const db::Result<bool> taken = dialogs::takeOnlyBatch(ui::currentBooks(), *line);
        if (!taken) {
            tellUnreadable(books::kStockUnreadable, taken.failure());
            return;
        }
        if (*taken) {
            m_away = true;
            openPriceDialogs(target, dialogs::handOver(m_kind, *line, row));
            return;
        }
        first = entry::LineDialog::PickBatch;
    }
    const dialogs::HandOver hand = dialogs::handOver(m_kind, *line, row);
    m_away = true;
    if (first == entry::LineDialog::PriceAndDiscount)
        PriceDiscountDialog::open(target, hand);
    else
        PickBatchDialog::open(target, hand);
}

// Takes a line back from its dialogs. The typed amount and rate must go before the recalculation,
// or they would still bear on it, and the line is looked up again afterwards. In a batch walk,
// finishing row 2 goes on from row 3.
void ItemGrid::lineFinished(int gridRow)
{
    // The dialogs priced the line afresh: an amount or a rate typed before gives way.
    if (entry::Line* line = lineAt(gridRow)) {
        line->typedAmount.reset();
        line->typedRate.reset();
    }
    recalculate();
    if (entry::Line* line = lineAt(gridRow)) {
        entry::showDialogFigures(*line);
        showRow(gridRow);
    }
    m_keys.lineDialogFinished(gridRow);
    m_window->activateWindow();
    show();
    if (m_pickingBatches)
        pickBatches(gridRow + 1);
}

// Walks the loaded lines and stops at each one that needs a batch; lineFinished takes the walk up
// again. With 4 lines loaded and batches needed on 2 and 4, it opens on 2, resumes at 3, opens on
// 4, then resumes at 5 and ends. m_pickingBatches is set only when the walk opens a dialog, and a
// failed read ends the walk.
void ItemGrid::pickBatches(int fromRow)
{
    m_pickingBatches = false;
    for (int row = fromRow; row <= std::min(m_batchesTo, int(m_doc.lines.size())); ++row) {
        const db::Result<bool> toPick =
            dialogs::batchToPick(ui::currentBooks(), m_kind, m_doc.lines[size_t(row - 1)]);
        if (!toPick) {
            tellUnreadable(books::kStockUnreadable, toPick.failure());
            return;
        }
        if (*toPick) {
            m_pickingBatches = true;
            openLineDialog(entry::LineDialog::PickBatch, row);
            return;
        }
    }
}

// The cursor goes to the row after the last one loaded, or stays on the last row of a full grid.
// It is placed before the walk starts, so that a batch dialog is the last to take the focus.
void ItemGrid::orderTaken(int loaded)
{
    const entry::ItemGridLayout& layout = m_kind.grid;
    // The grid's heading row takes no cursor: with nothing loaded it stands on row 1.
    returnTo(std::min(loaded + 1, layout.lastRow), layout.unit);
    m_batchesTo = loaded;
    pickBatches();
}

void ItemGrid::lineLeft()
{
    m_window->activateWindow();
    show();
}

// The row is kept because the new product comes back later through takeProduct, which is told only
// its name.
void ItemGrid::openProductMaster(int row, bool clearFirst)
{
    m_away = true;
    m_masterRow = row;
    // The product master hands its new product back as this kind's window asked for it.
    const auto caller =
        masters::productCallerOfWindow(QString::fromLatin1(m_kind.texts.windowName));
    MasterOpeners::product(this, m_window, caller, clearFirst);
}

void ItemGrid::takeProduct(const QString& name, bool hideProductFrame)
{
    // A product just made is not yet among the entries, so it is added for later searches.
    m_products->addItem(name);
    m_products->hideList();
    if (hideProductFrame)
        m_frame->hide();
    const auto read = entry::productForLine(ui::currentBooks(), name);
    if (!read) {
        tellUnreadable(masters::kProductUnreadable, read.failure());
        return;
    }
    const std::optional<entry::ProductForLine>& product = *read;
    if (!product) {
        if (m_kind.fill.unknownHandBack == entry::UnknownHandBack::NameThenNotFound)
            ui::tell(name);
        ui::tell(QStringLiteral("OTHER CHARGES NOT FOUND"));
        return;
    }
    fill(m_masterRow, *product, entry::ProductFill::HandBack);
    m_keys.productHandedBack(m_masterRow);
    m_window->activateWindow();
    show();
}

// Made when first asked for. Its place is noted at once, since listHistory changes it and must
// always reckon from the original.
Grid* ItemGrid::history()
{
    if (!m_history) {
        m_history = m_later.earlierLines();
        m_historyPlace = m_history->geometry();
        m_history->installEventFilter(this);
    }
    return m_history;
}

void ItemGrid::hideHistory()
{
    // Tests the pointer instead of calling history(), so that hiding does not build the grid.
    if (m_history)
        m_history->hide();
}

void ItemGrid::showHistory()
{
    // Whatever row the cursor is on: the product the clerk put on a line last.
    listHistory(m_lastTaken, true);
}

void ItemGrid::listHistory(const QString& item, bool takeFocus)
{
    history()->show();
    m_history->raise();
    for (int r = 1; r <= 5; ++r)
        for (int c = 1; c < m_history->cols(); ++c)
            m_history->setText(r, c, QString());
    // One more than is shown tells whether every line found is on show.
    constexpr int kShown = 5;
    // Six lines are asked for and five shown: a sixth means that there are more. Without an item
    // nothing is read and the grid stays empty.
    entry::EarlierLines found;
    if (!item.isEmpty()) {
        const char* table = m_kind.grid.historyTable ? m_kind.grid.historyTable : m_kind.lineTable;
        found = valueOrTold(entry::earlierLines(ui::currentBooks(), QString::fromLatin1(table),
                                                m_doc.party.name, item, kShown + 1),
                            entry::kEarlierLinesUnreadable, entry::EarlierLines());
    }
    // The party's own lines fit the grid as made; everyone's (or none found) add the party's
    // column, 2000 twips wide, and the grid grows by 3000.
    const bool everyones = found.toOthers || found.lines.empty();
    m_history->setColumnCount(everyones ? 7 : 6);
    // Reckoned from the width as made, not the present one, or the grid would grow at each call.
    const int width = m_historyPlace.width() + (everyones ? px(3000) : 0);
    // Grown, it stays inside the window: leftwards from where it was made, as far as it must.
    const int left = std::max(0, std::min(m_historyPlace.left(), m_window->width() - width));
    // For example, made at 600 and now 700 wide in a window of 1200, the grid moves to 500; it
    // never starts left of 0.
    m_history->setGeometry(left, m_historyPlace.top(), width, m_historyPlace.height());
    if (everyones)
        m_history->setColumnWidthTwips(6, 2000);
    const int shown = std::min(int(found.lines.size()), kShown);
    for (int r = 1; r <= shown; ++r) {
        const entry::EarlierLine& e = found.lines[size_t(r - 1)];
        m_history->setText(r, 1, QString::number(e.billNo));
        m_history->setText(r, 2, e.date.toString(QStringLiteral("dd/MM/yyyy")));
        m_history->setText(r, 3, money::plainText(e.rate));
        m_history->setText(r, 4, money::plainText(e.discount));
        m_history->setText(r, 5, e.scheme);
        if (everyones)
            m_history->setText(r, 6, e.party);
    }
    // An empty list does not take the focus, even when asked to.
    if (shown == 0)
        return;
    // The cursor stays on the last cell written, but goes back to the first when everyone's
    // lines are all on show.
    if (everyones && int(found.lines.size()) <= kShown)
        m_history->setCurrentCell(1, 1);
    else
        m_history->setCurrentCell(shown, everyones ? 6 : 5);
    if (!takeFocus)
        return;
    m_away = true;
    m_history->setFocus(Qt::OtherFocusReason);
}

// `row` counts from 1 and the document's lines from 0. The row returned is where the totals stop
// once the line is gone.
int ItemGrid::deleteLine(int row)
{
    const entry::ItemGridLayout& layout = m_kind.grid;
    entry::deleteGridLine(m_doc, row - 1, layout.movedCells);
    recalculate();
    return entry::totalsStopRow(m_doc, layout.lastRow);
}

void ItemGrid::leaveItems()
{
    m_away = true;
    if (m_side.leaveItems)
        m_side.leaveItems();
}

void ItemGrid::openNotes(int row)
{
    m_away = true;
    // The step back is handed over as a callback that carries the row, so the cursor returns to
    // the product column of the line the notes were opened from.
    NotesDialog::open(m_doc.notes, m_window, [this, row] {
        m_keys.setCell(row, m_kind.grid.product);
        m_keys.focusGrid();
        show();
    });
}

void ItemGrid::openSerials(int row, QChar c)
{
    m_away = true;
    if (m_side.openSerials)
        m_side.openSerials(row, c);
}

// Cell and focus are set before show(), which reads both from m_keys.
void ItemGrid::returnTo(int row, int col)
{
    m_keys.setCell(row, col);
    m_keys.focusGrid();
    show();
}

// Without a quit step from the window the answer is false.
bool ItemGrid::quit()
{
    return m_side.quit && m_side.quit();
}

void ItemGrid::leaveUp()
{
    m_away = true;
    m_products->hideList();
    if (m_side.upFromFirstRow)
        m_side.upFromFirstRow();
}

void ItemGrid::tell(const QString& message)
{
    ui::tell(message);
}

}  // namespace lekha::ui
