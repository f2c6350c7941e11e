/*
 * Carries looked-up values into the open bill document: takeCodeParty fills the party from an
 * account or a student code, and takeEditClass sets the class and splits the line taxes again when
 * the tax path changes. Both change the document passed in and store nothing.
 */
#include "engine/editions/school/edit_lookups.h"

#include "engine/base/sale_type.h"
#include "engine/editions/school/student_store.h"
#include "engine/entry/bill_edit.h"
#include "engine/entry/entry_lists.h"
#include "engine/masters/account.h"

namespace lekha::entry {

namespace {

template <class T>
db::Failure unreadable(const char* heading, const db::Result<T>& read)
{
    return {db::unreadableMessage(QString::fromLatin1(heading), read.failure())};
}

}  // namespace

db::Result<bool> takeCodeParty(const db::Books& books, Document& doc, CodeTable table,
                               const QString& code)
{
    if (table == CodeTable::Account) {
        const auto found = masters::loadAccount(books, code);
        if (!found)
            return unreadable(masters::kAccountUnreadable, found);
        if (!*found)
            return false;
        doc.party = partyOf((*found)->row);
        return true;
    }
    const db::Result<school::StudentAddress> read = school::studentAddress(books, code);
    if (!read)
        return unreadable(school::kStudentUnreadable, read);
    const school::StudentAddress& student = *read;
    // The party is not touched until the account read has succeeded, so a failed read returns with
    // the old party whole.
    if (student.NAME) {
        const auto account = masters::loadAccount(books, *student.NAME);
        if (!account)
            return unreadable(masters::kAccountUnreadable, account);
        if (*account) {
            doc.party = partyOf((*account)->row);
        } else {
            doc.party = Party();
            doc.party.kind = PartyKind::Others;
            doc.party.name = *student.NAME;
        }
        // These two lines replace the account's own; its third line stays unless ADD3 was found.
        doc.party.address[0] = student.ADD1;
        doc.party.address[1] = student.ADD2;
    }
    if (student.ADD3)
        doc.party.address[2] = *student.ADD3;
    return student.NAME || student.ADD3;
}

void takeEditClass(Document& doc, const QString& name)
{
    // Taken before saleType is overwritten: afterwards both sides of the comparison would be the
    // new path and no line would be split again.
    const TaxPath before = taxPath(doc.header.saleType);
    doc.header.saleType = name;
    if (taxPath(name) == before)
        return;
    for (Line& l : doc.lines)
        splitEditTax(l, wholeTaxRate(l), name);
}

}  // namespace lekha::entry
