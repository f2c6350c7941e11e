// The account master's buttons: SAVE with its hand-back, DELETE, SHEDULE and the hidden
// maintenance actions.
#include "engine/base/program_values.h"
#include "engine/base/session.h"
#include "engine/base/typed_number.h"
#include "engine/masters/account.h"
#include "engine/masters/account_hand_back.h"
#include "engine/masters/account_maintenance.h"
#include "engine/shell/rights.h"
#include "ui/kit/account_taker.h"
#include "ui/kit/current_books.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/window_openers.h"
#include "ui/masters/account_master_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

namespace lekha::ui {

namespace {

// Nothing is put between the two parts, so any space must be in the literal: " ERROR " with
// "locked" gives " ERROR locked".
QString errorText(const QString& literal, const QString& description)
{
    return literal + description;
}

}  // namespace

// Checks the entry, brings it into its stored form, shows that form, writes it and hands it back,
// in that order. Each failure returns early with the window open and the entry still in its boxes.
void AccountMasterWindow::save()
{
    if (const auto problem = masters::entryProblem(collect())) {
        tell(problem->message);
        using Box = masters::AccountEntryProblem::Box;
        (problem->box == Box::Name ? m_name : m_opBal)->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The boxes are rewritten before the write, so after a failed save they already hold the
    // prepared texts, and the next attempt starts from those. Boxes absent from the list below,
    // such as name and group, keep what was typed.
    masters::AccountEntry entry = masters::preparedForSave(collect());
    // The boxes show what the save stores.
    using Shown = std::pair<QLineEdit*, const QString*>;
    for (const Shown& shown : std::initializer_list<Shown>{{m_code, &entry.code},
                                                           {m_opBal, &entry.opBal},
                                                           {m_ad1, &entry.add1},
                                                           {m_ad2, &entry.add2},
                                                           {m_state, &entry.state},
                                                           {m_tel, &entry.tel},
                                                           {m_fax, &entry.printName},
                                                           {m_mobile, &entry.mobile},
                                                           {m_email, &entry.email},
                                                           {m_contact, &entry.contact},
                                                           {m_pan, &entry.pan},
                                                           {m_gstin, &entry.gstin},
                                                           {m_dlNo, &entry.dlNo},
                                                           {m_stateCode, &entry.stateCode}})
        shown.first->setText(*shown.second);
    const masters::Account row = masters::accountFromEntry(entry);

    // m_loadedName is empty for a new account and the stored name for one under change, so the
    // save gets both the old name and the one now in the box.
    if (const db::Result<void> saved = masters::saveAccount(ui::currentBooks(), row, m_loadedName);
        !saved) {
        // The error text itself picks the answer: the two name problems return the focus to the
        // name box, and any other text is shown behind "ERROR".
        const QString& problem = saved.error();
        if (problem == QLatin1String(masters::kNameBlank)) {
            tell(problem, {}, Messages::Icon::Critical);
            m_name->setFocus(Qt::OtherFocusReason);
        } else if (problem == QLatin1String(masters::kNameTaken)) {
            tell(problem);
            m_name->setFocus(Qt::OtherFocusReason);
        } else {
            tell(errorText(QStringLiteral("ERROR"), problem));
        }
        return;
    }
    handBack(row);
}

// The cast gives null when no window asked for the account or the asking one is gone. The account
// is passed on before close, while this window is still whole.
void AccountMasterWindow::handBack(const masters::Account& saved)
{
    auto* taker = dynamic_cast<AccountTaker*>(m_taker.data());
    if (taker && m_caller) {
        taker->takeAccount(saved);
        close();
        return;
    }
    // Nobody waits for the account: the window is ready for the next one.
    clearFields();
    // clearFields leaves this name alone. Kept, it would make the next new account look like a
    // change of the one just saved.
    m_loadedName.clear();
}

// The user type is checked before the question, and nothing is deleted until both have passed.
void AccountMasterWindow::deleteAccount()
{
    if (!shell::isType(session().USER_TYPE, shell::kAccountDeleter)) {
        tell(QString::fromLatin1(shell::kNotAuthorisedCaps));
        return;
    }
    if (!ask(QStringLiteral("DELETE FEE RECEIPT")))
        return;
    // The account the name box names, as the user sees it there.
    const masters::DeleteResult r =
        masters::deleteAccount(ui::currentBooks(), m_name->text(), m_entryTy->text());
    switch (r.outcome) {
        case masters::DeleteOutcome::HasPostings:
            tell(QString::fromLatin1(masters::kHasPostings));
            break;
        case masters::DeleteOutcome::Failed:
            tell(errorText(QStringLiteral(" ERROR "), r.error));
            break;
        case masters::DeleteOutcome::Deleted:
            tell(QString::fromLatin1(masters::kDeleted));
            break;
    }
}

// Name and mobile number go over as they stand in the boxes, saved or not.
void AccountMasterWindow::schedule()
{
    Opening opening;
    opening.contact = ReminderContact{m_name->text(), m_mobile->text()};
    WindowOpeners::openOrSay(QStringLiteral("FRMREMI"), opening);
}

void AccountMasterWindow::createNew()
{
    masters::createNewCompanyTables(ui::currentBooks());
}

// Works on the whole of the current books, not on the account shown, and says nothing on success.
void AccountMasterWindow::updateOpeningZero()
{
    if (const db::Result<void> zeroed = masters::zeroDebitOpeningBalances(ui::currentBooks());
        !zeroed)
        tell(errorText(QStringLiteral("ERROR"), zeroed.error()));
}

// Three endings: a failure is told, true reports the update, and false, when there were no
// students, stays silent.
void AccountMasterWindow::updateCodes()
{
    const db::Result<bool> hadStudents = masters::copyAdmissionNumbersToCodes(ui::currentBooks());
    if (!hadStudents)
        tell(errorText(QStringLiteral("ERROR"), hadStudents.error()));
    else if (*hadStudents)
        tell(QStringLiteral("data is updated"));
}

// The bound comes from the text of the hidden box m_studentBound. Only a failure is told.
void AccountMasterWindow::deleteStudents()
{
    if (const db::Result<void> deleted = masters::deleteStudentAccountsUpTo(
            ui::currentBooks(), shell::leadingNumber(m_studentBound->text()));
        !deleted)
        tell(errorText(QStringLiteral("ERROR"), deleted.error()));
}

}  // namespace lekha::ui
