/*
 * Lays a text file out as plain lines and prints the pages. Lines go top down at one fixed height,
 * and printing ends early with the reason when the file cannot be read.
 */
#include "print/fills/text_file_print.h"

#include "print/engine/fonts.h"
#include "print/engine/printer_backend.h"

#include <QFile>
#include <QStringList>

namespace lekha::print {

std::optional<PageDocument> textFileDocument(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();  // the last line's end starts no line of its own

    constexpr int kMargin = 360;
    // Twentieths of a point: 9 points with a quarter more for spacing make 225 a line, so 71 lines
    // fit between the margins.
    constexpr double kHeight = 9.0 * 20 * 1.25;
    PageDocument doc;
    doc.title = QStringLiteral("BILL");
    doc.pageSize = QSize(11906, 16838);
    // Starting at the foot makes the first line open the first page, so a file without lines gets
    // none and pages.back() below always has a page.
    double top = doc.pageSize.height();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (top + kHeight > doc.pageSize.height() - kMargin) {
            doc.pages.emplace_back();
            top = kMargin;
        }
        TextOp op;
        op.font = printFont(FontSpec{QStringLiteral("Courier New"), 9.0, false});
        op.rect = QRectF(kMargin, top, doc.pageSize.width() - 2 * kMargin, kHeight);
        op.text = lines[i];
        op.colour = Qt::black;
        op.origin.control = QStringLiteral("line%1").arg(i + 1);
        doc.pages.back().ops.push_back(std::move(op));
        top += kHeight;
    }
    return doc;
}

QString printTextFile(const QString& path)
{
    QString error;
    const std::optional<PageDocument> doc = textFileDocument(path, &error);
    if (!doc)
        return error;
    if (doc->pages.empty())
        return {};
    return printDocument(*doc);
}

}  // namespace lekha::print
