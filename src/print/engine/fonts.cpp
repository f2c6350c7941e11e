/*
 * Turns the face names that layouts use into families the font database has, and builds the QFont
 * a control is drawn with. registerPrintFonts walks the substitute table and fills a map kept for
 * the life of the process; printFamily looks names up there, running the registration first if it
 * has not happened yet; printFont gets its family through printFamily.
 */
#include "print/engine/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QHash>

#include <cmath>

namespace lekha::print {

namespace {

// Where Debian's fonts-liberation and fonts-crosextra-carlito put their files.
const char* const kFontFolders[] = {"/usr/share/fonts/truetype/liberation",
                                    "/usr/share/fonts/truetype/liberation2",
                                    "/usr/share/fonts/truetype/crosextra"};

// Keys are upper-cased on insertion and on lookup, so "arial" and "Arial" reach the same entry.
QHash<QString, QString>& families()
{
    static QHash<QString, QString> map;  // upper-cased named face -> installed family
    return map;
}

// Set by registerPrintFonts whatever it finds, so lookups start the registration at most once; a
// face missing then is looked for again only by a direct call.
bool registered = false;

bool installed(const QString& family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

void loadSystemFiles()
{
    for (const char* folder : kFontFolders) {
        const QDir dir(QString::fromLatin1(folder));
        for (const QString& file : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(dir.filePath(file));
    }
}

}  // namespace

const std::vector<FontSubstitute>& fontSubstitutes()
{
    static const std::vector<FontSubstitute> table{
        {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("Arial Narrow"), QStringLiteral("Liberation Sans Narrow")},
        {QStringLiteral("Calibri"), QStringLiteral("Carlito")},
        {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("Arial Black"), QStringLiteral("Liberation Sans")},
    };
    return table;
}

QStringList registerPrintFonts()
{
    registered = true;
    QStringList missing;
    bool filesLoaded = false;
    for (const FontSubstitute& f : fontSubstitutes()) {
        QString family;
        if (installed(f.named)) {
            family = f.named;
        } else {
            // The folders are read only when a substitute is needed and not listed, and once per
            // call, since that one pass loads the files for the later faces too.
            if (!installed(f.substitute) && !filesLoaded) {
                loadSystemFiles();
                filesLoaded = true;
            }
            // Asked again because loading the files may just have added the family.
            if (installed(f.substitute)) {
                family = f.substitute;
                QFont::insertSubstitution(f.named, f.substitute);
            }
        }
        if (family.isEmpty())
            missing.append(f.named);
        else
            families().insert(f.named.toUpper(), family);
    }
    return missing;
}

QString printFamily(const QString& named)
{
    if (!registered)
        registerPrintFonts();
    // A face without an entry comes back under its own name, which leaves the choice of a font to
    // Qt.
    return families().value(named.toUpper(), named);
}

QFont printFont(const FontSpec& face)
{
    QFont font(printFamily(face.family));
    // 8.25 points give 8.25 * 20 = 165 pixels; the floor of 1 is there because Qt refuses a pixel
    // size of zero or less.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(face.size * 20))));
    font.setBold(face.bold);
    font.setItalic(face.italic);
    font.setUnderline(face.underline);
    // Hinting would fit glyphs to the pixels of one device and change the widths between them.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

}  // namespace lekha::print
