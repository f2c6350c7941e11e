#include "ui/dialogs/batch_dialog.h"
#include "engine/base/program_values.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "ui/dialogs/line_dialog_parts.h"
#include "ui/dialogs/price_discount_dialog.h"
#include "ui/kit/current_books.h"
#include "ui/kit/enter_chain.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/shell_context.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace lekha::ui {

BatchDialog::BatchDialog(Form form, const LineTarget& target, const dialogs::HandOver& hand,
                         const dialogs::BatchFields& f)
    : m_form(form), m_target(target), m_hand(hand)
{
    Windows::closeWith(this, target.window);
    const bool stockForm = form == Form::OpeningStock;
    setObjectName(stockForm ? QStringLiteral("FRMBATCH_S") : QStringLiteral("FRMBATCH"));
    setWindowTitle(QStringLiteral("BATCH EXPIRY DETAILS"));
    const config::Settings& g = settings();
    int top = 300;
    int rows = 0;
    auto row = [&](const char* box, const char* label, const QString& caption) {
        QLineEdit* b = lineDialogBox(this, box, 2800, top, 3500);
        m_captions[rows++] = lineDialogLabel(this, label, caption, 200, top, 2500, b);
        top += 500;
        return b;
    };
    // Both forms caption each box by its own field: the expiry box is never shown as the
    // manufacturing date.
    m_batch = row("TXTBATCH", "LBL1", g.D_OTH_FLD4);
    m_expiry = row("TXTEXPIRY", "LBL2", g.D_OTH_FLD5);
    m_mfg = row("TXTMFG_DT", "LBL3", g.D_OTH_FLD6);
    m_mrp = row("TXT_MRP", "LBL4", g.D_OTH_FLD1);
    m_salePrice = row("TXT_SP", "LBL5", g.D_OTH_FLD2);
    if (stockForm) {
        m_stock = row("TXT_STOCK", "LBL6", g.D_OTH_FLD3);
        connect(m_stock, &QLineEdit::textChanged, m_stock,
                [this] { FocusPaint::paint(m_stock, Qt::white); });
    }
    m_pack = row("TXT_PACK", stockForm ? "LBL7" : "LBL6", g.D_OTH_FLD7);
    m_batch->setText(f.BATCH);
    m_expiry->setText(f.EXP_DT);
    m_mfg->setText(f.MFG_DT);
    m_mrp->setText(f.MRP);
    m_salePrice->setText(f.SALE_PRICE);
    m_pack->setText(f.PACKING);
    FocusPaint::paint(m_batch, kFocusColour);

    const bool keepsStock = stockForm && g.D_ST_AD_SALE > 0;
    auto* chain = new EnterChain(this, true);
    chain->add(m_batch).add(m_expiry).add(m_mfg).add(m_mrp).add(m_salePrice);
    if (stockForm) {
        m_stock->setVisible(keepsStock);
        m_save = new QPushButton(QStringLiteral("SAVE"), this);
        m_save->setObjectName(QStringLiteral("CMDRP"));
        m_save->setGeometry(pxRect(2800, top, 1500, 400));
        m_save->setVisible(keepsStock);
        connect(m_save, &QPushButton::clicked, this, [this] { saveBatch(); });
        // The stock box and SAVE take part only where they are shown.
        if (keepsStock)
            chain->add(m_stock).add(m_pack).add(m_save);
        else
            chain->add(m_pack, [this] { return saveBatch(); });
    } else {
        chain->add(m_pack, [this] { return finish(); });
    }
    for (QLineEdit* box : {m_batch, m_expiry, m_mfg, m_mrp, m_salePrice, m_pack})
        box->installEventFilter(this);
    placeLineDialog(this, 6000, 3000, 7000, 7000);
}

BatchDialog::Controls BatchDialog::controls() const
{
    const bool stockForm = m_stock != nullptr;
    return {.batch = *m_batch,
            .batchCaption = *m_captions[0],
            .expiry = *m_expiry,
            .expiryCaption = *m_captions[1],
            .mfg = *m_mfg,
            .mfgCaption = *m_captions[2],
            .mrp = *m_mrp,
            .mrpCaption = *m_captions[3],
            .salePrice = *m_salePrice,
            .salePriceCaption = *m_captions[4],
            .stock = m_stock,
            .stockCaption = stockForm ? m_captions[5] : nullptr,
            .pack = *m_pack,
            .packCaption = *m_captions[stockForm ? 6 : 5],
            .save = m_save};
}

BatchDialog* BatchDialog::open(Form form, const LineTarget& target, const dialogs::HandOver& hand,
                               const dialogs::BatchFields& fields)
{
    if (auto* open = Windows::find<BatchDialog>())
        open->close();
    auto* d = Windows::show<BatchDialog>(form, target, hand, fields);
    d->activateWindow();
    d->m_batch->setFocus();
    return d;
}

bool BatchDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && watched == m_batch)
        fillFromSale();
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape && watched == m_pack && m_form == Form::OpeningStock) {
        const LineTarget target = m_target;
        close();  // nothing written
        target.leave();
        return true;
    }
    // Right moves on from any box but the last, wherever the caret stands.
    if (key == Qt::Key_Right && watched != m_pack) {
        focusNextChild();
        return true;
    }
    return false;
}

void BatchDialog::fillFromSale()
{
    const entry::Line* line = m_target.line();
    if (!line || !m_target.owner->lineKind().handOver.newBatchFromSale)
        return;
    const auto read = dialogs::soldBatch(ui::currentBooks(), line->ITEM, m_batch->text(),
                                         m_target.owner->lineDocument().party.name);
    const std::optional<dialogs::BatchFields> sold =
        foundOrTold(read, dialogs::kSoldBatchUnreadable);
    if (!sold)
        return;
    m_expiry->setText(sold->EXP_DT);
    m_mfg->setText(sold->MFG_DT);
    m_mrp->setText(sold->MRP);
    m_salePrice->setText(sold->SALE_PRICE);
    m_pack->setText(sold->PACKING);
}

dialogs::BatchFields BatchDialog::fields() const
{
    return {m_batch->text(), m_expiry->text(),    m_mfg->text(),
            m_mrp->text(),   m_salePrice->text(), m_pack->text()};
}

bool BatchDialog::finish()
{
    if (entry::Line* line = m_target.line())
        dialogs::writeBatchFields(*line, fields());
    const LineTarget target = m_target;
    const dialogs::HandOver hand = m_hand;
    close();
    if (target.line())
        openPriceDialogs(target, hand);
    return false;
}

bool BatchDialog::saveBatch()
{
    entry::Line* line = m_target.line();
    if (!line) {
        close();
        return false;
    }
    dialogs::HandOver next = m_hand;
    line->MRP = dialogs::boxNumber(m_mrp->text());
    // A batch made without a sale price keeps the line's price, as a picked one does.
    if (const double price = dialogs::boxNumber(m_salePrice->text()); price > 0) {
        line->BFD_RATE = line->sale_price = price;
        if (line->UNIT_2ND == line->IST_UNIT)
            next.TXTPRICE = m_salePrice->text();
    }
    // Trimmed as the store keeps it: "NB4 " is the batch NB4 the lines name.
    line->BATCH = format::trimBlanks(m_batch->text());
    line->MFG_DT = m_mfg->text();
    line->EXP_DT = m_expiry->text();
    line->PACKING = m_pack->text();
    if (line->BATCH.isEmpty()) {
        tell(QString::fromLatin1(dialogs::kInvalidBatch));
    } else {
        for (QLineEdit* box : {m_expiry, m_mfg})
            if (box->text().isEmpty())
                box->setText(QStringLiteral(" "));
        for (QLineEdit* box : {m_salePrice, m_mrp})
            if (box->text().isEmpty())
                box->setText(QStringLiteral("0"));
        const bool keepsStock = settings().D_ST_AD_SALE > 0;
        if (keepsStock && !(dialogs::boxNumber(m_stock->text()) > 0)) {
            tell(QString::fromLatin1(dialogs::kStockNotAboveZero));
            m_stock->setFocus();
            return false;
        }
        if (m_pack->text().isEmpty())
            m_pack->setText(QStringLiteral(" "));
        if (keepsStock) {
            const double stock = dialogs::boxNumber(m_stock->text());
            // The save's own refusal, told where the stock is typed.
            if (const QString problem =
                    dialogs::batchOpeningProblem(ui::shellContext(), line->ITEM, stock);
                !problem.isEmpty()) {
                tell(QStringLiteral("ERROR") + problem);
                m_stock->setFocus();
                return false;
            }
            if (const auto failed = dialogs::saveBatchStock(
                    ui::shellContext(), line->ITEM, fields(), stock, line->CNVF, line->QTY_SIN)) {
                tell(QStringLiteral("ERROR") + *failed);
                return false;
            }
        }
    }
    const LineTarget target = m_target;
    close();
    PriceDiscountDialog::open(target, next);
    return false;
}

}  // namespace lekha::ui
