/*
 * Helpers shared by the text printouts: padding, the CR LF writer whose save-file stands in for
 * the target until commit, and the path of TRAIL.txt.
 */
#include "exchange/textprint/text_file.h"

#include "engine/db/data_folder.h"

#include <QSaveFile>

#include <algorithm>

namespace lekha::exchange {

QString blanks(qsizetype n)
{
    return QString(std::max<qsizetype>(n, 0), u' ');
}

QString writeTextLines(const QStringList& lines, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A write that fails here is reported by commit() below, so its result needs no test.
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    if (!file.commit())
        return file.errorString();
    return {};
}

QString trailPath()
{
    return db::dataPath(QStringLiteral("TRAIL.txt"));
}

}  // namespace lekha::exchange
