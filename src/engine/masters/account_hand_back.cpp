#include "engine/masters/account_hand_back.h"

#include "engine/shell/globals.h"

#include <QStringList>

namespace lekha::masters {

namespace {

// PurchasePayMode: the purchase window takes the account into its own payment box.
enum class Kind { Order, Sale, SalePayMode, PurchasePayMode, Party, Voucher, Receipt, None };

Kind kindOf(const QString& tag)
{
    static const std::pair<const char*, Kind> tags[] = {
        {"ORDER", Kind::Order},
        {"SALES", Kind::Sale},
        {"SALES PAY", Kind::SalePayMode},
        {"PURCHASE", Kind::Party},
        {"SALES RETURN", Kind::Party},
        {"PURCHASE RETURN", Kind::Party},
        {"PAYMENT", Kind::Voucher},
        {"JOURNAL", Kind::Voucher},
        {"CONTRA", Kind::Voucher},
        {"RECEIVE", Kind::Receipt},
        {"DEBIT NOTE", Kind::Receipt},
        {"CREDIT NOTE", Kind::Receipt},
        {"FRMST_J_O", Kind::Party},
        {"FRMST_J", Kind::Party},
        {"PUURCHASE PAY", Kind::PurchasePayMode},
        {"SALES RETURN PAY", Kind::PurchasePayMode},
        {"PUURCHASE RETURN PAY", Kind::PurchasePayMode},
        {"FRMST_J_O PAY", Kind::PurchasePayMode},
    };
    for (const auto& [name, kind] : tags)
        if (tag == QLatin1String(name))
            return kind;
    return Kind::None;
}

}  // namespace

bool takesAccountBack(const QString& callerTag)
{
    return kindOf(callerTag) != Kind::None;
}

void setHandBackGlobals(const QString& callerTag, const Account& a)
{
    auto& g = G();
    switch (kindOf(callerTag)) {
        case Kind::Order:
        case Kind::Sale:
            // The party box then moves on at Enter instead of opening its list.
            g.PICK_TEXT = a.NAME;
            g.PICK_LIST_OPEN = true;
            break;
        case Kind::Party:
        case Kind::Receipt:
            g.PICK_TEXT = a.NAME;
            break;
        case Kind::SalePayMode:
        case Kind::Voucher:
        case Kind::PurchasePayMode:
        case Kind::None:
            break;
    }
}

}  // namespace lekha::masters
