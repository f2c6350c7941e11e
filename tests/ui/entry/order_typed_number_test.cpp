// The order and claim windows' number box typed over to another stored order, or to a number
// nothing is stored under, while the recalled one has unsaved lines, the lines kept (No to the
// question), whichever way the box is left (Enter, Tab, a click): the box names the order on the
// screen again, and the save stores it under its own number, never over the other stored order
// nor a second time under a new one. Esc closes these windows at once.
#include "support/found.h"
#include "support/working_books.h"
#include "ui/entry/order_window_fixture.h"

namespace lekha::test {
namespace {

class OrderTypedNumber : public ClaimWindowTest {
protected:
    int storedOrders(const entry::OrderKind& kind)
    {
        return file
            .scalar(QStringLiteral("SELECT COUNT(DISTINCT KOT_NO) FROM %1")
                        .arg(db::yt(QString::fromLatin1(kind.table))))
            .toInt();
    }
    QStringList orderRows(const entry::OrderKind& kind, qint64 number)
    {
        return queryRows(file.db(),
                         QStringLiteral("SELECT * FROM %1 WHERE KOT_NO = ? ORDER BY rowid")
                             .arg(db::yt(QString::fromLatin1(kind.table))),
                         {number});
    }
};

TEST_F(OrderTypedNumber, ADeclinedRecallLeavesTheOtherStoredOrderAsItWas)
{
    storeOrder(5, {1, 2});
    storeOrder(6, {3});
    storeClaim(5);
    storeClaim(6);
    const entry::OrderKind* kinds[] = {&entry::kOrderKind, &entry::kClaimKind};
    enum class Way { Enter, Tab, Click };
    const struct {
        Way way;
        const char* name;
    } ways[] = {{Way::Enter, "Enter"}, {Way::Tab, "Tab"}, {Way::Click, "a click"}};
    for (const entry::OrderKind* kind : kinds) {
        for (const auto& way : ways) {
            for (const qint64 typed : {6, 50}) {
                const int lines =
                    test::loaded(entry::OrderStore(*kind, test::workingBooks()).load(5))
                        .order.lineCount();
                open(OrderWindow::Mode::Entry, *kind);
                SCOPED_TRACE(order->objectName().toStdString() + ", left by " + way.name + " for " +
                             std::to_string(typed));
                controls().number.setFocus();
                retype("5");
                messages->setDefaultAnswer(false);
                enter();
                ASSERT_FALSE(cell(lines, 1).isEmpty());
                ASSERT_EQ(cell(lines + 1, 1), QString());
                grid()->setCurrentCell(lines + 1, 1);
                grid()->setFocus();
                typeLine("CR", "11", "A2", "1");
                ASSERT_EQ(cell(lines + 1, 1), "CROWN");
                const QStringList other = orderRows(*kind, typed);
                const int orders = storedOrders(*kind);

                controls().number.setFocus();
                retype(QString::number(typed));
                messages->clear();
                switch (way.way) {
                    case Way::Enter:
                        enter();
                        break;
                    case Way::Tab:
                        key(Qt::Key_Tab);
                        break;
                    case Way::Click:
                        QTest::mouseClick(&controls().staff, Qt::LeftButton);
                        break;
                }
                QCoreApplication::processEvents();
                EXPECT_EQ(shown(), QStringList{"DISCARD THE UNSAVED LINES"});
                EXPECT_EQ(controls().number.text(), "5") << "the box names the order on the screen";
                EXPECT_EQ(cell(lines + 1, 1), "CROWN") << "the lines stay";
                grid()->setFocus();
                key(Qt::Key_F5);

                EXPECT_EQ(orderRows(*kind, typed), other) << "the other order is left as stored";
                const std::optional<entry::StoredOrder> saved =
                    test::found(entry::OrderStore(*kind, test::workingBooks()).load(5));
                EXPECT_EQ(saved->order.lineCount(), lines + 1) << "saved under its own number";
                EXPECT_EQ(storedOrders(*kind), orders) << "stored once";
                ui::Windows::closeAll();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
        }
    }
}

}  // namespace
}  // namespace lekha::test
