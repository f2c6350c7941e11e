// The number box of every entry window at the keys: a number nothing is stored under is told in
// the kind's own words and leaves the window empty under that number, the type and the date
// kept; a text that begins with a number is read as the kind's window reads it, and one with a
// fraction is told as not found with the box as typed.
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"
#include "ui/kit/date_box.h"

namespace lekha::test {
namespace {

// What "1abc" does in a number box, document 1 being stored.
enum class Letters {
    Nothing,   // the text is no number: nothing is read
    Recalls,   // the number it begins with: document 1
    NotFound,  // a text that is not a number as a whole finds nothing
};

struct NumberBox {
    const EntryWindow& window;
    const entry::DocKind& kind;
    const char* party;
    const char* notFound;
    Letters letters;
};

class NumberBoxKeys : public EntryWindowTest {
protected:
    NumberBoxKeys()
    {
        startAsNewShop();
        // Stock for the documents that take it out.
        storeDocument(entry::kPurchaseKind,
                      todays(9, QStringLiteral("AAA SUPPLIERS"),
                             {typedLine(QStringLiteral("SOAP BAR"), 20, 30)}));
    }
    // Up from the date box into the number box, `typed` over its text, Enter.
    void typeNumber(const char* typed)
    {
        ctl().date->setFocus();
        key(Qt::Key_Up);
        ASSERT_EQ(focusName(), "txtkot");
        retype(QString::fromLatin1(typed));
        messages->clear();
        enter();
    }
    // What the window shows of a document: its party, address, first line, payment and dues.
    QStringList shownDocument() const
    {
        QStringList out;
        for (const char* name : {"TXTNAME", "TXTAD1", "TXtad2", "Txtad3", "TXTPAYMENT", "TXTDUES"})
            out << box(name)->text();
        out << cell(1, 1) << cell(1, 4);
        return out;
    }
    // The totals worked out again for no line.
    void expectNoTotals() const
    {
        for (const char* name : {"LBLSBTOT", "LBLSBNETTOT"})
            EXPECT_EQ(caption(name), "0.00") << name;
    }
};

TEST_F(NumberBoxKeys, ANumberNothingIsStoredUnderEmptiesTheWindowUnderThatNumber)
{
    const NumberBox boxes[] = {
        {kEntryWindows[0], entry::kSaleKind, "RAVI STORES", "SALE BILL_NO NOT FOUND  ",
         Letters::Nothing},
        {kEntryWindows[1], entry::kPurchaseKind, "AAA SUPPLIERS", "PURCHASE BILL_NO NOT FOUND  ",
         Letters::NotFound},
        {kEntryWindows[2], entry::kSalesReturnKind, "RAVI STORES",
         "SALE RETURN BILL_NO NOT FOUND  ", Letters::Nothing},
        {kEntryWindows[3], entry::kPurchaseReturnKind, "AAA SUPPLIERS",
         "PURCHASE RETURN BILL_NO NOT FOUND  ", Letters::Nothing},
        {kEntryWindows[4], entry::kStockInKind, "AAA SUPPLIERS", "STOCK JOURNAL ENTRY NOT FOUND  ",
         Letters::NotFound},
        {kEntryWindows[5], entry::kStockOutKind, "AAA SUPPLIERS", "STOCK JOURNAL ENTRY NOT FOUND  ",
         Letters::Recalls},
    };
    for (const NumberBox& b : boxes) {
        SCOPED_TRACE(b.window.window);
        entry::Document stored =
            todays(1, QString::fromLatin1(b.party), {typedLine(QStringLiteral("SOAP BAR"), 2, 50)},
                   QStringLiteral("GST SALE"));
        stored.party.address = {QStringLiteral("MAIN ROAD"), QStringLiteral("STREET"),
                                QStringLiteral("TOWN")};
        storeDocument(b.kind, stored);
        const QStringList rowsBefore =
            test::tableRows(file, {entry::kindLineTable(b.kind), entry::kindHeaderTable(b.kind)});
        QWidget* window = b.window.open();
        activate(window);
        const QStringList fresh = shownDocument();

        typeNumber("1");
        ASSERT_EQ(ctl().party.name->text(), b.party);
        const QString type = ctl().type->text();
        const QString date = ctl().date->text();

        typeNumber("7");
        EXPECT_EQ(shown(), QStringList{QString::fromLatin1(b.notFound)});
        EXPECT_EQ(ctl().number->text(), "7");
        EXPECT_EQ(shownDocument(), fresh) << "party, lines and payment emptied";
        expectNoTotals();
        EXPECT_EQ(ctl().type->text(), type) << "the type stays";
        EXPECT_EQ(ctl().date->text(), date) << "the date stays";
        EXPECT_EQ(
            test::tableRows(file, {entry::kindLineTable(b.kind), entry::kindHeaderTable(b.kind)}),
            rowsBefore);

        // Left again with the same number, it is looked up again.
        typeNumber("7");
        EXPECT_EQ(shown(), QStringList{QString::fromLatin1(b.notFound)});

        // A number with a fraction, typed over the stored document: no document carries it,
        // and the box keeps it as typed, never the stored document's number.
        typeNumber("1");
        ASSERT_EQ(ctl().party.name->text(), b.party);
        typeNumber("1.5");
        EXPECT_EQ(shown(), QStringList{QString::fromLatin1(b.notFound)});
        EXPECT_EQ(ctl().number->text(), "1.5");
        EXPECT_EQ(shownDocument(), fresh);
        expectNoTotals();

        typeNumber("1abc");
        switch (b.letters) {
            case Letters::Nothing:
                EXPECT_EQ(shown(), QStringList{});
                EXPECT_EQ(shownDocument(), fresh);
                break;
            case Letters::Recalls:
                EXPECT_EQ(shown(), QStringList{});
                EXPECT_EQ(ctl().party.name->text(), b.party);
                break;
            case Letters::NotFound:
                EXPECT_EQ(shown(), QStringList{QString::fromLatin1(b.notFound)});
                EXPECT_EQ(shownDocument(), fresh);
                break;
        }
        // From a document on the screen, too: the text typed over it empties it, or leaves it
        // as it stands where the text is no number, the box naming it again.
        if (b.letters != Letters::Recalls) {
            typeNumber("1");
            ASSERT_EQ(ctl().party.name->text(), b.party);
            const QStringList recalled = shownDocument();
            typeNumber("1abc");
            if (b.letters == Letters::NotFound) {
                EXPECT_EQ(shown(), QStringList{QString::fromLatin1(b.notFound)});
                EXPECT_EQ(shownDocument(), fresh);
                EXPECT_EQ(ctl().number->text(), "1abc");
            } else {
                EXPECT_EQ(shown(), QStringList{});
                EXPECT_EQ(shownDocument(), recalled);
                EXPECT_EQ(ctl().number->text(), "1");
            }
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
