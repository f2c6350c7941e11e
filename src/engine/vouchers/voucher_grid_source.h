#pragma once

#include "engine/db/books.h"
#include "engine/db/context.h"
#include "engine/db/result.h"
#include "engine/vouchers/voucher.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace lekha::vouchers {

// What a voucher grid's pick lists offer for a line's side: every account of the year (All),
// the accounts whose group is one of `groups` (In), or whose group is none of them (NotIn; an
// account without a group is not listed then either), or no account at all; in name order, or
// in the order they were stored.
struct AccountFilter {
    enum Mode { All, In, NotIn, Nothing };
    Mode mode = Nothing;
    QStringList groups;
    bool storedOrder = false;
    bool operator==(const AccountFilter&) const = default;
};

// The payment's paid side follows the setting SD_V_PAY_YN ("A": every account but cash and
// bank, "N": the same without the sundry debtors, anything else: none) and its paying side is
// cash or bank; the journal lists every account but the cash in hand; the contra only cash and
// bank accounts. `side` is the line's side key, compared as "C" or "c".
AccountFilter accountFilter(VoucherKindId kind, const QString& side, const QString& payList);

// What the list holds when the window opens, before any line's side is taken: every account of
// the year for the journal and the contra; for the payment, by SD_V_PAY_YN, every account ("A")
// or every one but the sundry debtors ("N"), else none.
AccountFilter openingFilter(VoucherKindId kind, const QString& payList);

// An account as a grid line takes it.
struct GridAccount {
    QString name;   // as stored
    QString group;  // AC_GROUP
    QString gstin;  // LST
};

// Where a voucher grid gets its lists and looks its entries up. The grid never reads the data
// file itself, so that its keys can be tried on lists of any content.
class VoucherGridSource {
public:
    virtual ~VoucherGridSource() = default;
    virtual QStringList accounts(VoucherKindId kind, const QString& side) = 0;
    // The list of a window just opened (openingFilter); by default the list of no side.
    virtual QStringList openingAccounts(VoucherKindId kind) { return accounts(kind, QString()); }
    // None when no account has the name.
    virtual db::Result<std::optional<GridAccount>> account(const QString& name) = 0;
    virtual QStringList paymentTypes() = 0;  // the receipt's descriptions
    virtual std::optional<QString> paymentType(const QString& name) = 0;
    // Why the voucher's save would refuse line `line` on the bill it names (the store's own
    // words); empty when it would take it.
    virtual QString billRefusal(const Voucher& /*voucher*/, int /*line*/) { return {}; }
};

// The accounts of the context's books at each call (a window's: the year picked last) and the
// payment types of TBL, by name; the payment's paid side reads the context's SD_V_PAY_YN at each
// call. A list that cannot be read is empty (the save reads every name again); an account that
// cannot be read is the failure.
class DataFileGridSource : public VoucherGridSource {
public:
    explicit DataFileGridSource(Context context) : m_context(std::move(context)) {}
    QStringList accounts(VoucherKindId kind, const QString& side) override;
    QStringList openingAccounts(VoucherKindId kind) override;
    db::Result<std::optional<GridAccount>> account(const QString& name) override;
    QStringList paymentTypes() override;
    std::optional<QString> paymentType(const QString& name) override;
    QString billRefusal(const Voucher& voucher, int line) override;

private:
    Context m_context;
};

// The texts of the messages the grid shows.
inline constexpr char kAccountNotFound[] = "ACCOUNT NOT FOUND";
inline constexpr char kPaymentTypeNotFound[] = "PAYMENT TYPE NOT FOUND";
// A data file without payment types: the receipt's descriptions come from that master.
inline constexpr char kNoPaymentTypes[] =
    "NO PAYMENT TYPE IS MADE YET: ADD ONE FROM Master > PAYMENT TYPE > ADD";

}  // namespace lekha::vouchers
