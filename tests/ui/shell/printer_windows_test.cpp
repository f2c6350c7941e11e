/*
 * Tests how the program's printer is chosen, how its settings are read and its orientation set,
 * and how the choice comes back at the next start. The fixture puts a fake list of printers in
 * place of the system's, so results do not depend on the machine. The choice lives both in the
 * process-wide print::printerChoice() and under printer/ in lekha.ini in the data folder, and the
 * tests look at both. Each fixture test fills the fake list before it makes a window. The wording
 * of the settings lines is also tested without the fixture, straight from a set of facts.
 */
#include "engine/db/data_folder.h"
#include "print/engine/installed_printers.h"
#include "print/engine/printer_choice.h"
#include "print/engine/stored_printer_choice.h"
#include "support/qt_printers.h"
#include "support/test_data_file.h"
#include "support/tab_walk.h"
#include "ui/kit/messages.h"
#include "ui/kit/twips.h"
#include "ui/shell/main_window.h"
#include "ui/shell/menu_tree.h"
#include "ui/shell/printer_orientation_window.h"
#include "ui/shell/printer_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

using namespace lekha;
using namespace lekha::ui;

namespace {

// Derives a printer's facts from its name, so a test picks abilities by naming: "Colour Inkjet"
// prints in colour without duplex, "Office Duplex" has duplex and no colour.
class FakePrinters : public print::InstalledPrinters {
public:
    QStringList installed;
    QString systemDefault;

    QStringList names() const override { return installed; }
    QString defaultName() const override { return systemDefault; }
    std::optional<print::PrinterFacts> facts(const QString& name) const override
    {
        // No facts for a name not in the list: this is how a printer that has vanished looks to
        // the program.
        if (!installed.contains(name))
            return std::nullopt;
        print::PrinterFacts f;
        f.name = name;
        f.resolution = 300;
        f.color = name.startsWith("Colour");
        f.duplexSupported = name.contains("Duplex");
        // Set even when duplex is not supported; the expected lines below still read "Duplex is
        // unsupported", so the support flag must be asked before the mode.
        f.duplex = QPrinter::DuplexLongSide;
        return f;
    }
};

struct Printers : ::testing::Test {
    test::TestDataFile file;
    ScriptedMessagesScope messages;
    // Borrowed: InstalledPrinters takes ownership of the fake in SetUp, so this must not be used
    // once TearDown has put null in its place.
    FakePrinters* printers = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(file.ok());
        auto fake = std::make_unique<FakePrinters>();
        // Taken before the move, which leaves fake empty.
        printers = fake.get();
        print::InstalledPrinters::install(std::move(fake));
        // The choice belongs to the whole process, so one left by an earlier test would otherwise
        // count as already made here.
        print::printerChoice() = {};
    }
    // GoogleTest runs this even when SetUp stopped at its assertion, so it does not touch
    // printers, which may still be null.
    void TearDown() override
    {
        print::InstalledPrinters::install(nullptr);
        print::printerChoice() = {};
    }
    // Changes the fake in place and signals nothing, so call it before making the window that is
    // to show the list.
    void install(const QStringList& names, const QString& systemDefault = {})
    {
        printers->installed = names;
        printers->systemDefault = systemDefault;
    }
    // Gives an empty string when the key or the whole file is absent, so a test can use isEmpty()
    // to show that nothing was stored.
    QString stored(const char* key)
    {
        QSettings ini(db::dataPath("lekha.ini"), QSettings::IniFormat);
        return ini.value(QStringLiteral("printer/%1").arg(QString::fromLatin1(key))).toString();
    }
};

}  // namespace

TEST_F(Printers, AKeyInTheListMakesTheHighlightedPrinterTheProgramsPrinterForGood)
{
    install({"Counter Laser", "Colour Inkjet", "Office Duplex"}, "Counter Laser");
    PrinterWindow w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* list = &w.controls().printers;
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 0) << "the first printer is highlighted";
    EXPECT_FALSE(w.controls().settings.isVisible());
    EXPECT_EQ(w.windowTitle(), "PRINTER ");
    EXPECT_EQ(w.frameGeometry().topLeft(), QPoint(px(600), px(600))) << "the outer frame's place";
    EXPECT_EQ(w.frameGeometry().size(), pxSize(6000, 4000));

    list->setFocus();
    // Row 1 is neither the first printer nor the system's default, so the name checked below can
    // only come from the highlight.
    list->setCurrentRow(1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(print::printerChoice().name, "Colour Inkjet");
    EXPECT_EQ(QApplication::focusWidget(), &w.controls().read);
    EXPECT_EQ(stored("name"), "Colour Inkjet");
    EXPECT_TRUE(messages->texts().isEmpty());

    // Arrow keys only move the highlight.
    list->setFocus();
    // The highlight moves from row 1 to row 2, Office Duplex, while the choice stays with row 1's
    // printer.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(print::printerChoice().name, "Colour Inkjet");
}

TEST_F(Printers, TheButtonReadsTheSettingsAndTurnsPrintingToLandscape)
{
    install({"Counter Laser", "Colour Inkjet"}, "Counter Laser");
    // Starts from portrait and from a printer that is not the default, so the landscape checked
    // below is the reading's own doing and the name shows that the choice was respected.
    print::printerChoice() = {"Colour Inkjet", QPageLayout::Portrait};
    PrinterWindow w;
    w.show();
    // Called directly rather than by a click, which would also close the window before its state
    // is looked at.
    EXPECT_TRUE(w.readSettings());
    EXPECT_TRUE(messages->texts().isEmpty());
    EXPECT_EQ(print::printerChoice().orientation, QPageLayout::Landscape);
    EXPECT_EQ(print::printerChoice().name, "Colour Inkjet");
    EXPECT_EQ(stored("orientation"), "landscape");
    QStringList lines;
    auto* settings = &w.controls().settings;
    for (int i = 0; i < settings->count(); ++i)
        lines << settings->item(i)->text();
    // Follows from the fake's facts: resolution 300 gives both dpi figures, a name starting with
    // "Colour" gives COLOR, and one without "Duplex" gives the unsupported line.
    EXPECT_EQ(lines, QStringList({"Printer Name: Colour Inkjet", "Orientation: LANDSCAPE",
                                  "Print Quality: 300 dpi", "TrueType Option: UNDEFINED",
                                  "Color or Monochrome: COLOR", "Scale Factor: NONE",
                                  "Collating is unsupported", "Duplex is unsupported",
                                  "Y Resolution: 300 dpi", "Copies: 1"}));

    // The click itself closes the window.
    w.controls().read.click();
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Printers, WithNoPrinterTheListIsEmptyAndTheButtonSaysItFailed)
{
    install({});
    PrinterWindow w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* list = &w.controls().printers;
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->currentItem(), nullptr);
    list->setFocus();
    // A letter and a Return. With a printer highlighted, Return moves the focus to the button, so
    // a focus that stays on the list shows that nothing was chosen.
    QTest::keyClicks(list, "a\r");
    EXPECT_EQ(QApplication::focusWidget(), list) << "keys do nothing";

    w.controls().read.click();
    ASSERT_EQ(messages->entries().size(), 1u);
    EXPECT_EQ(messages->entries()[0].text, "Unable to retrieve Printer settings.");
    EXPECT_EQ(messages->entries()[0].title, "Failure");
    // The window has closed by now but lives on the stack, so its list can still be read.
    EXPECT_EQ(w.controls().settings.item(0)->text(), "No Settings Retrieved!");
    // A failed reading must leave the orientation alone, both in memory and in the file.
    EXPECT_EQ(print::printerChoice().orientation, QPageLayout::Portrait);
    EXPECT_TRUE(stored("orientation").isEmpty());
    EXPECT_FALSE(w.isVisible()) << "closed all the same";
}

TEST_F(Printers, TheOrientationWindowSetsTheChosenOrientationOnTheCurrentPrinter)
{
    // SetUp cleared the choice, so applying has to fall back on the system's default. That is the
    // second name here, so taking the first in the list would fail.
    install({"Counter Laser", "Office Duplex"}, "Office Duplex");
    PrinterOrientationWindow w;
    EXPECT_EQ(w.windowTitle(), "Form2");
    EXPECT_TRUE(w.controls().portrait.isChecked()) << "the orientation in force";
    w.controls().landscape.setChecked(true);
    w.apply();
    // The message gives the orientation as a number: 2 for landscape here, 1 for portrait below.
    EXPECT_EQ(messages->texts(), QStringList{"2"});
    EXPECT_EQ(print::printerChoice().name, "Office Duplex") << "the system's default, by name";
    EXPECT_EQ(print::printerChoice().orientation, QPageLayout::Landscape);
    EXPECT_EQ(stored("name"), "Office Duplex");

    messages->clear();
    w.controls().portrait.setChecked(true);
    w.apply();
    EXPECT_EQ(messages->texts(), QStringList{"1"});
    EXPECT_EQ(stored("orientation"), "portrait");
}

TEST_F(Printers, TheOrientationWindowDoesNothingWithoutAPrinterAndTellsOfAVanishedOne)
{
    install({});
    PrinterOrientationWindow w;
    w.apply();
    EXPECT_TRUE(messages->texts().isEmpty());
    // That the file does not exist shows that nothing at all was stored, not even an empty choice.
    EXPECT_FALSE(QFile::exists(db::dataPath("lekha.ini")));

    // A chosen printer that is not in the list, unlike the empty choice above: this must give a
    // message instead of silence, and the landscape asked for must not take effect.
    print::printerChoice() = {"Gone Laser", QPageLayout::Portrait};
    w.controls().landscape.setChecked(true);
    w.apply();
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().first().contains("Gone Laser"));
    EXPECT_EQ(print::printerChoice().orientation, QPageLayout::Portrait);
}

TEST_F(Printers, TheStoredChoiceIsInForceFromTheNextStart)
{
    install({"Counter Laser"});
    // The result is an error text; an empty one means that the choice was stored.
    ASSERT_EQ(print::storePrinterChoice({"Counter Laser", QPageLayout::Landscape}), QString());
    // With memory cleared, the file is the only place the choice can come back from, and building
    // the main window must be enough to bring it.
    print::printerChoice() = {};  // a new run
    MainWindow main;
    EXPECT_EQ(print::printerChoice().name, "Counter Laser");
    EXPECT_EQ(print::printerChoice().orientation, QPageLayout::Landscape);
    for (const char* item : {"UPRN", "UPRNO"})
        EXPECT_TRUE(main.menuAction(item)->isEnabled()) << item;
}

TEST(PrinterSettingsLines, DuplexAndColourAreWordedAsTheDriverReportsThem)
{
    // Colour is left unset here and reads UNDEFINED; once set to false it reads MONOCHROME, so
    // unset and false must stay apart. The spaces around the name are trimmed in the line.
    print::PrinterFacts f;
    f.name = "  Back Office  ";
    f.resolution = 600;
    EXPECT_EQ(
        print::printerSettingsLines(f, QPageLayout::Portrait).mid(0, 5),
        QStringList({"Printer Name: Back Office", "Orientation: PORTRAIT", "Print Quality: 600 dpi",
                     "TrueType Option: UNDEFINED", "Color or Monochrome: UNDEFINED"}));
    f.color = false;
    f.duplexSupported = true;
    const struct {
        QPrinter::DuplexMode mode;
        const char* line;
    } cases[] = {
        {QPrinter::DuplexNone, "Duplex is supported, but turned off (1)"},
        {QPrinter::DuplexLongSide, "Duplex is set to VERTICAL (2)"},
        {QPrinter::DuplexShortSide, "Duplex is set to HORIZONTAL (3)"},
        {QPrinter::DuplexAuto, "Duplex is set to undefined value of 1"},
    };
    for (const auto& c : cases) {
        f.duplex = c.mode;
        const QStringList lines = print::printerSettingsLines(f, QPageLayout::Landscape);
        // Lines are picked by position, 7 for duplex and 4 for colour, so a line added before them
        // shifts both checks.
        EXPECT_EQ(lines.at(7), c.line);
        EXPECT_EQ(lines.at(4), "Color or Monochrome: MONOCHROME");
    }
}

// The orientation window opens on its button; Tab walks between the button and the orientation
// choice beside it, which the button alone would not say.
TEST_F(Printers, TheOrientationWindowOpensOnItsButtonAndTabWalksTheChoiceAndTheButton)
{
    install({"Counter Laser"}, "Counter Laser");
    for (const bool landscape : {false, true}) {
        SCOPED_TRACE(landscape ? "landscape in force" : "portrait in force");
        // Set before the window opens, because the window checks the option of the orientation in
        // force when it is made.
        print::printerChoice() = {"Counter Laser",
                                  landscape ? QPageLayout::Landscape : QPageLayout::Portrait};
        // The two orientations are one stop (the arrows move between them).
        const std::vector<test::TabStep> steps = {{"Command1", "Option1", "Option2"},
                                                  {"Option1", "Command1", nullptr},
                                                  {"Option2", nullptr, "Command1"}};
        {
            PrinterOrientationWindow* w = PrinterOrientationWindow::open();
            EXPECT_EQ(test::focusOnOpening(*w), "Command1");
            EXPECT_EQ(w->controls().apply.text(), "Command1");
            // Closed before the walk, which opens the window itself through the function it is
            // given.
            test::closeWindows();
        }
        test::expectTabSteps(steps, [] { return PrinterOrientationWindow::open(); });
    }
}
