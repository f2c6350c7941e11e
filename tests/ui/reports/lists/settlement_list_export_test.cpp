// EXPORT TO EXCEL of the receipt and note lists, read back from the workbook written: the
// company and the title of the sale register hub's report type over the grid.
#include "ui/reports/lists/list_windows.h"

#include "engine/vouchers/voucher_store.h"
#include "support/exports.h"
#include "support/ledger_fixture.h"
#include "support/listed_windows.h"
#include "support/register_hub.h"
#include "support/test_data_file.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace lekha;
using namespace lekha::ui;
using namespace lekha::test;
using vouchers::VoucherKindId;

namespace {

const QDate kOn(2024, 6, 15);

struct SettledBooks {
    TestDataFile file;
    ScriptedMessagesScope messages;
    ReportWindowsReset reset;

    SettledBooks()
    {
        listYear();
        addVoucherAccounts(file);
        for (const char* name : {"ALPHA STORES", "STONE MART"})
            addAccount(file, QString::fromLatin1(name), 0, 0, QStringLiteral("Sundry Debtors"));
        messages->setDefaultAnswer(false);
    }

    // Document `number` of `party`, one line a pair of bill and amount.
    void save(VoucherKindId kind, qint64 number, const char* party,
              std::vector<std::pair<qint64, double>> lines)
    {
        vouchers::Voucher v = makeVoucher(kind, number, kOn, {});
        v.receipt.party = QString::fromLatin1(party);
        v.receipt.payMode =
            kind == VoucherKindId::Receipt ? QStringLiteral("Cash") : QStringLiteral("Rent");
        for (const auto& [bill, amount] : lines)
            v.lines.push_back(vouchers::receiptLine(QStringLiteral("ON ACCOUNT"), amount, bill));
        const vouchers::StoreResult r = vouchers::VoucherStore(kind, test::workingBooks()).save(v);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
    }
};

int endRow(ReportWindow* w)
{
    for (int r = 1; r < w->grid()->rows(); ++r)
        if (w->grid()->text(r, 1) == QLatin1String("END"))
            return r;
    return -1;
}

}  // namespace

// C2 the company and C3 the title of the report type the register hub holds at the click
// (SALE while it is closed; no heading for its untitled types), a blank and the list's own
// period; then grid row i in sheet row i + 6, columns 1 to 7, column 1 with one blank before
// its trimmed text, down to the row above END, and no cell bold.
TEST(SettlementListExport, TheCompanyAndTheHubsTitleOverTheListsPeriodThenTheGridAboveEnd)
{
    const struct {
        const char* command;
        const char* window;
        VoucherKindId kind;
        const char* numberHeading;
    } lists[] = {
        {"RCLIST", "FRMRECLIST", VoucherKindId::Receipt, "RECV. VCH NO"},
        {"CRNLIST", "FRMRECLIST_DCNT", VoucherKindId::CreditNote, "CREDIT NOTE NO"},
        {"DRNLIST", "FRMRECLIST_DCNT", VoucherKindId::DebitNote, "DEBIT NOTE NO"},
    };
    const struct {
        std::optional<registers::ReportType> hub;  // none: the hub closed
        const char* title;                         // none: no heading written
    } hubs[] = {
        {std::nullopt, "BILL WISE ITEM WISE SALE DETAILS FROM  01/04/2024 TO 30/06/2024"},
        {registers::ReportType::Sale,
         "BILL WISE ITEM WISE SALE DETAILS FROM  01/04/2024 TO 30/06/2024"},
        {registers::ReportType::Purchase,
         "BILL WISE ITEM WISE PURCHASE DETAILS FROM  01/04/2024 TO 30/06/2024"},
        {registers::ReportType::SaleReturn,
         "BILL WISE ITEM WISE SALE RETURN DETAILS FROM  01/04/2024 TO 30/06/2024"},
        {registers::ReportType::PurchaseReturn,
         "BILL WISE ITEM WISE PURCHASE RETURN DETAILS FROM  01/04/2024 TO 30/06/2024"},
        {registers::ReportType::StockIn, nullptr},
        {registers::ReportType::StockOut, nullptr},
        {registers::ReportType::PartyWiseSale, nullptr},
    };
    const QString company = QStringLiteral("Ganesh General Store");
    for (const auto& l : lists) {
        for (const auto& h : hubs) {
            SCOPED_TRACE(std::string(l.command) + " with the hub " +
                         (h.hub ? std::string("on ") + hubOption(*h.hub) : std::string("closed")));
            SettledBooks b;
            test::session().COMP_N = company;
            b.save(l.kind, 3, "ALPHA STORES", {{21, 40}, {22, 2}});
            b.save(l.kind, 4, "STONE MART", {{23, 5}});
            ReportWindow* w = listByMenu(l.command, l.window, "01/04/2024", "30/06/2024");
            ASSERT_NE(w, nullptr);
            const int end = endRow(w);
            ASSERT_GT(end, 4) << "two documents, a TOTAL row, the grand total";
            // The hub's type at the click titles it, whatever it held when the list was filled.
            if (h.hub)
                hubOn(*h.hub);

            OpenedExports exports;
            QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
            const exchange::Sheet sheet = exports.last();
            EXPECT_TRUE(QFileInfo(exports.paths.last()).fileName().startsWith("QVSLR4 "));
            ASSERT_FALSE(sheet.rows.empty());
            EXPECT_EQ(sheet.rows.begin()->first, h.title ? 2 : 6);
            EXPECT_EQ(sheet.cell(2, 3).text, h.title ? company : QString());
            EXPECT_EQ(sheet.cell(3, 3).text, QString::fromLatin1(h.title ? h.title : ""));
            for (int r = 1; r <= 5; ++r) {
                for (int c = 1; c <= 8; ++c) {
                    if (!(c == 3 && (r == 2 || r == 3))) {
                        EXPECT_EQ(sheet.cell(r, c).text, "") << r << "," << c;
                    }
                }
            }
            EXPECT_EQ(sheet.rows.rbegin()->first, end - 1 + 6) << "the row above END is last";
            EXPECT_EQ(sheet.cell(6, 1).text, " DATE");
            EXPECT_EQ(sheet.cell(6, 2).text, l.numberHeading);
            EXPECT_EQ(sheet.cell(6, 7).text, "NARRATION ");
            EXPECT_EQ(sheet.cell(7, 3).text, "ALPHA STORES");
            EXPECT_EQ(sheet.cell(7, 5).text, "40.00");
            EXPECT_EQ(sheet.cell(9, 4).text, "TOTAL");
            EXPECT_EQ(sheet.cell(9, 5).text, "42.00");
            for (int r = 0; r < end; ++r) {
                EXPECT_EQ(sheet.cell(r + 6, 1).text, u' ' + w->grid()->text(r, 1).trimmed())
                    << r;
                for (int c = 2; c <= 7; ++c)
                    EXPECT_EQ(sheet.cell(r + 6, c).text, w->grid()->text(r, c)) << r << "," << c;
                EXPECT_EQ(sheet.cell(r + 6, 8).text, "") << r;
            }
            EXPECT_TRUE(boldCells(exports.paths.last()).empty());
            w->close();
            closeHub();
        }
    }
}
