#pragma once

#include "engine/books/balance.h"
#include "engine/db/books.h"
#include "engine/db/result.h"

#include <QString>

#include <vector>

namespace lekha::books {

// A party of a group with what it owes or is owed: its openings and every posting of the
// year, whatever their dates.
struct PartyBalance {
    QString name;
    QString mobile;  // one blank when the master has none
    Balance balance;
};

// The parties the debtor and creditor lists show, in name order, with the total of the list:
// every listed amount added alike, whatever its side (a total of no side).
struct PartyList {
    QString error;  // a failed statement: no parties
    bool groupHasAccounts = false;
    std::vector<PartyBalance> parties;
    double total = 0;
};

// Every account of the year with a mobile number, in name order, for the SEND SMS list.
struct PartyContact {
    QString name;
    QString mobile;
};
db::Result<std::vector<PartyContact>> partiesWithMobile(const db::Books& books);
inline constexpr char kAccountsUnreadable[] = "THE ACCOUNTS COULD NOT BE READ";

// The accounts of "Sundry Debtors" that owe (a debit balance above zero), totalled.
PartyList debtors(const db::Books& books);
// The accounts of "Sundry Creditors" whose balance is not zero, on either side; a "Dr." 300 and
// a "Cr." 1,000 total 1,300.
PartyList creditors(const db::Books& books);

}  // namespace lekha::books
