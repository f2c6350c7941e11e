// A save stores the bill under the number its number box shows. A number nothing is stored
// under, typed over the bill and not loaded (the question answered No), is the bill's number
// from then on: the bill goes there as a new one. Typed over to a stored document and not
// loaded, the box names the bill on the screen again, and the stored document is never
// replaced. A box that names no number stores nothing and the bill stays on the screen, in
// every entry window.
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "support/store_rows.h"
#include "support/working_books.h"
#include "ui/entry/document_host.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"
#include "ui/kit/date_box.h"

namespace lekha::test {
namespace {

class ShownNumberSave : public EntryWindowTest {
protected:
    ShownNumberSave()
    {
        startAsNewShop();
        // Stock for the documents that take it out.
        storeDocument(entry::kPurchaseKind,
                      todays(9, QStringLiteral("AAA SUPPLIERS"),
                             {typedLine(QStringLiteral("SOAP BAR"), 20, 30)}));
    }
    // Up from the date box into the number box, `typed` over its text, Enter; every question
    // answered `yes`.
    void typeNumber(const QString& typed, bool yes)
    {
        ctl().date->setFocus();
        key(Qt::Key_Up);
        ASSERT_EQ(focusName(), "txtkot");
        retype(typed);
        if (typed.isEmpty())
            key(Qt::Key_Delete);
        messages->clear();
        messages->setDefaultAnswer(yes);
        enter();
    }
    // SAVE INVOICE answered Yes from where the window saves, every later question No.
    void save(bool byF2)
    {
        if (byF2)
            onCell(saleCtl().payments, 1, 1);
        else
            ctl().paid->setFocus();
        messages->clear();
        messages->setDefaultAnswer(false);
        messages->answer(true);
        if (byF2)
            key(Qt::Key_F2);
        else
            enter();
    }
    QString storedStreet(const entry::DocKind& kind, qint64 number)
    {
        const entry::LoadResult r = entry::DocumentStore(kind, test::workingBooks()).load(number);
        return r.found ? r.document.party.address[1] : QStringLiteral("(none)");
    }
};

struct Window {
    const EntryWindow& window;
    const entry::DocKind& kind;
    const char* party;
    bool savesByF2;
    bool readsLeadingNumber;  // "12a" names document 12
};

// What was typed, and the number the bill goes under; 0: the box names no number at the save.
// The cases run in turn: "12a", read by its leading number, stores 12 for the "12" after it.
struct Typed {
    const char* text;
    qint64 number;
    qint64 underLeadingNumber;
};

TEST_F(ShownNumberSave, TheBillGoesUnderTheNumberTheBoxShowsOrNowhere)
{
    const Window windows[] = {
        {kEntryWindows[0], entry::kSaleKind, "RAVI STORES", true, false},
        {kEntryWindows[1], entry::kPurchaseKind, "AAA SUPPLIERS", false, false},
        {kEntryWindows[2], entry::kSalesReturnKind, "RAVI STORES", false, false},
        {kEntryWindows[3], entry::kPurchaseReturnKind, "AAA SUPPLIERS", false, false},
        {kEntryWindows[4], entry::kStockInKind, "AAA SUPPLIERS", false, false},
        {kEntryWindows[5], entry::kStockOutKind, "AAA SUPPLIERS", false, true},
    };
    const Typed typed[] = {
        {"12a", 0, 12}, {"12.5", 0, 0}, {"", 0, 0}, {"12", 12, 1}, {"5", 1, 1},
    };
    for (const Window& w : windows) {
        for (qint64 number : {1, 5}) {
            entry::Document stored =
                todays(number, QString::fromLatin1(w.party),
                       {typedLine(QStringLiteral("SOAP BAR"), 2, 50)}, QStringLiteral("GST SALE"));
            stored.party.address = {QStringLiteral("MAIN ROAD"), QStringLiteral("STREET"),
                                    QStringLiteral("TOWN")};
            storeDocument(w.kind, stored);
        }
        QWidget* window = w.window.open();
        activate(window);
        for (const Typed& t : typed) {
            SCOPED_TRACE(std::string(w.window.window) + ": \"" + t.text + "\"");
            typeNumber(QStringLiteral("1"), true);
            ASSERT_EQ(ctl().party.name->text(), w.party);
            const QString street = QStringLiteral("STREET ") + QString::fromLatin1(t.text);
            ctl().party.address[1]->setFocus();
            retype(street);
            typeNumber(QString::fromLatin1(t.text), false);
            ASSERT_EQ(ctl().party.name->text(), w.party) << "the bill stays after a No";
            const QStringList before = test::tableRows(
                file, {entry::kindLineTable(w.kind), entry::kindHeaderTable(w.kind), "LEDGER"});
            const qint64 typedNumber = QString::fromLatin1(t.text).toLongLong();
            const QString typedStreet = storedStreet(w.kind, typedNumber);
            save(w.savesByF2);

            const qint64 under = w.readsLeadingNumber ? t.underLeadingNumber : t.number;
            if (under == 0) {
                EXPECT_EQ(shown(), (QStringList{"SAVE INVOICE",
                                                QString::fromLatin1(entry::kNumberNotValid)}));
                EXPECT_EQ(test::tableRows(file, {entry::kindLineTable(w.kind),
                                                 entry::kindHeaderTable(w.kind), "LEDGER"}),
                          before)
                    << "nothing written";
                EXPECT_EQ(ctl().number->text(), t.text);
                EXPECT_EQ(ctl().party.address[1]->text(), street) << "the bill stays";
                EXPECT_EQ(cell(1, 1), "SOAP BAR");
                continue;
            }
            EXPECT_EQ(storedStreet(w.kind, under), street);
            if (under == 1)
                EXPECT_EQ(storedStreet(w.kind, typedNumber), typedStreet)
                    << "the stored bill typed over to is left as stored";
            else
                EXPECT_EQ(storedStreet(w.kind, 1), "STREET")
                    << "the recalled bill is left as stored";
            EXPECT_EQ(ctl().party.name->text(), "") << "the window starts the next bill";
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A stored document the box was typed over to and not loaded is never reached by the save:
// from a recalled document and from a new one, in every entry window, whichever way the box is
// left (Enter, Tab or a click answered No to the load; Esc answered No to the quit), the box
// names the document on the screen again and the save stores that one under its own number.
TEST_F(ShownNumberSave, ADeclinedRecallLeavesTheOtherStoredDocumentAsItWas)
{
    const Window windows[] = {
        {kEntryWindows[0], entry::kSaleKind, "RAVI STORES", true, false},
        {kEntryWindows[1], entry::kPurchaseKind, "AAA SUPPLIERS", false, false},
        {kEntryWindows[2], entry::kSalesReturnKind, "RAVI STORES", false, false},
        {kEntryWindows[3], entry::kPurchaseReturnKind, "AAA SUPPLIERS", false, false},
        {kEntryWindows[4], entry::kStockInKind, "AAA SUPPLIERS", false, false},
        {kEntryWindows[5], entry::kStockOutKind, "AAA SUPPLIERS", false, true},
    };
    enum class Way { Enter, Tab, Click, Esc };
    const struct {
        Way way;
        const char* name;
    } ways[] = {
        {Way::Enter, "Enter"}, {Way::Tab, "Tab"}, {Way::Click, "a click"}, {Way::Esc, "Esc"}};
    for (const Window& w : windows) {
        for (qint64 number : {1, 2}) {
            entry::Document stored = todays(number, QString::fromLatin1(w.party),
                                            {typedLine(QStringLiteral("SOAP BAR"), number, 50)},
                                            QStringLiteral("GST SALE"));
            stored.party.address = {QStringLiteral("MAIN ROAD"), QStringLiteral("STREET"),
                                    QStringLiteral("TOWN")};
            storeDocument(w.kind, stored);
        }
        for (const auto& way : ways) {
            for (const bool recalled : {true, false}) {
                SCOPED_TRACE(std::string(w.window.window) + (recalled ? ": recalled" : ": new") +
                             ", left by " + way.name);
                // The recalled document 1 typed over to 2; a new one, a line typed, over to 1.
                const qint64 other = recalled ? 2 : 1;
                if (recalled) {
                    activate(w.window.open());
                    typeNumber(QStringLiteral("1"), true);
                    ASSERT_EQ(ctl().party.name->text(), w.party);
                } else {
                    openWithQuantity(w.window.open, QStringLiteral("2"), QStringLiteral("3"));
                    ASSERT_EQ(cell(1, 1), "SOAP BAR");
                    ctl().party.name->setFocus();
                    keys(QString::fromLatin1(w.party));
                    enter();
                    ASSERT_EQ(ctl().party.name->text(), w.party);
                }
                const qint64 own = ctl().number->text().toLongLong();
                ASSERT_NE(own, other);
                // A street of its own in each round: the one saved last is stored already.
                const QString street = QStringLiteral("STREET ") + way.name;
                ctl().party.address[1]->setFocus();
                retype(street);
                const QStringList before = test::documentRows(file, w.kind, other);
                ASSERT_FALSE(before.isEmpty());
                const int documents = test::rowCount(file, entry::kindHeaderTable(w.kind));

                ctl().date->setFocus();
                key(Qt::Key_Up);
                ASSERT_EQ(focusName(), "txtkot");
                retype(QString::number(other));
                messages->clear();
                messages->setDefaultAnswer(false);
                switch (way.way) {
                    case Way::Enter:
                        enter();
                        break;
                    case Way::Tab:
                        key(Qt::Key_Tab);
                        break;
                    case Way::Click:
                        QTest::mouseClick(ctl().party.address[1], Qt::LeftButton);
                        break;
                    case Way::Esc:
                        key(Qt::Key_Escape);
                        break;
                }
                QCoreApplication::processEvents();
                EXPECT_EQ(shown(),
                          QStringList{way.way == Way::Esc
                                          ? QStringLiteral("DO WANT TO QUIT ")
                                          : QString(ui::kDropChanges) + QString::number(other)});
                ASSERT_TRUE(window->isVisible());
                EXPECT_EQ(ctl().number->text(), QString::number(own))
                    << "the box names the document on the screen";
                EXPECT_EQ(ctl().party.address[1]->text(), street);
                save(w.savesByF2);

                EXPECT_EQ(test::documentRows(file, w.kind, other), before)
                    << "the other document is left as stored";
                EXPECT_EQ(storedStreet(w.kind, own), street) << "saved under its own number";
                EXPECT_EQ(test::rowCount(file, entry::kindHeaderTable(w.kind)),
                          documents + (recalled ? 0 : 1))
                    << "stored once";
                EXPECT_EQ(ctl().party.name->text(), "") << "the window starts the next document";
                ui::Windows::closeAll();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }
}

}  // namespace
}  // namespace lekha::test
