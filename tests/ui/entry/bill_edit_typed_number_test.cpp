// The bill edit windows' number box typed over to another stored bill and not loaded (No to the
// question), whichever way it is left (Enter, Tab, a click): the box names the bill on the screen
// again, and the save stores that one under its own number, never over the other stored bill
// nor a second time under a new one. Esc closes these windows at once.
#include "ui/entry/bill_edit_fixture.h"

#include "support/found.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/entry/document_host.h"

namespace lekha::test {
namespace {

class BillEditTypedNumber : public BillEditEntry {};

TEST_F(BillEditTypedNumber, ADeclinedRecallLeavesTheOtherStoredBillAsItWas)
{
    storeEdited(1, 50);  // BOLT in stock for the returns
    enum class Way { Enter, Tab, Click };
    const struct {
        Way way;
        const char* name;
        const char* quantity;  // a quantity of its own in each round: the last one is stored
    } ways[] = {{Way::Enter, "Enter", "3"}, {Way::Tab, "Tab", "4"}, {Way::Click, "a click", "7"}};
    for (const ModeParty& mp : kModeParties) {
        const QString party = QString::fromLatin1(mp.party);
        for (qint64 number : {5, 6})
            storeTwoBolts(*mp.mode, party, QString(), number);
        for (const auto& way : ways)
            for (const bool recalled : {true, false}) {
                SCOPED_TRACE(std::string(mp.mode->windowName) +
                             (recalled ? ": recalled" : ": new") + ", left by " + way.name);
                // The recalled bill 5 typed over to 6; a new one, a line typed, over to 5.
                const qint64 other = recalled ? 6 : 5;
                openEdit(*mp.mode);
                window = edit;
                if (recalled) {
                    editCtl().date->setFocus();
                    upToTheNumber();
                    retype(QStringLiteral("5"));
                    enter();
                    ASSERT_EQ(cell(1, 1), "BOLT");
                    onItems(1, 2);
                    keys(QString::fromLatin1(way.quantity) + "\n");
                } else {
                    takeParty(party.left(2).toLower());
                    typeLine(1, "b1", way.quantity, "40");
                }
                const qint64 own = editCtl().number->text().toLongLong();
                ASSERT_NE(own, other);
                const QStringList before = documentRows(file, mp.mode->kind, other);
                ASSERT_FALSE(before.isEmpty());
                const int bills = rowCount(file, entry::kindHeaderTable(mp.mode->kind));
                editCtl().date->setFocus();
                upToTheNumber();
                ASSERT_EQ(focusName(), "txtkot");
                retype(QString::number(other));
                messages->clear();
                messages->answer(false);
                switch (way.way) {
                    case Way::Enter:
                        enter();
                        break;
                    case Way::Tab:
                        key(Qt::Key_Tab);
                        break;
                    case Way::Click:
                        QTest::mouseClick(editCtl().address[1], Qt::LeftButton);
                        break;
                }
                QCoreApplication::processEvents();
                EXPECT_EQ(shown(), QStringList{QString(ui::kDropChanges) + QString::number(other)});
                EXPECT_EQ(editCtl().number->text(), QString::number(own))
                    << "the box names the bill on the screen";
                onItems(1, 1);
                pay(QString(), "0", true, false);

                EXPECT_EQ(documentRows(file, mp.mode->kind, other), before)
                    << "the other bill is left as stored";
                const std::optional<entry::Document> saved = test::found(
                    entry::DocumentStore(mp.mode->kind, test::programContext()).load(own));
                EXPECT_EQ(saved->lines.empty() ? 0.0 : saved->lines[0].QTY,
                          QString::fromLatin1(way.quantity).toDouble())
                    << "saved under its own number";
                EXPECT_EQ(rowCount(file, entry::kindHeaderTable(mp.mode->kind)),
                          bills + (recalled ? 0 : 1))
                    << "stored once";
                ui::Windows::closeAll();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
    }
}

}  // namespace
}  // namespace lekha::test
