#pragma once

// The breakage/expiry window on a small data file: a customer, cash and bank accounts, an
// income account, and key helpers that type into whatever has the focus.
#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"
#include "engine/shell/globals.h"
#include "support/recording_output.h"
#include "ui/entry/stock_out_window.h"
#include "ui/kit/grid.h"
#include "ui/masters/master_window_fixture.h"

#include <QDate>
#include <QLabel>

namespace lekha::test {

using ui::StockOutWindow;

class StockOutEntry : public MasterWindowTest {
protected:
    StockOutWindow* window = nullptr;
    RecordingOutput printer;

    StockOutEntry()
    {
        G().USER_TYPE = QStringLiteral("ADM");
        G().D_flex = 4;
        file.exec(
            "INSERT INTO \"4ACCOUNT\" (NAME, AC_GROUP, ADD1, ADD2, ADD3, lst, mobile, OP_BAL, "
            "OP_BAL_CR) VALUES "
            "('RAVI STORES', 'Sundry Debtors', 'RAVI HOUSE', 'STREET', 'TOWN', '29RAVI', "
            "'9845000001', 0, 0), "
            "('Cash', 'Cash in Hands', '', '', '', '', '', 0, 0), "
            "('Canara Bank', 'Bank Accounts', '', '', '', '', '', 0, 0), "
            "('COMMISSION', 'Income(Revenue)', '', '', '', '', '', 0, 0)");
    }
    static void type(const QString& keys)
    {
        for (QChar c : keys)
            QTest::keyClicks(focus(), QString(c));
    }
    void openWindow()
    {
        window = StockOutWindow::open();
        window->setPrintOutput(&printer);
        activate(window);
    }
    int count(const char* base, const QString& where = QStringLiteral("1 = 1"))
    {
        return file
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                        .arg(db::yt(QString::fromLatin1(base)), where))
            .toInt();
    }
    QString cell(int row, int col) const { return find<ui::Grid>("MF2")->text(row, col); }
    QStringList entries(const char* name) const
    {
        QStringList texts;
        for (int i = 0; i < list(name)->count(); ++i)
            texts << list(name)->item(i)->text();
        return texts;
    }
    QString caption(const char* name) const { return find<QLabel>(name)->text(); }
    void addProduct(const QString& name, double price, double discount, double stock)
    {
        file.exec(
            "INSERT INTO \"4SCHEEM\" (SG_CODE, SG_NAME, PRICE, SDISP, TAX, DCGSTP, DSGSTP, DUN, "
            "DAUN, DCNVF, DCNV_TY, OP_BAL, D_PD_TY) VALUES "
            "(?, ?, ?, ?, 12, 6, 6, 'PCS', 'PCS', 1, ' ', ?, 'Y')",
            {name.left(3), name, price, discount, stock});
    }
    // A stored entry of BREAKAGE: 4 Rice at 100, nothing paid.
    void storeEntry(qint64 number)
    {
        addProduct(QStringLiteral("Rice"), 100, 0, 20);
        entry::Line l;
        l.ITEM = QStringLiteral("Rice");
        l.QTY = 4;
        l.BFD_RATE = 100;
        l.IST_UNIT = QStringLiteral("PCS");
        l.d_pd_ty = QStringLiteral("Y");
        entry::priceLine(l,
                         entry::pricingRules(entry::kStockOutKind, QStringLiteral("BREAKAGE"), 0));
        entry::Document d;
        d.header.number = number;
        d.header.date = QDate::currentDate();
        d.header.saleType = QStringLiteral("BREAKAGE");
        d.header.partyBill = QStringLiteral("BROKEN IN TRANSIT");
        d.party.kind = entry::PartyKind::Others;
        d.party.name = QStringLiteral("BREAKAGE");
        d.lines = {l};
        const entry::SaveResult r =
            entry::DocumentStore(entry::kStockOutKind).save(d, QTime(10, 0));
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    }
    void recall(qint64 number)
    {
        openWindow();
        key(Qt::Key_Up);  // from the date box to the number
        retype(QString::number(number));
        enter();
    }
    void onType() { box("txtclp")->setFocus(); }
    ui::Grid* items() const { return find<ui::Grid>("MF2"); }
    void onItems(int row, int col)
    {
        items()->setFocus();
        items()->setCurrentCell(row, col);
    }
};

}  // namespace lekha::test
