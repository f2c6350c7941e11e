/*
 * Reads the batches in stock once, when the list is built, and keeps them in m_rows beside the
 * grid that shows them. Grid row 0 holds the headings, so grid row r stands for m_rows[r - 1]; the
 * two must stay in the same order. The scope settles the window name, the columns and the query.
 * On Enter, eventFilter takes the highlighted row back to its batch and opens the ledger for it.
 */
#include "ui/dialogs/stock_pick_list.h"

#include "engine/books/item_stock.h"
#include "engine/db/database.h"
#include "ui/dialogs/pick_batch_dialog.h"
#include "ui/dialogs/stock_report_options_window.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace lekha::ui {

StockPickList::StockPickList(Scope scope) : m_scope(scope)
{
    const bool all = scope == Scope::AllItems;
    setObjectName(all ? QStringLiteral("FRMITMRP_S") : QStringLiteral("FRMITMRP_M"));
    setWindowTitle(QStringLiteral("Form2"));
    // Read once and kept, so later typing in the options window doesn't change what this list is
    // about.
    m_item = all ? QString() : namedItem();
    const QString& item = m_item;
    const char* names[] = {"LBLHD1", "LBLHD2", "LBLHD3"};
    for (int i = 0; i < 3; ++i) {
        auto* l = m_titles[i] = new QLabel(this);
        l->setObjectName(QString::fromLatin1(names[i]));
        l->setGeometry(pxRect(100, 100 + 300 * i, 18000, 300));
    }
    m_titles[1]->setText(all ? QStringLiteral(" TOTAL PRODUCT :")
                             : QStringLiteral(" ITEM : ") + item);
    // Nine columns are the blank one, the serial number, the product name and six batch columns;
    // the list of one item drops the product name and has eight.
    m_grid = newBatchGrid(all ? 5000 : 105, all ? 9 : 8, this);
    m_grid->setGeometry(pxRect(100, 1000, 17000, 7500));
    QStringList headings{QString(), QStringLiteral("Sr.No.")};
    if (all)
        headings << QStringLiteral("PRODUCT NAME");
    // The product name pushes these columns one to the right: Batch is column 6 with it and column
    // 5 without, the numbers eventFilter relies on.
    headings << QStringLiteral("Item MRP") << QStringLiteral("Sale Price")
             << QStringLiteral("stock") << QStringLiteral("Batch") << QStringLiteral("Mfg Dt")
             << QStringLiteral("Expiry");
    for (int c = 0; c < headings.size(); ++c) {
        m_grid->setText(0, c, headings[c]);
        m_grid->setColumnWidthTwips(c, c < 2 ? 500 : (all && c == 2 ? 3000 : 2000));
    }
    // No name at all asks for every product; an empty string would still count as a name. If the
    // read fails, the list falls back to no rows.
    m_rows = valueOrTold(dialogs::batchesInStock(ui::currentBooks(),
                                                 all ? std::nullopt : std::optional<QString>(item)),
                         books::kStockUnreadable, std::vector<dialogs::BatchRow>());
    fillBatchGrid(m_grid, m_rows, all ? BatchGrid::AllItems : BatchGrid::OneItem);
    m_bar = new HighlightBar(m_grid, all ? 8 : 7, !m_rows.empty());
    m_grid->installEventFilter(this);
    placeOnActivation(this, {.at = QPoint(100, 600), .size = QSize(18000, 9000)});
}

StockPickList* StockPickList::open(Scope scope)
{
    // The same two names are set as object names in the constructor; change them in both places.
    const QString name =
        scope == Scope::AllItems ? QStringLiteral("FRMITMRP_S") : QStringLiteral("FRMITMRP_M");
    auto* list = Windows::showNamed<StockPickList>(name, scope);
    list->m_grid->setFocus();
    return list;
}

QString StockPickList::namedItem() const
{
    // With no options window open, the name is empty.
    auto* options = Windows::find<StockReportOptionsWindow>();
    return options ? options->typedName() : QString();
}

bool StockPickList::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets the grid handle the event itself, so the arrow keys keep working.
    if (watched != m_grid || event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape) {
        close();
        return true;
    }
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    const int row = m_bar->row();
    // With three batches, rows 1 to 3 are listed and row 1 reads m_rows[0]. For any other row the
    // batch stays empty, and so does the product in the list of all items, which keeps the index
    // within the vector.
    const bool listed = row >= 1 && row <= int(m_rows.size());
    // The one item's list keeps to the item it was made for, whatever the options name now.
    const QString item = m_scope == Scope::AllItems
                             ? (listed ? m_rows[size_t(row - 1)].SG_NAME : QString())
                             : m_item;
    const QString batch = listed ? m_rows[size_t(row - 1)].BATCH : QString();
    // The batch is read from its cell, where the cursor stays.
    m_grid->setCurrentCell(m_grid->row(), m_scope == Scope::AllItems ? 6 : 5);
    Opening ledger;
    ledger.name = item;
    ledger.batch = batch;
    WindowOpeners::open(QStringLiteral("FRMSTLED_B"), ledger);
    return true;
}

}  // namespace lekha::ui
