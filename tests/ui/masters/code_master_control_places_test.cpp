// The nine code masters as the menu opens them: each at the size its window is designed with
// (twips read back through the program's rule), its boxes and buttons in their colours, shown
// or hidden, their captions whole, the button row in its order, and the lists the design
// places under their boxes.

#include "support/control_places.h"
#include "support/typed_controls.h"
#include "ui/entry/control_places_fixture.h"
#include "ui/kit/window_openers.h"
#include "ui/masters/code_master_window.h"
#include "ui/masters/search_dialog.h"

#include <QGroupBox>

namespace lekha::test {
namespace {

// The differences found and left for a mend (window, control, aspect, kind), as in the other
// tables of places: "a" a user meets it; "unseen", "b ...", "c ...", "name ...".
constexpr KnownDifference kKnown[] = {
    {"FRMFNA", "TXTPRY", "one letter wide", "unseen: the box is never shown"},
};

inline constexpr int kBoxBack = rgb(192, 192, 255);
inline constexpr int kListBack = rgb(255, 192, 255);
inline constexpr int kGrey = rgb(224, 224, 224);
inline constexpr int kPeach = rgb(255, 224, 192);

// A caption beside a box: its text, whether the window shows it, and the box it names.
struct Caption {
    const char* text;
    int shown;
    const char* box = nullptr;
};

struct CodeMasterCase {
    const char* window;  // as the menu names it, and the table's name for it
    const char* caption;
    int width;
    int height;
    int buttonBack;
    std::vector<ControlRow> boxes;    // shown or hidden, in their colours
    std::vector<Caption> captions;    // found by their texts
    std::vector<const char*> column;  // the shown boxes, top to bottom
};

std::vector<ControlRow> boxRows(std::initializer_list<std::pair<const char*, int>> boxes)
{
    std::vector<ControlRow> rows;
    for (const auto& [name, shown] : boxes)
        rows.push_back({.control = name, .back = kBoxBack, .shown = shown});
    return rows;
}

const CodeMasterCase kCases[] = {
    {"FRMCC",
     "SALE TYPE MASTER",
     7000,
     4000,
     kGrey,
     joined({boxRows({{"TXTCODE", 0}, {"TXTNAME", 1}}),
             {{.control = "Label1", .shown = 0, .caption = "CAST CODE"},
              {.control = "Label2", .shown = 1, .caption = "SALE TYPE"},
              {.control = "TEXTA", .shown = 0}}}),
     {{"SALE TYPE", 1, "TXTNAME"}},
     {"TXTNAME"}},
    {"FRMCLA",
     "PAYMENT TYPE",
     7000,
     4000,
     kGrey,
     boxRows({{"TXTCODE", 0}, {"TXTNAME", 1}}),
     {{"CODE", 0}, {"PAYMENT TYPE", 1, "TXTNAME"}},
     {"TXTNAME"}},
    {"FRMGM",
     "BRAND",
     6000,
     4000,
     kPeach,
     boxRows({{"TXTCODE", 1}, {"TXTNAME", 1}}),
     {{"GROUP CODE", 1, "TXTCODE"}, {"BRAND", 1, "TXTNAME"}},
     {"TXTCODE", "TXTNAME"}},
    {"FRMFC",
     "BRAND NAME",
     7000,
     4000,
     kGrey,
     joined({boxRows({{"TXTCODE", 0}, {"TXTNAME", 1}}),
             {{.control = "Label1", .shown = 0, .caption = "CODE"},
              {.control = "Label2", .shown = 1, .caption = "BRAND NAME"},
              {.control = "TEXTA", .shown = 0}}}),
     {{"BRAND NAME", 1, "TXTNAME"}},
     {"TXTNAME"}},
    {"frmuna",
     "UNIT MASTER",
     7000,
     4000,
     kGrey,
     joined({boxRows({{"TXTCODE", 1}, {"TXTNAME", 1}}),
             {{.control = "Label1", .shown = 1, .caption = "UNIT CODE"},
              {.control = "Label2", .shown = 1, .caption = "UNIT"},
              {.control = "TEXTA", .shown = 0}}}),
     {{"UNIT CODE", 1, "TXTCODE"}, {"UNIT", 1, "TXTNAME"}},
     {"TXTCODE", "TXTNAME"}},
    {"FRMFNA",
     "PRODUCT GROUP MASTER",
     7000,
     7000,
     kGrey,
     joined({boxRows({{"TXTCODE", 0}, {"TXTNAME", 1}, {"TXTPRY", 0}, {"TXTEXUND", 0}}),
             {{.control = "Label3", .shown = 0, .caption = "GROUP CODE"},
              {.control = "Label2", .shown = 1, .caption = "GROUP NAME"},
              {.control = "Label4", .shown = 0, .caption = "PRIMARY GROUP"},
              {.control = "LBLUGP", .shown = 0, .caption = "UNDER GROUP"},
              {.control = "List2",
               .place = {.width = 3375, .height = 1860},
               .back = kListBack,
               .shown = 0},
              {.control = "TEXTA", .shown = 0}}}),
     {{"GROUP NAME", 1, "TXTNAME"}},
     {"TXTNAME"}},
    {"FRMSUBA",
     "MM",
     7000,
     6000,
     kGrey,
     joined({boxRows({{"TXTCODE", 1}, {"TXTNAME", 1}, {"txtsnd_ty", 1}, {"TXTSNDAMT", 1}}),
             {{.control = "LISTSUND", .place = {.height = 1560}, .back = kListBack, .shown = 0},
              {.control = "Option1", .shown = 1, .caption = "Absolute"},
              {.control = "Option2", .shown = 1, .caption = "Percentage"}}}),
     {{"CODE", 1, "TXTCODE"},
      {"SUNDRY NAME", 1, "TXTNAME"},
      {"SUNDRY TYPE", 1, "txtsnd_ty"},
      {"SUNDRY DEFAULT VALUE", 1, "TXTSNDAMT"}},
     {"TXTCODE", "TXTNAME", "txtsnd_ty", "TXTSNDAMT"}},
    {"FRMWTM",
     "DISTRICT / AREA",
     8000,
     4000,
     kPeach,
     joined({boxRows({{"TXTCODE", 1}, {"TXTNAME", 1}, {"TXT_STATE", 1}, {"TXT_ST_C", 1}}),
             {{.control = "ST_LIST", .back = kListBack, .shown = 0},
              {.control = "TEXTA", .shown = 0}}}),
     {{"DISTRICT CODE", 1, "TXTCODE"},
      {"DISTRIC AREA NAME", 1, "TXTNAME"},
      {"STATE", 1, "TXT_STATE"},
      {"CODE", 1, "TXT_ST_C"}},
     {"TXTCODE", "TXTNAME", "TXT_STATE"}},
    {"FRMWR",
     "STATE MASTER",
     8500,
     4000,
     kPeach,
     joined({boxRows({{"TXTCODE", 1}, {"TXTNAME", 1}}), {{.control = "TEXTA", .shown = 0}}}),
     {{"STATE CODE", 1, "TXTCODE"}, {"STATE  NAME", 1, "TXTNAME"}},
     {"TXTCODE", "TXTNAME"}},
};

void PrintTo(const CodeMasterCase& c, std::ostream* os)
{
    *os << c.window;
}

class CodeMasterPlacesTest : public MasterWindowTest,
                             public ::testing::WithParamInterface<CodeMasterCase> {
protected:
    CodeMasterPlacesTest() { addCodes(masters::CodeMaster::State, {"Karnataka", "Kerala"}); }

    // The master as the menu opens it, activated.
    QWidget* openByMenu(const char* name)
    {
        EXPECT_TRUE(ui::WindowOpeners::open(QString::fromLatin1(name)));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() &&
                w->objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) {
                activate(w);
                return w;
            }
        ADD_FAILURE() << name << " not shown";
        return nullptr;
    }
};

TEST_P(CodeMasterPlacesTest, EachCodeMasterStandsAsDesigned)
{
    const CodeMasterCase& c = GetParam();
    QWidget* w = openByMenu(c.window);
    ASSERT_NE(w, nullptr);
    PlaceCheck check(w, c.window, kKnown);
    check.rows(joined({
        {{.control = "window", .place = {1, 1, c.width, c.height}, .caption = c.caption},
         {.control = "Frame1", .shown = 1}},
        c.boxes,
        {{.control = "Command1", .back = c.buttonBack, .shown = 1, .caption = "SAVE"},
         {.control = "Command2", .back = c.buttonBack, .shown = 1, .caption = "UPDATE"},
         {.control = "Command3", .back = c.buttonBack, .shown = 1, .caption = "DELETE"},
         {.control = "Command4", .back = c.buttonBack, .shown = 1, .caption = "EXIT"},
         {.control = "Command5", .back = c.buttonBack, .shown = 1, .caption = "FIND"}},
    }));
    for (const Caption& cap : c.captions) {
        check.labelled(cap.text, cap.shown);
        if (cap.box && cap.shown)
            check.labelLeftOf(cap.text, cap.box);
    }
    // The boxes one under the other; the button row below them, SAVE, UPDATE, FIND, EXIT,
    // DELETE from left to right.
    const char* previous = nullptr;
    for (const char* box : c.column) {
        if (previous)
            check.inOrder("boxes top to bottom", {previous, box}, false);
        previous = box;
    }
    check.inOrder("buttons below the boxes", {previous, "Command1"}, false);
    check.inOrder("button row", {"Command1", "Command2", "Command5", "Command4", "Command3"}, true);
    check.within("Frame1", {"Command1", "Command2", "Command3", "Command4", "Command5"});
    check.noOverlaps();
    const QString name = QString::fromLatin1(c.window);
    if (name == QLatin1String("FRMFNA")) {
        // The group list directly below the under-group box, at its width; the boxes share
        // one left edge.
        check.beside({{.control = "List2", .anchor = "TXTEXUND", .left = 0},
                      {.control = "TXTPRY", .anchor = "TXTNAME", .left = 0},
                      {.control = "TXTEXUND", .anchor = "TXTNAME", .left = 0},
                      {.control = "TXTCODE", .anchor = "TXTNAME", .left = 0}});
        check.rows({{.control = "TXTEXUND", .place = {.width = 3375}}});
        // The primary-group box one letter wide.
        if (QWidget* primary = check.control("TXTPRY")) {
            const int letter = QFontMetrics(primary->font()).horizontalAdvance(QLatin1Char('W'));
            check.compare(
                "TXTPRY", QStringLiteral("one letter wide"), primary->width() <= 2 * letter + 16,
                QStringLiteral("at most %1 px").arg(2 * letter + 16), pixelsText(primary->width()));
        }
        // A group picked by FIND shows the under-group box, its caption still hidden; a key in
        // it shows the group list directly below it, as wide as it.
        QTest::mouseClick(&controlsOf<ui::CodeMasterWindow>(window).find, Qt::LeftButton);
        if (ui::SearchDialog* search = ui::SearchDialog::find()) {
            activate(search);
            search->list()->setCurrentRow(0);
        }
        activate(w);
        check.rows({{.control = "TXTEXUND", .shown = 1}, {.control = "LBLUGP", .shown = 0}});
        controlsOf<ui::CodeMasterWindow>(window).fields.under->setFocus();
        type(QStringLiteral("R"));
        check.rows({{.control = "List2", .shown = 1}});
        check.under("List2", "TXTEXUND", kAny, true);
    } else if (name == QLatin1String("FRMSUBA")) {
        // The labels in bold, the type list in 12-point type; the effect options side by side
        // in their frame.
        for (const Caption& cap : c.captions) {
            QLabel* l = nullptr;
            for (QLabel* each : w->findChildren<QLabel*>())
                if (each->text() == QLatin1String(cap.text) && each->isVisibleTo(w))
                    l = each;
            if (l)
                check.compare(cap.text, QStringLiteral("bold"), l->font().bold(),
                              QStringLiteral("bold"), l->font().toString());
        }
        if (QWidget* types = check.control("LISTSUND"))
            check.compare("LISTSUND", QStringLiteral("font size"),
                          std::abs(types->font().pointSizeF() - 12) < 0.3, QStringLiteral("12 pt"),
                          QStringLiteral("%1 pt").arg(types->font().pointSizeF()));
        check.inOrder("effect options", {"Option1", "Option2"}, true);
        QGroupBox* frame = nullptr;
        for (QGroupBox* g : w->findChildren<QGroupBox*>())
            if (g->title() == QLatin1String("BILL SUNDRY TYPE"))
                frame = g;
        check.compare(
            "BILL SUNDRY TYPE", QStringLiteral("frame"),
            frame && frame->isVisibleTo(w) && frame->isAncestorOf(check.control("Option1")),
            QStringLiteral("a shown frame holding the options"),
            frame ? QStringLiteral("frame %1").arg(frame->objectName()) : QStringLiteral("none"));
        check.inOrder("options below the boxes", {"TXTSNDAMT", "Option1"}, false);
    } else if (name == QLatin1String("FRMWTM")) {
        // The state code right of the state box, on its line; the state list under the state
        // box, as wide as it.
        check.inOrder("state code right of the state", {"TXT_STATE", "TXT_ST_C"}, true);
        check.beside({{.control = "TXT_ST_C", .anchor = "TXT_STATE", .top = 0}});
        // The state list as a key in the state box shows it.
        controlsOf<ui::CodeMasterWindow>(window).fields.state->setFocus();
        type(QStringLiteral("K"));
        check.rows({{.control = "ST_LIST", .place = {.height = 1740}, .shown = 1}});
        check.under("ST_LIST", "TXT_STATE", kAny, true);
    }
}

INSTANTIATE_TEST_SUITE_P(CodeMasters, CodeMasterPlacesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.window); });

}  // namespace
}  // namespace lekha::test
