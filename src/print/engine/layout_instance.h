#pragma once

#include "print/engine/layout.h"

#include <QString>

#include <vector>

namespace lekha::print {

// One print's copy of a stored layout. A fill sets captions, places, fonts, visibility and
// pictures by control name, without regard to letter case; a name that two sections hold is
// qualified by its section ("Section5.Label6", see Layout::find). A step addressed to a control the
// layout lacks, or that the control cannot take, changes nothing and is recorded, so the print
// goes on and a test can read what was passed over.
class LayoutInstance {
public:
    struct Skipped {
        QString control;   // the name as the fill wrote it
        QString property;  // "caption", "top", "picture", ...
        bool missing;      // true: the layout has no such control; false: it cannot take it
    };

    explicit LayoutInstance(Layout layout) : m_layout(std::move(layout)) {}

    // A fresh instance of the stored layout; `error` (when given) gets the loader's text and the
    // instance is empty when the layout cannot be loaded.
    static LayoutInstance open(const QString& name, QString* error);

    bool setCaption(const QString& name, const QString& caption);
    bool setTop(const QString& name, int twips);
    bool setLeft(const QString& name, int twips);
    bool setWidth(const QString& name, int twips);
    bool setHeight(const QString& name, int twips);
    bool setVisible(const QString& name, bool visible);
    bool setFontSize(const QString& name, double points);
    bool setAlignment(const QString& name, Align align);
    // Loads the picture from a file. A file that holds no picture leaves the box blank (the
    // control keeps its visibility) and is recorded.
    bool setPicture(const QString& name, const QString& path);

    const Control* control(const QString& name) const { return m_layout.find(name); }
    const Layout& layout() const { return m_layout; }
    Layout& layout() { return m_layout; }
    const std::vector<Skipped>& skipped() const { return m_skipped; }
    // True when a step for that name was passed over because the layout lacks it.
    bool wasMissing(const QString& name) const;

private:
    Control* target(const QString& name, const char* property, bool applies(const Control&));

    Layout m_layout;
    std::vector<Skipped> m_skipped;
};

}  // namespace lekha::print
