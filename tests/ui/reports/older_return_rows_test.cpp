// Ledger rows of returns written under the older type names ("PURC RET", "SALES RET") open the
// return in its own window, as the rows written today do.

#include "support/ledger_fixture.h"
#include "support/report_windows.h"
#include "support/sale_books.h"
#include "support/test_settings.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/shell/window_openers.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace lekha::test {
namespace {

class OlderReturnRows : public EntryWindowTest {
protected:
    OlderReturnRows()
    {
        addSaleMasters(file);
        test::session().USER_TYPE = QStringLiteral("SADM");
        test::settings().D_FNY_DT = 1;
        const QDate today = QDate::currentDate();
        test::session().FDATE1 = QDate(today.month() >= 4 ? today.year() : today.year() - 1, 4, 1);
        test::session().FDATE2 = test::session().FDATE1.addYears(1).addDays(-1);
    }
    ~OlderReturnRows() override
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A stored return of Ravi Stores whose postings carry an older type name.
    void storeReturn(const entry::DocKind& kind, qint64 number, const char* olderType,
                     const char* keyColumn)
    {
        entry::Line l = typedLine(QStringLiteral("Pen"), 1, 10);
        l.BATCH = QStringLiteral("B1");
        ASSERT_NO_FATAL_FAILURE(storeDocument(kind, todays(number, "Ravi Stores", {l})));
        file.exec(QStringLiteral("UPDATE %1 SET ETYPE = ? WHERE %2 = ?")
                      .arg(db::yt("LEDGER"), QString::fromLatin1(keyColumn)),
                  {QString::fromLatin1(olderType), number});
    }

    // Ravi Stores' account ledger over the year, as the ledger options open it.
    ui::ReportWindow* ledger()
    {
        ui::Opening accountLedger;
        accountLedger.report = dialogs::ReportCaller::AccountLedger;
        EXPECT_TRUE(ui::WindowOpeners::open(QStringLiteral("FRMRPL"), accountLedger));
        QWidget* options = shownWindow("FRMRPL");
        EXPECT_NE(options, nullptr);
        if (!options)
            return nullptr;
        activate(options);
        box("TXTNAME")->setFocus();
        type(QStringLiteral("Ravi"));
        enter();
        options->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
        return report("FRMOLED");
    }
    static int rowOf(ui::ReportWindow* w, const QString& type)
    {
        for (int r = 1; r < w->grid()->rows(); ++r)
            for (int c = 1; c < w->grid()->cols(); ++c)
                if (w->grid()->text(r, c).trimmed() == type)
                    return r;
        return 0;
    }
};

}  // namespace

TEST_F(OlderReturnRows, EachOpensItsReturnOnItsOwnNumber)
{
    storeReturn(entry::kPurchaseReturnKind, 5, "PURC RET", "PRBILL_NO");
    storeReturn(entry::kSalesReturnKind, 6, "SALES RET", "SRBILL_NO");
    const struct {
        const char* type;
        const char* window;
        const char* number;
    } cases[] = {{"PURC RET", "FRMPRR2", "5"}, {"SALES RET", "FRMSRR2", "6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ui::ReportWindow* w = ledger();
        ASSERT_NE(w, nullptr);
        const int row = rowOf(w, QString::fromLatin1(c.type));
        ASSERT_GT(row, 0);
        enterOnRow(w, row);
        QWidget* shown = shownWindow(c.window);
        ASSERT_NE(shown, nullptr);
        activate(shown);
        EXPECT_EQ(box("txtkot")->text(), c.number) << "the drilled number, never a drawn one";
        EXPECT_EQ(cell(1, 1), "Pen");
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace lekha::test
