#include "support/test_settings.h"
#include "support/account_books.h"

#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/order_kind.h"
#include "engine/vouchers/voucher_store.h"
#include "support/code_masters.h"
#include "support/ledger_fixture.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/saved_bills.h"
#include "support/stored_orders.h"
#include "support/test_data_file.h"
#include "support/vouchers.h"

namespace lekha::test {

namespace {

constexpr double kPen = 10;
constexpr const char* kNoteType = "DISCOUNT";

// Pen with stock in batch B1, the sundry Freight and the cash account, once a year; the payment
// type a note's line names, once a file.
void addBookMasters(TestDataFile& file)
{
    addAccount(file, QStringLiteral("CASH"), 0, 0, QStringLiteral("Cash in Hands"));
    if (file.scalar(QStringLiteral("SELECT COUNT(*) FROM TBL WHERE TBL_NAME = ?"),
                    {QString::fromLatin1(kNoteType)})
            .toInt() == 0)
        addCodes(masters::CodeMaster::PaymentType, {QString::fromLatin1(kNoteType)});
    const auto held = masters::productByName(test::workingBooks(), QStringLiteral("Pen"));
    ASSERT_TRUE(held) << held.error().toStdString();
    if (*held)
        return;
    addProduct(madeProduct(QStringLiteral("PEN"), QStringLiteral("Pen")));
    addBatch(file, QStringLiteral("Pen"), QStringLiteral("B1"), 100);
    addSundry(QStringLiteral("Freight"), QStringLiteral("Additive"), QStringLiteral("Absolute"), 0);
}

void givePartyDetails(entry::Party& p)
{
    p.address = {QStringLiteral("old"), QString(), QString()};
    p.PARTY_MOBILE = p.smsMobile = QStringLiteral("1");
    p.PARTY_GSTIN = p.PARTY_TIN = QStringLiteral("old");
}

// A bill of each entry kind to the account, paid in full through it.
void storeBills(const QString& name)
{
    for (const entry::DocKind* kind :
         {&entry::kSaleKind, &entry::kPurchaseKind, &entry::kSalesReturnKind,
          &entry::kPurchaseReturnKind, &entry::kStockInKind, &entry::kStockOutKind}) {
        entry::Document d = typedDocument(*kind, {1, kSaleDate, name}, {{"Pen", 1, kPen}});
        givePartyDetails(d.party);
        d.sundries = {freight(5)};
        ASSERT_EQ(entry::calculate(d, *kind), std::nullopt);
        d.payments = {{name, d.totals.NETTOT, QStringLiteral("Bank Accounts")}};
        ASSERT_EQ(entry::calculate(d, *kind), std::nullopt);
        const entry::SaveResult saved =
            entry::DocumentStore(*kind, test::programContext()).save(d, kSaleTime);
        ASSERT_TRUE(saved.saved) << kind->headerTable << ": " << saved.message.toStdString();
    }
}

void storeOrders(const QString& name)
{
    for (const entry::OrderKind* kind : {&entry::kOrderKind, &entry::kClaimKind}) {
        entry::Order o = typedOrder({1, kSaleDate, name}, {{"Pen"}});
        givePartyDetails(o.party);
        storeOrder(*kind, o);
    }
}

void storeVoucher(vouchers::Voucher v)
{
    const vouchers::StoreResult saved = vouchers::VoucherStore(v.kind, workingBooks()).save(v);
    ASSERT_TRUE(saved.ok) << saved.message.toStdString();
}

// A receipt from the account into it (on account: its bills are paid), a credit and a debit
// note of it against it on its bill 1, and a payment, journal and contra of it against cash.
void storeVouchers(const QString& name)
{
    using vouchers::VoucherKindId;
    for (const VoucherKindId kind :
         {VoucherKindId::Receipt, VoucherKindId::CreditNote, VoucherKindId::DebitNote}) {
        const bool note = kind != VoucherKindId::Receipt;
        vouchers::Voucher v =
            makeVoucher(kind, 1, kSaleDate,
                        {vouchers::receiptLine(QString::fromLatin1(note ? kNoteType : "Pen"), kPen,
                                               note ? 1 : 0)});
        v.receipt.party = v.receipt.payMode = name;
        // Typed over the party's address on the receipt, taken from the account on the notes.
        v.receipt.address1 = QString::fromLatin1(note ? "old" : "kept");
        v.receipt.mobile = QStringLiteral("1");
        storeVoucher(v);
    }
    const QByteArray account = name.toUtf8();
    for (const VoucherKindId kind :
         {VoucherKindId::Payment, VoucherKindId::Journal, VoucherKindId::Contra})
        storeVoucher(makeVoucher(
            kind, 1, kSaleDate,
            {voucherLine("D", account.constData(), kPen), voucherLine("C", "CASH", kPen)}));
}

// The places no window writes, which the rename still carries the name into: a line of the
// year's PURCHASE, a table no window keeps, and the receipt line's course, whose box the receipt
// window keeps hidden and so always saves empty.
void addRowsNoWindowWrites(TestDataFile& file, const QString& name)
{
    file.exec(QStringLiteral("INSERT INTO %1 (WT_NAME, DFNAME, MOB, LST) VALUES (?, 'old', '1', "
                             "'old')")
                  .arg(db::yt(QStringLiteral("PURCHASE"))),
              {name});
    file.exec(QStringLiteral("UPDATE %1 SET D_TBL_P_NAME = WT_NAME WHERE WT_NAME = ?")
                  .arg(db::yt(QStringLiteral("RECEIVE"))),
              {name});
}

}  // namespace

void seedAccountBooks(TestDataFile& file, const QString& name)
{
    addBookMasters(file);
    storeBills(name);
    storeOrders(name);
    storeVouchers(name);
    addRowsNoWindowWrites(file, name);
}

const QStringList& accountBookPlaces()
{
    static const QStringList places = {
        "KOT.P_NAME",         "PURCHASE.WT_NAME",  "SALES.WT_NAME",        "PUR.WT_NAME",
        "SRR.WT_NAME",        "PRR.WT_NAME",       "ST_PUR.WT_NAME",       "ST_RET.WT_NAME",
        "PAYMENT.ac_name",    "JOURNAL.ac_name",   "CONTRA.ac_name",       "RECEIVE.WT_NAME",
        "LEDGER.NAME",        "LEDGER.ac_name1",   "CR_NOTE.WT_NAME",      "DR_NOTE.WT_NAME",
        "DSALE.WT_NAME",      "DPUR.WT_NAME",      "DSRR.WT_NAME",         "DPRR.WT_NAME",
        "ST_DPUR.WT_NAME",    "ST_DRET.WT_NAME",   "DREC.WT_NAME",         "CR_NT.WT_NAME",
        "DR_NT.WT_NAME",      "DSALE.PAY_MODE",    "DPUR.PAY_MODE",        "DSRR.PAY_MODE",
        "DPRR.PAY_MODE",      "ST_DPUR.PAY_MODE",  "ST_DRET.PAY_MODE",     "DREC.PAY_MODE",
        "CR_NT.PAY_MODE",     "DR_NT.PAY_MODE",    "RECEIVE.D_TBL_P_NAME", "SUND.SUN_PARTY",
        "PSUND.WT_NAME",      "SRSUND.SUND_PARTY", "PRSUND.WT_NAME",       "ST_PSUND.SUN_PARTY",
        "ST_RETsund.WT_NAME", "KOT_WR.P_NAME",
    };
    return places;
}

int rowsNaming(TestDataFile& file, const QString& place, const QString& name, int year)
{
    const QStringList p = place.split(u'.');
    return file
        .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? COLLATE BINARY")
                    .arg(db::yt(p[0], year), p[1]),
                {name})
        .toInt();
}

QMap<QString, int> placesNaming(TestDataFile& file, const QString& name, int year)
{
    QMap<QString, int> counts;
    for (const QString& place : accountBookPlaces())
        counts[place] = rowsNaming(file, place, name, year);
    return counts;
}

}  // namespace lekha::test
