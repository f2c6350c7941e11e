// The fee bill window as it opens: its size and place, each control shown or hidden, the boxes'
// first colours and the captions beside them, the charges grid's shape, and the cell editor, the
// fee list and the from-date box laid over and under the cell they serve.

#include "print/fills/label_places_small.h"
#include "support/control_places.h"
#include "support/recording_output.h"
#include "support/test_data_file.h"
#include "support/working_books.h"
#include "support/written.h"

#include "engine/editions/school/course_fees.h"
#include "engine/editions/school/student_store.h"
#include "ui/editions/school/fee_bill_window.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind): "a" a user meets
// it; "unseen" it differs where nothing shows; "b" the design says two things and the program
// follows the one that holds; "c" not driven; "name" only the control's name differs.
constexpr KnownDifference kFeeBillKnown[] = {
    {"fee bill", "window", "caption",
     "b: school fee bills have a window of their own, titled for the fee bill"},
    {"fee bill", "TXTDISP", "shown",
     "b: the fee bill's own window shows the discount its total reads"},
    {"fee bill", "TXTTXP", "shown", "b: the fee bill's own window shows the fine its total reads"},
    {"fee bill", "NET AMOUNT", "label shown",
     "b: the fee bill's own window shows the net amount beside its caption"},
    {"fee bill", "MF2", "heading 1",
     "b: \"FEE NAME\" over the fee lines; the design's heading is the recalled sale lines'"},
    {"fee bill", "MF2", "width 1",
     "b: 3600 for 4600, the fee grid's eight columns being left open"},
};

constexpr int kWhite = rgb(255, 255, 255);
constexpr int kPeach = rgb(255, 224, 192);
constexpr int kFocus = rgb(255, 100, 100);

struct FeeBillPlacesTest : ::testing::Test {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        ASSERT_EQ(told(school::saveCourseFees(
                      workingBooks(), QStringLiteral("BCA"),
                      {{"ADMISSION", "N", "1000", "Y", ""}, {"LIBRARY", "N", "200", "M", ""}})),
                  QString());
        school::Student s;
        s.ADNO = QStringLiteral("A12");
        s.NAME = QStringLiteral("Anu Joseph");
        s.ADATE = QStringLiteral("05/03/2024");
        s.CLASS = QStringLiteral("BCA");
        s.DAD_TY = QStringLiteral("N");
        s.DBIRTH = QStringLiteral("01/05/2004");
        ASSERT_TRUE(school::saveStudent(workingBooks(), s, true).saved);
    }
    void TearDown() override
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            top->close();
        QApplication::processEvents();
    }
};

// The label a box is captioned by: the one whose buddy it is, or else the nearest shown label
// left of it on its line.
QString captionBeside(QWidget* window, QWidget* box)
{
    QLabel* nearest = nullptr;
    const QRect br = placeInWindow(box);
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (l->buddy() == box)
            return l->text();
        const QRect lr = placeInWindow(l);
        if (!l->isVisibleTo(window) || lr.right() > br.left() || lr.bottom() < br.top() ||
            lr.top() > br.bottom())
            continue;
        if (!nearest || lr.right() > placeInWindow(nearest).right())
            nearest = l;
    }
    return nearest ? nearest->text() : QString();
}

TEST_F(FeeBillPlacesTest, TheFeeBillWindowStandsAsDesigned)
{
    ui::FeeBillWindow* w = ui::FeeBillWindow::open();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    PlaceCheck check(w, "fee bill", kFeeBillKnown);
    check.rows({
        {.control = "window",
         .place = {1, 1, 15000, 13000},
         .caption = "OTHER CHARGES  CANCELLATION"},
        {.control = "txtkot", .shown = 1},
        {.control = "txtdt", .shown = 1},
        {.control = "txtdt1", .shown = 0},
        {.control = "TXTNAME", .shown = 1},
        {.control = "MF2", .shown = 1},
        {.control = "lbltot", .shown = 1},
        {.control = "TXTDISP", .back = kPeach, .shown = 0},
        {.control = "LBLDISAMT", .shown = 0},
        {.control = "TXTTXP", .shown = 0},
        {.control = "LBLSVAMT", .shown = 0},
        {.control = "LBLNETAMT", .shown = 0},
        {.control = "TXTCHQDD", .back = kPeach, .shown = 1},
        {.control = "TXTPAYMOD", .shown = 1},
        {.control = "TXTPAYMENT", .shown = 1},
        {.control = "TXTDUES", .back = kPeach, .shown = 1},
        {.control = "TXTBANK", .back = kPeach, .shown = 1},
        {.control = "TXTBKDT", .back = kPeach, .shown = 1},
        {.control = "Text2", .back = kFocus, .shown = 0},
        {.control = "List1", .shown = 0},
        {.control = "tlist", .shown = 0},
    });
    // The captions beside the boxes, as the window's table gives them.
    const std::pair<const char*, const char*> captions[] = {
        {"txtkot", "Bill No"}, {"txtdt", "Date"},         {"TXTNAME", "NAME"},
        {"lbltot", "TOTAL"},   {"TXTCHQDD", "CHQ/DD NO"}, {"TXTPAYMOD", "PAYMENT MODE"},
        {"TXTBANK", "BANK"},   {"TXTBKDT", "DATE"},       {"TXTTXP", "FINE"},
        {"TXTPAYMENT", ""},    {"TXTDUES", ""},
    };
    for (const auto& [box, caption] : captions) {
        bool exact = true;
        if (QWidget* b = check.lookUp(box, &exact)) {
            const QString seen = captionBeside(w, b);
            check.compare(box, QStringLiteral("caption beside"), seen == QLatin1String(caption),
                          QStringLiteral("\"%1\"").arg(caption),
                          QStringLiteral("\"%1\"").arg(seen));
        }
    }
    // A label "DUES AMOUNT" under the payment boxes, none beside the payment and the dues.
    check.labelled("DUES AMOUNT", 1);
    // The net amount and its caption are hidden; the figure is worked out all the same.
    check.labelled("NET AMOUNT", 0);
    check.grids({{"MF2", 105, 8, {nullptr, "DESCRIPTION"}, {{0, 500}, {1, 4600}}, {}, kAny, 104}});
    check.noOverlaps();
}

// A key in a fee name cell lays the editor over the cell and the list 350 below the cell's top,
// as wide; the from-date box then stands over the FROM cell.
TEST_F(FeeBillPlacesTest, TheCellEditorsStandOverTheCellTheyServe)
{
    ui::FeeBillWindow* w = ui::FeeBillWindow::open();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    auto* code = w->controls().code;
    code->setFocus();
    QTest::keyClicks(code, "A12");
    QTest::keyClick(code, Qt::Key_Return);
    auto* grid = w->controls().grid;
    ASSERT_NE(grid, nullptr);
    grid->setFocus();
    grid->setCurrentCell(3, 1);
    QTest::keyClicks(grid, "l");
    PlaceCheck check(w, "fee bill, fee name typed", kFeeBillKnown);
    auto cellPlace = [&](int row, int col) {
        QRect r = grid->visualRect(grid->model()->index(row - 1, col));
        r.moveTopLeft(grid->viewport()->mapTo(w, r.topLeft()));
        return r;
    };
    auto over = [&](const char* name, int row, int col) {
        QWidget* box = check.control(name);
        if (!box)
            return;
        const QRect cell = cellPlace(row, col), at = placeInWindow(box);
        check.compare(name, QStringLiteral("over the cell %1,%2").arg(row).arg(col),
                      std::abs(at.left() - cell.left()) <= 1 &&
                          std::abs(at.top() - cell.top()) <= 1 &&
                          std::abs(at.width() - cell.width()) <= 1 &&
                          std::abs(at.height() - cell.height()) <= 1,
                      QStringLiteral("at %1,%2 %3x%4")
                          .arg(cell.left())
                          .arg(cell.top())
                          .arg(cell.width())
                          .arg(cell.height()),
                      QStringLiteral("at %1,%2 %3x%4")
                          .arg(at.left())
                          .arg(at.top())
                          .arg(at.width())
                          .arg(at.height()));
    };
    check.rows({{.control = "Text2", .shown = 1}, {.control = "List1", .shown = 1}});
    over("Text2", 3, 1);
    check.under("List1", "Text2", 350, true);
    if (auto* editor = w->controls().editor) {
        QTest::keyClicks(editor, "i");
        QTest::keyClick(editor, Qt::Key_Return);
    }
    PlaceCheck dated(w, "fee bill, from date", kFeeBillKnown);
    dated.rows({{.control = "txtdt1", .shown = 1}, {.control = "List1", .shown = 0}});
    if (QWidget* from = dated.control("txtdt1")) {
        const QRect cell = cellPlace(3, 2), at = placeInWindow(from);
        dated.compare(
            "txtdt1", QStringLiteral("over the cell 3,2"),
            std::abs(at.left() - cell.left()) <= 1 && std::abs(at.top() - cell.top()) <= 1 &&
                std::abs(at.width() - cell.width()) <= 1,
            QStringLiteral("at %1,%2 %3 wide").arg(cell.left()).arg(cell.top()).arg(cell.width()),
            QStringLiteral("at %1,%2 %3 wide").arg(at.left()).arg(at.top()).arg(at.width()));
    }
}

// The fee receipt as SAVE and REPRINT draw it: each label of its layout at its place, in its
// ink, read back from the page the preview is given.
TEST_F(FeeBillPlacesTest, TheFeeReceiptDrawsEachLabelAtItsPlaceFromSaveAndReprint)
{
    RecordingOutput printer;
    ui::FeeBillWindow* w = ui::FeeBillWindow::open();
    ASSERT_NE(w, nullptr);
    w->setPrintOutput(&printer);
    const ui::FeeBillWindow::Controls& c = w->controls();
    auto enter = [&](QLineEdit* box, const char* text) {
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->clear();
        QTest::keyClicks(box, QString::fromLatin1(text));
        QTest::keyClick(box, Qt::Key_Return);
    };
    enter(c.code, "A12");
    enter(c.cheque, "123456");
    enter(c.payModeBox, "CASH");
    messages->answer(true);  // PRINT FEE RECEIPT
    enter(c.payment, "600");
    enter(c.number, "1");
    auto* reprint = c.reprint;
    ASSERT_NE(reprint, nullptr);
    reprint->click();
    ASSERT_EQ(printer.previewed.size(), 2u);
    const int margin =
        print::LayoutInstance::open(QStringLiteral("RPTZORP"), nullptr).layout().margins.left();
    print::places::PlaceCheck places({});
    const char* routes[] = {"SAVE", "REPRINT"};
    for (int i = 0; i < 2; ++i)
        places.checkDrawn(printer.previewed[i], "RPTZORP", margin, print::places::kRPTZORP,
                          {"fee bill", 0, routes[i]});
    EXPECT_EQ(places.differing(), 0);
    RecordProperty("compared", places.compared());
}

}  // namespace
}  // namespace lekha::test
