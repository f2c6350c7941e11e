#pragma once

#include "print/engine/page_document.h"

#include <QImage>
#include <QString>

namespace lekha::print {

// One page drawn on white at `dpi` dots to the inch; a null image for a page that is not there.
QImage renderPage(const PageDocument& doc, int page, double dpi = 144);

// The page as a PNG file. Returns an error text, empty on success.
QString writePng(const PageDocument& doc, int page, const QString& path, double dpi = 144);

}  // namespace lekha::print
