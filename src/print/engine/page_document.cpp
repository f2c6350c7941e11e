/*
 * Walks a document page by page and hands each draw operation, in stored order, to the sink method
 * for its kind.
 */
#include "print/engine/page_document.h"

namespace lekha::print {

namespace {

// Joins lambdas into one overload set, so a DrawOp alternative without its own handler fails to
// compile.
template <class... F>
struct Visit : F... {
    using F::operator()...;
};
template <class... F>
Visit(F...) -> Visit<F...>;

}  // namespace

void replayOps(const Page& page, PageSink& sink)
{
    for (const DrawOp& op : page.ops) {
        std::visit(
            Visit{[&](const TextOp& t) { sink.text(t); }, [&](const LineOp& l) { sink.line(l); },
                  [&](const ImageOp& m) { sink.image(m); }},
            op);
    }
}

bool replay(const PageDocument& doc, PageSink& sink)
{
    for (int i = 0; i < static_cast<int>(doc.pages.size()); ++i) {
        // A refused page gets neither operations nor endPage().
        if (!sink.beginPage(i, doc.pageSize))
            return false;
        replayOps(doc.pages[i], sink);
        sink.endPage(i);
    }
    return true;
}

}  // namespace lekha::print
