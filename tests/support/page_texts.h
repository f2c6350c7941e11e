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

}  // namespace lekha::test
