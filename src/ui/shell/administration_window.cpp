/*
 * Signs a user in, then creates a user or changes the signed-in one. Enter walks through the boxes
 * by way of eventFilter, which calls signIn from the password box; a good sign-in shows the
 * new-entry boxes, and save checks them before it hands them to the engine. m_signedIn decides
 * whether those entries count and whether the hidden deletes run. m_checking is up while a
 * sign-in, a save or a mismatch message is running, so that the focus and key events it causes
 * start no second check. Coming back from another window of the program puts the signed-out layout
 * back through event.
 */
#include "ui/shell/administration_window.h"

#include "engine/base/session.h"
#include "engine/shell/administration.h"
#include "engine/shell/users.h"
#include "ui/kit/capitals.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/password_echo.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <utility>

namespace lekha::ui {

namespace {

const QString kNotMatching =
    QStringLiteral("CHANGE PASSWORD AND CONFIRMED PASSWORD NOT MATCHING PLEASE CORRECT IT");

QLineEdit* box(const char* name, QWidget* parent)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

QLabel* label(const QString& text, const char* name, QWidget* buddy, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setBuddy(buddy);
    return l;
}

QPushButton* button(const QString& text, const char* name, QWidget* parent)
{
    QPushButton* b = namedButton(parent, name, text);
    b->setAutoDefault(true);  // Enter on a focused button presses it
    return b;
}

// Whether `w` is `window` or one of the windows it owns (its message boxes).
bool ownedBy(const QWidget* w, const QWidget* window)
{
    // The walk starts at `w` itself, so the window counts as its own. A message box whose parent
    // is the window is found one step up; a null `w` gives false at once.
    for (; w; w = w->parentWidget())
        if (w == window)
            return true;
    return false;
}

}  // namespace

// Members are initialised in the order the class declares them, not in the order written here.
// m_monthFrame must stay declared before m_month and m_year, which take it as their parent.
AdministrationWindow::AdministrationWindow(QWidget* parent)
    : QWidget(parent),
      m_name(box("Text1", this)),
      m_password(box("Text2", this)),
      m_newName(box("Text5", this)),
      m_newPassword(box("Text3", this)),
      m_confirmed(box("Text4", this)),
      m_footer(box("TXTRPT", this)),
      m_choose(new QGroupBox(QStringLiteral("CHOOSE"), this)),
      m_monthFrame(new QGroupBox(QStringLiteral("MONTH"), this)),
      m_month(new QComboBox(m_monthFrame)),
      m_year(box("TXTYR", m_monthFrame))
{
    setObjectName(QStringLiteral("FRMADM"));
    setWindowTitle(QStringLiteral("Administration"));

    for (QLineEdit* b : {m_password, m_newPassword, m_confirmed, m_footer})
        setStarEcho(b);
    for (QLineEdit* b : {m_name, m_newName, m_confirmed})
        typeCapitals(b);

    // SAVE and EXIT become members because the focus check has to recognise them later. The other
    // two buttons are reached through m_deletes.
    auto* commands = new QGroupBox(this);
    commands->setObjectName(QStringLiteral("Frame1"));
    m_save = button(QStringLiteral("SAVE"), "Command1", commands);
    m_exit = button(QStringLiteral("EXIT"), "Command2", commands);
    auto* deletePay = button(QStringLiteral("DELETE PAY"), "Command3", commands);
    auto* cleanData = button(QStringLiteral("CLEAN DATA"), "Command4", commands);
    auto* commandRow = new QHBoxLayout(commands);
    for (QPushButton* b : {m_save, m_exit, deletePay, cleanData})
        commandRow->addWidget(b);

    m_choose->setObjectName(QStringLiteral("Frame2"));
    // The three options share m_choose as their parent, which makes Qt treat them as exclusive:
    // checking one unchecks the others.
    m_create = new QRadioButton(QStringLiteral("CREATENEW USER"), m_choose);
    m_create->setObjectName(QStringLiteral("Option1"));
    m_change = new QRadioButton(QStringLiteral("CHANGE PASSWORD"), m_choose);
    m_change->setObjectName(QStringLiteral("Option2"));
    m_deleteData = new QRadioButton(QStringLiteral("DELETE DATA"), m_choose);
    m_deleteData->setObjectName(QStringLiteral("Option3"));
    auto* options = new QHBoxLayout(m_choose);
    for (QRadioButton* o : {m_create, m_change, m_deleteData})
        options->addWidget(o);

    m_newNameLabel = label(QStringLiteral("CHANGE USERNAME"), "Label3", m_newName, this);
    m_newPasswordLabel = label(QStringLiteral("CHANGE PASSWORD"), "Label1", m_newPassword, this);
    m_confirmedLabel = label(QStringLiteral("PASSWORD CONFIRMED"), "Label2", m_confirmed, this);

    // This layout has no parent yet; addLayout below hands it to the window's layout, which then
    // owns it.
    auto* form = new QGridLayout;
    form->addWidget(label(QStringLiteral("USER NAME"), "Label10", m_name, this), 0, 0);
    form->addWidget(m_name, 0, 1);
    form->addWidget(label(QStringLiteral("PASSWORD"), "Label11", m_password, this), 1, 0);
    form->addWidget(m_password, 1, 1);
    form->addWidget(m_choose, 2, 0, 1, 2);
    form->addWidget(m_newNameLabel, 3, 0);
    form->addWidget(m_newName, 3, 1);
    form->addWidget(m_newPasswordLabel, 4, 0);
    form->addWidget(m_newPassword, 4, 1);
    form->addWidget(m_confirmedLabel, 5, 0);
    form->addWidget(m_confirmed, 5, 1);
    form->addWidget(label(QStringLiteral("REPORT FOOTER"), "Label6", m_footer, this), 6, 0);
    form->addWidget(m_footer, 6, 1);

    m_monthFrame->setObjectName(QStringLiteral("Frame3"));
    m_month->setObjectName(QStringLiteral("MCOMBO"));
    auto* monthRow = new QHBoxLayout(m_monthFrame);
    monthRow->addWidget(label(QStringLiteral("MONTH"), "Label4", m_month, m_monthFrame));
    monthRow->addWidget(m_month);
    monthRow->addWidget(label(QStringLiteral("YEAR"), "Label5", m_year, m_monthFrame));
    monthRow->addWidget(m_year);

    auto* deleteScheme = button(QStringLiteral("DELETE SCHEME"), "Command5", this);
    auto* deleteGroup = button(QStringLiteral("DELETE GROUP"), "Command6", this);
    auto* deleteVouchers = button(QStringLiteral("DELE DEP &   REC"), "Command7", this);
    auto* deleteRow = new QHBoxLayout;
    for (QPushButton* b : {deleteScheme, deleteGroup, deleteVouchers})
        deleteRow->addWidget(b);
    // The order is fixed: controls() reads these by index, 0 for DELETE PAY up to 4 for the
    // vouchers, into references named after each command.
    m_deletes = {deletePay, cleanData, deleteScheme, deleteGroup, deleteVouchers};

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(commands);
    layout->addLayout(form);
    layout->addWidget(m_monthFrame);
    layout->addLayout(deleteRow);
    layout->addStretch();

    // Present, but nothing shows them.
    m_deleteData->hide();
    m_monthFrame->hide();
    for (QPushButton* b : m_deletes)
        b->hide();

    FocusPaint::install({m_name, m_password, m_newName, m_newPassword, m_confirmed, m_footer});
    // The filter sees a key before the box does, which lets eventFilter take Enter away from it.
    // The year box is not in the list and keeps its own Enter.
    for (QWidget* w : {static_cast<QWidget*>(m_name), static_cast<QWidget*>(m_password),
                       static_cast<QWidget*>(m_newName), static_cast<QWidget*>(m_newPassword),
                       static_cast<QWidget*>(m_confirmed), static_cast<QWidget*>(m_footer)})
        w->installEventFilter(this);

    // Switching options fires toggled twice, once for the option going off and once for the one
    // coming on. Acting only on the latter sets the captions once per switch.
    connect(m_create, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optionCaptions();
    });
    connect(m_change, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            optionCaptions();
    });
    connect(m_deleteData, &QRadioButton::toggled, this, [this](bool on) {
        if (!on)
            return;
        for (QWidget* w :
             {static_cast<QWidget*>(m_save), static_cast<QWidget*>(m_newName),
              static_cast<QWidget*>(m_newPassword), static_cast<QWidget*>(m_confirmed)})
            w->hide();
    });
    // A mouse press on SAVE first takes the focus from the confirmed box, so a failed match is
    // already told when pressed arrives. The mark then moves from m_pressFailed to m_clickSpent,
    // and the click that ends this press saves nothing. With "A" as the new password and "B"
    // confirmed, the first click gives only the message. Every press sets m_clickSpent anew, so a
    // mark left by a press that never became a click does not swallow the next one.
    connect(m_save, &QPushButton::pressed, this, [this] {
        m_clickSpent = m_pressFailed;
        m_pressFailed = false;
    });
    connect(m_save, &QPushButton::clicked, this, [this] {
        if (!std::exchange(m_clickSpent, false))
            save();
    });
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    connect(deletePay, &QPushButton::clicked, this, &AdministrationWindow::deletePay);
    connect(cleanData, &QPushButton::clicked, this, &AdministrationWindow::cleanData);
    connect(deleteScheme, &QPushButton::clicked, this, &AdministrationWindow::deleteSchemes);
    connect(deleteGroup, &QPushButton::clicked, this, &AdministrationWindow::deleteGroups);
    connect(deleteVouchers, &QPushButton::clicked, this, &AdministrationWindow::deleteVouchers);

    // Load: the month list.
    m_month->addItems(valueOrTold(shell::monthNames(ui::currentBooks()), shell::kMonthsUnreadable,
                                  QStringList()));

    // This needs all the controls and connections above. It also replaces the captions the labels
    // were created with.
    signedOutLayout();
    placeFrame(this, pxRect(1, 1, 9000, 6500));
    m_name->setFocus();
}

AdministrationWindow::Controls AdministrationWindow::controls() const
{
    // The values follow the declaration order of Controls. Several neighbours have the same type,
    // so a swapped pair would compile and hand out the wrong box.
    return {*m_name,           *m_password,   *m_newName,      *m_newPassword,
            *m_confirmed,      *m_footer,     *m_newNameLabel, *m_newPasswordLabel,
            *m_confirmedLabel, *m_choose,     *m_create,       *m_change,
            *m_deleteData,     *m_monthFrame, *m_month,        *m_year,
            *m_save,           *m_exit,       *m_deletes[0],   *m_deletes[1],
            *m_deletes[2],     *m_deletes[3], *m_deletes[4]};
}

AdministrationWindow* AdministrationWindow::open()
{
    return Windows::show<AdministrationWindow>();
}

bool AdministrationWindow::event(QEvent* e)
{
    switch (e->type()) {
        case QEvent::WindowActivate:
            // The flag starts as true, so the first activation goes through the signed-out layout
            // as well. The exchange clears it, so that an activation after one of this window's
            // own messages keeps the sign-in.
            if (std::exchange(m_leftForOtherWindow, false))
                signedOutLayout();
            break;
        case QEvent::WindowDeactivate: {
            // A message box of this window takes the activation for a moment: that is no
            // leaving. Another window of the program is.
            const QWidget* now = QApplication::activeWindow();
            // activeWindow() is null when another program comes to the front, which gives false:
            // switching to another program and straight back keeps the sign-in.
            m_leftForOtherWindow = now && !ownedBy(now, this);
            break;
        }
        case QEvent::Close:
            break;
        default:
            break;
    }
    return QWidget::event(e);
}

void AdministrationWindow::signedOutLayout()
{
    showEditing(false);
    m_change->setChecked(true);
    // setChecked emits no toggled when the option is already checked, so the captions are set
    // directly and do not depend on the signal.
    optionCaptions();
    m_monthFrame->hide();
    for (QPushButton* b : m_deletes)
        b->hide();
}

void AdministrationWindow::showEditing(bool shown)
{
    // The flag changes before the boxes do. Hiding a box that has the focus moves the focus on,
    // and by then the check on leaving the confirmed box is already off.
    m_signedIn = shown;
    for (QWidget* w :
         {static_cast<QWidget*>(m_newPasswordLabel), static_cast<QWidget*>(m_confirmedLabel),
          static_cast<QWidget*>(m_newName), static_cast<QWidget*>(m_newPassword),
          static_cast<QWidget*>(m_confirmed), static_cast<QWidget*>(m_choose)})
        w->setVisible(shown);
}

void AdministrationWindow::optionCaptions()
{
    // Only the create option is asked, so any other choice gets the captions for a change. The
    // caption of the first password box is the same for both.
    const bool create = m_create->isChecked();
    m_newNameLabel->setText(create ? QStringLiteral("NEW USER")
                                   : QStringLiteral("CHNAGE USER NAME"));
    m_confirmedLabel->setText(create ? QStringLiteral("NEW PASSWORD")
                                     : QStringLiteral("CHANGE PASSWORD"));
}

bool AdministrationWindow::eventFilter(QObject* watched, QEvent* e)
{
    // Enter in a watched box ends here whether or not it moves the focus, so the box never handles
    // it itself. While m_checking is up it is swallowed without effect, which keeps a second Enter
    // from starting another sign-in.
    if (isEnterPress(e)) {
        if (m_checking)
            return true;
        if (watched == m_name) {
            if (!m_name->text().trimmed().isEmpty())
                m_password->setFocus();
        } else if (watched == m_password) {
            if (!m_name->text().trimmed().isEmpty())
                signIn();
        } else if (watched == m_newName) {
            m_newPassword->setFocus();
        } else if (watched == m_newPassword) {
            m_confirmed->setFocus();
        } else if (watched == m_confirmed) {
            // A mismatch leaves the focus where it is without a message. Two blank entries do
            // match here, but moving on then sets off the check below, which wants text in the
            // confirmed box and sends the user to the new password.
            if (!m_password->text().trimmed().isEmpty() && passwordsMatch())
                m_footer->setFocus();
        } else if (watched == m_footer) {
            m_save->setFocus();
        }
        return true;
    }
    if (e->type() == QEvent::FocusOut && watched == m_confirmed && m_signedIn && !m_checking) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        // Losing the focus with the window (to a message, another program) is not leaving the
        // box; EXIT must stay reachable.
        const bool left = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                          reason != Qt::MenuBarFocusReason &&
                          QApplication::focusWidget() != m_exit && m_confirmed->isVisible();
        if (left) {
            // Qt has already set the new focus widget when FocusOut arrives, so this tells where
            // the user went. It must be read before matchingCheck, which moves the focus to the
            // new password on a mismatch.
            const bool pressOnSave =
                reason == Qt::MouseFocusReason && QApplication::focusWidget() == m_save;
            if (!matchingCheck() && pressOnSave)
                m_pressFailed = true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

bool AdministrationWindow::passwordsMatch() const
{
    // Spaces at either end do not count: " AB" matches "AB". The calls in save pass on the text of
    // the confirmed box, untrimmed.
    return m_confirmed->text().trimmed() == m_newPassword->text().trimmed();
}

bool AdministrationWindow::matchingCheck()
{
    if (!m_confirmed->text().isEmpty() && passwordsMatch())
        return true;
    // The guard stays up through the message and the focus change after it, so neither can start
    // this check again. It goes back to its former value when the method returns.
    const QScopedValueRollback checking(m_checking, true);
    tell(kNotMatching);
    m_newPassword->setFocus();
    return false;
}

void AdministrationWindow::signIn()
{
    const QScopedValueRollback checking(m_checking, true);
    const shell::AdminSignInResult result =
        shell::adminSignIn(ui::currentBooks(), m_name->text(), m_password->text());
    if (result.outcome == shell::AdminSignIn::SignedIn) {
        // The footer is only shown: one that cannot be read is told, and the sign-in stands.
        const db::Result<std::optional<QString>> footer = shell::reportFooter(ui::currentBooks());
        // There are three outcomes: a failed read is told, a read that found no footer leaves the
        // box as it is, and a found footer is shown. The value is an optional inside a Result,
        // hence the double dereference.
        if (!footer)
            tellUnreadable(shell::kReportFooterUnreadable, footer.failure());
        else if (footer->has_value())
            m_footer->setText(**footer);
        // The boxes must be visible before the focus is set, because a hidden widget cannot take
        // it.
        showEditing(true);
        m_newName->setFocus();
        return;
    }
    // A failed sign-in ends an earlier one: the boxes it opened are not for this user.
    showEditing(false);
    tell(shell::adminSignInMessage(result));
}

void AdministrationWindow::save()
{
    const QScopedValueRollback checking(m_checking, true);
    // Without a sign-in the new-entry boxes are hidden and count as empty, whatever they hold.
    auto entry = [this](QLineEdit* b) { return m_signedIn ? b->text() : QString(); };
    // The text is carried apart from its box because the two can differ: for a new-entry box
    // without a sign-in it is empty while the box may still hold something.
    struct Check {
        QLineEdit* box;
        QString text;
        QString message;
        Messages::Icon icon;
    };
    const Check checks[] = {
        {m_name, m_name->text(), QStringLiteral("USER NAME shound not be empty"),
         Messages::Icon::None},
        {m_password, m_password->text(), QStringLiteral("PASSWORD is NOT mentioned"),
         Messages::Icon::Information},
        {m_newName, entry(m_newName), QStringLiteral("CHANGE USER NAME IS EMPTY"),
         Messages::Icon::None},
        {m_confirmed, entry(m_confirmed), QStringLiteral("CONFIRMED PASSWORD FIELD is empty"),
         Messages::Icon::None},
        {m_newPassword, entry(m_newPassword), QStringLiteral("CHANGE PASSWORD field is empty"),
         Messages::Icon::None},
    };
    // The first empty entry is told and stops the save, so the order of the rows decides which
    // message comes. Without a sign-in, a filled name and password pass the first two rows and the
    // save ends at the new name. An entry of spaces alone is not empty here.
    for (const Check& c : checks) {
        if (c.text.isEmpty()) {
            tell(c.message, {}, c.icon);
            c.box->setFocus();
            return;
        }
    }
    // Two entries that differ would store a password the user may not know.
    if (!passwordsMatch()) {
        // The focus check runs only when the confirmed box is left. A new password edited after
        // that would get here unmatched.
        tell(kNotMatching);
        m_newPassword->setFocus();
        return;
    }

    shell::UsersResult result;
    if (m_create->isChecked()) {
        // Making a user needs the sign-in's authority still: the name or password may have
        // been changed since.
        const shell::AdminSignInResult signer =
            shell::adminSignIn(ui::currentBooks(), m_name->text(), m_password->text());
        if (signer.outcome != shell::AdminSignIn::SignedIn) {
            tell(shell::adminSignInMessage(signer));
            return;
        }
        result = shell::createUser(ui::currentBooks(), m_newName->text(), m_confirmed->text());
    } else {
        // No sign-in is repeated on this side: changeUser gets the name and password as they now
        // stand in the boxes, together with the new ones.
        result = shell::changeUser(ui::currentBooks(), m_name->text(), m_password->text(),
                                   m_newName->text(), m_confirmed->text());
    }
    if (!result.ok()) {
        // A result carries either a ready message in error or a failure text, which is shown
        // behind "ERROR". The entries stay in their boxes for another try.
        tell(result.failure.isEmpty() ? result.error : QStringLiteral("ERROR") + result.failure);
        return;
    }
    for (QLineEdit* b : {m_name, m_password, m_newName, m_newPassword, m_confirmed})
        b->clear();
    // Each stored change uses up the sign-in. Another one needs the name and password again, since
    // the new entries count as empty from here on.
    m_signedIn = false;
    for (QLineEdit* b : {m_newName, m_newPassword, m_confirmed})
        b->hide();
    m_name->setFocus();
}

void AdministrationWindow::runHidden(const db::Result<void>& deleted, const QString& success)
{
    // The delete has already run when this is called, because it is the argument; only its outcome
    // is told here. A caller that passes no success text gets a message on failure alone.
    if (!deleted)
        tell(deleted.error());
    else if (!success.isEmpty())
        tell(success);
}

void AdministrationWindow::cleanData()
{
    // The hidden button is not what guards the data: the method is public and can be called
    // directly, so each of these commands checks the sign-in itself and returns without a message.
    if (!m_signedIn)
        return;
    runHidden(shell::cleanData(ui::currentBooks()), QStringLiteral("DATABASE IS READY"));
}

void AdministrationWindow::deletePay()
{
    // A month and year that payMonthChosen does not accept end the command silently, before
    // anything is deleted.
    if (!m_signedIn || !shell::payMonthChosen(m_year->text(), m_month->currentText()))
        return;
    runHidden(shell::deletePay(ui::currentBooks(), m_year->text(), m_month->currentText()));
}

void AdministrationWindow::deleteSchemes()
{
    if (!m_signedIn)
        return;
    // No success text is given, so a delete that worked shows nothing; the groups and vouchers
    // below do the same.
    runHidden(shell::deleteSchemes(ui::currentBooks()));
}

void AdministrationWindow::deleteGroups()
{
    if (!m_signedIn)
        return;
    runHidden(shell::deleteGroups(ui::currentBooks()));
}

void AdministrationWindow::deleteVouchers()
{
    if (!m_signedIn)
        return;
    runHidden(shell::deleteVouchers(ui::currentBooks()));
}

}  // namespace lekha::ui
