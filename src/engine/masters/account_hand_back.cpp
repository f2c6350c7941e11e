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
    auto party = [&] {
        g.PICK_TEXT = a.NAME;
        g.PARTY_GSTIN = a.lst;
        g.PARTY_DL_NO = a.cst;
        g.PARTY_MOBILE = a.mobile;
    };
    switch (kindOf(callerTag)) {
        case Kind::Order:
            g.PICK_TEXT = a.NAME;
            g.PICK_LIST_OPEN = true;
            g.PARTY_GSTIN = a.lst;
            g.PARTY_DL_NO = a.cst;
            break;
        case Kind::Sale:
            // The sale window's party box then moves on at Enter instead of opening its list.
            party();
            g.PICK_LIST_OPEN = true;
            break;
        case Kind::Party:
            party();
            break;
        case Kind::SalePayMode:
            g.PAY_MODE_TEXT = a.NAME;
            break;
        case Kind::Voucher:
            g.VCH_PARTY_ADD1 = a.add1;
            break;
        case Kind::Receipt:
            g.PICK_TEXT = a.NAME;
            break;
        case Kind::PurchasePayMode:
        case Kind::None:
            break;
    }
}

}  // namespace lekha::masters
