// The result entry window: a student recalled by admission number, marks graded as they are
// typed with the part total following, GENERATE TOTAL (A) and SAVE.

#include "ui/editions/school/result_window.h"

#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/editions/school/student_store.h"
#include "engine/shell/globals.h"
#include "print/engine/page_document.h"
#include "support/recording_output.h"
#include "support/test_data_file.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

using namespace lekha;

namespace {

// ENGLISH and TOTAL, four exams, a few bands and the student A12.
void seedResult(test::TestDataFile& file)
{
    for (auto [no, name] : {std::pair{1, "ENGLISH"}, {2, "TOTAL"}})
        file.exec(QStringLiteral("INSERT INTO %1 (SU_NO, SU_NAME) VALUES (?, ?)").arg(db::yt("SUBM")),
                  {no, QString::fromLatin1(name)});
    file.exec("DELETE FROM WTM");
    for (auto [no, name] : {std::pair{1, "UNIT 1"}, {2, "UNIT 2"}, {3, "UNIT 3"}, {4, "PART A"}})
        file.exec("INSERT INTO WTM (WT_NO, WT_NAME) VALUES (?, ?)", {no, QString::fromLatin1(name)});
    file.exec("INSERT INTO FRMU VALUES ('ENGLISH', 'UNIT 1', 0, 49, 'C'), "
              "('ENGLISH', 'PART A', 0, 300, 'P'), ('TOTAL', 'PART A', 0, 300, 'T'), "
              "('TOTAL', 'UNIT 1', 0, 100, 'T1')");
    school::Student s;
    s.ADNO = "A12", s.NAME = "Ravi", s.ADATE = "05/03/2019", s.CLASS = "BCA", s.ROLL = "7";
    s.SECTION = "A", s.Dhouners = "MATHS", s.Dhounper = "60";
    ASSERT_TRUE(school::saveStudent(s, true).saved);
}

}  // namespace

TEST(ResultWindow, ARecalledStudentsMarksAreGradedTotalledAndSaved)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    seedResult(file);

    ui::ResultWindow w;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    w.box("TXTCODE")->setFocus();
    QTest::keyClicks(w.box("TXTCODE"), "a12");
    w.box("TXTROLL")->setFocus();
    EXPECT_EQ(w.box("txtname")->text(), "Ravi");
    EXPECT_EQ(G().RESULT_ADNO, "A12");
    auto* grid = w.findChild<ui::Grid*>("MF2");
    EXPECT_EQ(grid->text(0, 1), "UNIT 1");
    EXPECT_EQ(grid->text(0, 2), "GR.");
    EXPECT_EQ(grid->text(3, 0), "END");

    w.cellTyped(1, 1, "40");
    w.cellTyped(1, 3, "35.5");
    EXPECT_EQ(grid->text(1, 2), "C");
    EXPECT_EQ(grid->text(1, 7), "75.5");
    EXPECT_EQ(messages->texts(), QStringList{school::kGradeNotFound}) << "no band for UNIT 2";
    messages->clear();
    w.generate(1);
    EXPECT_EQ(grid->text(1, 8), "P");
    EXPECT_EQ(grid->text(2, 1), "40");
    EXPECT_EQ(grid->text(2, 2), "T1");
    EXPECT_EQ(grid->text(2, 7), "75.5");
    EXPECT_EQ(grid->text(2, 8), "T");
    messages->clear();
    w.save();
    EXPECT_EQ(messages->texts(), QStringList{school::kResultSaved});
    EXPECT_EQ(file.scalar("SELECT EXAM4 || '/' || GRADE4 FROM RESULT WHERE SL = 2").toString(),
              "75.5/T");
    EXPECT_EQ(w.box("TXTCODE")->text(), "");
    G().RESULT_ADNO.clear();
}

namespace {

QString cardText(const print::PageDocument& doc)
{
    QString text;
    for (const print::Page& page : doc.pages)
        for (const print::DrawOp& op : page.ops)
            if (const auto* t = std::get_if<print::TextOp>(&op))
                text += t->text + u'|';
    return text;
}

}  // namespace

TEST(ResultWindow, PrintShowsTheSavedLinesOnTheGradeOnlyCardUnlessMarksAreChosen)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    seedResult(file);
    test::RecordingOutput output;
    ui::ResultWindow w;
    w.setPrintOutput(&output);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    w.printCard();
    EXPECT_TRUE(messages->texts().isEmpty()) << "nothing recalled or saved yet";
    EXPECT_TRUE(output.previewed.empty());

    w.box("TXTCODE")->setText("A12");
    w.recall();
    w.printCard();
    EXPECT_EQ(messages->texts(), QStringList{school::kSaveBeforeCard});
    EXPECT_TRUE(output.previewed.empty());
    messages->clear();

    w.cellTyped(1, 1, "40");
    w.box("txthwk")->setText("110");
    w.save();
    ASSERT_EQ(messages->texts(), QStringList{school::kResultSaved});
    w.printCard();
    ASSERT_EQ(output.previewed.size(), 1u);
    EXPECT_EQ(output.captions[0], "RPTRESULT4");
    QString text = cardText(output.previewed[0]);
    EXPECT_TRUE(text.contains("|ENGLISH|") && text.contains("|C|")) << text.toStdString();
    EXPECT_TRUE(text.contains("|TOTAL|")) << text.toStdString();
    EXPECT_FALSE(text.contains("|40|")) << "the grade-only card";
    EXPECT_TRUE(text.contains("|110|")) << text.toStdString();

    w.box("TXTCODE")->setText("A12");
    w.recall();
    w.cellTyped(1, 1, "45");
    w.findChild<QRadioButton*>("Option3")->setChecked(true);
    db::installSettings().setValue("school/name", "Vidya Mandir");
    w.printCard();
    ASSERT_EQ(output.previewed.size(), 2u);
    EXPECT_EQ(output.captions[1], "RPTRESULT");
    text = cardText(output.previewed[1]);
    EXPECT_TRUE(text.contains("|40|")) << "the mark as saved, not as typed since";
    EXPECT_FALSE(text.contains("|45|"));
    EXPECT_TRUE(text.contains("|Ravi|")) << text.toStdString();
    EXPECT_TRUE(text.contains("|Vidya Mandir|")) << "the installation's school name";
    EXPECT_TRUE(text.contains("|PART A |")) << "the heading, a blank and no maximum kept";

    w.box("TXTCODE")->setText("NOBODY");
    w.recall();
    messages->clear();
    w.printCard();
    EXPECT_EQ(messages->texts(), QStringList{school::kSaveBeforeCard});
    G().RESULT_ADNO.clear();
}
