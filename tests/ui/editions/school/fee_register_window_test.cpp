// The fee collection register window: the date dialog's period, the bills' rows, and PRINT
// writing BILL.txt into the data folder.

#include "ui/editions/school/fee_register_window.h"

#include "engine/db/database.h"
#include "engine/dialogs/report_period.h"
#include "engine/entry/fee_bill_store.h"
#include "engine/shell/globals.h"
#include "exchange/textprint/fee_register_text.h"
#include "support/test_data_file.h"
#include "ui/kit/messages.h"
#include "ui/reports/report_grid.h"
#include "ui/reports/report_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QPushButton>

using namespace lekha;

TEST(FeeRegisterWindow, ListsThePeriodsBillsAndPrintsThemAsBillTxt)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    file.exec(QStringLiteral("INSERT INTO %1 (FEENAME) VALUES ('BUS')").arg(db::yt("FEEN")));
    file.exec(QStringLiteral("INSERT INTO %1 (NAME, AC_GROUP) VALUES ('Ravi', 'Sundry Debtors')")
                  .arg(db::yt("ACCOUNT")));
    entry::FeeBill fees;
    fees.number = 1;
    fees.date = QDate(2024, 4, 30);
    fees.name = QStringLiteral("Ravi");
    fees.lines = {{"BUS", {2024, 4, 1}, {2024, 4, 30}, "", 1, 300, 300}};
    const entry::FeeSaveResult saved = entry::FeeBillStore().save(fees);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString();
    G().PERIOD_CHOICE.range = dialogs::ReportPeriod{"01/04/2024", "30/04/2024"};
    G().COMP_N = QStringLiteral("SUNRISE SCHOOL");
    ui::ReportWindow* w = ui::openFeeRegister();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "RMSLR4");
    auto* grid = w->findChild<ui::ReportGrid*>("MF2");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->text(0, 4), "BUS");
    EXPECT_EQ(grid->text(1, 0), "1");
    EXPECT_EQ(grid->text(1, 1), "30/04/2024");
    EXPECT_EQ(grid->text(1, 5), "300");
    EXPECT_EQ(grid->text(3, 1), "TOTAL");
    EXPECT_EQ(grid->text(4, 1), "END");
    w->findChild<QPushButton*>("Command1")->click();
    EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
    EXPECT_EQ(G().CALLER_FORM, "FRMSLR");
    QFile bill(exchange::feeRegisterPath());
    ASSERT_TRUE(bill.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(bill.readAll());
    EXPECT_TRUE(text.contains("From 04/01/2024 to 04/30/2024"));
    EXPECT_TRUE(text.contains("1    | 30/04/2024 | Ravi | 1       | 300    | 300    | \r\n"))
        << text.toStdString();
    for (QWidget* top : QApplication::topLevelWidgets())
        top->close();
    G().PERIOD_CHOICE.range.reset();
    G().COMP_N.clear();
}
