#pragma once
// A shop's data file and a 104-line sale bill for the invoice benchmarks.
#include "bench_support.h"
#include "engine/base/money.h"
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "print/engine/layout_instance.h"
#include "print/engine/paginator.h"
#include "print/engine/pdf_backend.h"
#include "print/engine/record_set.h"
#include "print/fills/print_input.h"

#include <QBuffer>

#include <QTemporaryDir>

namespace lekha::bench {

using ShopFile = FreshYear;

// 104 taxed lines, two sundries, payment and previous dues: every foot line a shop prints.
inline print::PrintInput invoiceBill(qint16 format, bool igst)
{
    print::PrintInput in;
    in.books = bench::workingBooks();
    in.doc.header.number = 1042;
    in.doc.header.date = QDate(2025, 7, 15);
    in.doc.header.saleType = igst ? QStringLiteral("IGST SALE") : QStringLiteral("SGST SALE");
    in.doc.party.name = QStringLiteral("RAJAN P");
    in.company.comp_N = QStringLiteral("SHREE GANESH TRADERS");
    in.company.CMP_DIST_STATE = QStringLiteral("KOTTAYAM KERALA");
    in.settings.RPT_NO = format;
    in.settings.D_ST_AD_SALE = 1;
    in.settings.dbDl = 200;  // one long page set, not the page-by-page prints
    in.settings.d_rpt_due_pt = 1;
    in.settings.D_prv_bal_show = 1;
    for (int i = 0; i < entry::Document::kMaxLines; ++i) {
        entry::Line l;
        l.ITEM = QStringLiteral("MOBILE PHONE 128 GB MODEL %1").arg(i);
        l.QTY = 6;
        l.BFD_RATE = l.PR_A_F_S = l.PR_EX_TX = 12345.5;
        l.AMOUNT = l.PR_EX_TX_AMT = 6 * 12345.5;
        l.TAXP = 18;
        l.IST_UNIT = l.UNIT_2ND = QStringLiteral("NOS");
        l.HSN_CODE = QStringLiteral("8517");
        l.MFG = QStringLiteral("ACME");
        l.d_pd_ty = QStringLiteral("Y");
        in.doc.lines.push_back(l);
    }
    entry::Totals& t = in.doc.totals;
    t.TOT = 104 * 6 * 12345.5;
    t.TOT1_TX = igst ? 104 * 13335.14 : 104 * 6667.57;
    t.TOT2_TX = igst ? 0 : t.TOT1_TX;
    t.TOT_TX = t.TOT1_TX + t.TOT2_TX;
    t.summary.rates[0] = {igst ? 18.0 : 9.0, t.TOT, t.TOT1_TX, igst ? 0.0 : 9.0, t.TOT2_TX};
    for (const char* name : {"FREIGHT", "PACKING"}) {
        entry::SundryRow s;
        s.sun_name = QString::fromLatin1(name);
        s.sun_amt = 250;
        s.sun_type = QString::fromLatin1(entry::kAdditive);
        in.doc.sundries.push_back(s);
    }
    t.NETTOT = t.TOT + t.TOT_TX + 500.45;
    in.doc.payment.PAY_TOT_VL = 100000;
    in.doc.payment.dues = money::rupees(t.NETTOT) - 100000;
    in.previousDues = 12500;
    return in;
}

// Lays a print out and writes it to a PDF in memory; the pages it took.
inline std::size_t printToPdf(const print::LayoutInstance& layout, const print::RecordSet& rows)
{
    const print::PageDocument doc = print::paginate(layout, rows);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    print::writePdf(doc, &pdf);
    return doc.pages.size();
}

}  // namespace lekha::bench
