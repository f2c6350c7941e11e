// EXPORT TO EXCEL of the receipt and note lists: the grid alone, read back from the workbook
// written, whatever report type the sale register hub holds.
#include "ui/reports/lists/list_windows.h"

#include "engine/vouchers/voucher_store.h"
#include "support/exports.h"
#include "support/ledger_fixture.h"
#include "support/listed_windows.h"
#include "support/register_hub.h"
#include "support/test_data_file.h"
#include "support/vouchers.h"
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
        const vouchers::StoreResult r = vouchers::VoucherStore(kind).save(v);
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

// Grid row i goes to sheet row i + 6, columns 1 to 7, column 1 with one blank before its
// trimmed text; the walk stops above END, and nothing else is written: no title, no company.
TEST(SettlementListExport, TheGridAloneDownToTheRowAboveEndWhateverTheHubHolds)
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
    const std::optional<registers::ReportType> hubs[] = {std::nullopt,
                                                         registers::ReportType::Purchase,
                                                         registers::ReportType::SaleReturn};
    for (const auto& l : lists) {
        for (const auto& hub : hubs) {
            SCOPED_TRACE(std::string(l.command) + " with the hub " +
                         (hub ? std::string("on ") + hubOption(*hub) : std::string("closed")));
            SettledBooks b;
            b.save(l.kind, 3, "ALPHA STORES", {{21, 40}, {22, 2}});
            b.save(l.kind, 4, "STONE MART", {{23, 5}});
            if (hub)
                hubOn(*hub);
            ReportWindow* w = listByMenu(l.command, l.window);
            ASSERT_NE(w, nullptr);
            const int end = endRow(w);
            ASSERT_GT(end, 4) << "two documents, a TOTAL row, the grand total";

            OpenedExports exports;
            QTest::mouseClick(w->button("Command1"), Qt::LeftButton);
            const exchange::Sheet sheet = exports.last();
            EXPECT_TRUE(QFileInfo(exports.paths.last()).fileName().startsWith("QVSLR4 "));
            ASSERT_FALSE(sheet.rows.empty());
            EXPECT_EQ(sheet.rows.begin()->first, 6) << "nothing above the grid's heading row";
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
