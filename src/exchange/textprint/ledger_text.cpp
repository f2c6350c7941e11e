/*
 * Lays out an account statement as framed, fixed-width text pages and hands the lines to the
 * shared text writer. ledgerTextLines builds the heading block, then turns each row into a row
 * line, a continuation line where text ran over, an empty framed line and a rule. rowLine reports
 * what did not fit through a Carries, which continuationLine prints under the same columns. The
 * widths are spread over several functions as plain numbers that have to agree, so a column
 * changed in one place must be changed in the others.
 */
#include "exchange/textprint/ledger_text.h"

#include "engine/base/format.h"
#include "engine/db/data_folder.h"
#include "exchange/textprint/text_file.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace lekha::exchange {

namespace {

using format::trimBlanks;
using format::trimLeadingBlanks;
using format::trimTrailingBlanks;

constexpr int kPageLines = 83;  // after this many lines a page breaks

// `text` followed by blanks up to `width`, counting `counted` characters as its length.
QString filled(const QString& text, qsizetype counted, int width)
{
    return text + blanks(width - counted);
}

// Centred on the page: 4 blanks, then half of what the text leaves of 112, a half going to the
// even number.
QString centred(const QString& text)
{
    // A text of 25 characters leaves 87, and 43.5 goes to 44; one of 27 leaves 85, and 42.5 goes
    // to 42. This rests on nearbyint's default rounding mode.
    const double half = (112.0 - double(trimBlanks(text).size())) / 2.0;
    return blanks(4) + blanks(qsizetype(std::nearbyint(half))) + text;
}

const QStringList kCaptions = {"DATE",        "TYPE",         "VCH/BILL", "PARTICULARS",
                               "DEBIT (Rs.)", "CREDIT (Rs.)", "BALANCE",  "NARRATION"};

// The first page gives DATE one more blank before its bar and takes its narration width from the
// caller; later pages use 25, the width the rows themselves have.
QString headingRow(bool firstPage, int narrationWidth)
{
    const int widths[] = {11, 8, 8, 21, 11, 13, 17, narrationWidth};
    QString line = blanks(4) + QStringLiteral("|  ");
    for (int c = 0; c < 8; ++c) {
        const QString& caption = kCaptions[c];
        line += filled(caption, trimBlanks(caption).size(), widths[c]);
        if (c == 0)
            line += firstPage ? QStringLiteral("  | ") : QStringLiteral(" | ");
        else if (c == 7)
            line += QStringLiteral("  |");
        else
            line += QStringLiteral(" | ");
    }
    return line;
}

// The rest of an account or narration that was cut. A value that is set but empty still calls for
// a continuation line: an account of exactly 21 characters leaves such an empty rest.
struct Carries {
    std::optional<QString> account;
    std::optional<QString> narration;
};

QString rowLine(const QStringList& cells, int typeWidth, Carries& carries)
{
    // Columns are numbered from 1 here, and a row with too few cells gives empty text for the
    // missing ones.
    auto cell = [&cells](int c) { return c - 1 < cells.size() ? cells[c - 1] : QString(); };
    QString line = blanks(4) + QStringLiteral("|  ") + cell(1) + blanks(2) + QStringLiteral(" | ");
    // Printed text and counted length differ on purpose of layout: trailing blanks use up padding
    // in the type cell, leading ones in the next, and both in the amounts below. Using one trimmed
    // length throughout would shift the bars.
    line += filled(trimBlanks(cell(2)), trimLeadingBlanks(cell(2)).size(), typeWidth) +
            QStringLiteral(" | ");
    line += filled(trimBlanks(cell(3)), trimTrailingBlanks(cell(3)).size(), typeWidth) +
            QStringLiteral(" | ");
    const QString account = cell(4);
    const qsizetype accountLength = trimBlanks(account).size();
    // The test uses the trimmed length but the cut uses the raw text. An account of 30 characters
    // prints 21 here and carries 9.
    if (accountLength > 20) {
        line += account.left(21);
        carries.account = account.mid(21, accountLength);
    } else {
        line += filled(account, accountLength, 21);
    }
    line += QStringLiteral(" | ");
    line += filled(trimBlanks(cell(5)), cell(5).size(), 11) + QStringLiteral(" | ");
    line += filled(trimBlanks(cell(6)), cell(6).size(), 11) + QStringLiteral(" | ");
    line += filled(trimBlanks(cell(7)), cell(7).size(), 17) + QStringLiteral(" | ");
    const QString narration = cell(8);
    // Blanks count here, unlike in the account test: 40 characters print as 25 and carry 15.
    if (narration.size() > 25) {
        line += narration.left(25);
        carries.narration = narration.mid(25);
    } else {
        line += filled(narration, narration.size(), 25);
    }
    return line + QStringLiteral("  |");
}

// A carried text is not cut a second time; whatever is left over goes on this one line, even past
// its column.
QString continuationLine(const Carries& carries)
{
    QString a = blanks(21);
    if (carries.account) {
        a = filled(*carries.account, carries.account->size(), 21);
        if (carries.narration && carries.account->size() >= 21)
            a = *carries.account + blanks(21);
    }
    QString b = blanks(25);
    if (carries.narration)
        b = filled(*carries.narration, carries.narration->size(), 25);
    // The type and voucher columns are fixed at 8 blanks here, while rowLine pads them to
    // typeWidth, so the bars line up when typeWidth is 8.
    return blanks(4) + u'|' + blanks(14) + QStringLiteral(" | ") + blanks(8) +
           QStringLiteral(" | ") + blanks(8) + QStringLiteral(" | ") + a + QStringLiteral(" |") +
           blanks(12) + QStringLiteral(" | ") + blanks(11) + QStringLiteral(" | ") + blanks(17) +
           QStringLiteral(" | ") + b + QStringLiteral("  | ");
}

}  // namespace

QStringList ledgerTextLines(const LedgerText& t)
{
    // The first page's narration field is as wide as the widest narration, the caption's 9
    // at least, and 2 more.
    qsizetype widest = trimTrailingBlanks(kCaptions[7]).size();
    for (const QStringList& row : t.rows)
        if (row.size() >= 8)
            widest = std::max(widest, trimTrailingBlanks(row[7]).size());

    const QString company = centred(t.company);
    const QString title = centred(t.title);
    const QString account = blanks(4) + QStringLiteral("ACCOUNT : ") + t.account + blanks(92) +
                            QStringLiteral("From ") + t.fromText + QStringLiteral(" to ") +
                            t.toText;
    // The rules and the frame are 140 wide after the margin: 1 + 137 + 2 and 1 + 138 + 1. A row
    // comes to the same with a ten-character date, a typeWidth of 8 and cells that fit.
    const QString doubleRule = blanks(4) + QString(140, u'=');
    const QString frame = blanks(4) + u'|' + blanks(137) + QStringLiteral(" |");
    const QString singleRule = blanks(4) + u'|' + QString(138, u'-') + u'|';

    QStringList lines{company,
                      QString(),
                      title,
                      QString(),
                      account,
                      QString(),
                      blanks(110) + QStringLiteral("OPENING BALANCE ") + t.openingText,
                      QString(),
                      doubleRule,
                      headingRow(true, int(widest) + 2),
                      doubleRule};
    // Each row adds 3, so 24 rows give 82 and 25 give 85, which passes 83 and breaks the page.
    // Later pages start from 10 again, though their heading block has no opening balance.
    int count = 10;
    int page = 1;
    // A break is looked for before every row and once after the last, so a statement of
    // exactly 25 rows puts its totals on a page of their own.
    for (size_t r = 0; r <= t.rows.size(); ++r) {
        if (count > kPageLines) {
            ++page;
            lines << doubleRule
                  << blanks(60) + QStringLiteral("Cont...on Page ") + QString::number(page)
                  << QString() << company << QString() << title << QString() << account << QString()
                  << doubleRule << headingRow(false, 25) << doubleRule;
            count = 10;
        }
        if (r == t.rows.size())
            break;
        // Fresh for each row; kept outside the loop, it would print one row's leftover text again
        // under the next.
        Carries carries;
        lines << rowLine(t.rows[r], t.typeWidth, carries);
        if (carries.account || carries.narration)
            lines << continuationLine(carries);
        // Covers the row, the empty framed line and the rule. A continuation line is not counted,
        // so a page holds 25 rows however many of them run over.
        count += 3;
        lines << frame << singleRule;
    }
    // 6 + 5 + 47 = 58 characters stand in for the first four columns, which take 10 + 2 + 3 + 8 +
    // 3 + 8 + 3 + 21 = 58 in a row whose typeWidth is 8; that puts the totals under the debit and
    // credit columns.
    lines << blanks(4) + QStringLiteral("|  ") + blanks(6) + QStringLiteral("TOTAL") + blanks(47) +
                 QStringLiteral(" | ") +
                 filled(t.debitTotalText, trimBlanks(t.debitTotalText).size(), 11) +
                 QStringLiteral(" | ") +
                 filled(t.creditTotalText, trimBlanks(t.creditTotalText).size(), 11) +
                 QStringLiteral(" |")
          << doubleRule << blanks(110) + QStringLiteral("CLOSING BALANCE ") + t.closingText;
    return lines;
}

// The lines are built in full before the writer is called, and its returned text is passed on
// unchanged.
QString writeLedgerText(const LedgerText& text, const QString& path)
{
    return writeTextLines(ledgerTextLines(text), path);
}

QString ledgerTextPath()
{
    return db::dataPath(QStringLiteral("LEDGER.txt"));
}

}  // namespace lekha::exchange
