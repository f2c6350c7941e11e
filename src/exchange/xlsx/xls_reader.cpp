#include "exchange/xlsx/xls_reader.h"

#include "exchange/xlsx/xls_cells.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

namespace lekha::exchange {

namespace {

// Some hundred thousand rows of ten cells, far beyond a shop's sheet; a reader writing more is
// not reading a sheet, and its cells would fill this process's memory.
constexpr qsizetype kMaxOutput = qsizetype(32) << 20;

// The last row and column a sheet can have.
constexpr int kLastRow = 1048576;
constexpr int kLastColumn = 16384;

// The reader installed beside the program, else the one this build made (the tests run from
// their own folders).
QString readerProgram()
{
    const QString beside =
        QDir(QCoreApplication::applicationDirPath()).filePath(QLatin1String(xls::kReaderName));
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStringLiteral(LEKHA_XLS_READER);
}

// Reads what the reader handed back, as xls_cells.h lays it out; none at the first byte that
// is not so.
class CellsParser {
public:
    explicit CellsParser(const QByteArray& out) : m_out(out) {}

    std::optional<Sheet> sheet()
    {
        if (line() != xls::kHeader)
            return std::nullopt;
        Sheet sheet;
        qsizetype cells = 0;
        for (;;) {
            const QList<QByteArray> words = line().split(' ');
            if (words.size() == 2 && words[0] == xls::kEnd) {
                bool ok = false;
                const qsizetype count = words[1].toLongLong(&ok);
                if (!ok || count != cells || m_at != m_out.size())
                    return std::nullopt;
                return sheet;
            }
            if (words.size() != 4 || words[0].size() != 1)
                return std::nullopt;
            bool rowOk = false, columnOk = false, lengthOk = false;
            const int row = words[1].toInt(&rowOk);
            const int column = words[2].toInt(&columnOk);
            const qsizetype length = words[3].toLongLong(&lengthOk);
            if (!rowOk || !columnOk || !lengthOk || row < 1 || row > kLastRow || column < 1 ||
                column > kLastColumn || length < 0 || length >= m_out.size() - m_at ||
                m_out[m_at + length] != '\n')
                return std::nullopt;
            const QByteArray bytes = m_out.mid(m_at, length);
            m_at += length + 1;
            std::optional<SheetCell> cell = cellOf(words[0][0], bytes);
            if (!cell || sheet.rows[row].count(column))
                return std::nullopt;
            sheet.rows[row][column] = *cell;
            ++cells;
        }
    }

private:
    // The next line without its end; a null array past the output's end or at a line unended.
    QByteArray line()
    {
        const qsizetype end = m_out.indexOf('\n', m_at);
        if (end < 0)
            return {};
        const QByteArray text = m_out.mid(m_at, end - m_at);
        m_at = end + 1;
        return text;
    }

    static std::optional<SheetCell> cellOf(char kind, const QByteArray& bytes)
    {
        bool ok = false;
        switch (kind) {
            case 'i': {
                const int value = bytes.toInt(&ok);
                return ok ? std::optional(SheetCell{QString::number(value), false}) : std::nullopt;
            }
            case 'd': {
                const double value = bytes.toDouble(&ok);
                return ok ? std::optional(SheetCell{numberText(value), false}) : std::nullopt;
            }
            case 't':
                return SheetCell{QString::fromUtf8(bytes), false};
            case 'e':
                return bytes.isEmpty() ? std::optional(SheetCell{QString(), true}) : std::nullopt;
            default:
                return std::nullopt;
        }
    }

    const QByteArray& m_out;
    qsizetype m_at = 0;
};

}  // namespace

std::optional<Sheet> sheetOfReaderOutput(const QByteArray& out)
{
    return CellsParser(out).sheet();
}

std::optional<Sheet> readXls(const QString& path, QString* error)
{
    const auto refused = [&](const QString& text) {
        if (error)
            *error = text;
        return std::nullopt;
    };
    const QString unreadable = QLatin1String(kWorkbookUnreadable) + path;
    QProcess reader;
    reader.setProgram(readerProgram());
    reader.setArguments({QFileInfo(path).absoluteFilePath()});
    reader.setStandardInputFile(QProcess::nullDevice());
    // What the library or a sanitizer says there is no user's to read.
    reader.setStandardErrorFile(QProcess::nullDevice());
    const QDeadlineTimer deadline(kXlsTimeLimitMs);
    reader.start(QIODevice::ReadOnly);
    QByteArray out;
    while (reader.state() != QProcess::NotRunning) {
        reader.waitForFinished(int(std::clamp<qint64>(deadline.remainingTime(), 1, 100)));
        out += reader.readAllStandardOutput();
        if (reader.state() != QProcess::NotRunning &&
            (deadline.hasExpired() || out.size() > kMaxOutput)) {
            reader.kill();
            reader.waitForFinished();
            return refused(unreadable);
        }
    }
    out += reader.readAllStandardOutput();
    if (reader.error() == QProcess::FailedToStart || reader.exitStatus() != QProcess::NormalExit)
        return refused(unreadable);
    switch (reader.exitCode()) {
        case xls::kRead:
            if (std::optional<Sheet> sheet = sheetOfReaderOutput(out))
                return sheet;
            return refused(unreadable);
        case xls::kNotAWorkbook:
            return refused(notAWorkbook(path));
        case xls::kNoWorksheet:
            return refused(noWorksheet(path));
        default:
            return refused(unreadable);
    }
}

}  // namespace lekha::exchange
