// A text file printed as it stands (the registers' bill.txt).
#include "print/fills/text_file_print.h"

#include "print/engine/installed_printers.h"
#include "print/engine/printer_choice.h"
#include "support/page_texts.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace lekha;

namespace {

// Opening with WriteOnly empties a file already there, so a second call in the same folder
// replaces bill.txt. The bytes are on disk by the time the caller reads the path, because f closes
// as it leaves scope. EXPECT is used since ASSERT cannot stand in a function that returns a value.
QString written(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("bill.txt"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

}  // namespace

TEST(TextFilePrint, EachLineIsOnePrintedLineAndALongFileTakesMorePages)
{
    QTemporaryDir dir;
    QString error;
    // Leading blanks stay, the carriage returns go, and the empty middle line still counts as a
    // line. The newline at the end starts no fourth one.
    const auto doc = print::textFileDocument(written(dir, "  BILL 1\r\n\r\nTEA   2  20\n"), &error);
    ASSERT_TRUE(doc) << error.toStdString();
    ASSERT_EQ(doc->pages.size(), 1u);
    EXPECT_EQ(test::pageTexts(*doc), QStringList({"  BILL 1", "", "TEA   2  20"}));

    QByteArray many;
    for (int i = 1; i <= 200; ++i)
        many += "line " + QByteArray::number(i) + '\n';
    const auto longDoc = print::textFileDocument(written(dir, many), &error);
    ASSERT_TRUE(longDoc);
    EXPECT_GT(longDoc->pages.size(), 1u);
    EXPECT_EQ(test::pageTexts(*longDoc).size(), 200);
    EXPECT_EQ(test::pageTexts(*longDoc).back(), "line 200");
}

TEST(TextFilePrint, AnEmptyFilePrintsNothingAndAMissingOneSaysWhy)
{
    QTemporaryDir dir;
    QString error;
    const auto empty = print::textFileDocument(written(dir, ""), &error);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->pages.empty());
    // bill.txt is still the empty file written above. An empty answer from printTextFile means no
    // failure, not that a page went out.
    EXPECT_EQ(print::printTextFile(dir.filePath("bill.txt")), QString()) << "nothing to print";
    EXPECT_FALSE(print::textFileDocument(dir.filePath("none.txt"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(print::printTextFile(dir.filePath("none.txt")).isEmpty());
}

namespace {

// Lists Counter but gives no facts for it, so a print gets past the choice of a name and then ends
// in an error without reaching a real printer.
struct OnePrinter : print::InstalledPrinters {
    QStringList names() const override { return {QStringLiteral("Counter")}; }
    QString defaultName() const override { return QStringLiteral("Counter"); }
    std::optional<print::PrinterFacts> facts(const QString&) const override { return std::nullopt; }
};

}  // namespace

TEST(TextFilePrint, AFileGoesToTheProgramsPrinterAndItsFailureIsToldNotTakenForPrinted)
{
    QTemporaryDir dir;
    print::InstalledPrinters::install(std::make_unique<OnePrinter>());
    print::printerChoice() = {QStringLiteral("Counter"), QPageLayout::Portrait};
    EXPECT_EQ(print::printTextFile(written(dir, "BILL 1\n")),
              "The printer Counter is not installed.")
        << "the program's printer, which this machine does not have";
    // Both the installed printers and the choice outlive this test, so they are put back here. The
    // check above is an EXPECT, which lets these lines run even when it fails.
    print::InstalledPrinters::install(nullptr);
    print::printerChoice() = {};
}
