#include "ui/editions/payroll/pf_returns_window.h"

#include "engine/db/data_folder.h"
#include "print/pdf_words.h"
#include "support/payroll_rows.h"
#include "support/recording_output.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>

using namespace lekha;
using namespace lekha::payroll;
using lekha::test::TestDataFile;

namespace {

void nameTheEstablishment()
{
    ASSERT_TRUE(db::payrollCompany());  // makes the file
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "empl-window-test");
        db.setDatabaseName(db::payrollFilePath());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("UPDATE COMPANY SET comp_name = 'Vidya', compa_code = 'KN123', "
                           "group_code = 'GRP7'"));
        db.close();
    }
    QSqlDatabase::removeDatabase("empl-window-test");
}

QVariant field(const ui::PfReturnsWindow& w, const char* name)
{
    for (const auto& [n, v] : w.record())
        if (n == QLatin1String(name))
            return v;
    return {};
}

struct PfWindowTest : ::testing::Test {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    test::RecordingOutput output;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        nameTheEstablishment();
        file.exec("INSERT INTO COMPANY (epf, ins) VALUES (3.67, 0.5)");
        for (int code : {1, 2})
            test::savedPayRow(file, code, "2024", "July",
                              {{"pfr", 1}, {"work_day", 26}, {"total", 10000}, {"grand_total", 12000},
                               {"epf_employe", 1200}, {"epf_employer", 1200}, {"penf", 1},
                               {"fpf_amt", 833}, {"adm", 1.1}, {"ir", 0.01}, {"fpf", 8.33}});
    }
    void choose(ui::PfReturnsWindow& w, const QString& year, const QString& month)
    {
        w.findChild<QLineEdit*>("TXTYR")->setText(year);
        w.findChild<QComboBox*>("MCOMBO")->setCurrentText(month);
        w.chooseMonth();
    }
};

}  // namespace

TEST_F(PfWindowTest, AYearThatIsNoneBecomes0)
{
    ui::PfReturnsWindow w;
    auto* year = w.findChild<QLineEdit*>("TXTYR");
    EXPECT_EQ(w.findChild<QLineEdit*>("txtstatu")->text(), "12 %");
    for (const char* typed : {"2000", "1999", "abc", "2,024", ""}) {
        year->setText(typed);
        w.yearLeft();
        EXPECT_EQ(year->text(), "0") << typed;
    }
    year->setText("2024ab");
    w.yearLeft();
    EXPECT_EQ(year->text(), "2024ab");
}

TEST_F(PfWindowTest, AMonthShowsItsLinesAmountsAndRecordAndAMonthWithoutRowsKeepsThem)
{
    ui::PfReturnsWindow w;
    w.setPrintOutput(&output);
    choose(w, "2024", "July");
    EXPECT_TRUE(messages->texts().isEmpty());
    auto* lines = w.findChild<QTableWidget*>("DataGrid1");
    EXPECT_EQ(lines->rowCount(), 2);
    EXPECT_EQ(w.findChild<QLineEdit*>("txtadm")->text(), "220");
    EXPECT_EQ(w.findChild<QLineEdit*>("txtgd")->text(),
              QString::number(220 + 2 + 734 + 2400 + 100 + (2400 - 734)));
    EXPECT_EQ(w.findChild<QLabel*>("labelad")->text(),
              "Adminstrative Charges( 1.1 % ) 20000 * 1.1/100=    ");
    EXPECT_EQ(field(w, "mm").toString(), "07");
    EXPECT_EQ(field(w, "comp_name").toString(), "Vidya");

    choose(w, "2024", "March");
    EXPECT_EQ(messages->texts().last(), kNoPfMonth);
    EXPECT_TRUE(lines->isHidden());
    EXPECT_EQ(w.findChild<QLineEdit*>("txtadm")->text(), "220");
    EXPECT_EQ(field(w, "mm").toString(), "07");

    w.printChallan();
    ASSERT_EQ(output.previewed.size(), 1u);
    const auto words = test::printedWords(output.previewed[0]);
    EXPECT_TRUE(test::printsWord(words, "KN123"));
    EXPECT_TRUE(test::printsWord(words, "GRP7"));
    EXPECT_TRUE(test::printsWord(words, "Vidya"));
    EXPECT_TRUE(test::printsWord(words, "20,000.00"));
}

TEST_F(PfWindowTest, BeforeAnyMonthTheChallanPrintsItsFixedTextsOnly)
{
    ui::PfReturnsWindow w;
    w.setPrintOutput(&output);
    w.printChallan();
    ASSERT_EQ(output.previewed.size(), 1u);
    const auto words = test::printedWords(output.previewed[0]);
    EXPECT_TRUE(test::printsWord(words, "ESTABLISHMENT"));
    EXPECT_FALSE(test::printsWord(words, "KN123"));
}
