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
//     italic, underline}, "page": {width, height} | {paper: A4 | A3 | Legal | Letter,
//     orientation: portrait | landscape}, "group": FIELD,
//     "sections": { "report_header" | "page_header" | "group_header" | "detail" |
//                   "group_footer" | "page_footer" | "report_footer":
//                   { "name", "height", "controls": [ control, ... ] } } }
// control: { "name", "kind": label | text | sum | line | image, "left", "top", "width", "height",
//            "align": left | right | centre, "font", "colour": "#rrggbb", "caption", "field",
//            "format", "visible", "grows", "shrinks", "line_width",
//            "over": report | page | group | all }
// A sum adds up its field over the records of the report, page or group printed so far, or
// over all of the report's records; unless it says "over", over those its section covers (page
// header and footer: the page; group header and footer: the group; report header: all;
// elsewhere the report). The group sections need a "group" field; the
// report with its margins must fit the page's width.
// A layout given as differences from another: { "name", "base": NAME, "patch": { ... } }.
// The patch replaces the keys it names; under "sections" each section's "controls" is an
// object keyed by control name (case ignored): an object changes the named properties of that
// control or adds a new one, null removes it.
LoadedLayout parseLayout(const QByteArray& json, const LayoutSource& source);

// The stored layout of that name from the program's resources (":/layouts/NAME.json"). Parsed
// once per run; every call hands out a fresh copy of the stored layout.
LoadedLayout loadLayout(const QString& name);

// A section's key in the layout file ("report_footer").
QLatin1String sectionKey(SectionRole role);

// The raw text of a stored layout, empty when there is none.
QByteArray storedLayoutJson(const QString& name);

}  // namespace lekha::print
