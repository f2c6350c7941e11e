#pragma once

// Workbooks written part by part, so a test decides exactly how each cell is stored (shared
// string, inline string, number, error value) as spreadsheet programs store them.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <zip.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace lekha::test {

// One <c> element: `kind` is its t attribute ("" for a number), `value` its <v> (or the
// inline text for "inlineStr").
struct BookCell {
    const char* ref;
    const char* kind;
    QString value;
};

inline void zipPart(zipFile zip, const char* name, const QByteArray& data)
{
    ASSERT_EQ(zipOpenNewFileInZip(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zip, data.constData(), unsigned(data.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
}

inline QByteArray escaped(const QString& text)
{
    return text.toHtmlEscaped().toUtf8();
}

// An .xlsx at `path` whose first sheet holds `cells`, with `shared` as its shared strings.
inline void writeBook(const QString& path, const std::vector<BookCell>& cells,
                      const std::vector<QString>& shared = {})
{
    zipFile zip = zipOpen(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    zipPart(zip, "xl/workbook.xml",
            "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/"
            "relationships\"><sheets><sheet name=\"Items\" sheetId=\"1\" r:id=\"rId3\"/>"
            "</sheets></workbook>");
    zipPart(zip, "xl/_rels/workbook.xml.rels",
            "<Relationships><Relationship Id=\"rId3\" Target=\"worksheets/items.xml\"/>"
            "</Relationships>");
    QByteArray strings = "<sst>";
    for (const QString& s : shared)
        strings += "<si><t xml:space=\"preserve\">" + escaped(s) + "</t></si>";
    zipPart(zip, "xl/sharedStrings.xml", strings + "</sst>");
    QByteArray sheet = "<worksheet><sheetData>";
    for (const BookCell& c : cells) {
        const QByteArray kind = c.kind;
        sheet += "<c r=\"" + QByteArray(c.ref) + "\"";
        if (!kind.isEmpty())
            sheet += " t=\"" + kind + "\"";
        sheet += ">";
        if (kind == "inlineStr")
            sheet += "<is><t xml:space=\"preserve\">" + escaped(c.value) + "</t></is>";
        else
            sheet += "<v>" + escaped(c.value) + "</v>";
        sheet += "</c>";
    }
    zipPart(zip, "xl/worksheets/items.xml", sheet + "</sheetData></worksheet>");
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

}  // namespace lekha::test
