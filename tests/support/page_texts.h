#pragma once

#include "print/engine/page_document.h"

#include <QStringList>

#include <variant>

namespace lekha::test {

// Every text a laid-out document draws, page after page.
inline QStringList pageTexts(const print::PageDocument& doc)
{
    QStringList texts;
    for (const print::Page& p : doc.pages)
        for (const print::DrawOp& op : p.ops)
            if (const auto* t = std::get_if<print::TextOp>(&op))
                texts << t->text;
    return texts;
}

// What control `name` drew on the first page it stands on, its lines joined by "|"; empty when
// it drew nothing.
inline QString drawnText(const print::PageDocument& doc, const QString& name)
{
    for (const print::Page& p : doc.pages) {
        QStringList lines;
        for (const print::DrawOp& op : p.ops)
            if (const auto* t = std::get_if<print::TextOp>(&op);
                t && t->origin.control.compare(name, Qt::CaseInsensitive) == 0)
                lines << t->text;
        if (!lines.isEmpty())
            return lines.join(u'|');
    }
    return {};
}

}  // namespace lekha::test
