/*
 * Lets another user sign in while the program runs. Enter leads from the name to the password and
 * on to the OK button, whose click runs ok(). That method looks the user up, checks the password,
 * switches the program's user and only then announces the login, closes this window and brings a
 * main window forward. Each failed check returns early and leaves both the window and the current
 * user as they were.
 */
#include "ui/shell/second_login_window.h"

#include "engine/shell/passwords.h"
#include "engine/shell/users.h"
#include "ui/kit/capitals.h"
#include "ui/kit/current_books.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/password_echo.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"
#include "ui/shell/main_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lekha::ui {

namespace {

QLabel* label(const QString& text, const char* name, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Brings forward a main window that already exists, hidden or not, and builds one only when no
// top-level widget is a MainWindow, so a login does not add a second. A new one has no parent and
// deletes itself on closing.
void showMainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<MainWindow*>(w)) {
            main->show();
            main->raise();
            main->activateWindow();
            return;
        }
    }
    auto* main = new MainWindow;
    main->setAttribute(Qt::WA_DeleteOnClose);
    main->show();
}

}  // namespace

SecondLoginWindow::SecondLoginWindow(QWidget* parent)
    : QWidget(parent), m_name(new QLineEdit(this)), m_password(new QLineEdit(this))
{
    setObjectName(QStringLiteral("MSC"));
    setWindowTitle(QStringLiteral("Login"));
    m_name->setObjectName(QStringLiteral("Text1"));
    m_password->setObjectName(QStringLiteral("Text2"));
    typeCapitals(m_name);
    setStarEcho(m_password);
    // The buttons stand at fixed places from the window's left edge, so they sit in a row of
    // their own that no layout arranges.
    auto* buttons = new QWidget(this);
    auto* ok = new QPushButton(QStringLiteral("OK"), buttons);
    ok->setObjectName(QStringLiteral("Command1"));
    // Auto-default makes Enter click the button while it has the focus, which completes the Enter
    // path that eventFilter() starts.
    ok->setAutoDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("CANCEL"), buttons);
    cancel->setObjectName(QStringLiteral("Command2"));
    cancel->setAutoDefault(true);
    m_ok = ok;
    m_cancel = cancel;
    // The row has no layout of its own to report a size, so without a fixed height the window's
    // layout could give it none and the buttons, which take their height from it, would vanish.
    buttons->setFixedHeight(ok->sizeHint().height());

    auto* nameLabel = label(QStringLiteral("USER NAME"), "Label1", this);
    nameLabel->setBuddy(m_name);
    auto* passwordLabel = label(QStringLiteral("PASSWORD"), "Label2", this);
    passwordLabel->setBuddy(m_password);
    auto* form = new QGridLayout;
    form->addWidget(nameLabel, 0, 0);
    form->addWidget(m_name, 0, 1, 1, 2);
    form->addWidget(passwordLabel, 1, 0);
    form->addWidget(m_password, 1, 1, 1, 2);

    // The credit area.
    auto* credits = new QVBoxLayout;
    credits->addWidget(label(QStringLiteral("Lekha"), "LBL6", this));
    credits->addWidget(label(QStringLiteral("Billing, accounts and stock"), "LBL7", this));
    credits->addWidget(label(QStringLiteral("for the shop"), "LBL8", this));
    credits->addWidget(label(QString(), "LBL9", this));
    credits->addWidget(
        label(QStringLiteral("Version %1").arg(QStringLiteral("0.1")), "LBL10", this));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->addLayout(credits);
    layout->addStretch();

    m_name->installEventFilter(this);
    m_password->installEventFilter(this);
    connect(ok, &QPushButton::clicked, this, &SecondLoginWindow::ok);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    // The pointers are captured by value because the function is used again after the constructor
    // has returned.
    const auto place = [this, layout, buttons, ok, cancel] {
        sizeFrame(this, pxSize(6000, 5000));
        // The layout must settle first, since buttons->x() is read next. Button places are
        // relative to the row, so its offset is taken off: with the row 9 pixels in, OK goes to
        // px(2000) - 9 inside it, which is px(2000) from the window's edge.
        layout->activate();
        const int height = buttons->height();
        ok->setGeometry(px(2000) - buttons->x(), 0, px(975), height);
        cancel->setGeometry(px(3000) - buttons->x(), 0, px(975), height);
    };
    place();
    m_name->setFocus();
    onActivation(this, place);
}

SecondLoginWindow* SecondLoginWindow::open()
{
    return Windows::show<SecondLoginWindow>();
}

// Enter moves on only from a field that holds more than spaces.
bool SecondLoginWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_name && !m_name->text().trimmed().isEmpty())
                m_password->setFocus();
            else if (watched == m_password && !m_password->text().trimmed().isEmpty())
                m_ok->setFocus();
            // Enter is swallowed even when the field is blank, so the focus simply stays there.
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void SecondLoginWindow::ok()
{
    // The answer has two layers: a failure means the users could not be read, while a success may
    // still hold no row, which means the name is unknown. They are told apart in that order.
    const auto found = shell::findUserAsTyped(ui::currentBooks(), m_name->text());
    if (!found) {
        tellUnreadable(shell::kUsersUnreadable, found.failure());
        return;
    }
    const std::optional<shell::FlaggedUserRow>& row = *found;
    if (!row) {
        tell(QStringLiteral("USER NAME NOT FOUND"));
        return;
    }
    // The user and his rights change only once his password has passed: a name alone must not
    // lend anybody its type.
    if (!shell::verifyTypedPassword(m_password->text(), row->user.PASS)) {
        tell(QStringLiteral("PASSWORD IS NOT CORRECT"));
        return;
    }
    shell::logIn(row->user.USER_NAME, row->user.P_TYPE, false);
    // The typed password is wiped before loggedIn() goes out, so no receiver finds it in the box.
    m_password->clear();
    emit loggedIn();
    // Nothing after the close touches a member: showMainWindow() is a free function that searches
    // the application's windows itself.
    close();
    showMainWindow();
}

}  // namespace lekha::ui
