#pragma once

#include "print/engine/page_document.h"

#include <QString>

class QIODevice;

namespace lekha::print {

// Writes the document as a PDF at 1440 dots to the inch, so one unit is one twip, with the
// document's page size and no margins. Returns an error text, empty on success.
QString writePdf(const PageDocument& doc, QIODevice* device);
QString writePdf(const PageDocument& doc, const QString& path);

}  // namespace lekha::print
