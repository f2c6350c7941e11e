#include "engine/vouchers/voucher_grid_keys.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/typed_number.h"
#include "engine/entry/type_ahead.h"
#include "engine/masters/account.h"
#include "engine/vouchers/voucher_totals.h"

#include <algorithm>
#include <cmath>

// What a cell's value does to the voucher's line when the editor is left with it.

namespace lekha::vouchers {

using entry::EditPlace;

void VoucherGridKeys::commitSide()
{
    VoucherLine& line = editLine(row());
    line.side = m_sideKey;
    loadList();
    // The line's amount follows it to its side; what is no amount above 0 is dropped.
    const bool debit = m_sideKey == u"D";
    double& from = debit ? line.credit : line.debit;
    double& to = debit ? line.debit : line.credit;
    QString& fromTyped = debit ? line.creditTyped : line.debitTyped;
    QString& toTyped = debit ? line.debitTyped : line.creditTyped;
    if (from > 0) {
        to = from;
        toTyped = fromTyped;
    }
    from = 0;
    fromTyped.clear();
    line.creditZeroShown = false;
    m_text.clear();
    m_accountSearch.clear();
}

bool VoucherGridKeys::commitAmount()
{
    // The cell takes the text as typed and counts the number it begins with; a text that
    // begins with none would count as nothing without a word.
    if (!shell::groupedNumber(m_text) && !shell::trustedLeadingNumber(m_text)) {
        m_reaction.kind = GridReaction::Tell;
        m_reaction.text = QStringLiteral("The %1 box holds \"%2\", which is not a number.")
                              .arg(m_layout.headings[col()], m_text);
        closeEditor();
        return false;
    }
    VoucherLine line = lineAt(row());
    // The amount stands in the column it was typed in, whatever the line's side: a line with an
    // amount on both sides is the save's to refuse.
    const bool debit = col() == col::kDebit;
    (debit ? line.debit : line.credit) = typedAmount(m_text);
    (debit ? line.debitTyped : line.creditTyped) = m_text;
    line.creditZeroShown = false;
    if (refusedOnBill(line))
        return false;
    editLine(row()) = line;
    // The move that follows goes one column on from the column the totals' scan left; the row
    // stays the committed line's.
    moveTo(row(), totalsScanEnd().second);
    return true;
}

std::pair<int, int> VoucherGridKeys::totalsScanEnd() const
{
    const bool readsAccount = m_layout.afterAmount != AfterAmount::Reference;
    const bool firstNamesAccount =
        m_layout.afterAmount == AfterAmount::DebitBelowFirstCreditAccount;
    qint64 debit = 0;
    qint64 credit = 0;
    bool firstCreditAbove = false;
    bool leads = false;
    int scanned = 0;
    for (const VoucherLine& line : m_voucher.lines) {
        const qint64 d = std::max<qint64>(money::paise(line.debit), 0);
        const qint64 c = std::max<qint64>(money::paise(line.credit), 0);
        debit += d;
        credit += c;
        leads = readsAccount && c > 0 && firstCreditAbove;
        if (c > 0 && (!firstNamesAccount || !format::trimBlanks(line.account).isEmpty()))
            firstCreditAbove = true;
        ++scanned;
        if (debit == credit || (d == 0 && c == 0))
            return {scanned, leads ? col::kAccount : col::kCredit};
    }
    // Run to the last row, the scan stops there; short of it, on the empty row below.
    if (scanned >= kRows)
        return {kRows, leads ? col::kAccount : col::kCredit};
    return {scanned + 1, col::kCredit};
}

bool VoucherGridKeys::commitText()
{
    VoucherLine line = lineAt(row());
    QString& cell = col() == col::kReference   ? line.reference
                    : col() == col::kNarration ? line.narration
                                               : line.clearing;
    cell = m_text;
    if (m_layout.lineEndText == LineEndText::LeadingBlank && col() >= col::kLineEnd)
        cell = u' ' + format::trimBlanks(m_text);
    if (col() == col::kReference && refusedOnBill(line))
        return false;
    editLine(row()) = line;
    m_reaction.dues = GridReaction::Dues::Hide;
    return true;
}

void VoucherGridKeys::takeAccount(bool fromList)
{
    const db::Result<std::optional<GridAccount>> read = m_source.account(highlightedText());
    listHidden();
    // An account that cannot be read is told as such, and the line takes nothing of it.
    if (!read || !*read) {
        if (!read)
            tell(db::unreadableMessage(QString::fromLatin1(masters::kAccountUnreadable),
                                       read.failure()));
        else
            tell(kAccountNotFound);
        if (fromList) {
            m_focus = EditPlace::Box;  // back to the typing
        } else {
            // The search waits for the next key on the account cell, not for the amount's.
            const QString search = m_text;
            closeEditor();
            m_accountSearch = search;
            moveTo(row(), col::kDebit);
        }
        return;
    }
    const GridAccount& found = **read;
    const QString side = sideOf(row());
    VoucherLine& line = editLine(row());
    line.account = found.name;
    if (m_layout.groupColumn || (fromList && m_layout.listGroupColumn))
        line.clearing = found.group;
    // Only the editor's Enter writes the GSTIN, over what the narration held. The master stores
    // a single blank for none; an empty GSTIN written by another hand is written as it stands.
    if (!fromList && m_layout.gstinNarration && !found.gstin.isNull() && found.gstin != u" ")
        line.narration = QStringLiteral("GSTIN: ") + found.gstin;
    // Taken from the list, any line but a debit line is a credit line; through the editor only a
    // credit line is.
    const bool credit = fromList ? side != u"D" : side == u"C";
    if (credit) {
        // What the two totals shown leave over, this line's own amounts counted: through the
        // editor whatever its sign, from the list only above 0, so a credit typed larger stays.
        const VoucherTotals t = voucherTotals(m_voucher);
        const qint64 short_ = t.debitPaise - t.creditPaise;
        if (short_ > 0 || !fromList) {
            line.credit = double(short_) / 100;
            line.creditTyped.clear();
            line.creditZeroShown = short_ == 0;
        }
    }
    m_reaction.dues = GridReaction::Dues::Show;
    m_reaction.account = found.name;
    m_reaction.side = side;
    closeEditor();
    m_accountSearch.clear();
    moveTo(row(), credit ? col::kCredit : col::kDebit);
}

bool VoucherGridKeys::toldNoPaymentTypes()
{
    if (!entries().isEmpty())
        return false;
    loadList();  // one may have been added from the master meanwhile
    if (!entries().isEmpty())
        return false;
    tell(kNoPaymentTypes);
    closeEditor();
    return true;
}

void VoucherGridKeys::takeDescription(bool fromList)
{
    if (toldNoPaymentTypes())
        return;
    if (!fromList && highlighted() < 0)
        highlight(0);
    const auto found = m_source.paymentType(highlightedText());
    if (!found) {
        tell(kPaymentTypeNotFound);
        listHidden();
        if (fromList) {
            m_focus = EditPlace::Box;
        } else if (m_layout.notFoundMovesOn) {
            closeEditor();
            moveTo(row(), col::kAmount);
        }
        return;
    }
    VoucherLine& line = editLine(row());
    line.narration = *found;
    line.side = QStringLiteral("C");
    closeEditor();
    if (fromList || !m_layout.typeTakesWorkingAmount) {
        moveTo(row(), col::kAmount);
        return;
    }
    // The AMOUNT commit of an empty editor: the working amount where the cell's form holds it,
    // else the cell as it was.
    followTotal();
    if (m_workingAmount >= 0 && m_workingAmount < 1e8) {
        line.credit = std::trunc(m_workingAmount);
        line.creditZeroShown = line.credit == 0;
        line.zeroShown = false;  // written in the line-amount form, not as F7 moved it
    }
    moveTo(row(), col::kBill);
}

}  // namespace lekha::vouchers
