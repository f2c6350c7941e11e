#pragma once

#include "engine/db/books.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace lekha::config {
struct Settings;
}

namespace lekha::shell {
struct Session;
}

namespace lekha::print {

// The company and year values the bills print, as the year's FFYR row gives them to the
// session (the phone and e-mail lines as the session holds them).
struct CompanyLines {
    QString comp_N;
    QString CADD2, CADD3, CADD4;
    QString CADD5;                       // phone line
    QString CADD6;                       // e-mail line
    QString CADD7;                       // PAN
    QString CADD8;                       // GSTIN
    QString CADD9;                       // bank details
    QString CADD10;                      // TIN
    QString COMP_LOGO;                   // picture file in the data folder; blank for none
    QString D_TM1, D_TM2, D_TM3, D_TM4;  // terms lines
    QString CMP_DIST_STATE;
    QString D_INV_SER;  // printed directly before the bill number, its trailing blanks dropped
    // the captions start-up sets
    QString TAX_NO_LABEL, BANK_LABEL, PAN_LABEL, DECLARATION_LABEL;
    // the purchase-side terms start-up sets: the payee line (after the company name) and the
    // three fixed lines
    QString PAYEE_LINE, TERM_LINE2, TERM_LINE3, TERM_LINE4;

    static CompanyLines fromSession(const shell::Session& session,
                                    const config::Settings& settings);
};

// The settings a bill print reads, as the settings row gives them.
struct BillPrintSettings {
    qint16 RPT_NO = 0;        // the print format
    qint16 D_RPT_PV = 0;      // below 1: print at once; 1 or more: preview
    qint16 D_ST_AD_SALE = 0;  // chooses between layouts G and 1 for the other formats
    double dbDl = 0;          // body lines of a page
    qint16 DTCU = 0;          // the page's length in lines (layout D's long bills)
    qint16 DHECA = 0;         // height of a body line, twips
    double DTPM = 0, DLFM = 0, DRTM = 0, DFTM = 0;  // top, left, right and bottom margins
    // the foot lines
    double d_rpt_due_pt = 0;    // above 0: the payment and the dues
    qint16 D_prv_bal_show = 0;  // above 0: the previous dues and a grand total
    QString D_INDS;             // caption of the party's licence number
    // the seven extra item fields: switch (on above 0) and caption, field n at [n - 1]
    std::array<qint16, 7> D_OTH_FLD_P{};
    std::array<QString, 7> D_OTH_FLD;
    std::array<QString, 10> D_bl_OTH_FLD;  // captions of the bill-head fields
    double D_BILL_INFO_SHOW = 0;           // above 0: the bill-head fields print
    qint16 D_OD_NO_P = 0;                  // 1 or more: the order number and date print
    // the line set
    qint16 DLIPID = 0;             // characters of an item name a row holds; 0 or less: all
    qint16 D_PG_CH = 0;            // counted rows before the first page break
    qint16 D_PG_BT_AD = 0;         // rows a page break adds, and its step; 0 or less: no breaks
    qint16 D_ITEM_CODE_PRINT = 0;  // above 0: the item code in place of the name
    QString D_SL_HD;               // heading of the serial-number rows
    // headings
    qint16 D_HD_FNT_SZ = 0, D_HD2_FNT_SZ = 0, D_HD3_FNT_SZ = 0, D_HD4_FNT_SZ = 0, D_HD5_FNT_SZ = 0;
    qint16 d_BL_HD_TOP = 0, d_BL_HD_H = 0;
    QString D_POS_BILL_HD;
    // logo of the counter bills
    qint16 D_LOGO_P = 0, D_LOGO_TOP = 0, D_LOGO_LEFT = 0, D_LOGO_WD = 0, D_LOGO_HT = 0;

    static BillPrintSettings fromSettings(const config::Settings& settings);
};

// What a print of a stored document reads it by: the books it is stored in, and the company of
// the session and the settings it prints with, as the caller holds them (the shell's, a test's).
struct StoredSource {
    db::Books books;
    const shell::Session& session;
    const config::Settings& settings;
};

// The texts an entry window shows in its total label and its paid-amount box, for the prints
// that copy them unchanged (the receipt-style prints).
struct ShownTexts {
    QString LBLTOT;      // the taxable values plus the GST, in the mask "#.##" ("336.")
    QString TXTPAYMENT;  // the paid amount as typed ("1500")
};

// Everything a print of a stored document reads: a snapshot, so a print never looks at a
// window, and the window may clear for the next bill while a preview is open.
struct PrintInput {
    const entry::DocKind* kind = &entry::kSaleKind;  // captions and pricing side
    entry::Document doc;  // as stored: every line, serials, notes, totals and payments
    QString time;         // TM: the time of day the save stored with the bill
    CompanyLines company;
    BillPrintSettings settings;
    double previousDues = 0;  // the party's balance before this document ("Previous dues")
    QString pictureFolder;    // where COMP_LOGO is found: the data folder unless set
    // The window's texts when the print is of the window's document; none: as the window shows
    // the stored document (shownTexts).
    std::optional<ShownTexts> shown;
    // The books the document belongs to: the amount in words is read from their file's words of
    // the numbers. None: no words can be read, and a print that needs them fails.
    std::optional<db::Books> books;

    // The number and date as the entry window shows them.
    QString numberText() const;
    QString dateText() const;  // DD/MM/YYYY
    // The logo's file, or empty when the company has none.
    QString logoPath() const;
};

}  // namespace lekha::print
