/*
 * Asks for a name and a password and announces a successful login with loggedIn(). When the name
 * box is left or Enter is pressed, userLookup() keeps the stored hash and puts the user in the
 * session, ahead of the password check. The password box is checked the same way, and ok() tests
 * both again before it completes the login and closes. m_checking keeps the checks from starting
 * each other through focus changes and messages; m_done turns them off once the window is closing.
 * At the first show, the dialog for the first users is offered if the data file has none.
 */
#include "ui/shell/login_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/shell/passwords.h"
#include "engine/shell/users.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/password_echo.h"
#include "ui/kit/twips.h"
#include "ui/shell/first_users_dialog.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace lekha::ui {

namespace {

// The credit under the login box.
constexpr const char* kMarketedBy = "Lekha Software";

const QString kUserNotFound = QStringLiteral("User Not Found");
const QString kIncorrectPassword = QStringLiteral("Incorrect Password");

QLabel* label(const QString& text, QWidget* parent, const QString& name = {})
{
    auto* l = new QLabel(text, parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

}  // namespace

LoginWindow::LoginWindow(QWidget* parent)
    : QWidget(parent),
      m_user(new QLineEdit(this)),
      m_pass(new QLineEdit(this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("CANCEL"), this)),
      m_marketedBy(label(QString::fromLatin1(kMarketedBy), this, QStringLiteral("MK_MD")))
{
    setObjectName(QStringLiteral("frmlogin"));
    setWindowTitle(QStringLiteral("Login"));

    m_user->setObjectName(QStringLiteral("TXTUSER"));
    m_pass->setObjectName(QStringLiteral("TXTPASS"));
    setStarEcho(m_pass);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_cancel->setObjectName(QStringLiteral("Command2"));
    // Enter on a focused button presses it.
    m_ok->setAutoDefault(true);
    m_cancel->setAutoDefault(true);
    m_ok->setEnabled(true);
    // Qt sends DragEnter only to widgets that accept drops, and eventFilter() starts a password
    // check on it.
    m_ok->setAcceptDrops(true);

    // The credit area.
    m_credits = new QGroupBox(this);
    m_credits->setObjectName(QStringLiteral("Frame2"));
    auto* creditLines = new QVBoxLayout(m_credits);
    creditLines->addWidget(label(QStringLiteral("Lekha"), m_credits));
    creditLines->addWidget(label(QStringLiteral("Billing, accounts and stock"), m_credits));
    creditLines->addWidget(label(QStringLiteral("for the shop"), m_credits));
    creditLines->addStretch();
    m_version = label(QStringLiteral("Version %1").arg(QStringLiteral("0.1")), this,
                      QStringLiteral("Label10"));

    auto* userLabel = label(QStringLiteral("User Name"), this);
    userLabel->setBuddy(m_user);
    auto* passLabel = label(QStringLiteral("Password"), this);
    passLabel->setBuddy(m_pass);

    auto* form = new QGridLayout;
    form->addWidget(userLabel, 0, 0);
    form->addWidget(m_user, 0, 1, 1, 2);
    form->addWidget(passLabel, 1, 0);
    form->addWidget(m_pass, 1, 1, 1, 2);
    form->addWidget(m_ok, 2, 1);
    form->addWidget(m_cancel, 2, 2);
    form->addWidget(label(QStringLiteral("Marketed by"), this), 3, 0);
    form->addWidget(m_marketedBy, 3, 1, 1, 2);
    form->setRowStretch(4, 1);

    auto* left = new QVBoxLayout;
    left->addWidget(m_credits, 1);
    left->addWidget(m_version);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 2);
    top->addLayout(form, 3);

    setTabOrder(m_user, m_pass);
    setTabOrder(m_pass, m_ok);
    setTabOrder(m_ok, m_cancel);

    FocusPaint::install({m_ok, m_cancel});
    for (QWidget* w : {static_cast<QWidget*>(m_user), static_cast<QWidget*>(m_pass),
                       static_cast<QWidget*>(m_ok), static_cast<QWidget*>(m_cancel)})
        w->installEventFilter(this);
    connect(m_user, &QLineEdit::textChanged, this,
            [this] { FocusPaint::paint(m_user, Qt::white); });
    connect(m_pass, &QLineEdit::textChanged, this,
            [this] { FocusPaint::paint(m_pass, Qt::white); });
    // A mouse press on OK first takes the focus from the box, and the check run then may already
    // have shown its message. That result moves from m_pressFailed to m_clickSpent here, so ok()
    // ignores the click belonging to this press and the user is not told twice. The next press
    // finds m_pressFailed false and counts.
    connect(m_ok, &QPushButton::pressed, this, [this] {
        m_clickSpent = m_pressFailed;
        m_pressFailed = false;
    });
    connect(m_ok, &QPushButton::clicked, this, &LoginWindow::ok);
    connect(m_cancel, &QPushButton::clicked, this, &LoginWindow::cancel);

    sizeFrame(this, pxSize(8000, 4600));
    m_user->setFocus();
    onActivation(this, [this] {
        sizeFrame(this, pxSize(8000, 4600));
        m_marketedBy->setText(QString::fromLatin1(kMarketedBy));
    });
}

// Set before the base class handles the close, because hiding the window also takes the focus from
// a box, and that must not start a check.
bool LoginWindow::event(QEvent* e)
{
    if (e->type() == QEvent::Close)
        m_done = true;
    return QWidget::event(e);
}

// m_offered limits the offer to the first show. The queued call runs later from the event loop, so
// the dialog is not opened from inside the show handling.
void LoginWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (!m_offered) {
        m_offered = true;
        QMetaObject::invokeMethod(this, &LoginWindow::offerFirstUsers, Qt::QueuedConnection);
    }
}

// Tells whether a lost focus means that the user left the box. Focus moves made by a running
// check, or while the window closes or is hidden, do not count.
bool LoginWindow::leavingCounts(Qt::FocusReason reason) const
{
    if (m_checking || m_done || !isVisible())
        return false;
    // The window lost the focus (a message box, a dialog, another program): the box was not
    // left. Without this, the message of a failed check would start the check again. Every
    // other way out checks the box, towards CANCEL and back to the name too: an empty box is
    // told once and lets the focus go, so the window can always be left.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason && reason != Qt::NoFocusReason;
}

bool LoginWindow::eventFilter(QObject* watched, QEvent* e)
{
    const bool box = watched == m_user || watched == m_pass;
    switch (e->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (box && isEnterKey(key) && !m_checking) {
                watched == m_user ? userLookup() : passwordCheck();
                return true;
            }
            break;
        }
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            if (box && leavingCounts(reason)) {
                // Qt sets the new focus widget before it sends FocusOut, so focusWidget() already
                // names the pressed button. It must be read before the check, which may move the
                // focus.
                const bool pressOnOk =
                    reason == Qt::MouseFocusReason && QApplication::focusWidget() == m_ok;
                const bool passed = watched == m_user ? userLookup() : passwordCheck();
                if (!passed && pressOnOk)
                    m_pressFailed = true;
            } else if (watched == m_ok) {
                m_ok->setEnabled(true);
            }
            break;
        }
        case QEvent::FocusIn:
            if (watched == m_cancel)
                FocusPaint::paint(m_ok, Qt::white);
            break;
        case QEvent::DragEnter:
            // Checked once the drag has been delivered, not from inside its event.
            if (watched == m_ok && !m_checking)
                QMetaObject::invokeMethod(this, &LoginWindow::passwordCheck, Qt::QueuedConnection);
            break;
        default:
            break;
    }
    return QWidget::eventFilter(watched, e);
}

bool LoginWindow::userLookup()
{
    // Set back on every return. While it is true, the focus moves below and the message boxes
    // start no second check; setFocus() sends OtherFocusReason, which leavingCounts() would
    // otherwise count.
    const QScopedValueRollback checking(m_checking, true);
    const QString typed = m_user->text().trimmed();
    const db::Result<std::optional<shell::UserRow>> found =
        shell::findUser(ui::currentBooks(), typed);
    if (!found) {
        // Nobody is logged in on a name that could not be looked up; the name stays to retry.
        m_storedHash.clear();
        shell::logOut();
        tellUnreadable(shell::kUsersUnreadable, found.failure());
        m_user->setFocus();
        return false;
    }
    const std::optional<shell::UserRow>& row = *found;
    // An empty box is told once and keeps nobody from leaving it (for CANCEL, say).
    const bool empty = m_user->text().isEmpty();
    if (!row) {
        m_storedHash.clear();
        shell::logOut();
        tell(kUserNotFound);
        // Blanks alone are not empty here: after three spaces the box is cleared and keeps the
        // focus.
        if (!empty) {
            m_user->clear();
            m_user->setFocus();
        }
        return false;
    }
    // The hash and the session name come from the same row and must change together, since ok()
    // compares the typed name with the session and the password with this hash. The last argument
    // of logIn() is false here; ok() passes true after a match.
    m_storedHash = row->PASS;
    shell::logIn(row->USER_NAME, row->P_TYPE, false);
    if (empty) {
        tell(kUserNotFound);
        return false;
    }
    // The data file found the name ignoring case; the login wants it exactly.
    if (typed != session().USER_NAME) {
        // With ADMIN stored and admin typed, the row is found but the names differ. The session
        // holds ADMIN by now, so ok() refuses the typed name as well.
        tell(kUserNotFound);
        m_user->setFocus();
        return false;
    }
    FocusPaint::paint(m_user, Qt::white);
    m_pass->setFocus();
    return true;
}

// Shared by passwordCheck() and ok(), so both judge alike. An empty box never matches, whatever
// hash is stored.
bool LoginWindow::passwordMatches() const
{
    return !m_pass->text().isEmpty() && shell::verifyPassword(m_pass->text(), m_storedHash);
}

bool LoginWindow::passwordCheck()
{
    // The queued call after a drag can arrive while another check is showing its message, so the
    // flag is tested here too.
    if (m_checking)
        return false;
    const QScopedValueRollback checking(m_checking, true);
    // An empty box is told once and lets the focus go on.
    if (m_pass->text().isEmpty()) {
        tell(kIncorrectPassword);
        return false;
    }
    if (!passwordMatches()) {
        tell(kIncorrectPassword);
        m_pass->clear();
        m_pass->setFocus();
        return false;
    }
    FocusPaint::paint(m_pass, Qt::white);
    m_ok->setEnabled(true);
    m_ok->setFocus();
    return true;
}

// Tests everything again, because the button can be reached without a passed check: an empty
// password box lets the focus go on to OK, and the click then ends at the password test. A name
// edited since its look-up no longer equals the session name and is refused before another user's
// hash is used.
void LoginWindow::ok()
{
    // The exchange comes first, so the mark is cleared whichever condition ends the call, and it
    // drops one click only.
    if (std::exchange(m_clickSpent, false) || m_checking || m_done)
        return;
    const QScopedValueRollback checking(m_checking, true);
    const QString typed = m_user->text().trimmed();
    if (typed.isEmpty() || session().USER_NAME.isEmpty() || typed != session().USER_NAME) {
        tell(kUserNotFound);
        m_user->setFocus();
        return;
    }
    if (!passwordMatches()) {
        tell(kIncorrectPassword);
        m_pass->setFocus();
        return;
    }
    // m_done is set first, so that emptying the box, the receivers of loggedIn() and the closing
    // start no more checks.
    m_done = true;
    shell::logIn(session().USER_NAME, session().USER_TYPE, true);
    m_pass->clear();
    emit loggedIn();
    close();
}

void LoginWindow::cancel()
{
    m_done = true;
    close();
}

void LoginWindow::offerFirstUsers()
{
    // Users that cannot be read are no empty table: the name's look-up tells the failure.
    const db::Result<bool> any = shell::hasUsers(ui::currentBooks());
    // The call was queued, so the window may be closing by now. A failed read and a file that has
    // users both end here.
    if (m_done || !any || *any)
        return;
    auto* dialog = new FirstUsersDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the focus is put back from finished, which comes after Create and
    // Cancel alike.
    connect(dialog, &QDialog::finished, this, [this] {
        activateWindow();
        m_user->setFocus();
    });
    dialog->open();
}

}  // namespace lekha::ui
