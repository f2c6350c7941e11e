// The result card's second section: its texts loaded from RESULTM with heading lines marked,
// saved for every student in one statement, and printed from the boxes as they stand.

#include "ui/editions/school/result2_window.h"

#include "engine/editions/school/result_section2.h"
#include "print/engine/page_document.h"
#include "print/engine/preview_window.h"
#include "print/fills/label_places_school.h"
#include "support/recording_output.h"
#include "support/test_data_file.h"
#include "support/window_places.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>

using namespace lekha;

namespace {

// The pointer from box() is used unchecked, so the name has to be one the window really has, in
// the window's own spelling.
QString text(ui::ResultSection2Window& w, const char* box)
{
    return w.box(QString::fromLatin1(box))->text();
}

}  // namespace

// The marker is followed through loading, saving and loading again: it shows as an empty
// description with Grade beside it, and an empty description of such a line is stored as the
// marker once more.
TEST(ResultSection2Window, AMarkedIndicatorMakesAHeadingLineAndStaysOneWhenSaved)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    // These values go in before the window is built, since its constructor already loads the
    // boxes. They cover the exact marker in both halves of the sheet, the marker in small letters,
    // a NULL and a plain text.
    file.exec(
        "UPDATE RESULTM SET W3_D1 = 'Descriptive Indicator', W4_D1 = 'descriptive indicator', "
        "W1_D2 = 'Descriptive Indicator', W2_D1 = NULL, W16 = 'Crafts'");
    ui::ResultSection2Window w;
    EXPECT_EQ(text(w, "TXTW3_D1"), "");
    EXPECT_EQ(text(w, "TXTW3_G1"), "Grade");
    EXPECT_EQ(text(w, "TXTW4_D1"), "descriptive indicator") << "the marker is exact";
    EXPECT_EQ(text(w, "TXTW4_G1"), "");
    EXPECT_EQ(text(w, "TXTW1_D2"), "") << "area 16 is decided by W1_D2";
    EXPECT_EQ(text(w, "TXTW1_G2"), "Grade");
    // Only the grade box of the marked half changes: W1_D2 puts Grade into TXTW1_G2 and leaves
    // TXTW1_G1, of the same number, alone.
    EXPECT_EQ(text(w, "TXTW1_G1"), "");
    EXPECT_EQ(text(w, "TXTW2_D1"), "Is creative and original and displays keen observation skills")
        << "no value keeps the default";
    EXPECT_EQ(text(w, "TXTW16"), "Crafts");

    // The apostrophe would end a quoted SQL text early, so this value shows that the save stores
    // it letter for letter.
    w.box("TXTW16")->setText("Children's Crafts");
    // The second half goes on counting from the first: W1_D2 is area 16, so W15_D2 is area 15 + 15
    // = 30.
    w.box("TXTW15_D2")->setText("Area thirty");
    w.box("TXTW1_D1")->setText("Area one");
    w.updateDescription();
    EXPECT_EQ(messages->texts(), QStringList{school::kDescriptionUpdated});
    EXPECT_EQ(file.scalar("SELECT W16 FROM RESULTM").toString(), "Children's Crafts");
    EXPECT_EQ(file.scalar("SELECT W15_D2 FROM RESULTM").toString(), "Area thirty");
    EXPECT_EQ(file.scalar("SELECT W1_D1 FROM RESULTM").toString(), "Area one");
    // Both boxes were empty during the save. Joining with || gives NULL if either column is NULL,
    // so this one comparison also shows that neither was emptied.
    EXPECT_EQ(file.scalar("SELECT W3_D1 || '/' || W1_D2 FROM RESULTM").toString(),
              "Descriptive Indicator/Descriptive Indicator")
        << "an empty heading line keeps its marker";

    // The typed grade is there to be lost: load() fills the boxes from the file again, which has
    // the heading's Grade but no typed grades.
    w.box("TXTW3_G1")->setText("A");
    w.load();
    EXPECT_EQ(text(w, "TXTW3_G1"), "Grade") << "grades are kept nowhere";
    EXPECT_EQ(text(w, "TXTW16"), "Children's Crafts");
}

// The window is built first and the trigger added after it, so the boxes load as usual and the
// UPDATE is what fails.
TEST(ResultSection2Window, AFailedSaveSaysWhyAndClaimsNothing)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    ui::ResultSection2Window w;
    // RAISE(ABORT) makes the statement fail and takes back what it had changed, so the old W1 must
    // still be there at the end.
    file.exec(
        "CREATE TRIGGER no_update BEFORE UPDATE ON RESULTM BEGIN "
        "SELECT RAISE(ABORT, 'disk full'); END");
    w.box("TXTW1")->setText("Changed");
    w.updateDescription();
    // One message is expected and it must not be the success text; its exact words are left open,
    // as they may carry the database's reason.
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_NE(messages->texts()[0], school::kDescriptionUpdated);
    EXPECT_EQ(file.scalar("SELECT W1 FROM RESULTM").toString(), "Work Experince");
}

// Nothing is saved before printing, so the texts set here can reach the sheet only from the boxes.
// Work Experince is in a box left as loaded.
TEST(ResultSection2Window, PrintShowsTheBoxesAsTheyStandOnTheRuledSheet)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    test::RecordingOutput output;
    ui::ResultSection2Window w;
    w.setPrintOutput(&output);
    w.box("TXTW7_G1")->setText("A+");
    w.box("TXTW5")->setText("LIFE SKILLS NOW");
    w.box("TXTW12_D2")->setText("Row twenty-seven");
    // These two boxes hold texts the sheet has no place for, so they must be missing from the
    // print although they are filled.
    w.box("TXTW28")->setText("Never printed");
    w.box("TXTW5_G1")->setText("Hidden grade");
    w.printCard();
    ASSERT_EQ(output.previewed.size(), 1u);
    EXPECT_EQ(output.captions[0], "DataReport2");
    EXPECT_EQ(output.previewed[0].previewClient, QSize(15120, 10215));
    // The preview is built from the captured document and caption, so the recorded size in twips
    // is also checked as the pixel size of a real preview window.
    print::PreviewWindow preview(output.previewed[0], output.captions[0]);
    EXPECT_EQ(preview.size(), ui::pxSize(15120, 10215)) << "the preview's client area";
    ASSERT_EQ(output.previewed[0].pages.size(), 1u);
    QStringList texts;
    // A page is a list of drawing operations of several kinds; the ones that are not texts are
    // passed over, and the searches below match whole texts.
    for (const print::DrawOp& op : output.previewed[0].pages[0].ops)
        if (const auto* t = std::get_if<print::TextOp>(&op))
            texts << t->text;
    for (const char* shown : {"A+", "LIFE SKILLS NOW", "Row twenty-seven", "Work Experince"})
        EXPECT_TRUE(texts.contains(shown)) << shown;
    for (const char* hidden : {"Never printed", "Hidden grade", "Name :"})
        EXPECT_FALSE(texts.contains(hidden)) << hidden;
    EXPECT_TRUE(messages->texts().isEmpty());
}

TEST(ResultSection2Window, StandsAtItsPlaceOnEveryActivationWithItsPanelsAsLaidOut)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    ui::ResultSection2Window w;
    // The place is compared with the window's frame included, first as built and again after the
    // window has been left and returned to.
    const QRect place = ui::pxRect(200, 600, 25200, 20200);
    EXPECT_EQ(w.frameGeometry(), place);
    EXPECT_EQ(test::placeAfterReturn(w), place);

    // A geometry counts from the parent's corner, so each place means something only together with
    // its panel, and both are checked. TXTW16 in Frame3 and TXTW1_D2 in Frame1 share the top 8640,
    // which keeps area 16's name and description level.
    const struct {
        const char* box;
        const char* panel;
        QRect at;
    } cases[] = {
        {"TXTW1", "Frame3", ui::pxRect(240, 720, 1815, 375)},
        {"TXTW16", "Frame3", ui::pxRect(240, 8640, 1815, 375)},
        {"TXTW5_G1", "Frame1", ui::pxRect(3240, 3000, 855, 405)},
        {"TXTW1_D2", "Frame1", ui::pxRect(240, 8640, 2775, 375)},
        {"TXTW17", "Frame4", ui::pxRect(240, 720, 1815, 375)},
        {"TXTW2_D2", "Frame2", ui::pxRect(240, 600, 3255, 375)},
        {"txtw10_g2", "Frame2", ui::pxRect(3840, 4920, 975, 405)},
        {"TXTW15_G2", "Frame2", ui::pxRect(3840, 8640, 975, 405)},
    };
    for (const auto& c : cases) {
        QLineEdit* b = w.box(QString::fromLatin1(c.box));
        EXPECT_EQ(b->parentWidget()->objectName(), c.panel) << c.box;
        EXPECT_EQ(b->geometry(), c.at) << c.box;
    }
    EXPECT_EQ(w.controls().lines2.geometry(), ui::pxRect(9480, 120, 5055, 10215));
    QPushButton* back = &w.controls().back;
    EXPECT_EQ(back->parentWidget(), &w);
    EXPECT_EQ(back->geometry(), ui::pxRect(360, 9240, 1815, 495));
    // childAt gives the topmost child at a point. The button is a child of the window itself, so
    // it has to be stacked above the panel covering the same spot or it could not be clicked.
    EXPECT_EQ(w.childAt(back->geometry().center()), back) << "over the panel it stands within";
}

// PRINT draws each of the sheet's labels at its row and column, as its layout is described.
TEST(ResultSection2Window, PrintDrawsEachLabelAtItsRowAndColumn)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    ui::ScriptedMessagesScope messages;
    test::RecordingOutput output;
    ui::ResultSection2Window w;
    w.setPrintOutput(&output);
    // Each empty box gets its own object name as text, so its label has something to draw that
    // tells which box it came from; boxes loaded with a text keep it.
    for (QLineEdit* box : w.findChildren<QLineEdit*>())
        if (box->text().isEmpty())
            box->setText(box->objectName());
    w.printCard();
    ASSERT_EQ(output.previewed.size(), 1u);
    // section2Rows is handed this vector, which is declared before the rows and so outlives them.
    std::vector<QByteArray> names;
    const std::vector<print::places::LabelPlace> rows = print::places::section2Rows(names);
    // The left margin is taken from the layout itself and handed to the check, so a changed margin
    // in the layout needs no change here.
    const int margin =
        print::LayoutInstance::open(QStringLiteral("RPTRESULT2"), nullptr).layout().margins.left();
    print::places::PlaceCheck places({});
    places.checkDrawn(output.previewed[0], "RPTRESULT2", margin, rows,
                      {"result section 2", 0, "PRINT"});
    EXPECT_EQ(places.differing(), 0);
    // The number of labels compared goes into the test report, since no differences says little
    // without it.
    RecordProperty("compared", places.compared());
}
