// Enter on a bill's row of the bill-wise GST register opens that bill in the window of its
// kind, on the number the register keeps for the row, with the register left open behind it.

#include "support/report_windows.h"
#include "support/settled_books.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/dialogs/entry_stand_in.h"
#include "ui/kit/messages.h"
#include "ui/reports/registers/register_hub_window.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace lekha::test {
namespace {

template <class T = QLineEdit>
T* child(QWidget* w, const char* name)
{
    return w->findChild<T*>(QString::fromLatin1(name));
}

// The focus as it stands once the window system has caught up with it.
QWidget* settledFocus(QWidget* expected)
{
    for (int i = 0; i < 50 && focused() != expected; ++i)
        QTest::qWait(5);
    return focused();
}

}  // namespace

TEST(GstRegisterOpening, EnterOpensTheRowsBillInTheWindowOfItsKind)
{
    SettledBooks b;
    ui::ScriptedMessagesScope messages;
    ReportWindowsReset reset;
    test::session().FDATE1 = QDate(2024, 4, 1);
    test::session().FDATE2 = QDate(2025, 3, 31);
    test::session().USER_TYPE = QStringLiteral("SADM");
    const struct {
        const entry::DocKind* kind;
        const char* option;
        const char* window;
        const char* caption;
        const char* shownForFive;      // column 2 of bill 5's row
        const char* focus = "txtkot";  // where the opened bill leaves the focus
    } cases[] = {
        // A cancelled bill: its remark before its number. The sale's load ends in the date box.
        {&entry::kSaleKind, "Option1", "FRMNKOTO", "SALE ENTRY STSTEM", "CANCEL   5", "txtdt"},
        // The supplier's own number in column 2.
        {&entry::kPurchaseKind, "Option7", "FRMPURN", "PURCHASE", "G-55"},
        {&entry::kSalesReturnKind, "Option5", "FRMSRRN", "SALE RETURN", "    5"},
        {&entry::kPurchaseReturnKind, "Option6", "FRMPRRN", "PURCHASE RETURN", "    5"},
    };
    for (const auto& c : cases)
        for (qint64 n : {3, 5}) {
            entry::Document d = kindBill(*c.kind, n, {kindLine(*c.kind, n, 100)});
            d.header.partyBill = QStringLiteral("G-%1").arg(n * 11);
            const entry::SaveResult r = b.saveBill(*c.kind, d);
            ASSERT_TRUE(r.saved) << r.message.toStdString();
        }
    ASSERT_TRUE(entry::DocumentStore(entry::kSaleKind, test::programContext())
                    .cancel(5, QStringLiteral("SUADM"))
                    .done);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        ui::RegisterHubWindow* hub = ui::RegisterHubWindow::open();
        waitActive(hub);
        child<QRadioButton>(hub, c.option)->click();
        hub->controls().billDetails.click();
        ui::ReportWindow* w = report("FRMSLR4");
        ASSERT_NE(w, nullptr);
        waitActive(w);
        ASSERT_EQ(w->grid()->text(3, 2), QString::fromLatin1(c.shownForFive));
        messages->clear();
        for (const auto& [row, number] : {std::pair{3, "5"}, std::pair{2, "3"}}) {
            waitActive(w);
            enterOnRow(w, row);
            QWidget* opened = shownWindow(c.window);
            ASSERT_NE(opened, nullptr);
            EXPECT_EQ(opened->windowTitle(), QString::fromLatin1(c.caption));
            EXPECT_EQ(child(opened, "txtkot")->text(), QString::fromLatin1(number));
            EXPECT_EQ(child(opened, "TXTNAME")->text(), partyOf(*c.kind)) << "recalled";
            EXPECT_EQ(settledFocus(child(opened, c.focus)), child(opened, c.focus));
            EXPECT_TRUE(child(opened, "txtkot")->isEnabled()) << "a stored bill on the screen";
            EXPECT_TRUE(w->isVisible()) << "the register stays open behind it";
        }
        EXPECT_EQ(messages->texts(), c.kind == &entry::kSaleKind
                                         ? QStringList{QStringLiteral("THIS BILL IS CANCELLED")}
                                         : QStringList{});
        shownWindow(c.window)->close();
        QCoreApplication::processEvents();
        EXPECT_EQ(settledFocus(w->grid()), w->grid()) << "back in the register";
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace lekha::test
