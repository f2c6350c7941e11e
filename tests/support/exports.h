#pragma once

// The spreadsheet exports as a test sees them: the files "opened" collected instead of a
// program started, read back cell by cell with the fonts the export gave them.

#include "exchange/xlsx/workbook_reader.h"
#include "ui/kit/desktop_files.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <unzip.h>

#include <gtest/gtest.h>

#include <map>

namespace lekha::test {

// The export files opened while it lives, in order.
struct OpenedExports {
    QStringList paths;

    OpenedExports()
    {
        ui::DesktopFiles::setOpener([this](const QString& path) {
            paths << path;
            return true;
        });
    }
    ~OpenedExports() { ui::DesktopFiles::setOpener({}); }
    OpenedExports(const OpenedExports&) = delete;
    OpenedExports& operator=(const OpenedExports&) = delete;

    // The sheet of the last export opened; empty (and failed) when none was.
    exchange::Sheet last() const
    {
        EXPECT_FALSE(paths.isEmpty()) << "nothing exported";
        if (paths.isEmpty())
            return {};
        return exchange::readFirstSheet(paths.last(), nullptr).value_or(exchange::Sheet{});
    }
};

inline QByteArray zipPartText(const QString& path, const char* part)
{
    QByteArray data;
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (!zip)
        return data;
    if (unzLocateFile(zip, part, 0) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[8192];
        int n;
        while ((n = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
            data.append(buffer, n);
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return data;
}

// The size of each bold cell of the first sheet by its reference ("D7"); plain cells absent.
inline std::map<QString, int> boldCells(const QString& path)
{
    std::vector<std::pair<bool, int>> fonts;  // bold, size
    std::vector<int> formatFont;
    QXmlStreamReader styles(zipPartText(path, "xl/styles.xml"));
    bool inFormats = false;
    while (!styles.atEnd()) {
        styles.readNext();
        const auto name = styles.name();
        if (styles.isStartElement() && name == QLatin1String("font"))
            fonts.push_back({false, 0});
        else if (styles.isStartElement() && name == QLatin1String("b") && !fonts.empty())
            fonts.back().first = true;
        else if (styles.isStartElement() && name == QLatin1String("sz") && !fonts.empty())
            fonts.back().second = styles.attributes().value(QLatin1String("val")).toInt();
        else if (name == QLatin1String("cellXfs"))
            inFormats = styles.isStartElement();
        else if (inFormats && styles.isStartElement() && name == QLatin1String("xf"))
            formatFont.push_back(styles.attributes().value(QLatin1String("fontId")).toInt());
    }
    std::map<QString, int> bold;
    QXmlStreamReader sheet(zipPartText(path, "xl/worksheets/sheet1.xml"));
    while (!sheet.atEnd()) {
        sheet.readNext();
        if (!sheet.isStartElement() || sheet.name() != QLatin1String("c"))
            continue;
        const int format = sheet.attributes().value(QLatin1String("s")).toInt();
        if (format <= 0 || format >= int(formatFont.size()))
            continue;
        const int font = formatFont[size_t(format)];
        if (font < int(fonts.size()) && fonts[size_t(font)].first)
            bold[sheet.attributes().value(QLatin1String("r")).toString()] =
                fonts[size_t(font)].second;
    }
    return bold;
}

}  // namespace lekha::test
