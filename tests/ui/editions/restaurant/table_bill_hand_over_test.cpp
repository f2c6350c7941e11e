// A table bill handed to the window by its number from another window: its date and lines at
// once, the whole bill once the number box is left.
#include "engine/base/session.h"
#include "engine/base/program_values.h"
#include "engine/entry/entry_flow.h"
#include "support/cheap_passwords.h"
#include "support/ledger_fixture.h"
#include "support/recording_output.h"
#include "support/stored_masters.h"
#include "ui/editions/restaurant/table_bill_window.h"
#include "ui/kit/grid.h"
#include "ui/kit/window_openers.h"
#include "ui/masters/master_window_fixture.h"

#include <QLabel>

namespace lekha::test {
namespace {

using ui::TableBillWindow;

class TableBillHandOverTest : public MasterWindowTest {
protected:
    CheapPasswords cheap;
    TableBillWindow* bill = nullptr;
    RecordingOutput output;

    TableBillHandOverTest()
    {
        addPricedProduct("7", "TEA", 10, 5);
        addPricedProduct("8", "VADA", 20, 0);
        addAccount(file, QStringLiteral("BALRAM"), 0, 0, QStringLiteral("Sundry Debtors"));
    }
    const TableBillWindow::Controls& ctl() const { return bill->controls(); }
    void show(TableBillWindow* w)
    {
        bill = w;
        bill->setPrintOutput(&output);
        activate(bill);
    }
    // The party taken, one line of `item` from the list and `qty`, on to the VAT box.
    void typeLine(const char* item, const char* qty)
    {
        shell::pickListOpen() = false;  // the first Enter shows the party list, as at the start
        ctl().party.setFocus();
        enters(2);
        ASSERT_EQ(focusName(), "MF2");
        keys(QString::fromLatin1(item));
        enter();
        keys(QString::fromLatin1(qty));
        enter();
        key(Qt::Key_F2);
        enter();
        ASSERT_EQ(focusName(), "TXTTXP");
    }
    // Bill 1 of 15-06-2024: BALRAM, three TEA at 10.
    void saveBillOne()
    {
        show(TableBillWindow::open());
        ctl().date.setFocus();
        retype("15-06-2024");
        typeLine("T", "3");
        messages->answer(false);  // PRINT INVOICE
        enter();
        ASSERT_EQ(ctl().number.text(), "2");
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages->clear();
    }
};

TEST_F(TableBillHandOverTest, AHandedOverBillShowsItsDateAndLinesAtOnceAndTheWholeBillWhenLeft)
{
    saveBillOne();
    // As a list hands over the bill of its row.
    ASSERT_TRUE(ui::WindowOpeners::openNumbered("fmsale", 1));
    show(TableBillWindow::open());
    EXPECT_EQ(ctl().number.text(), "1");
    EXPECT_EQ(focusName(), "txtkot");
    EXPECT_EQ(ctl().date.text(), "15-06-2024");
    EXPECT_EQ(ctl().grid.text(1, 1), "TEA");
    EXPECT_EQ(ctl().grid.text(1, 2), "3");
    EXPECT_EQ(ctl().grid.text(1, 4), "30");
    EXPECT_EQ(ctl().party.text(), QString()) << "the party waits for the box to be left";
    EXPECT_TRUE(ctl().grid.isEnabled());

    key(Qt::Key_Tab);  // the number box left
    EXPECT_EQ(ctl().party.text(), "BALRAM");
    EXPECT_EQ(ctl().total.text(), "30.00");
    EXPECT_FALSE(ctl().grid.isEnabled()) << "a recalled bill's lines stand";
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();

    // Reprinted from the store, the window then cleared for the next bill.
    QTest::mouseClick(&ctl().reprint, Qt::LeftButton);
    EXPECT_EQ(output.printed.size(), 1u);
    EXPECT_EQ(ctl().number.text(), "2");
}

// Lines typed and not saved are not swept away by a bill handed over meanwhile: the screen
// stays until the box is left, and then the bill comes only after a Yes.
TEST_F(TableBillHandOverTest, ABillHandedOverUnsavedLinesWaitsForTheQuestionWhenTheBoxIsLeft)
{
    saveBillOne();
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        show(TableBillWindow::open());
        typeLine("V", "2");
        ASSERT_EQ(TableBillWindow::open(1), bill) << "the one window";
        EXPECT_EQ(ctl().number.text(), "1");
        EXPECT_EQ(ctl().grid.text(1, 1), "VADA") << "the typed line stays until the box is left";
        EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
        messages->answer(yes);
        key(Qt::Key_Tab);
        EXPECT_EQ(shown(),
                  QStringList{QString::fromLatin1(entry::kDropChanges) + QStringLiteral("1")});
        EXPECT_EQ(ctl().grid.text(1, 1), yes ? "TEA" : "VADA");
        EXPECT_EQ(ctl().party.text(), "BALRAM");
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages->clear();
    }
}

}  // namespace
}  // namespace lekha::test
