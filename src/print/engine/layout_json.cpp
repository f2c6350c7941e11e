/*
 * Turns layout JSON into a checked Layout in two stages. resolve() first follows the chain of
 * bases and applies the patches to plain JSON, then build() reads the merged object into typed
 * fields, so the checks on keys, names and sizes see the finished result. The steps that can fail
 * return an error text, empty on success, and the first error ends the load. Within build() the
 * default font and the page come before the sections, because readControl() draws on both.
 * loadLayout() puts a cache over this for the layouts in the program's resources.
 */
#include "print/engine/layout_json.h"

#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPageSize>
#include <QSet>

#include <algorithm>

namespace lekha::print {

namespace {

// The layout asked for is at depth 0, so up to eight bases may stand behind it. A layout that
// names itself as base, directly or through others, ends here with an error instead of recursing
// without end.
constexpr int kMaxBaseDepth = 8;

// Indexed by SectionRole and in step with Layout::sections, so the order must follow the enum. The
// group sections stand last because build() asks for a "group" field from index kSectionCount on.
const char* const kSectionKeys[kAllSections] = {"report_header", "page_header",   "detail",
                                                "page_footer",   "report_footer", "group_header",
                                                "group_footer"};

// The papers a layout may name, upright.
struct Paper {
    const char* name;
    QPageSize::PageSizeId id;
};
constexpr Paper kPapers[] = {{"A4", QPageSize::A4},
                             {"A3", QPageSize::A3},
                             {"Legal", QPageSize::Legal},
                             {"Letter", QPageSize::Letter}};

// Plain JSON merge: objects merge key by key, null removes, anything else replaces.
QJsonValue merged(const QJsonValue& target, const QJsonValue& patch)
{
    if (!patch.isObject())
        return patch;
    // A target that is missing or no object starts out empty. Patching {"size": 10, "bold": true}
    // with {"size": 12, "bold": null} gives {"size": 12}; an array is a plain value here and is
    // replaced whole.
    QJsonObject out = target.isObject() ? target.toObject() : QJsonObject();
    const QJsonObject p = patch.toObject();
    for (auto it = p.begin(); it != p.end(); ++it) {
        if (it.value().isNull())
            out.remove(it.key());
        else
            out[it.key()] = merged(out.value(it.key()), it.value());
    }
    return out;
}

// Changes the array in place, taking the patch's keys as control names. The caller passes a copy
// and stores it only on success, so an error halfway leaves the section as it was.
QString patchControls(QJsonArray& controls, const QJsonObject& patch)
{
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        int at = -1;
        for (int i = 0; i < controls.size(); ++i) {
            if (controls[i]
                    .toObject()
                    .value(QLatin1String("name"))
                    .toString()
                    .compare(it.key(), Qt::CaseInsensitive) == 0) {
                at = i;
                break;
            }
        }
        if (it.value().isNull()) {
            // An error and not a silent skip, so a name misspelt in the patch or since renamed in
            // the base comes to light.
            if (at < 0)
                return QStringLiteral("patch removes %1, which the base lacks").arg(it.key());
            controls.removeAt(at);
        } else if (!it.value().isObject()) {
            return QStringLiteral("patch of %1 is not an object").arg(it.key());
        } else if (at >= 0) {
            // The control keeps its place in the array, and its name keeps the base's spelling
            // unless the patch itself gives a "name".
            controls[at] = merged(controls[at], it.value());
        } else {
            QJsonObject added = it.value().toObject();
            // The key decides the name, over any "name" inside the object.
            added[QLatin1String("name")] = it.key();
            controls.append(added);
        }
    }
    return {};
}

// Applies one patch to a resolved base. Top-level keys go through merged(), so {"margins":
// {"left": 300}} leaves the other margins alone. Sections are taken apart here, because a patch
// gives their controls as an object while the layout holds an array.
QString applyPatch(QJsonObject& layout, const QJsonObject& patch)
{
    for (auto it = patch.begin(); it != patch.end(); ++it) {
        if (it.key() != QLatin1String("sections")) {
            if (it.value().isNull())
                layout.remove(it.key());
            else
                layout[it.key()] = merged(layout.value(it.key()), it.value());
            continue;
        }
        // toObject() and toArray() hand out copies, so each changed level must be written back:
        // controls to the section, section to sections, sections to the layout.
        QJsonObject sections = layout.value(QLatin1String("sections")).toObject();
        const QJsonObject ps = it.value().toObject();
        for (auto s = ps.begin(); s != ps.end(); ++s) {
            QJsonObject section = sections.value(s.key()).toObject();
            const QJsonObject sp = s.value().toObject();
            for (auto k = sp.begin(); k != sp.end(); ++k) {
                if (k.key() == QLatin1String("controls")) {
                    QJsonArray controls = section.value(k.key()).toArray();
                    const QString error = patchControls(controls, k.value().toObject());
                    if (!error.isEmpty())
                        return error;
                    section[k.key()] = controls;
                } else {
                    // Replaces without merging. A null is stored, not removed, and build() then
                    // reads it as the default, 0 for a height.
                    section[k.key()] = k.value();
                }
            }
            sections[s.key()] = section;
        }
        layout[QLatin1String("sections")] = sections;
    }
    return {};
}

// The layout's JSON with its base chain resolved into one object.
QString resolve(const QByteArray& json, const LayoutSource& source, int depth, QJsonObject& out)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    if (!doc.isObject())
        return QStringLiteral("not a layout: %1").arg(parseError.errorString());
    QJsonObject obj = doc.object();
    const QString base = obj.value(QLatin1String("base")).toString();
    // The end of the chain. A layout without a base is taken whole, and a "patch" left in it is
    // later refused by build() as an unknown key.
    if (base.isEmpty()) {
        out = obj;
        return {};
    }
    if (depth >= kMaxBaseDepth)
        return QStringLiteral("base chain too deep at %1").arg(base);
    const QByteArray baseJson = source ? source(base) : QByteArray();
    if (baseJson.isEmpty())
        return QStringLiteral("base layout %1 not found").arg(base);
    // The base is resolved completely before this layout's patch goes on. With C based on B and B
    // on A, the order is A, then B's patch, then C's. `out` is written only on success.
    QJsonObject resolved;
    if (QString error = resolve(baseJson, source, depth + 1, resolved); !error.isEmpty())
        return error;
    if (QString error = applyPatch(resolved, obj.value(QLatin1String("patch")).toObject());
        !error.isEmpty())
        return error;
    // The name comes from the derived layout alone: when it is left out there, the base's name is
    // not inherited and parseLayout() reports a layout without a name. Apart from "name", "base"
    // and "patch", keys of the derived layout are not read.
    resolved[QLatin1String("name")] = obj.value(QLatin1String("name"));
    out = resolved;
    return {};
}

// Gives the first key outside the known ones, empty when there is none. QJsonObject answers a
// missing key with a default, so a misspelt one would go unnoticed. A new key of the format must
// also be added to the list its reader passes here.
QString unknownKey(const QJsonObject& obj, std::initializer_list<const char*> known)
{
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        bool found = false;
        for (const char* k : known)
            found = found || it.key() == QLatin1String(k);
        if (!found)
            return it.key();
    }
    return {};
}

// The font comes in holding its defaults, and a key that is missing or of the wrong type keeps the
// value it had. A control starts from the layout's font, so {"bold": true} there changes the
// weight and keeps family and size.
QString readFont(const QJsonObject& o, FontSpec& font)
{
    if (QString k = unknownKey(o, {"family", "size", "bold", "italic", "underline"}); !k.isEmpty())
        return QStringLiteral("unknown font key %1").arg(k);
    font.family = o.value(QLatin1String("family")).toString(font.family);
    font.size = o.value(QLatin1String("size")).toDouble(font.size);
    font.bold = o.value(QLatin1String("bold")).toBool(font.bold);
    font.italic = o.value(QLatin1String("italic")).toBool(font.italic);
    font.underline = o.value(QLatin1String("underline")).toBool(font.underline);
    if (font.family.isEmpty() || font.size <= 0)
        return QStringLiteral("font needs a family and a size");
    return {};
}

// Fills one control and checks it against the layout, whose font and page must already be read.
// After an error the control may be half filled, and build() drops it.
QString readControl(const QJsonObject& o, const Layout& layout, SectionRole role, Control& c)
{
    if (QString k = unknownKey(
            o, {"name", "kind", "left", "top", "width", "height", "align", "font", "colour",
                "caption", "field", "format", "visible", "grows", "shrinks", "line_width", "over"});
        !k.isEmpty())
        return QStringLiteral("unknown key %1").arg(k);
    c.name = o.value(QLatin1String("name")).toString();
    if (c.name.isEmpty())
        return QStringLiteral("a control without a name");
    if (c.name.contains(QLatin1Char('.')))
        return QStringLiteral("%1: a point in a control's name").arg(c.name);
    static const QHash<QString, ControlKind> kinds{{QStringLiteral("label"), ControlKind::Label},
                                                   {QStringLiteral("text"), ControlKind::TextBox},
                                                   {QStringLiteral("line"), ControlKind::Line},
                                                   {QStringLiteral("image"), ControlKind::Image},
                                                   {QStringLiteral("sum"), ControlKind::Sum}};
    const QString kind = o.value(QLatin1String("kind")).toString();
    if (!kinds.contains(kind))
        return QStringLiteral("%1: unknown kind \"%2\"").arg(c.name, kind);
    c.kind = kinds.value(kind);
    // toInt() takes whole numbers only, so a missing, textual or fractional value such as 12.5
    // reads as 0.
    c.left = o.value(QLatin1String("left")).toInt();
    c.top = o.value(QLatin1String("top")).toInt();
    c.width = o.value(QLatin1String("width")).toInt();
    c.height = o.value(QLatin1String("height")).toInt();
    const QString align = o.value(QLatin1String("align")).toString(QStringLiteral("left"));
    if (align == QLatin1String("left"))
        c.align = Align::Left;
    else if (align == QLatin1String("right"))
        c.align = Align::Right;
    else if (align == QLatin1String("centre"))
        c.align = Align::Centre;
    else
        return QStringLiteral("%1: unknown alignment \"%2\"").arg(c.name, align);
    if (o.contains(QLatin1String("font"))) {
        FontSpec font = layout.font;
        if (QString error = readFont(o.value(QLatin1String("font")).toObject(), font);
            !error.isEmpty())
            return c.name + QStringLiteral(": ") + error;
        c.font = font;
    }
    if (o.contains(QLatin1String("colour"))) {
        c.colour = QColor::fromString(o.value(QLatin1String("colour")).toString());
        if (!c.colour.isValid())
            return QStringLiteral("%1: bad colour").arg(c.name);
    }
    c.caption = o.value(QLatin1String("caption")).toString();
    c.field = o.value(QLatin1String("field")).toString();
    c.format = o.value(QLatin1String("format")).toString();
    c.visible = o.value(QLatin1String("visible")).toBool(true);
    c.grows = o.value(QLatin1String("grows")).toBool(false);
    c.shrinks = o.value(QLatin1String("shrinks")).toBool(false);
    c.lineWidth = o.value(QLatin1String("line_width")).toInt(c.lineWidth);
    if ((c.kind == ControlKind::TextBox || c.kind == ControlKind::Sum) && c.field.isEmpty())
        return QStringLiteral("%1: a text box binds no field").arg(c.name);
    // A sum adds up the records its section covers unless it says otherwise.
    switch (role) {
        case SectionRole::PageHeader:
        case SectionRole::PageFooter:
            c.over = SumOver::Page;
            break;
        case SectionRole::GroupHeader:
        case SectionRole::GroupFooter:
            c.over = SumOver::Group;
            break;
        case SectionRole::ReportHeader:
            // The report header prints ahead of the records, so a total of those printed so far
            // would have nothing to add.
            c.over = SumOver::All;
            break;
        default:
            // Detail and report footer: a total over the report's records so far.
            c.over = SumOver::Report;
    }
    if (o.contains(QLatin1String("over"))) {
        static const QHash<QString, SumOver> overs{{QStringLiteral("report"), SumOver::Report},
                                                   {QStringLiteral("page"), SumOver::Page},
                                                   {QStringLiteral("group"), SumOver::Group},
                                                   {QStringLiteral("all"), SumOver::All}};
        const QString over = o.value(QLatin1String("over")).toString();
        if (c.kind != ControlKind::Sum || !overs.contains(over))
            return QStringLiteral("%1: \"over\" takes report, page, group or all, on a sum").arg(c.name);
        c.over = overs.value(over);
    }
    if (c.width < 0 || c.height < 0)
        return QStringLiteral("%1: negative size").arg(c.name);
    if (c.left < 0 || c.top < 0)
        return QStringLiteral("%1: a place before its section's edge").arg(c.name);
    // Added in 64 bits, since left and width may each fit an int while 2000000000 + 2000000000
    // does not.
    if (qint64(c.left) + c.width > layout.page.width() ||
        qint64(c.top) + c.height > layout.page.height())
        return QStringLiteral("%1: reaches past the page").arg(c.name);
    return {};
}

// A page given by its size in twips, or as a named paper upright or turned.
QString readPage(const QJsonObject& p, QSize& page)
{
    if (QString k = unknownKey(p, {"width", "height", "paper", "orientation"}); !k.isEmpty())
        return QStringLiteral("unknown page key %1").arg(k);
    if (p.contains(QLatin1String("paper"))) {
        if (p.contains(QLatin1String("width")) || p.contains(QLatin1String("height")))
            return QStringLiteral("a page gives a paper or a size, not both");
        const QString paper = p.value(QLatin1String("paper")).toString();
        const auto it = std::find_if(std::begin(kPapers), std::end(kPapers), [&](const Paper& k) {
            return paper.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0;
        });
        if (it == std::end(kPapers))
            return QStringLiteral("unknown paper %1").arg(paper);
        // From millimetres to twips, 1440 to the inch of 25.4 mm. A4 is 210 x 297, which gives
        // 11905.5 x 16837.8 and rounds to 11906 x 16838.
        page = (QPageSize(it->id).size(QPageSize::Millimeter) / 25.4 * 1440).toSize();
        const QString orientation =
            p.value(QLatin1String("orientation")).toString(QStringLiteral("portrait"));
        if (orientation == QLatin1String("landscape"))
            page.transpose();
        else if (orientation != QLatin1String("portrait"))
            return QStringLiteral("unknown orientation %1").arg(orientation);
    } else {
        if (p.contains(QLatin1String("orientation")))
            return QStringLiteral("an orientation goes with a paper; a size lies as given");
        page = QSize(p.value(QLatin1String("width")).toInt(),
                     p.value(QLatin1String("height")).toInt());
    }
    if (page.width() <= 0 || page.height() <= 0)
        return QStringLiteral("page size must be positive");
    return {};
}

// A section as stored fits in the room a page holds between its header and footer: a taller
// one would go on over pages without end, a twip's room at a time.
QString roomProblem(const Layout& layout)
{
    // On a page 16838 high, with margins of 720 at top and bottom, a header of 1000 and a footer
    // of 500, the room is 13898: a section of 13898 passes and one of 13899 does not.
    const qint64 room = qint64(layout.page.height()) - layout.margins.top() -
                        layout.margins.bottom() - layout.section(SectionRole::PageHeader).height -
                        layout.section(SectionRole::PageFooter).height;
    for (int i = 0; i < kAllSections; ++i) {
        const auto role = SectionRole(i);
        // These two are already taken off the room. If they and the margins exceed the page, the
        // room is negative and the first other section fails even at height 0, with a message that
        // gives the room as 0.
        if (role == SectionRole::PageHeader || role == SectionRole::PageFooter)
            continue;
        if (const int height = layout.sections[i].height; height > room)
            return QStringLiteral(
                       "%1 is %2 high, and a page holds %3 between its header and footer")
                .arg(QLatin1String(kSectionKeys[i]))
                .arg(height)
                .arg(std::max<qint64>(room, 0));
    }
    return {};
}

// Reads the resolved object into a default Layout and stops at the first error, leaving the rest
// unread. The order matters: the width test needs the page, and the controls need both page and
// font.
QString build(const QJsonObject& o, Layout& layout)
{
    if (QString k = unknownKey(
            o, {"name", "width", "margins", "font", "page", "group", "sections", "base"});
        !k.isEmpty())
        return QStringLiteral("unknown key %1").arg(k);
    layout.name = o.value(QLatin1String("name")).toString();
    layout.width = o.value(QLatin1String("width")).toInt();
    const QJsonObject m = o.value(QLatin1String("margins")).toObject();
    layout.margins =
        QMargins(m.value(QLatin1String("left")).toInt(), m.value(QLatin1String("top")).toInt(),
                 m.value(QLatin1String("right")).toInt(), m.value(QLatin1String("bottom")).toInt());
    if (o.contains(QLatin1String("font"))) {
        if (QString error = readFont(o.value(QLatin1String("font")).toObject(), layout.font);
            !error.isEmpty())
            return error;
    }
    if (o.contains(QLatin1String("page"))) {
        if (QString error = readPage(o.value(QLatin1String("page")).toObject(), layout.page);
            !error.isEmpty())
            return error;
    }
    const QMargins& margins = layout.margins;
    if (layout.width < 0 || margins.left() < 0 || margins.top() < 0 || margins.right() < 0 ||
        margins.bottom() < 0)
        return QStringLiteral("a negative width or margin");
    const qint64 wide = qint64(layout.width) + margins.left() + margins.right();
    if (wide > layout.page.width())
        return QStringLiteral("the report, %1 wide with its margins, does not fit a page %2 wide")
            .arg(wide)
            .arg(layout.page.width());
    layout.groupField = o.value(QLatin1String("group")).toString();
    const QJsonObject sections = o.value(QLatin1String("sections")).toObject();
    // The loop after this one looks up just the names it knows, so a misspelt section would
    // otherwise vanish without a word.
    for (auto it = sections.begin(); it != sections.end(); ++it) {
        if (std::find_if(std::begin(kSectionKeys), std::end(kSectionKeys), [&](const char* k) {
                return it.key() == QLatin1String(k);
            }) == std::end(kSectionKeys))
            return QStringLiteral("unknown section %1").arg(it.key());
    }
    for (int i = 0; i < kAllSections; ++i) {
        // A section left out reads as an empty object, so it gets height 0 and no controls.
        const QJsonObject so = sections.value(QLatin1String(kSectionKeys[i])).toObject();
        if (QString k = unknownKey(so, {"name", "height", "controls"}); !k.isEmpty())
            return QStringLiteral("%1: unknown key %2").arg(QLatin1String(kSectionKeys[i]), k);
        // An empty group section passes without a field; one with any key in it needs the field.
        if (i >= kSectionCount && !so.isEmpty() && layout.groupField.isEmpty())
            return QStringLiteral("%1 without a \"group\" field").arg(kSectionKeys[i]);
        Section& section = layout.sections[i];
        section.name = so.value(QLatin1String("name")).toString();
        section.height = so.value(QLatin1String("height")).toInt();
        QSet<QString> names;
        for (const QJsonValue v : so.value(QLatin1String("controls")).toArray()) {
            Control c;
            if (QString error = readControl(v.toObject(), layout, SectionRole(i), c);
                !error.isEmpty())
                return error;
            // Compared in upper case because patchControls() ignores case and stops at the first
            // match, so the second of "Total" and "TOTAL" could never be patched. The set is new
            // for each section, so two sections may use the same name.
            if (names.contains(c.name.toUpper()))
                return QStringLiteral("control %1 appears twice in %2")
                    .arg(c.name, kSectionKeys[i]);
            names.insert(c.name.toUpper());
            section.controls.push_back(std::move(c));
        }
        if (section.height < 0)
            return QStringLiteral("%1: a negative height").arg(QLatin1String(kSectionKeys[i]));
    }
    return roomProblem(layout);
}

}  // namespace

LoadedLayout parseLayout(const QByteArray& json, const LayoutSource& source)
{
    LoadedLayout out;
    QJsonObject resolved;
    out.error = resolve(json, source, 0, resolved);
    if (out.error.isEmpty())
        out.error = build(resolved, out.layout);
    if (out.error.isEmpty() && out.layout.name.isEmpty())
        out.error = QStringLiteral("a layout without a name");
    if (!out.error.isEmpty()) {
        const QString name = resolved.value(QLatin1String("name")).toString();
        out.error = QStringLiteral("layout %1: %2").arg(name, out.error);
        // Throws away what build() had read before it failed, so the caller gets a default Layout
        // beside the error and not a half-read one.
        out.layout = Layout();
    }
    return out;
}

QLatin1String sectionKey(SectionRole role)
{
    return QLatin1String(kSectionKeys[static_cast<int>(role)]);
}

// Has the signature of a LayoutSource, so loadLayout() can pass it as the source of bases. An
// empty file gives the same result as a missing one.
QByteArray storedLayoutJson(const QString& name)
{
    QFile file(QStringLiteral(":/layouts/%1.json").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Failures are cached like sound layouts, so a missing or faulty one is not tried again. Bases are
// read through storedLayoutJson() and not through this function, so the cache does not change
// while a parse is under way.
LoadedLayout loadLayout(const QString& name)
{
    // Only the user-interface thread prints, so the cache needs no lock.
    static QHash<QString, LoadedLayout> cache;
    auto it = cache.find(name);
    if (it == cache.end()) {
        const QByteArray json = storedLayoutJson(name);
        LoadedLayout loaded;
        if (json.isEmpty())
            loaded.error = QStringLiteral("layout %1 not found").arg(name);
        else
            loaded = parseLayout(json, storedLayoutJson);
        it = cache.insert(name, loaded);
    }
    return *it;
}

}  // namespace lekha::print
