/*
 * Asks for up to three users, checks what was typed and creates them in one call. The constructor
 * builds a group of boxes for each type in the fixed order SUADM, SADM, ADM, which controls() and
 * the Enter chain rely on by index. create() passes over an empty optional group, runs
 * checkGroup() on the others and hands the list to createFirstUsers(). The dialog is accepted only
 * if that succeeds; a failed check or an error leaves it open.
 */
#include "ui/shell/first_users_dialog.h"

#include "engine/shell/users.h"
#include "ui/kit/current_books.h"
#include "ui/kit/enter_chain.h"
#include "ui/kit/messages.h"
#include "ui/kit/password_echo.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lekha::ui {

namespace {

struct GroupText {
    const QString& type;
    const char* title;
    const char* prefix;  // of the boxes' object names
    bool optional;
};

}  // namespace

// The name is trimmed but the passwords are not: a single space in a password box already makes
// the group count as begun, and create() then checks it in full instead of skipping it.
bool FirstUsersDialog::Group::blank() const
{
    return name->text().trimmed().isEmpty() && password->text().isEmpty() &&
           confirm->text().isEmpty();
}

FirstUsersDialog::Controls FirstUsersDialog::controls() const
{
    auto boxes = [](const Group& g) -> UserBoxes { return {*g.name, *g.password, *g.confirm}; };
    return {.suadm = boxes(m_groups[0]),
            .sadm = boxes(m_groups[1]),
            .adm = boxes(m_groups[2]),
            .create = *m_create,
            .cancel = *m_cancel};
}

FirstUsersDialog::FirstUsersDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("firstUsers"));
    setWindowTitle(QStringLiteral("First users"));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        QStringLiteral("No user has been made in this data file yet. Make the first users now; "
                       "this is asked only once. Further users are made in the administration "
                       "window."),
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    const std::array<GroupText, 3> texts = {{
        {shell::kTypeSuadm, "SUADM: creates financial years and administers users", "suadm", false},
        {shell::kTypeSadm, "SADM: opens the configuration, the backup and the books", "sadm",
         false},
        {shell::kTypeAdm, "ADM: may delete documents (optional)", "adm", true},
    }};
    auto* chain = new EnterChain(this, /*upGoesBack=*/true);
    // texts and m_groups run side by side, so both need the same length and order. The prefix
    // makes the object names: suadm gives suadmName, suadmPassword and suadmConfirm.
    for (size_t i = 0; i < texts.size(); ++i) {
        const GroupText& t = texts[i];
        Group& g = m_groups[i];
        g.type = t.type;
        g.optional = t.optional;
        auto* box = new QGroupBox(QString::fromUtf8(t.title), this);
        auto* form = new QFormLayout(box);
        const QString prefix = QString::fromLatin1(t.prefix);
        g.name = new QLineEdit(box);
        g.name->setObjectName(prefix + QStringLiteral("Name"));
        g.password = new QLineEdit(box);
        g.password->setObjectName(prefix + QStringLiteral("Password"));
        setStarEcho(g.password);
        g.confirm = new QLineEdit(box);
        g.confirm->setObjectName(prefix + QStringLiteral("Confirm"));
        setStarEcho(g.confirm);
        form->addRow(QStringLiteral("&Name"), g.name);
        form->addRow(QStringLiteral("&Password"), g.password);
        form->addRow(QStringLiteral("Password &again"), g.confirm);
        layout->addWidget(box);
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* create = m_create =
        buttons->addButton(QStringLiteral("Create"), QDialogButtonBox::AcceptRole);
    create->setObjectName(QStringLiteral("create"));
    QPushButton* cancel = m_cancel =
        buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    layout->addWidget(buttons);

    // Enter goes from box to box; from the last box, and from an empty optional name, it goes
    // to Create, where Enter presses the button.
    auto toCreate = [create] {
        create->setFocus();
        return false;  // the focus has been placed already
    };
    const Group& adm = m_groups[2];
    // Only the ADM group gets conditions. Its name box sends Enter to Create when all three of its
    // boxes are empty; with something typed in one, the condition gives true and the chain goes
    // on. The captured adm refers to an element of m_groups, so it stays valid as long as the
    // dialog.
    for (const Group& g : m_groups) {
        if (&g == &adm)
            chain->add(g.name, [&adm, toCreate] { return !adm.blank() || toCreate(); });
        else
            chain->add(g.name);
        chain->add(g.password);
        if (&g == &adm)
            chain->add(g.confirm, toCreate);
        else
            chain->add(g.confirm);
    }
    create->setAutoDefault(true);
    cancel->setAutoDefault(false);
    connect(create, &QPushButton::clicked, this, &FirstUsersDialog::create);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_groups[0].name->setFocus();
}

// The boxes are child widgets, which the base classes delete after this body has run, so they can
// still be reached here.
FirstUsersDialog::~FirstUsersDialog()
{
    clearPasswords();
}

void FirstUsersDialog::clearPasswords()
{
    for (Group& g : m_groups) {
        g.password->clear();
        g.confirm->clear();
    }
}

// Stops at the first fault, tells it and puts the cursor in the box concerned. Trimming means that
// a password of blanks alone is refused and that "abc " matches " abc", while "a bc" does not
// match "abc".
bool FirstUsersDialog::checkGroup(const Group& g)
{
    if (g.name->text().trimmed().isEmpty()) {
        tell(QStringLiteral("Type a name for the %1 user.").arg(g.type));
        g.name->setFocus();
        return false;
    }
    if (g.password->text().trimmed().isEmpty()) {
        tell(QStringLiteral("Type a password for the %1 user.").arg(g.type));
        g.password->setFocus();
        return false;
    }
    // The login ignores blanks around a password, so they do not count here either.
    if (g.password->text().trimmed() != g.confirm->text().trimmed()) {
        tell(QStringLiteral("The two passwords of the %1 user are not the same. Type them again.")
                 .arg(g.type));
        g.password->clear();
        g.confirm->clear();
        g.password->setFocus();
        return false;
    }
    return true;
}

void FirstUsersDialog::create()
{
    // Each entry of made is the group behind the entry of users at the same index, so an index in
    // the result leads back to its name box even when a group was skipped.
    std::vector<shell::NewUser> users;
    std::vector<const Group*> made;
    for (const Group& g : m_groups) {
        if (g.optional && g.blank())
            continue;
        if (!checkGroup(g))
            return;
        users.push_back({g.name->text(), g.password->text(), g.type});
        made.push_back(&g);
    }
    const shell::UsersResult result = shell::createFirstUsers(ui::currentBooks(), users);
    if (!result.ok()) {
        tell(result.error);
        // With SUADM and SADM only, made holds two groups: user 1 is SADM, while -1 or 2 is
        // outside the list and leaves the focus alone.
        if (result.user >= 0 && size_t(result.user) < made.size())
            made[size_t(result.user)]->name->setFocus();
        return;
    }
    // Emptied before the message, so the passwords are out of the boxes while it is shown.
    clearPasswords();
    tell(QStringLiteral("The users have been made. Log in as one of them."));
    accept();
}

}  // namespace lekha::ui
