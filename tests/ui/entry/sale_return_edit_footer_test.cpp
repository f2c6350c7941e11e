// The sale return edit window's footer by keys: its hidden "BANK" box, which only shows a
// recalled bill's bank, the save leaving the stored bank as it stands; the payment mode's
// proposal of the net, and the payment list's blank first entry; the returns' footer boxes read
// by the number each text begins with.
#include "ui/entry/bill_edit_fixture.h"

#include "support/test_settings.h"
#include "support/deleted_masters.h"

#include <QLabel>

namespace lekha::test {
namespace {

class SaleReturnEditFooter : public BillEditEntry {
protected:
    void openSaleReturn()
    {
        openEdit(entry::kSalesReturnEdit);
        window = edit;
    }
    // RAVI STORES' return `number` of two BOLT, its footer's bank `bank`, stored through the
    // window's own save.
    void storeWithBank(qint64 number, const QString& bank)
    {
        entry::Document d = entry::newEditDocument(number, QDate::currentDate(), 0);
        d.party.name = QStringLiteral("RAVI STORES");
        ASSERT_TRUE(entry::takeEditProduct(test::workingBooks(), d, 1, QStringLiteral("B1"),
                                           nullptr, &entry::kSalesReturnKind));
        entry::takeEditCell(d, 1, entry::EditColumn::Quantity, QStringLiteral("2"),
                            entry::kSalesReturnEdit);
        d.footer->DBANK = bank;
        const entry::SaveResult r =
            entry::saveEditedBill(test::programContext(), entry::kSalesReturnEdit, d);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    }
    // The payment list: its blank first entry and Cash.
    void onlyCash()
    {
        test::deleteAccountsOfGroups(
            {QStringLiteral("Cash in Hands"), QStringLiteral("Bank Accounts")});
        addAccount(QStringLiteral("Cash"), QStringLiteral("Cash in Hands"));
    }
    QVariant storedBank(qint64 number)
    {
        return file.scalar(QStringLiteral("SELECT DBANK FROM \"4DSRR\" WHERE BILL_NO = ?"),
                           {number});
    }
};

// The bank box and its caption are hidden in all three windows; the cheque's Enter, Up and Tab
// pass the bank over.
TEST_F(SaleReturnEditFooter, TheBillEditWindowsShowNoBank)
{
    for (const entry::EditMode* mode :
         {&entry::kSalesReturnEdit, &entry::kPurchaseEdit, &entry::kPurchaseReturnEdit}) {
        SCOPED_TRACE(mode->windowName);
        openEdit(*mode);
        window = edit;
        EXPECT_FALSE(editCtl().footer.bank->isVisible());
        EXPECT_FALSE(editCtl().footer.bankCaption->isVisible());
        edit->close();
    }
    openSaleReturn();
    // A box given the focus, then a key: where the focus lands.
    const struct {
        const char* from;
        Qt::Key key;
        const char* lands;
    } steps[] = {
        {"TXTCHQDD", Qt::Key_Tab, "TXTBKDT"},    {"TXTCHQDD", Qt::Key_Up, "TXTFREIGHT"},
        {"TXTBKDT", Qt::Key_Up, "TXTCHQDD"},     {"TXTFREIGHT", Qt::Key_Return, "TXTCHQDD"},
        {"TXTCHQDD", Qt::Key_Return, "TXTBKDT"}, {"TXTBKDT", Qt::Key_Return, "TXTPAYMOD"},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(std::string(st.from) + " " + std::to_string(st.key));
        // Given by the program: the date box left by the user would send the focus to the code
        // box first.
        box(st.from)->setFocus(Qt::OtherFocusReason);
        key(st.key);
        EXPECT_EQ(focusName(), st.lands);
    }
}

// The recall puts a stored bank into the hidden box, a single space where the return has none;
// the save writes no bank: the return saved again keeps the bank it was stored with.
TEST_F(SaleReturnEditFooter, ARecalledBankStaysAsStoredAndARecalledBillWithoutOneShowsASpace)
{
    storeWithBank(1, QStringLiteral("HDFC"));
    storeWithBank(2, QString());
    // Return 3 by the sales-return entry window's store: no bank column of its own.
    storeDocument(entry::kSalesReturnKind, todays(3, QStringLiteral("RAVI STORES"),
                                                  {typedLine(QStringLiteral("BOLT"), 2, 40)}));
    EXPECT_EQ(storedBank(1).toString(), "HDFC");
    EXPECT_TRUE(storedBank(3).isNull());

    const struct {
        qint64 number;
        const char* shown;
    } recalls[] = {{1, "HDFC"}, {2, " "}, {3, " "}};
    for (const auto& r : recalls) {
        SCOPED_TRACE(r.number);
        handOver(entry::kSalesReturnEdit, r.number);
        window = edit;
        EXPECT_EQ(editCtl().footer.bank->text(), r.shown);
        EXPECT_EQ(editCtl().footer.bankDate->text(), " ") << "no cheque date stored";
        edit->close();
    }
    // Saved again, each keeps its bank column as it was stored.
    for (qint64 number : {1, 3}) {
        SCOPED_TRACE(number);
        handOver(entry::kSalesReturnEdit, number);
        window = edit;
        onItems(1, 1);
        pay(QString(), "0");
        edit->close();
    }
    EXPECT_EQ(storedBank(1).toString(), "HDFC");
    EXPECT_TRUE(storedBank(3).isNull());
    EXPECT_TRUE(
        file.scalar(QStringLiteral("SELECT FRPM FROM \"4DSRR\" WHERE BILL_NO = 3")).isNull());
}

TEST_F(SaleReturnEditFooter, ThePaymentModeProposesTheNetGroupedInLakhsAndNothingBeyond)
{
    onlyCash();
    const struct {
        const char* rate;
        const char* proposed;
    } cases[] = {
        {"0", "0.00"},
        {"7", "7.00"},
        {"999", "999.00"},
        {"1000", "1,000.00"},
        {"99999", "99,999.00"},
        {"100000", "1,00,000"},
        {"123456", "1,23,456"},
        {"1234567", "12,34,567"},
        {"12345678", "1,23,45,678"},
        {"99999999", "9,99,99,999"},
        {"100000000", "0.00"},  // ten crore: the box as it was
    };
    openSaleReturn();
    typeLine(1, "c3", "1", "10");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        onItems(1, 3);
        keys(QString::fromLatin1(c.rate) + "\n");
        editCtl().footer.paid->setText(QStringLiteral("0.00"));
        key(Qt::Key_F2);
        enters(6);
        ASSERT_EQ(focusName(), "TXTPAYMOD");
        keys("c");
        enter();
        EXPECT_EQ(editCtl().footer.payMode->text(), "Cash");
        EXPECT_EQ(focusName(), "TXTPAYMENT");
        EXPECT_EQ(editCtl().footer.paid->text(), c.proposed);
    }
    // A net below 0 (10 less a freight of 100) proposes nothing either.
    onItems(1, 3);
    keys("10\n");
    editCtl().footer.paid->setText(QStringLiteral("0.00"));
    editCtl().footer.freight->setFocus();
    keys("100");
    enters(3);
    ASSERT_EQ(focusName(), "TXTPAYMOD");
    EXPECT_EQ(editCtl().footer.net->text(), "-90.00");
    keys("c");
    enter();
    EXPECT_EQ(editCtl().footer.paid->text(), "0.00");
}

TEST_F(SaleReturnEditFooter, EnterOnThePaymentListsBlankEntryTakesNoAccount)
{
    onlyCash();
    openSaleReturn();
    typeLine(1, "c3", "1", "10");
    key(Qt::Key_F2);
    enters(6);
    ASSERT_EQ(focusName(), "TXTPAYMOD");
    editCtl().footer.paid->setText(QStringLiteral("5.00"));
    // Two Enters on the empty box, or "c" typed, down into the list and up onto its blank entry:
    // the box's Enter leaves the list as it stood, the list goes as it loses the focus.
    const struct {
        const char* typed;
        const char* mode;
        bool listShown;
    } ways[] = {{"", "", true}, {"c", "c", false}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.typed);
        editCtl().footer.payMode->setFocus();
        if (*way.typed) {
            keys(QString::fromLatin1(way.typed));
            ASSERT_EQ(highlighted(editCtl().payModes), "Cash");
            key(Qt::Key_Down);
            key(Qt::Key_Up);
        } else {
            enter();
        }
        ASSERT_EQ(highlighted(editCtl().payModes), "  ");
        enter();
        EXPECT_EQ(focusName(), "TXTPAYMENT");
        EXPECT_EQ(editCtl().footer.payMode->text(), way.mode);
        EXPECT_EQ(editCtl().footer.paid->text(), "5.00");
        EXPECT_EQ(editCtl().payModes->isVisible(), way.listShown);
    }
}

// The discount, freight and VAT % boxes count the number their text begins with: a text that
// begins with letters is no discount and no freight, the discount box then showing 0; a freight
// followed by letters counts by its figure.
TEST_F(SaleReturnEditFooter, TheReturnsFooterBoxesCountTheNumberTheirTextBeginsWith)
{
    const struct {
        const char *discount, *freight;
        const char *discountShown, *discountAmount, *net;
    } cases[] = {
        {"x10", "", "0", ".00", "1,000.00"},     {"abc7", "", "0", ".00", "1,000.00"},
        {"", "x10", "0", ".00", "1,000.00"},     {"", "abc7", "0", ".00", "1,000.00"},
        {"10", "10x", "10", "100.00", "890.00"},
    };
    for (const entry::EditMode* mode : {&entry::kSalesReturnEdit, &entry::kPurchaseReturnEdit})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(mode->windowName) + " [" + c.discount + "] [" + c.freight +
                         "]");
            openEdit(*mode);
            window = edit;
            typeLine(1, "c3", "100", "10");
            editCtl().footer.discount->setFocus();
            retype(QString::fromLatin1(c.discount));
            enter();
            ASSERT_EQ(focusName(), "TXTTXP");
            retype(QStringLiteral("0"));
            enter();
            ASSERT_EQ(focusName(), "TXTFRPM");
            retype(QStringLiteral("-"));
            enter();
            ASSERT_EQ(focusName(), "TXTFREIGHT");
            retype(QString::fromLatin1(c.freight));
            enter();
            EXPECT_EQ(editCtl().footer.discount->text(), c.discountShown);
            EXPECT_EQ(editCtl().footer.discountAmount->text(), c.discountAmount);
            EXPECT_EQ(editCtl().footer.net->text(), c.net);
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
}

}  // namespace
}  // namespace lekha::test
