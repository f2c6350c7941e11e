// A recalled bill is saved under its own number, whatever was typed over it: a number nothing is
// stored under (the question answered No), a stored document's number (No to its load), or no
// number at all, the box names the bill on the screen again and its save stores it there alone;
// the stored document typed over to is never replaced, nor the bill stored a second time, in
// every entry window.
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "support/found.h"
#include "support/test_settings.h"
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
        const std::optional<entry::Document> r =
            test::found(entry::DocumentStore(kind, test::programContext()).load(number));
        return r.has_value() ? r->party.address[1] : QStringLiteral("(none)");
    }
};

struct Window {
    const EntryWindow& window;
    const entry::DocKind& kind;
    const char* party;
    bool savesByF2;
};

const Window kWindows[] = {
    {kEntryWindows[0], entry::kSaleKind, "RAVI STORES", true},
    {kEntryWindows[1], entry::kPurchaseKind, "AAA SUPPLIERS", false},
    {kEntryWindows[2], entry::kSalesReturnKind, "RAVI STORES", false},
    {kEntryWindows[3], entry::kPurchaseReturnKind, "AAA SUPPLIERS", false},
    {kEntryWindows[4], entry::kStockInKind, "AAA SUPPLIERS", false},
    {kEntryWindows[5], entry::kStockOutKind, "AAA SUPPLIERS", false},
};

TEST_F(ShownNumberSave, ARecalledBillGoesUnderItsOwnNumberWhateverWasTypedOverIt)
{
    // Numbers nothing is stored under ("12a" is 12 where the box reads the leading number), no
    // number at all, and the stored bill 5.
    const char* const typed[] = {"12a", "12.5", "", "12", "5"};
    for (const Window& w : kWindows) {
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
        const int bills = rowCount(file, entry::kindHeaderTable(w.kind));
        for (const char* t : typed) {
            SCOPED_TRACE(std::string(w.window.window) + ": \"" + t + "\"");
            typeNumber(QStringLiteral("1"), true);
            ASSERT_EQ(ctl().party.name->text(), w.party);
            const QString street = QStringLiteral("STREET ") + QString::fromLatin1(t);
            ctl().party.address[1]->setFocus();
            retype(street);
            typeNumber(QString::fromLatin1(t), false);
            ASSERT_EQ(ctl().party.name->text(), w.party) << "the bill stays after a No";
            EXPECT_EQ(ctl().number->text(), "1") << "the box names the bill on the screen again";
            save(w.savesByF2);

            EXPECT_EQ(storedStreet(w.kind, 1), street) << "saved under its own number";
            EXPECT_EQ(storedStreet(w.kind, 5), "STREET") << "the stored bill 5 as stored";
            EXPECT_EQ(storedStreet(w.kind, 12), "(none)") << "nothing under the number typed";
            EXPECT_EQ(rowCount(file, entry::kindHeaderTable(w.kind)), bills)
                << "no second copy under any number";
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
    enum class Way { Enter, Tab, Click, Esc };
    const struct {
        Way way;
        const char* name;
    } ways[] = {
        {Way::Enter, "Enter"}, {Way::Tab, "Tab"}, {Way::Click, "a click"}, {Way::Esc, "Esc"}};
    for (const Window& w : kWindows) {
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
