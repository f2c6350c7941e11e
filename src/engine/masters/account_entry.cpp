/*
 * Converts an account between the text boxes of its entry window and the table row that stores it.
 * On the way in, entryProblem refuses what cannot be saved, preparedForSave fills the gaps and
 * accountFromEntry maps the boxes to columns, so it expects boxes that have been through the first
 * two. entryFromStored runs the mapping backwards, and a box moved to another column in one must
 * move in the other.
 */
#include "engine/masters/account_entry.h"

#include "engine/base/money.h"
#include "engine/base/names.h"
#include "engine/base/typed_number.h"

namespace lekha::masters {

namespace {

const QString kBlank = QStringLiteral(" ");

void blankWhenEmpty(QString& box)
{
    if (box.isEmpty())
        box = kBlank;
}

// Text without a leading amount counts as 0 here; only entryProblem reports it.
double openingBalance(const AccountEntry& e)
{
    return shell::leadingAmount(e.opBal).value_or(0.0);
}

}  // namespace

std::optional<AccountEntryProblem> entryProblem(const AccountEntry& e)
{
    using Box = AccountEntryProblem::Box;
    // The name is checked first, so when both boxes are wrong only the name is reported.
    if (QString problem = shell::nameProblem(QString::fromLatin1(kNameCaption), e.name);
        !problem.isEmpty())
        return AccountEntryProblem{Box::Name, problem};
    if (QString problem =
            shell::leadingAmountProblem(QString::fromLatin1(kOpeningBalanceCaption), e.opBal);
        !problem.isEmpty())
        return AccountEntryProblem{Box::OpeningBalance, problem};
    return std::nullopt;
}

AccountEntry preparedForSave(AccountEntry e)
{
    // An empty box and a negative amount both end as "0".
    if (!(openingBalance(e) > 0))
        e.opBal = QStringLiteral("0");
    for (QString* box :
         {&e.code, &e.add1, &e.add2, &e.district, &e.state, &e.tel, &e.printName, &e.mobile,
          &e.email, &e.contact, &e.pan, &e.gstin, &e.dlNo, &e.stateCode, &e.productGroup})
        blankWhenEmpty(*box);
    return e;
}

Account accountFromEntry(const AccountEntry& e)
{
    // With 1500 and "C", OP_BAL gets 0 and OP_BAL_CR gets 1500.
    const double amount = money::r2(openingBalance(e));
    Account a;
    a.NAME = e.name;
    a.CODE = e.code;
    a.AC_GROUP = e.group;
    // The side letters are compared exactly: "d" or "Dr." stores no balance at all.
    a.OP_BAL = e.drCr == QLatin1String("D") ? amount : 0.0;
    a.ADC = e.drCr;
    a.add1 = e.add1;
    a.add2 = e.add2;
    // Several boxes are kept in columns named for something else: district in add3, state in add4,
    // printName in fax, gstin in lst, dlNo in cst and stateCode in TIN.
    a.add3 = e.district;
    a.add4 = e.state;
    a.tel = e.tel;
    a.fax = e.printName;
    a.mobile = e.mobile;
    a.email = e.email;
    a.cp = e.contact;
    a.it_PAN = e.pan;
    a.lst = e.gstin;
    a.cst = e.dlNo;
    a.TIN = e.stateCode;
    a.ENTRY_TY = e.entryTy;
    a.UN_GROUP = e.primaryGroup;
    a.OP_BAL_CR = e.drCr == QLatin1String("C") ? amount : 0.0;
    a.D_EN_TYPE = e.entryMark == QLatin1String("A") ? QStringLiteral("A") : kBlank;
    a.d_prd_group = e.productGroup;
    return a;
}

AccountEntry entryFromStored(const StoredAccount& s)
{
    const Account& a = s.row;
    AccountEntry e;
    e.name = a.NAME;  // as stored: the name is the key every document holds
    e.code = a.CODE.trimmed();
    e.group = a.AC_GROUP.trimmed();
    e.drCr = a.ADC.trimmed();
    // Without an exact "D" the credit column is read, and the null flag tested belongs to the
    // column that is read.
    const bool debit = a.ADC == QLatin1String("D");
    if (!(debit ? s.opBalNull : s.opBalCrNull))
        e.opBal = money::plainText(debit ? a.OP_BAL : a.OP_BAL_CR);
    e.add1 = a.add1.trimmed();
    e.add2 = a.add2.trimmed();
    e.district = a.add3.trimmed();
    e.state = a.add4.trimmed();
    e.tel = a.tel.trimmed();
    e.printName = a.fax.trimmed();
    e.mobile = a.mobile.trimmed();
    e.email = a.email.trimmed();
    e.contact = a.cp.trimmed();
    e.pan = a.it_PAN.trimmed();
    e.gstin = a.lst.trimmed();
    e.dlNo = a.cst.trimmed();
    e.stateCode = a.TIN.trimmed();
    e.primaryGroup = a.UN_GROUP;
    e.entryMark = s.entryTypeNull ? kBlank : a.D_EN_TYPE;
    e.productGroup = a.d_prd_group;
    // Set from the constant, whatever ENTRY_TY the row holds.
    e.entryTy = QString::fromLatin1(kAccountEntryType);
    return e;
}

}  // namespace lekha::masters
