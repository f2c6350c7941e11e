/*
 * Reads the first worksheet of a workbook into a sparse map of cell texts. An .xls file goes to
 * its own reader; anything else is opened as a zip archive, whose workbook part names the first
 * sheet, whose relations give that sheet's place, and whose shared strings are loaded before the
 * cells that point to them by number. Failures come back as an empty optional with a text for the
 * user, while a cell without a usable reference is passed over and reading goes on.
 */
#include "exchange/xlsx/workbook_reader.h"

#include "exchange/xlsx/xls_reader.h"

#include <QByteArray>
#include <QFile>
#include <QXmlStreamReader>

#include <unzip.h>

#include <memory>

namespace lekha::exchange {

namespace {

// Callers may pass null when they do not want the text.
void say(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// Lets the archive close on every way out of readXlsx(). unique_ptr does not call it for a null
// handle, so a failed open needs no special case.
struct ZipCloser {
    void operator()(void* zip) const { unzClose(zip); }
};
using Zip = std::unique_ptr<void, ZipCloser>;

std::optional<QByteArray> zipEntry(unzFile zip, const QString& name)
{
    if (unzLocateFile(zip, name.toUtf8().constData(), 0) != UNZ_OK)
        return std::nullopt;
    if (unzOpenCurrentFile(zip) != UNZ_OK)
        return std::nullopt;
    QByteArray data;
    char buffer[65536];
    int n = 0;
    // The count is above 0 while data comes, 0 at the end of the entry and negative on an error.
    // Only 0 means the entry was read to its end; otherwise the part gathered so far is dropped.
    while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
        data.append(buffer, n);
    const bool whole = n == 0;
    unzCloseCurrentFile(zip);
    if (!whole)
        return std::nullopt;
    return data;
}

// A sheet's last column, XFD.
constexpr int kLastColumn = 16384;

// "BC12" → column 55, row 12; none when the reference is not of that shape or names a column
// past the sheet's last.
std::optional<std::pair<int, int>> cellReference(QStringView ref)
{
    int column = 0;
    qsizetype i = 0;
    // The limit in the condition also keeps `column` from overflowing on a long run of letters: it
    // stops growing soon after 16384.
    for (; i < ref.size() && column <= kLastColumn; ++i) {
        const char16_t c = QChar::toUpper(ref[i].unicode());
        if (c < u'A' || c > u'Z')
            break;
        // Base 26 with digits from 1 to 26: B is 2, then C makes 2 * 26 + 3 = 55.
        column = column * 26 + (c - u'A' + 1);
    }
    bool ok = false;
    const int row = ref.mid(i).toInt(&ok);
    // A missing reference arrives as an empty text and fails here with column 0, as "12" does;
    // "BC" fails for want of a row, and "A0" because rows count from 1.
    if (column == 0 || column > kLastColumn || !ok || row < 1)
        return std::nullopt;
    return std::pair{row, column};
}

// The texts of an <si> or <is> element: every <t> inside it, rich-text runs joined.
QString stringItem(QXmlStreamReader& xml)
{
    // The reader must stand on the start of the element and is left on its end. The name is copied
    // because the view from name() does not outlast the next read.
    const QString end = xml.name().toString();
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("t"))
            text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.isEndElement() && xml.name() == end)
            break;
    }
    return text;
}

std::vector<QString> sharedStrings(const QByteArray& data)
{
    std::vector<QString> strings;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        xml.readNext();
        // Cells name a string by its position, so an empty item must be added too, or all later
        // numbers would point one string too far.
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            strings.push_back(stringItem(xml));
    }
    return strings;
}

// The part of the first <sheet> of workbook.xml, through its relationship.
QString firstSheetPart(const QByteArray& workbook, const QByteArray& relations)
{
    QString id;
    QXmlStreamReader wb(workbook);
    while (!wb.atEnd() && id.isEmpty()) {
        wb.readNext();
        if (wb.isStartElement() && wb.name() == QLatin1String("sheet"))
            for (const QXmlStreamAttribute& a : wb.attributes())
                if (a.name() == QLatin1String("id"))
                    id = a.value().toString();
    }
    QXmlStreamReader rels(relations);
    while (!rels.atEnd() && !id.isEmpty()) {
        rels.readNext();
        if (rels.isStartElement() && rels.name() == QLatin1String("Relationship") &&
            rels.attributes().value(QLatin1String("Id")) == id) {
            QString target = rels.attributes().value(QLatin1String("Target")).toString();
            // A target with a leading slash counts from the archive's root, where entry names have
            // no slash: "/xl/worksheets/sheet2.xml" loses it. Others are relative to the
            // workbook's folder, so "worksheets/sheet2.xml" gets "xl/" in front.
            if (target.startsWith(u'/'))
                return target.mid(1);
            return QStringLiteral("xl/") + target;
        }
    }
    // Reached when the sheet has no id or no relation matches it; the usual name is tried instead.
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

Sheet sheetCells(const QByteArray& data, const std::vector<QString>& strings)
{
    Sheet sheet;
    QXmlStreamReader xml(data);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("c"))
            continue;
        const auto at = cellReference(xml.attributes().value(QLatin1String("r")));
        const QString type = xml.attributes().value(QLatin1String("t")).toString();
        QString value;
        bool hasValue = false;
        QString inlineText;
        // Reads on to the cell's end tag before anything is judged, so the outer loop goes on
        // behind this cell even when it is skipped.
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("v")) {
                value = xml.readElementText();
                hasValue = true;
            } else if (xml.isStartElement() && xml.name() == QLatin1String("is")) {
                inlineText = stringItem(xml);
            } else if (xml.isEndElement() && xml.name() == QLatin1String("c")) {
                break;
            }
        }
        if (!at)
            continue;
        SheetCell cell;
        // The error's own text, such as "#N/A", is not kept; only the flag tells it from an empty
        // cell.
        if (type == QLatin1String("e")) {
            cell.error = true;
        } else if (type == QLatin1String("s")) {
            bool ok = false;
            // The value is an index into the shared strings. With 10 strings, "9" gives the last
            // one, while "10", "-1" or no value leaves the text empty.
            const qsizetype i = value.toLongLong(&ok);
            if (ok && i >= 0 && i < qsizetype(strings.size()))
                cell.text = strings[size_t(i)];
        } else if (type == QLatin1String("inlineStr")) {
            cell.text = inlineText;
        } else if (type == QLatin1String("str") || type == QLatin1String("b")) {
            // The stored value as it stands: a formula's text result, or "1" and "0" for a
            // boolean.
            cell.text = value;
        } else if (hasValue) {
            bool ok = false;
            const double n = value.toDouble(&ok);
            // A value that does not read as a number, such as an ISO date, is kept as written.
            cell.text = ok ? numberText(n) : value;
        }
        // Cells without a value are stored too, with an empty text. A repeated reference replaces
        // the earlier cell.
        sheet.rows[at->first][at->second] = cell;
    }
    return sheet;
}

std::optional<Sheet> readXlsx(const QString& path, QString* error)
{
    Zip zip(unzOpen64(QFile::encodeName(path).constData()));
    if (!zip) {
        say(error, notAWorkbook(path));
        return std::nullopt;
    }
    const auto workbook = zipEntry(zip.get(), QStringLiteral("xl/workbook.xml"));
    if (!workbook) {
        say(error, QStringLiteral("%1 holds no workbook").arg(path));
        return std::nullopt;
    }
    // Missing relations are no error: empty data makes firstSheetPart() fall back to the usual
    // name.
    const QString part = firstSheetPart(
        *workbook,
        zipEntry(zip.get(), QStringLiteral("xl/_rels/workbook.xml.rels")).value_or(QByteArray()));
    const auto sheet = zipEntry(zip.get(), part);
    if (!sheet) {
        say(error, noWorksheet(path));
        return std::nullopt;
    }
    // A workbook without text cells may have no shared strings, so their absence gives an empty
    // list and not a failure.
    const std::vector<QString> strings = sharedStrings(
        zipEntry(zip.get(), QStringLiteral("xl/sharedStrings.xml")).value_or(QByteArray()));
    return sheetCells(*sheet, strings);
}

}  // namespace

// Spreadsheets keep a number's full binary value; 15 significant digits give back what was
// typed (0.1 + 0.2 reads as 0.3).
QString numberText(double value)
{
    // The "g" form turns to an exponent from 10^15 upwards: 123456789012345 stays as it is, 1e15
    // becomes "1e+15".
    return QString::number(value, 'g', 15);
}

QString notAWorkbook(const QString& path)
{
    return QStringLiteral("%1 is not a workbook").arg(path);
}

QString noWorksheet(const QString& path)
{
    return QStringLiteral("%1 holds no worksheet").arg(path);
}

// Looks up with find, since operator[] would add entries and cannot be used on a const map. An
// absent cell reads just like a stored empty one.
SheetCell Sheet::cell(int row, int column) const
{
    const auto r = rows.find(row);
    if (r == rows.end())
        return {};
    const auto c = r->second.find(column);
    return c == r->second.end() ? SheetCell{} : c->second;
}

std::optional<Sheet> readFirstSheet(const QString& path, QString* error)
{
    if (!QFile::exists(path)) {
        // For a missing file the error is the bare path, without a sentence around it.
        say(error, path);
        return std::nullopt;
    }
    // Only the name decides, not the content. "book.xlsx" does not end in ".xls", so it goes on to
    // the zip reader, as does a name with any other ending.
    if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        return readXls(path, error);
    return readXlsx(path, error);
}

}  // namespace lekha::exchange
