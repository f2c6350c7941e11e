#pragma once

#include "print/engine/page_document.h"

#include <QString>

#include <optional>

namespace lekha::print {

// A text file's lines as they stand, one printed line each, in a fixed-pitch face on as many
// pages as they take. None when the file cannot be read (`error` says why); an empty file gives
// no page.
std::optional<PageDocument> textFileDocument(const QString& path, QString* error);

// The file printed on the program's printer; the reason when it could not be read or printed,
// empty when it printed (or had nothing to print).
QString printTextFile(const QString& path);

}  // namespace lekha::print
