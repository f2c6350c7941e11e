#pragma once

// What the tests of the invoice layouts share across the document kinds: a bill of a kind on a
// format, its tax and discount, the foot lines as printed, the page-by-page routes and the
// words of a print read back.

#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "print/engine/page_document.h"
#include "print/engine/paginator.h"
#include "print/fills/bill_print.h"
#include "print/fills/layout1_bill.h"
#include "print/fills/page_by_page_bill.h"
#include "print/fills/sale_bill_print.h"
#include "print/pdf_words.h"
#include "support/made_masters.h"
#include "support/recording_output.h"
#include "support/stored_source.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTime>

#include <functional>
#include <initializer_list>
#include <set>
#include <vector>

namespace lekha::test {

// The sample bill as a document of `kind` of the sale type `type` on print format `format`:
// dbDl 20, DTCU 60, no page breaks in the line set, a second address line, a licence number and
// CASH as the payment mode.
inline print::PrintInput ofKind(print::PrintInput in, const entry::DocKind& kind, const char* type,
                                qint16 format)
{
    in.kind = &kind;
    in.doc.header.saleType = QString::fromLatin1(type);
    in.settings.RPT_NO = format;
    in.settings.dbDl = 20;
    in.settings.DTCU = 60;
    in.settings.D_PG_BT_AD = 0;
    in.doc.party.address[1] = QStringLiteral("NEAR BUS STAND");
    in.doc.party.PARTY_DL_NO = QStringLiteral("DL-20B-123");
    in.doc.payment.PAY_NAR = QStringLiteral("CASH");
    return in;
}

// Tax of `each` by the sale type: IGST on an "IGST" type, else CGST and SGST of `each`.
inline void taxByType(print::PrintInput& in, double each)
{
    entry::Totals& t = in.doc.totals;
    const bool igst = in.doc.header.saleType.startsWith(u"IGST");
    t.TOT1_TX = each;
    t.TOT2_TX = igst ? 0 : each;
    t.TOT_TX = t.TOT1_TX + t.TOT2_TX;
    t.NETTOT = t.TOT + t.TOT_TX -
               (entry::kindPricing(*in.kind) == entry::PricingSide::Sale ? t.DIS_TOT : 0);
}

// A discount of `amount` off the net; a kind whose lines are summed after their discount has
// it out of TOT as well.
inline void takeDiscount(print::PrintInput& in, double amount)
{
    in.doc.totals.DIS_TOT = amount;
    in.doc.totals.NETTOT -= amount;
    if (entry::kindPricing(*in.kind) != entry::PricingSide::Sale)
        in.doc.totals.TOT -= amount;
}

// The tops and captions of foot lines 1 to `count` (-1 and "?" for a line the layout lacks).
inline std::vector<int> footTops(const print::BillPrint& p, int count)
{
    std::vector<int> tops;
    for (int n = 1; n <= count; ++n) {
        const print::Control* c = p.layout.control(QStringLiteral("LBLSUND%1").arg(n));
        tops.push_back(c ? c->top : -1);
    }
    return tops;
}
inline QStringList footCaptions(const print::BillPrint& p, int count)
{
    QStringList out;
    for (int n = 1; n <= count; ++n) {
        const print::Control* c = p.layout.control(QStringLiteral("LBLSUND%1").arg(n));
        out << (c ? c->caption : QStringLiteral("?"));
    }
    return out;
}

using Route = std::function<print::BillPrint(const print::PrintInput&)>;
struct NamedRoute {
    const char* layout;
    Route print;
};

// Every page-by-page print, reachable from a bill or not, by its layout.
inline const std::vector<NamedRoute>& pageRoutes()
{
    using namespace print;
    static const std::vector<NamedRoute> all = {
        {"RPTIGST_DMP", [](const PrintInput& in) { return PRT_IGST_PG(in, invoiceFrame(in)); }},
        {"RPTIGST_G", [](const PrintInput& in) { return PRT_IGST_PG_G(in, invoiceFrame(in)); }},
        {"RPTIGST_D", [](const PrintInput& in) { return PRT_IGST_PG_D(in); }},
        {"RPTZORM_DMP_DIS", [](const PrintInput& in) { return PRT_SGST_PG(in, invoiceFrame(in)); }},
        {"RPTZORMW_DIS", [](const PrintInput& in) { return PRT_SGST_PG_G(in, invoiceFrame(in)); }},
        {"RPTZORMW_DIS_D", [](const PrintInput& in) { return PRT_SGST_PG_D(in); }},
    };
    return all;
}

inline bool igstLayout(const char* layout)
{
    return QByteArray(layout).startsWith("RPTIGST");
}

// The pages a word prints on.
inline std::set<int> pagesOf(const std::vector<PdfWord>& words, const QString& word)
{
    std::set<int> pages;
    for (const PdfWord& w : words) {
        if (w.text == word)
            pages.insert(w.page);
    }
    return pages;
}

// A print long enough for two pages or more, paginated: each of `everyPage` on every page, each
// of `lastPage` on the last one alone.
inline void expectOnEveryPageAndTheLast(const print::BillPrint& p,
                                        std::initializer_list<const char*> everyPage,
                                        std::initializer_list<const char*> lastPage)
{
    const print::PageDocument doc = print::paginate(p.layout, p.lines);
    ASSERT_GE(doc.pages.size(), 2u);
    const int last = int(doc.pages.size()) - 1;
    std::set<int> every;
    for (int page = 0; page <= last; ++page)
        every.insert(page);
    const std::vector<PdfWord> words = printedWords(doc);
    for (const char* word : everyPage)
        EXPECT_EQ(pagesOf(words, QString::fromLatin1(word)), every) << word;
    for (const char* word : lastPage)
        EXPECT_EQ(pagesOf(words, QString::fromLatin1(word)), std::set<int>{last}) << word;
}

// `in` through the sale bill's print: handled without an error, to the printer or, with
// `preview`, to the preview alone.
inline void expectPrintedOrPreviewed(const print::PrintInput& in, bool preview)
{
    RecordingOutput out;
    const print::SaleBillPrinted done = print::printSaleBill(in, out);
    EXPECT_TRUE(done.handled);
    EXPECT_EQ(done.error, QString());
    EXPECT_EQ(out.printed.size(), preview ? 0u : 1u);
    EXPECT_EQ(out.previewed.size(), preview ? 1u : 0u);
}

inline void expectSameWords(const print::PageDocument& first, const print::PageDocument& second)
{
    expectSameWords(printedWords(first), printedWords(second));
}

// `doc` saved by the store as a document of `kind`, as the window saves it: its lines priced for
// the kind and its type, its totals worked out.
inline entry::SaveResult storeAs(const entry::DocKind& kind, entry::Document& doc,
                                 QTime time = QTime(16, 5, 0))
{
    for (entry::Line& l : doc.lines)
        entry::priceLine(l, entry::pricingRules(kind, doc.header.saleType, 0));
    entry::calculate(doc, kind);
    test::holdProductsOf(doc);
    return entry::DocumentStore(kind, test::programContext()).save(doc, time);
}

// A stored document of `kind` printed twice as the save's print and REPRINT print it (into the
// preview, by D_RPT_PV): both read back alike; the words of the first.
inline std::vector<PdfWord> storedPrintedTwice(const entry::DocKind& kind, qint64 number)
{
    RecordingOutput out;
    for (int print = 0; print < 2; ++print)
        EXPECT_EQ(print::printStoredBill(test::storedSource(), kind, number, out).error, QString());
    if (out.previewed.size() != 2) {
        ADD_FAILURE() << "previews: " << out.previewed.size();
        return {};
    }
    expectSameWords(out.previewed[0], out.previewed[1]);
    return printedWords(out.previewed[0]);
}

}  // namespace lekha::test
