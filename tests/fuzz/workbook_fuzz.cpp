// The product import from any workbook: the reader gives a sheet or refuses the file, and the
// import writes every row it takes exactly as read, or nothing.
//
// An input is one of: "o" and the bytes of an .xls; "p" and the parts of an .xlsx (workbook,
// its relations, the sheet, the shared strings), each ended by a NUL, zipped here so that the
// XML itself is what varies; anything else, after its first byte, the bytes of an .xlsx.

#include "engine/base/names.h"
#include "engine/db/database.h"
#include "engine/masters/product_import.h"
#include "exchange/xlsx/workbook_reader.h"
#include "fuzz/runner/fuzz_target.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <zip.h>

#include <memory>

namespace {

using namespace lekha;
using fuzz::fuzzFailed;

// What every input works on, made once and ended in the reverse order.
struct World {
    QTemporaryDir dir;
    test::TestDataFile file;
};
std::unique_ptr<World> g_world;

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        fuzzFailed(QStringLiteral("cannot write %1").arg(path));
}

// The parts zipped as they are, uncompressed.
void writeParts(const QString& path, fuzz::InputReader& in)
{
    zipFile zip = zipOpen(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    const QByteArray workbook = in.text(1 << 20);
    const QByteArray relations = in.text(1 << 20);
    const QByteArray sheet = in.text(1 << 20);
    const QByteArray strings = in.rest();
    const std::pair<const char*, const QByteArray*> parts[] = {
        {"xl/workbook.xml", &workbook},
        {"xl/_rels/workbook.xml.rels", &relations},
        {"xl/worksheets/items.xml", &sheet},
        {"xl/worksheets/sheet1.xml", &sheet},
        {"xl/sharedStrings.xml", &strings}};
    for (const auto& [name, data] : parts) {
        zipOpenNewFileInZip(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
        zipWriteInFileInZip(zip, data->constData(), unsigned(data->size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

masters::ImportCells cellsOf(const exchange::Sheet& sheet, int row)
{
    masters::ImportCells cells;
    for (int c = 0; c < int(cells.size()); ++c) {
        const exchange::SheetCell cell = sheet.cell(row, c + 1);
        cells[size_t(c)] = {cell.text, cell.error};
    }
    return cells;
}

// What the product table holds, to tell whether an import changed it.
QString productTable()
{
    QSqlQuery q(g_world->file.db());
    q.exec(QStringLiteral("SELECT count(*), total(PRICE), group_concat(SG_NAME) FROM %1")
               .arg(db::yt(QStringLiteral("SCHEEM"), 4)));
    return q.next()
               ? q.value(0).toString() + u'|' + q.value(1).toString() + u'|' + q.value(2).toString()
               : QString();
}

void import(const exchange::Sheet& sheet)
{
    // The last row the import takes, which nothing after it can undo.
    std::optional<masters::ImportProduct> last;
    int rows = 0;
    for (int row = 1;; ++row) {
        const masters::ImportCells cells = cellsOf(sheet, row);
        if (masters::endsImport(cells))
            break;
        ++rows;
        masters::ImportProduct p = masters::importProduct(cells);
        if (p.refusal.isEmpty())
            last = std::move(p);
    }
    const QString before = productTable();
    const masters::ImportReport report = masters::importProducts(
        test::workingBooks(), {1, 1048576, {}}, [&](int row) { return cellsOf(sheet, row); });
    if (!report.ok) {
        if (productTable() != before)
            fuzzFailed(QStringLiteral("a failed import changed the products: ") + report.message);
        return;
    }
    if (report.added + report.updated + int(report.refused.size()) != rows)
        fuzzFailed(QStringLiteral("the import counts %1 rows of %2")
                       .arg(report.added + report.updated + int(report.refused.size()))
                       .arg(rows));
    if (!last)
        return;
    QSqlQuery q(g_world->file.db());
    q.prepare(QStringLiteral("SELECT PRICE FROM %1 WHERE SG_NAME = ?")
                  .arg(db::yt(QStringLiteral("SCHEEM"), 4)));
    q.addBindValue(last->entry.name);
    if (!q.exec() || !q.next() || q.value(0).toDouble() != last->price)
        fuzzFailed(QStringLiteral("\"%1\" was imported at %2 but is not stored so")
                       .arg(last->entry.name, QString::number(last->price, 'g', 17)));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_world = std::make_unique<World>();
    if (!g_world->file.ok())
        fuzzFailed(g_world->file.error());
    return 0;
}

extern "C" void LekhaFuzzCleanup()
{
    g_world.reset();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InputReader in(data, size);
    const char kind = char(in.byte());
    const QString path = g_world->dir.filePath(kind == 'o' ? QStringLiteral("book.xls")
                                                           : QStringLiteral("book.xlsx"));
    QFile::remove(path);
    if (kind == 'p')
        writeParts(path, in);
    else
        writeFile(path, in.rest());
    QString error;
    const std::optional<exchange::Sheet> sheet = exchange::readFirstSheet(path, &error);
    if (!sheet) {
        if (error.isEmpty())
            fuzzFailed(QStringLiteral("a workbook refused without a reason"));
        return 0;
    }
    import(*sheet);
    return 0;
}
