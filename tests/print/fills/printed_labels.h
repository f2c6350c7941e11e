#pragma once

// What each label of a print's page header and report footer printed, read back from the PDF:
// the words that stand where the label was drawn, in reading order.

#include "print/engine/page_document.h"
#include "print/pdf_words.h"

#include <QRectF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <variant>
#include <vector>

namespace lekha::test {

// A word as it was drawn: pdftotext writes entities for "&" and the like, and ligatures for
// "ff" and "fi".
inline QString plainWord(QString word)
{
    for (const auto& [from, to] : {std::pair{"&amp;", "&"},
                                   {"&lt;", "<"},
                                   {"&gt;", ">"},
                                   {"&quot;", "\""},
                                   {"\uFB00", "ff"},
                                   {"\uFB01", "fi"},
                                   {"\uFB02", "fl"}})
        word.replace(QString::fromUtf8(from), QString::fromLatin1(to));
    return word;
}

// A label's text as the PDF shows it, by the label's name. A label drawn on several pages (the
// page header's) is read on the first; one that printed nothing has no entry.
inline std::map<QString, QString> printedLabels(const print::PageDocument& doc)
{
    struct Place {
        QString control;
        int page;
        QRectF rect;
    };
    std::vector<Place> places;
    std::map<QString, int> firstPage;
    for (int page = 0; page < int(doc.pages.size()); ++page) {
        for (const print::DrawOp& op : doc.pages[size_t(page)].ops) {
            const auto* t = std::get_if<print::TextOp>(&op);
            if (!t || t->origin.section == print::SectionRole::Detail)
                continue;
            const auto [it, fresh] = firstPage.emplace(t->origin.control, page);
            if (it->second == page)
                places.push_back({t->origin.control, page, t->rect});
        }
    }
    struct Read {
        double top, left;
        QString text;
    };
    std::map<QString, std::vector<Read>> read;
    for (const PdfWord& w : printedWords(doc)) {
        const double x = (w.left + w.right) / 2;
        const double y = (w.top + w.bottom) / 2;
        const Place* nearest = nullptr;
        double distance = 0;
        for (const Place& p : places) {
            if (p.page != w.page || x < p.rect.left() - 40 || x > p.rect.right() + 40)
                continue;
            const double d = std::abs(y - p.rect.center().y());
            if (d <= p.rect.height() / 2 + 120 && (!nearest || d < distance)) {
                nearest = &p;
                distance = d;
            }
        }
        if (nearest)
            read[nearest->control].push_back({w.top, w.left, plainWord(w.text)});
    }
    std::map<QString, QString> texts;
    for (auto& [control, words] : read) {
        std::ranges::sort(words, [](const Read& a, const Read& b) {
            return std::abs(a.top - b.top) > 60 ? a.top < b.top : a.left < b.left;
        });
        QString text;
        for (const Read& r : words)
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + r.text;
        texts[control] = text;
    }
    return texts;
}

}  // namespace lekha::test
