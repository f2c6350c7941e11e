#pragma once

#include "print/engine/layout.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>

namespace lekha::print {

// A layout read from JSON; `error` is empty when it is sound.
struct LoadedLayout {
    Layout layout;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Gives the raw JSON of a layout by name, for a layout that names a base.
using LayoutSource = std::function<QByteArray(const QString& name)>;

// The layout file format:
//   { "name", "width", "margins": {left, top, right, bottom}, "font": {family, size, bold,
//     italic, underline}, "page": {width, height},
//     "sections": { "report_header" | "page_header" | "detail" | "page_footer" |
//                   "report_footer": { "name", "height", "controls": [ control, ... ] } } }
// control: { "name", "kind": label | text | line | image, "left", "top", "width", "height",
//            "align": left | right | centre, "font", "colour": "#rrggbb", "caption", "field",
//            "format", "visible", "grows", "line_width" }
// A layout given as differences from another: { "name", "base": NAME, "patch": { ... } }.
// The patch replaces the keys it names; under "sections" each section's "controls" is an
// object keyed by control name (case ignored): an object changes the named properties of that
// control or adds a new one, null removes it.
LoadedLayout parseLayout(const QByteArray& json, const LayoutSource& source);

// The stored layout of that name from the program's resources (":/layouts/NAME.json"). Parsed
// once per run; every call hands out a fresh copy of the stored layout.
LoadedLayout loadLayout(const QString& name);

// The raw text of a stored layout, empty when there is none.
QByteArray storedLayoutJson(const QString& name);

}  // namespace lekha::print
