#include "engine/entry/bill_rows.h"

#include "engine/entry/number_text.h"
#include "engine/entry/row_gap.h"
#include "engine/shell/money.h"
#include "engine/shell/typed_number.h"

namespace lekha::entry {

namespace {

template <typename Row>
Row& rowOf(std::vector<Row>& rows, int row)
{
    if (static_cast<int>(rows.size()) < row)
        rows.resize(row);
    return rows[row - 1];
}

}  // namespace

void takeSundry(Document& doc, int row, const SundryDefinition& sundry)
{
    SundryRow& r = rowOf(doc.sundries, row);
    r.sun_name = sundry.SU_NAME;
    r.sun_type = sundry.SU_TYPE;
    r.sun_ef = sundry.SU_EF;
    if (sundry.SU_EF == QLatin1String("Absolute")) {
        r.sun_per = 0;
        r.sun_amt = sundry.SU_AMT;
    } else {
        r.sun_per = sundry.SU_AMT > 0 ? sundry.SU_AMT : 0;
        r.mark = QStringLiteral("%");
        r.sun_amt = 0;
    }
}

void typeSundryRate(Document& doc, int row, const QString& text)
{
    SundryRow& r = rowOf(doc.sundries, row);
    const double rate = shell::leadingNumber(text);
    r.sun_per = rate > 0 ? rate : 0;
    if (r.sun_per == 0)
        r.sun_amt = 0;
}

void typeSundryCell(Document& doc, int row, int col, const QString& text)
{
    SundryRow& r = rowOf(doc.sundries, row);
    if (col == 3)
        r.mark = text;
    else
        r.sun_amt = filteredNumber(text);
}

void deleteSundry(Document& doc, int row)
{
    closeGap(doc.sundries, row - 1);
}

void takePaymentAccount(Document& doc, int row, const PaymentAccount& account)
{
    PaymentRow& r = rowOf(doc.payments, row);
    r.NAME = account.NAME;
    r.AC_GROUP = account.AC_GROUP;
}

bool typePaymentAmount(Document& doc, int row, const QString& text)
{
    QString t = text;
    t.remove(u',');
    const std::optional<double> amount = shell::wholeTextNumber(t);
    if (!amount)
        return false;
    rowOf(doc.payments, row).amount = money::r2(*amount);
    return true;
}

}  // namespace lekha::entry
