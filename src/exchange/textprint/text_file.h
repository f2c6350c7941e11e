#pragma once

#include <QString>
#include <QStringList>

namespace lekha::exchange {

// `n` blanks; none when `n` is below 1.
QString blanks(qsizetype n);

// Writes `lines` with CR LF after each, UTF-8, into `path`, replacing the file whole (a
// failure leaves the earlier file as it was); the error to tell, empty on success.
QString writeTextLines(const QStringList& lines, const QString& path);

// TRAIL.txt in the data folder: the one file of the grid reports and the text vouchers.
QString trailPath();

}  // namespace lekha::exchange
