// The voucher print: the stored voucher's text in TRAIL.txt and the viewer, the receipt's
// preview, and what the user is told when a print cannot be made.
#include "ui/vouchers/voucher_print.h"

#include "engine/vouchers/voucher_store.h"
#include "exchange/textprint/text_file.h"
#include "print/engine/preview_window.h"
#include "print/pdf_words.h"
#include "support/ledger_fixture.h"
#include "support/recording_output.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "support/vouchers.h"
#include "support/working_books.h"
#include "ui/kit/messages.h"
#include "ui/kit/text_viewer.h"
#include "ui/kit/windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

namespace lekha::test {
namespace {

using vouchers::VoucherKindId;

// Each case builds a voucher in memory, in most cases saves it through the fixture, hands it to
// ui::printVoucher and then looks at where the output landed. The text kinds are read back from
// the trail file or the viewer, the receipt from a visible preview window, and the notes from a
// RecordingOutput passed as the second argument. What the user is told is collected by the
// scripted messages scope, so an empty list there means a quiet success. Several cases alter the
// voucher after saving it, which tells the stored text from the caller's.
const QDate kDay(2024, 6, 10);

class VoucherPrintTest : public ::testing::Test {
protected:
    TestDataFile file;
    ui::ScriptedMessagesScope messages;

    // A constructor cannot use ASSERT_ macros, so a data file that failed to open is reported here
    // and the test still runs on.
    VoucherPrintTest()
    {
        EXPECT_TRUE(file.ok()) << file.error().toStdString();
        addVoucherAccounts(file);
        test::session().COMP_N = QStringLiteral("CITY TRADERS");
        test::session().CADD2 = QStringLiteral("12 MG ROAD");
        test::session().CADD3 = QStringLiteral("MYSURU");
    }
    ~VoucherPrintTest() override
    {
        // The destructor body runs before the members are destroyed, so windows close while the
        // message scope and the data file still exist.
        ui::Windows::closeAll();
        // No event loop runs between tests, so deletions queued by deleteLater are delivered by
        // hand; otherwise an old window could still be found by the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Takes and returns the voucher by value: callers can alter the result without touching the
    // books. A failed save is only reported, as ASSERT_ needs a void function.
    vouchers::Voucher stored(vouchers::Voucher v)
    {
        vouchers::VoucherStore store(v.kind, test::workingBooks());
        const vouchers::StoreResult r = store.save(v);
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        return v;
    }
    static ui::TextViewer* viewer()
    {
        // Flushes pending deletions first, so a viewer already closed is not mistaken for one on
        // show. The result is null when there is none, which several tests rely on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return ui::Windows::findNamed<ui::TextViewer>("TEXTVIEW " + exchange::trailPath());
    }
    static print::PreviewWindow* preview()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<print::PreviewWindow*>(w); p && p->isVisible())
                return p;
        return nullptr;
    }
};

TEST_F(VoucherPrintTest, TheStoredVoucherIsWrittenToTrailAndShownNotWhatTheCallerHolds)
{
    vouchers::Voucher v = stored(makeVoucher(
        VoucherKindId::Journal, 2, kDay,
        {voucherLine("D", "Rent", 1000, "", "June rent"), voucherLine("C", "State Bank", 1000)}));
    // Altered after the save, so this name can reach the print only if the caller's copy is used.
    v.lines[0].account = QStringLiteral("Typed Over");
    ui::printVoucher(v);
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
    ui::TextViewer* shown = viewer();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->text().contains("COMPUTTER JOURNAL VOUCHER NO  2  DATE: 10/06/2024"));
    EXPECT_TRUE(shown->text().contains("|  D   | Rent "));
    EXPECT_FALSE(shown->text().contains("Typed Over"));
    QFile trail(exchange::trailPath());
    ASSERT_TRUE(trail.open(QIODevice::ReadOnly));
    EXPECT_TRUE(trail.readAll().startsWith(QByteArray(10 + 35, ' ') + "CITY TRADERS\r\n"));
}

// Accounts of 4 and 13 characters, narrations of 12 and none: the journal's frame is sized by
// the longest account (13): rules of 107 "=", a NARRATION column 13 wide, lines of 110.
TEST_F(VoucherPrintTest, AStoredJournalsFrameIsAsWideAsItsLongestAccount)
{
    ui::printVoucher(stored(makeVoucher(VoucherKindId::Journal, 1, kDay,
                                        {voucherLine("D", "Rent", 5000, "", "MONTHLY RENT"),
                                         voucherLine("C", "Mohan Traders", 5000)})));
    QFile trail(exchange::trailPath());
    ASSERT_TRUE(trail.open(QIODevice::ReadOnly));
    const QStringList t = QString::fromUtf8(trail.readAll()).split(QStringLiteral("\r\n"));
    // Guards the fixed indexes below, the highest being 12.
    ASSERT_GT(t.size(), 13);
    const QString margin(10, u' ');
    // The heading's 15 characters centred in 88 leave 73, half of which is 36.5; rounding halves
    // up would give 37.
    EXPECT_EQ(t[2], margin + QString(36, u' ') + "JOURNAL VOUCHER") << "36.5 goes to 36";
    // An empty heading line keeps its centring blanks: half of 88 is 44.
    EXPECT_EQ(t[4], margin + QString(44, u' '));
    EXPECT_EQ(t[7], margin + QString(107, u'='));
    EXPECT_TRUE(t[8].endsWith("| NARRATION     | ")) << t[8].toStdString();
    // The row is 110 long, one more than the 109 of the lines below it, because it ends in a blank
    // after its last bar.
    EXPECT_EQ(t[10].size(), 10 + 110);
    EXPECT_TRUE(t[10].endsWith("| MONTHLY RENT  | ")) << t[10].toStdString();
    EXPECT_EQ(t[11], margin + u'|' + QString(106, u' ') + " |");
    EXPECT_EQ(t[12], margin + u'|' + QString(107, u'-') + u'|');
}

TEST_F(VoucherPrintTest, AnUnwritableTrailIsToldAndNoViewerShowsAnEarlierPrint)
{
    const vouchers::Voucher v =
        stored(makeVoucher(VoucherKindId::Payment, 3, kDay,
                           {voucherLine("D", "Rent", 500), voucherLine("C", "Cash", 500)}));
    ui::printVoucher(v);
    // Without a viewer here, the null check at the end would prove nothing.
    ASSERT_NE(viewer(), nullptr) << "the earlier print";

    ASSERT_TRUE(QFile::remove(exchange::trailPath()));
    // A directory under the trail's name makes opening it for writing fail. The file has to go
    // first, since mkdir fails on a name already taken.
    ASSERT_TRUE(QDir().mkdir(exchange::trailPath()));
    ui::printVoucher(v);
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().startsWith("ERROR "));
    EXPECT_EQ(viewer(), nullptr);
}

TEST_F(VoucherPrintTest, AVoucherNoLongerStoredIsNotPrinted)
{
    // Built but never saved, so the lookup in the books finds nothing under this number.
    ui::printVoucher(makeVoucher(VoucherKindId::Contra, 9, kDay,
                                 {voucherLine("D", "Cash", 5), voucherLine("C", "State Bank", 5)}));
    EXPECT_EQ(messages->texts(), QStringList{vouchers::kVoucherNotFound});
    EXPECT_EQ(viewer(), nullptr);
}

TEST_F(VoucherPrintTest, AReceiptOpensItsLayoutInThePreview)
{
    vouchers::Voucher r = makeVoucher(VoucherKindId::Receipt, 4, kDay,
                                      {vouchers::receiptLine("CASH RECEIVED", 1005)});
    r.receipt.party = QStringLiteral("Mohan Traders");
    r.receipt.payMode = QStringLiteral("Cash");
    ui::printVoucher(stored(r));
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
    print::PreviewWindow* p = preview();
    ASSERT_NE(p, nullptr);
    const auto words = printedWords(p->document());
    // The amount is checked in figures and in words; "Five)" carries the bracket that closes the
    // words for 1005.
    for (const char* word : {"Traders", "1,005.00", "Thousand", "Five)", "Cash", "Authorise"})
        EXPECT_NE(findWord(words, word), nullptr) << word << " in " << [&] {
            // Runs only when a word is missing, to list what was printed.
            QStringList all;
            for (const PdfWord& w : words)
                all << w.text;
            return all.join(u' ').toStdString();
        }();
    EXPECT_EQ(viewer(), nullptr);
}

TEST_F(VoucherPrintTest, ANotePrintsAsStoredStraightToThePrinterWhateverThePreviewSetting)
{
    for (VoucherKindId kind : {VoucherKindId::DebitNote, VoucherKindId::CreditNote}) {
        for (qint16 setting : {0, 1}) {
            SCOPED_TRACE(std::to_string(int(kind)) + " preview " + std::to_string(setting));
            test::settings().D_RPT_PV = setting;
            // Numbers 5 and 6 give each pass of a kind its own voucher.
            vouchers::Voucher n =
                makeVoucher(kind, 5 + setting, kDay,
                            {vouchers::receiptLine(QStringLiteral("SHORTAGE"), 45, 12)});
            n.receipt.party = QStringLiteral("Mohan Traders");
            n.receipt.payMode = QStringLiteral("Rent");
            n = stored(n);
            n.lines[0].narration = QStringLiteral("TYPEDOVER");
            // The stored amount stays 45, so 99.00 on paper would betray the caller's copy.
            n.lines[0].credit = 99;
            // Fresh for each pass, so the count of one below covers this print alone.
            RecordingOutput out;
            ui::printVoucher(n, out);
            EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
            EXPECT_TRUE(out.previewed.empty());
            EXPECT_EQ(preview(), nullptr);
            ASSERT_EQ(out.printed.size(), 1u);
            const auto words = printedWords(out.printed[0]);
            for (const char* word : {"SHORTAGE", "45.00", "Forty"})
                EXPECT_NE(findWord(words, word), nullptr) << word;
            EXPECT_EQ(findWord(words, "TYPEDOVER"), nullptr);
            EXPECT_EQ(findWord(words, "99.00"), nullptr);
        }
    }
}

TEST_F(VoucherPrintTest, APrinterThatRefusesTheNoteIsTold)
{
    vouchers::Voucher n = makeVoucher(VoucherKindId::DebitNote, 5, kDay,
                                      {vouchers::receiptLine(QStringLiteral("SHORTAGE"), 45, 12)});
    n.receipt.party = QStringLiteral("Mohan Traders");
    n.receipt.payMode = QStringLiteral("Rent");
    RecordingOutput out;
    out.failWith = QStringLiteral("NO PRINTER");
    ui::printVoucher(stored(n), out);
    // The output's own text is told after the "ERROR " prefix, and nothing else is told.
    EXPECT_EQ(messages->texts(), QStringList{"ERROR NO PRINTER"});
}

}  // namespace
}  // namespace lekha::test
