#pragma once

#include "print/engine/layout.h"

#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

namespace lekha::print {

// The faces the layouts name and the metric-compatible faces that stand in for them where the
// named face is not installed, so that preview, PDF and paper measure a text alike.
struct FontSubstitute {
    QString named;
    QString substitute;
};
const std::vector<FontSubstitute>& fontSubstitutes();

// Makes the layout faces available: the named face where it is installed, else its substitute
// (registered with Qt's font substitution, and loaded from the system's font folders when the
// font database does not list it). Safe to call more than once. Returns the faces for which
// neither is available: with no font Qt draws no text at all, silently.
QStringList registerPrintFonts();

// The installed family a layout face prints in.
QString printFamily(const QString& named);

// The font of a control for drawing in twips: its pixel size is the point size times 20, so a
// text measures the same on every device once the painter works in twips.
QFont printFont(const FontSpec& face);

}  // namespace lekha::print
