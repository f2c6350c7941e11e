#pragma once

#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"
#include "print/engine/paginator.h"
#include "print/fills/bill_print.h"
#include "print/fills/print_input.h"
#include "print/pdf_words.h"

#include <gtest/gtest.h>

namespace lekha::test {

// The sample bill as a stock journal in on print format `format` and family `D_ST_AD_SALE`
// (1 and up layout 1, below 1 G): its lines without a product type, as the journal stores them,
// no page-change rows, and a party with a licence number and a GSTIN.
inline print::PrintInput journalOf(print::PrintInput in, qint16 format, qint16 D_ST_AD_SALE)
{
    in.kind = &entry::kStockInKind;
    in.doc.header.saleType = QStringLiteral("SGST");
    in.settings.RPT_NO = format;
    in.settings.D_ST_AD_SALE = D_ST_AD_SALE;
    in.settings.D_PG_BT_AD = 0;
    in.settings.DTCU = 60;
    in.doc.party.PARTY_DL_NO = QStringLiteral("DL-20B-114");
    in.doc.party.PARTY_GSTIN = QStringLiteral("32AAACG1234H1Z2");
    for (entry::Line& l : in.doc.lines)
        l.d_pd_ty.clear();
    return in;
}

// A second print of the same input reads the same words at the same places.
inline void expectSamePrint(const std::vector<PdfWord>& first, const print::BillPrint& again)
{
    expectSameWords(first, printedWords(print::paginate(again.layout, again.lines)));
}

}  // namespace lekha::test
