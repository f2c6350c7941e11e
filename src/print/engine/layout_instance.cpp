/*
 * Applies a fill's changes to one print's own copy of a layout. The setters look their control up
 * through target, which also checks that its kind can take the property and otherwise records the
 * step in m_skipped; they return whether the change was made. Steps take effect at once and in the
 * order of the calls, so the last one for a property wins.
 */
#include "print/engine/layout_instance.h"

#include "print/engine/layout_json.h"

#include <QImageReader>

namespace lekha::print {

namespace {

bool anyControl(const Control&)
{
    return true;
}

bool hasText(const Control& c)
{
    return c.kind == ControlKind::Label || c.kind == ControlKind::TextBox ||
           c.kind == ControlKind::Sum;
}

bool isLabel(const Control& c)
{
    return c.kind == ControlKind::Label;
}

bool isImage(const Control& c)
{
    return c.kind == ControlKind::Image;
}

}  // namespace

// The loader's text overwrites `error` whatever the outcome, so a text left from an earlier call
// does not survive.
LayoutInstance LayoutInstance::open(const QString& name, QString* error)
{
    LoadedLayout loaded = loadLayout(name);
    if (error)
        *error = loaded.error;
    return LayoutInstance(std::move(loaded.layout));
}

// Returns null both for an unknown name and for a control that `applies` turns down; the record's
// `missing` flag keeps the two apart, and wasMissing reads it.
Control* LayoutInstance::target(const QString& name, const char* property,
                                bool applies(const Control&))
{
    Control* c = m_layout.find(name);
    if (c && applies(*c))
        return c;
    m_skipped.push_back({name, QString::fromLatin1(property), c == nullptr});
    return nullptr;
}

bool LayoutInstance::setCaption(const QString& name, const QString& caption)
{
    Control* c = target(name, "caption", isLabel);
    if (c)
        c->caption = caption;
    return c;
}

bool LayoutInstance::setTop(const QString& name, int twips)
{
    Control* c = target(name, "top", anyControl);
    if (c)
        c->top = twips;
    return c;
}

bool LayoutInstance::setLeft(const QString& name, int twips)
{
    Control* c = target(name, "left", anyControl);
    if (c)
        c->left = twips;
    return c;
}

bool LayoutInstance::setWidth(const QString& name, int twips)
{
    Control* c = target(name, "width", anyControl);
    // A negative width becomes 0, so -30 is stored as 0; setHeight does the same, while setTop and
    // setLeft keep negative values.
    if (c)
        c->width = std::max(0, twips);
    return c;
}

bool LayoutInstance::setHeight(const QString& name, int twips)
{
    Control* c = target(name, "height", anyControl);
    if (c)
        c->height = std::max(0, twips);
    return c;
}

bool LayoutInstance::setVisible(const QString& name, bool visible)
{
    Control* c = target(name, "visible", anyControl);
    if (c)
        c->visible = visible;
    return c;
}

// The range test is written as a negation so that NaN, which fails both comparisons, is refused
// too. A refused size is recorded even when the control exists, then with `missing` false.
bool LayoutInstance::setFontSize(const QString& name, double points)
{
    // A size no printer can take leaves the layout's size.
    if (!(points > 0 && points <= 720)) {
        Control* c = m_layout.find(name);
        m_skipped.push_back({name, QStringLiteral("font size"), c == nullptr});
        return false;
    }
    Control* c = target(name, "font size", hasText);
    if (c) {
        // Starts from the font in force, so a control without its own keeps the report font's
        // family and style and gets only a new size. From then on it has its own font and no
        // longer follows the report's.
        FontSpec font = m_layout.fontOf(*c);
        font.size = points;
        c->font = font;
    }
    return c;
}

bool LayoutInstance::setAlignment(const QString& name, Align align)
{
    Control* c = target(name, "alignment", hasText);
    if (c)
        c->align = align;
    return c;
}

bool LayoutInstance::setPicture(const QString& name, const QString& path)
{
    Control* c = target(name, "picture", isImage);
    if (!c)
        return false;
    QImageReader reader(path);
    // Turns the picture as its stored orientation says, so a photo taken sideways prints upright.
    reader.setAutoTransform(true);
    c->picture = reader.read();
    // The control's former picture is already replaced by the null one here, which is what leaves
    // the box blank.
    if (c->picture.isNull()) {
        m_skipped.push_back({name, QStringLiteral("picture"), false});
        return false;
    }
    return true;
}

// Compares the names as the fill wrote them: a skipped "Section5.Label6" is not found by asking
// for "Label6".
bool LayoutInstance::wasMissing(const QString& name) const
{
    for (const Skipped& s : m_skipped) {
        if (s.missing && s.control.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

}  // namespace lekha::print
