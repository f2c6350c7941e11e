/*
 * Edits one account: load reads it into the boxes, collect gathers them again, and the save hands
 * the stored row to the window that asked or clears the boxes for the next account. build makes
 * the widgets, and one event filter then steers keys and focus through them, with m_nav as the map
 * from box to box. Checks hang on focus changes: leaving the name box tests the name, and leaving
 * the group box tests the group. m_loadedName tells a change from a new account, while
 * m_primaryGroup, m_drCrKey and m_entryMark carry values that are kept outside the boxes.
 */
#include "ui/masters/account_master_window.h"

#include "engine/masters/account.h"
#include "engine/masters/account_lookups.h"
#include "ui/kit/account_taker.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"
#include "ui/masters/code_master_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace lekha::ui {

namespace {

const QColor kBackColour(203, 228, 220);

// The text is fixed to black along with the light background, so a dark system palette cannot make
// the captions unreadable.
void colour(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kBackColour);
    p.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// The buttons the window keeps but never shows.
QPushButton* hidden(QPushButton* b)
{
    // Hiding a child explicitly keeps it hidden when the window is shown; without this it would
    // appear along with its parent.
    b->setVisible(false);
    return b;
}

}  // namespace

// The order matters: wireKeys and wirePicks work on the boxes that build makes, and load fills the
// pick boxes that wirePicks makes.
AccountMasterWindow::AccountMasterWindow(const QString& accountName, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMACN"));
    setWindowTitle(QStringLiteral("ACCOUNT MASTER"));
    build();
    wireKeys();
    wirePicks();
    load(accountName);
    // The window returns to this place and size each time it is activated, not only when it opens.
    onActivation(this, [this] { placeFrame(this, pxRect(100, 600, 14500, 9500)); });
}

AccountMasterWindow::~AccountMasterWindow() = default;

AccountMasterWindow* AccountMasterWindow::open(const QString& accountName)
{
    return Windows::show<AccountMasterWindow>(accountName);
}

// takerWindow must be the same object as taker, seen as a widget. Only the widget is kept, and
// handBack gets the AccountTaker back from it by a cast; for a widget of another kind the cast
// gives null and no account is handed over.
AccountMasterWindow* AccountMasterWindow::openFor(AccountTaker* taker, QWidget* takerWindow,
                                                  masters::AccountCaller caller)
{
    AccountMasterWindow* w = open();
    // The last window that asked takes the account; one that closed meanwhile takes nothing.
    w->m_taker = taker ? takerWindow : nullptr;
    w->m_caller = caller;
    return w;
}

// Drops a taker and caller left by an earlier openFor on the same window, so that a save here is
// not handed to a window that asked for something else. Plain open leaves both as they are.
AccountMasterWindow* AccountMasterWindow::openUnasked(const QString& accountName)
{
    AccountMasterWindow* w = open(accountName);
    w->m_taker = nullptr;
    w->m_caller.reset();
    return w;
}

// The references point at this window's own widgets and are good only while it lives.
AccountMasterWindow::Controls AccountMasterWindow::controls() const
{
    return {.name = *m_name,
            .code = *m_code,
            .group = *m_group,
            .groups = *m_groups,
            .opening = *m_opBal,
            .drCr = *m_drCr,
            .productGroup = *m_productGroup,
            .productGroups = *m_productGroups,
            .address1 = *m_ad1,
            .address2 = *m_ad2,
            .district = *m_district,
            .districts = *m_districts,
            .state = *m_state,
            .telephone = *m_tel,
            .fax = *m_fax,
            .mobile = *m_mobile,
            .email = *m_email,
            .contact = *m_contact,
            .pan = *m_pan,
            .gstin = *m_gstin,
            .dlNo = *m_dlNo,
            .stateCode = *m_stateCode,
            .entryType = *m_entryTy,
            .studentBound = *m_studentBound,
            .save = *m_save,
            .quit = *m_quit,
            .remove = *m_delete,
            .schedule = *m_schedule};
}

// Gives a caller only while the window that asked still exists; handBack makes the same test
// before it passes the account on.
std::optional<masters::AccountCaller> AccountMasterWindow::waitingCaller() const
{
    return dynamic_cast<AccountTaker*>(m_taker.data()) ? m_caller : std::nullopt;
}

// Adds the one name to the list in memory; the districts are not read again.
void AccountMasterWindow::districtSaved(const QString& name)
{
    m_districts->addItem(name);
}

// Boxes made here are entered in m_boxes, and wireKeys puts the event filter on those. A box made
// another way would get no key or focus handling. Names must differ, since a second box of the
// same name would take the first one's place in the map.
QLineEdit* AccountMasterWindow::addBox(QWidget* frame, const char* name)
{
    auto* box = new QLineEdit(frame);
    box->setObjectName(QString::fromLatin1(name));
    m_boxes[box->objectName()] = box;
    return box;
}

void AccountMasterWindow::build()
{
    colour(this);
    m_general = new QGroupBox(QStringLiteral("General Info"), this);
    m_address = new QGroupBox(QStringLiteral("Address Info"), this);
    colour(m_general);
    colour(m_address);

    // The caption goes in column 0 and the box from column 1 over three columns, unless a smaller
    // span leaves room beside it. The grid must already belong to its group box, which becomes the
    // caption's parent.
    auto row = [](QGridLayout* grid, int r, const char* caption, QLineEdit* box, int span = 3) {
        auto* label = new QLabel(QString::fromLatin1(caption), grid->parentWidget());
        label->setBuddy(box);
        grid->addWidget(label, r, 0);
        grid->addWidget(box, r, 1, 1, span);
        return label;
    };

    auto* g = new QGridLayout(m_general);
    m_name = addBox(m_general, "TXTCNAME");
    m_code = addBox(m_general, "TXTCODE");
    m_group = addBox(m_general, "TXTGROUP");
    m_opBal = addBox(m_general, "TXTOPBAL");
    m_drCr = addBox(m_general, "TXTDC");
    m_productGroup = addBox(m_general, "TXT_P_GROUP");
    row(g, 0, "Name", m_name);
    row(g, 1, "Code", m_code);
    row(g, 2, "Group", m_group);
    // With a span of 1 the box ends at column 1, and the "(Rs.)" and Dr/Cr parts take columns 2
    // and 3 of the same row.
    row(g, 3, "Op. Bal", m_opBal, 1);
    auto* rs = new QLabel(QStringLiteral("(Rs.)"), m_general);
    auto* drCr = new QLabel(QStringLiteral("Dr/Cr"), m_general);
    drCr->setBuddy(m_drCr);
    m_drCr->setMaximumWidth(px(600));
    auto* side = new QHBoxLayout;
    side->addWidget(rs);
    side->addStretch();
    side->addWidget(drCr);
    side->addWidget(m_drCr);
    g->addLayout(side, 3, 2, 1, 2);
    row(g, 4, "PRODUCT GROUP", m_productGroup);
    // Row 5 is empty and takes the spare height, so the rows above stay together at the top.
    g->setRowStretch(5, 1);

    auto* a = new QGridLayout(m_address);
    m_ad1 = addBox(m_address, "TXTAD1");
    m_ad2 = addBox(m_address, "TXTAD2");
    m_district = addBox(m_address, "TXTAD3");
    m_state = addBox(m_address, "TXTAD4");
    m_tel = addBox(m_address, "TXTTEL");
    // The member and object names say fax, but the box holds the print name: its caption,
    // showEntry and collect all use it so.
    m_fax = addBox(m_address, "TXTFAX");
    m_mobile = addBox(m_address, "TXTMOBILE");
    m_email = addBox(m_address, "TXTEMAIL");
    m_contact = addBox(m_address, "TXTCP");
    m_pan = addBox(m_address, "TXTIT");
    m_gstin = addBox(m_address, "TXTLST");
    m_dlNo = addBox(m_address, "TXTCST");
    m_stateCode = addBox(m_address, "TXTTIN");
    row(a, 0, "Address", m_ad1);
    a->addWidget(m_ad2, 1, 1, 1, 3);
    row(a, 2, "District", m_district);
    row(a, 3, "State", m_state);
    row(a, 4, "Tel. No.", m_tel);
    row(a, 5, "PRINT NAME", m_fax);
    row(a, 6, "Mobile No", m_mobile);
    row(a, 7, "E-Mail", m_email);
    row(a, 8, "Contact person", m_contact);
    row(a, 9, "IT PAN", m_pan);
    row(a, 10, "GSTIN NO", m_gstin);
    row(a, 11, "DL NO", m_dlNo);
    row(a, 12, "STATE CODE", m_stateCode);
    // Finds the labels inside both group boxes too, so it has to come after the last caption is
    // made.
    for (QLabel* l : findChildren<QLabel*>())
        colour(l);

    // Hidden: the entry type the save stores, and the bound of the student delete.
    m_entryTy = addBox(this, "TXTETY");
    m_entryTy->hide();
    m_studentBound = addBox(this, "Text1");
    m_studentBound->hide();

    m_save = namedButton(this, "Command1", "SAVE");
    m_quit = namedButton(this, "Command3", "QUIT");
    m_delete = namedButton(this, "Command7", "DELETE");
    m_schedule = namedButton(this, "Command6", "SHEDULE");
    // Maintenance on the whole year's table that nothing offers; kept for the support desk.
    QPushButton* deleteStudent = hidden(namedButton(this, "Command5", "DELETE STUDENT"));
    QPushButton* updateCode = hidden(namedButton(this, "Command4", "UPDATE code"));
    QPushButton* opZero = hidden(namedButton(this, "Command2", "UPDATE OP ZERO"));
    QPushButton* createNew = hidden(namedButton(this, "CMDC", "CREATE NEW"));
    hidden(namedButton(this, "CMDD", "DELETE"));
    connect(m_save, &QPushButton::clicked, this, &AccountMasterWindow::save);
    connect(m_quit, &QPushButton::clicked, this, [this] { close(); });
    connect(m_delete, &QPushButton::clicked, this, &AccountMasterWindow::deleteAccount);
    connect(m_schedule, &QPushButton::clicked, this, &AccountMasterWindow::schedule);
    connect(deleteStudent, &QPushButton::clicked, this, &AccountMasterWindow::deleteStudents);
    connect(updateCode, &QPushButton::clicked, this, &AccountMasterWindow::updateCodes);
    connect(opZero, &QPushButton::clicked, this, &AccountMasterWindow::updateOpeningZero);
    connect(createNew, &QPushButton::clicked, this, &AccountMasterWindow::createNew);
    // Asked once, while the window is built; an opener registered later does not enable the
    // button.
    m_schedule->setEnabled(WindowOpeners::has(QStringLiteral("FRMREMI")));

    auto* frames = new QHBoxLayout;
    frames->addWidget(m_general, 1);
    frames->addWidget(m_address, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_save, m_quit, m_delete, m_schedule})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* top = new QVBoxLayout(this);
    top->addLayout(frames, 1);
    top->addLayout(buttons);
    sizeFrame(this, pxSize(14500, 9500));

    // Tab follows this list, not the layout: the product group comes after the DELETE button
    // although it stands in the first frame. Enter follows m_nav instead and goes from the state
    // code to the product group.
    QWidget* order[] = {m_name,  m_code,     m_group,  m_opBal,        m_drCr,    m_ad1,
                        m_ad2,   m_district, m_state,  m_tel,          m_fax,     m_mobile,
                        m_email, m_contact,  m_pan,    m_gstin,        m_dlNo,    m_stateCode,
                        m_save,  m_quit,     m_delete, m_productGroup, m_schedule};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Each row of m_nav gives the targets for Up, Down and Enter. A null target means no move, or a
// move decided elsewhere, as for Enter in the name and code boxes. A box without a row gets no key
// handling from boxKey.
void AccountMasterWindow::wireKeys()
{
    // Enter, Down and Up through the boxes; the group, district and product-group boxes add
    // their own handling in wirePicks.
    m_nav = {
        {m_name, {nullptr, m_code, nullptr}},
        {m_code, {m_name, m_group, nullptr}},
        {m_group, {m_code, nullptr, nullptr}},
        {m_opBal, {m_code, m_drCr, m_drCr}},
        {m_drCr, {m_opBal, m_ad1, m_ad1}},
        {m_ad1, {m_drCr, m_ad2, m_ad2}},
        {m_ad2, {m_ad1, m_district, m_district}},
        {m_district, {m_ad2, m_state, nullptr}},
        {m_state, {m_district, m_tel, m_tel}},
        {m_tel, {m_state, m_fax, m_fax}},
        {m_fax, {m_tel, m_mobile, m_mobile}},
        {m_mobile, {m_fax, m_email, m_email}},
        {m_email, {m_mobile, m_contact, m_contact}},
        {m_contact, {m_email, m_pan, m_pan}},
        {m_pan, {m_contact, m_gstin, m_gstin}},
        {m_gstin, {m_pan, m_dlNo, m_dlNo}},
        {m_dlNo, {m_gstin, m_stateCode, m_stateCode}},
        {m_stateCode, {m_dlNo, m_productGroup, m_productGroup}},
    };
    // The group box is left out because groupEnter, groupLeft and focusIn paint it white
    // themselves.
    for (QLineEdit* box : {m_name, m_code, m_opBal, m_ad1, m_ad2, m_state, m_tel, m_fax, m_mobile,
                           m_email, m_contact, m_pan, m_gstin, m_dlNo, m_stateCode, m_district})
        FocusPaint::install(box);
    FocusPaint::install(m_drCr, FocusPaint::OnLeave);
    FocusPaint::installButtons({m_save, m_quit, m_delete});
    for (auto& [name, box] : m_boxes)
        box->installEventFilter(this);
    for (QPushButton* b : {m_save, m_quit, m_delete})
        b->installEventFilter(this);
}

// Null is allowed, since m_nav holds null targets. Visibility is asked relative to this window, so
// the move also works while the window is being built and is not yet on screen. With the group
// locked, Down in the code box finds its target disabled and stays put.
void AccountMasterWindow::go(QWidget* target)
{
    // A box that cannot take the focus leaves it where it is.
    if (target && target->isEnabled() && target->isVisibleTo(this))
        target->setFocus(Qt::OtherFocusReason);
}

// Also false while the window closes or is not yet shown, so the focus moves of load and of
// closing do not set off the name and group checks.
bool AccountMasterWindow::userMove(const QFocusEvent* event) const
{
    // Leaving the window (another window, a message box, a menu) is not leaving the box.
    const Qt::FocusReason r = event->reason();
    return !m_closing && isVisible() && r != Qt::ActiveWindowFocusReason &&
           r != Qt::PopupFocusReason && r != Qt::MenuBarFocusReason;
}

// True stops the event here and false lets the widget have it as well. Focus events are passed on
// in every case, because the boxes need them for their own cursor and painting.
bool AccountMasterWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (auto* b = qobject_cast<QPushButton*>(w)) {
                if (key->key() == Qt::Key_Escape) {
                    quitAsked();
                    return true;
                }
                // The click is made here and the key swallowed, so the button cannot act on the
                // same key again.
                if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                    b->click();
                    return true;
                }
                return false;
            }
            if (auto* box = qobject_cast<QLineEdit*>(w))
                return boxKey(box, key);
            return false;
        }
        case QEvent::FocusIn:
            return focusIn(w, static_cast<QFocusEvent*>(event));
        case QEvent::FocusOut:
            return focusOut(w, static_cast<QFocusEvent*>(event));
        default:
            return false;
    }
}

// Settles the arrows and F3 first, then leaves the pick boxes to their own handling, then the
// Dr/Cr box, and last Enter and Esc for the plain boxes. Moving a case changes who sees the key:
// the Dr/Cr test has to come before the general Enter, as drCrKey has its own.
bool AccountMasterWindow::boxKey(QLineEdit* box, QKeyEvent* key)
{
    const auto nav = m_nav.find(box);
    if (nav == m_nav.end())
        return false;
    const bool pick = box == m_group || box == m_district || box == m_productGroup;
    switch (key->key()) {
        case Qt::Key_Up:
            // Set before the move, because go changes the focus at once and groupLeft runs inside
            // that call. Without the mark groupLeft would send the focus on to the opening
            // balance.
            if (box == m_group)
                m_upFromGroup = true;  // its leaving then stays in the code box
            if (box != m_productGroup && box != m_name)
                go(nav->second.up);
            return true;
        case Qt::Key_Down:
            if (box == m_group || box == m_productGroup)
                return false;  // the group list opens; the product-group box takes no arrows
            go(nav->second.down);
            return true;
        // F3 means something in the district box only; elsewhere it goes on to the box untouched.
        case Qt::Key_F3:
            if (box != m_district)
                return false;
            CodeMasterWindow::open(masters::CodeMaster::District, this,
                                   CodeMasterCaller::AccountMaster);
            return true;
        default:
            break;
    }
    if (pick)
        return false;  // typing, Enter and Esc are the pick box's
    if (box == m_drCr) {
        // Tab and Shift+Tab move on as in every other box; no other key reaches the box.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
            return false;
        drCrKey(key);
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        quitAsked();
        return true;
    }
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    // The name and code boxes have no Enter target in m_nav, because theirs depends on the entry.
    // With the mark "A" the group is locked, so Enter in the code box skips to the opening
    // balance; with the blank mark of a new account it goes to the group.
    if (box == m_name)
        nameEnter();
    else if (box == m_code)
        go(m_entryMark == QLatin1String("A") ? m_opBal : m_group);
    else
        go(nav->second.enter);
    return true;
}

// The group box cannot be entered while the name is blank: the user is told and put back in the
// name box.
bool AccountMasterWindow::focusIn(QWidget* w, QFocusEvent* event)
{
    if (w == m_group && userMove(event)) {
        if (m_name->text().isEmpty()) {
            tell(QString::fromLatin1(masters::kNameBlank), {}, Messages::Icon::Critical);
            m_name->setFocus(Qt::OtherFocusReason);
            return false;
        }
        FocusPaint::paint(m_group, Qt::white);  // the group box takes no focus colour
        m_upFromGroup = false;
    }
    return false;
}

// When Qt sends FocusOut, focusWidget already names the widget that gets the focus, which is how
// the QUIT button is recognised below.
bool AccountMasterWindow::focusOut(QWidget* w, QFocusEvent* event)
{
    if (!userMove(event))
        return false;
    // Quitting needs no name: the check would only delay the close.
    if (w == m_name && QApplication::focusWidget() != m_quit)
        nameCheck();
    else if (w == m_group)
        groupLeft();
    return false;
}

// Only a blank name is stopped here, and the focus has not moved yet, so it need not be set back
// as in nameCheck.
void AccountMasterWindow::nameEnter()
{
    if (m_name->text().isEmpty()) {
        tell(QString::fromLatin1(masters::kNameBlank), {}, Messages::Icon::Critical);
        return;
    }
    go(m_code);  // leaving the box runs the name check
}

// Runs when the focus has already left the name box, so each refusal has to set it back. A free
// name needs nothing: the focus stays where the user sent it.
void AccountMasterWindow::nameCheck()
{
    FocusPaint::paint(m_name, Qt::white);
    const QString name = m_name->text();  // as typed: blanks are part of a name
    if (name.isEmpty()) {
        tell(QString::fromLatin1(masters::kNameBlank), {}, Messages::Icon::Critical);
        m_name->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The loaded name goes along so that an account under change is not refused for bearing its
    // own name.
    const db::Result<masters::NameStatus> status =
        masters::nameStatus(ui::currentBooks(), name, m_loadedName);
    // A name whose look-up failed is never taken as free: the box keeps the focus.
    if (!status) {
        tellUnreadable(masters::kAccountUnreadable, status.failure());
        m_name->setFocus(Qt::OtherFocusReason);
        return;
    }
    switch (*status) {
        case masters::NameStatus::Free:
            break;
        case masters::NameStatus::Own:
            // An account under change goes on to its code, whichever widget the user was heading
            // for.
            if (!m_loadedName.isEmpty())
                m_code->setFocus(Qt::OtherFocusReason);
            break;
        case masters::NameStatus::Taken:
            tell(QString::fromLatin1(masters::kNameTaken));
            m_name->setFocus(Qt::OtherFocusReason);
            break;
    }
}

// Clears first, then fills the lists, then shows the account if one was named. Any of the three
// lists that cannot be read starts empty.
void AccountMasterWindow::load(const QString& accountName)
{
    clearFields();
    // Set only here: clearFields does not touch this hidden box, so its value lasts for the
    // accounts entered after the first. The save and the delete both read it.
    m_entryTy->setText(QString::fromLatin1(masters::kAccountEntryType));
    m_groups->setItems(valueOrTold(masters::accountGroupNames(ui::currentBooks()),
                                   masters::kAccountGroupUnreadable, QStringList()));
    m_districts->setItems(valueOrTold(masters::districtNames(ui::currentBooks()),
                                      masters::kDistrictUnreadable, QStringList()));
    m_productGroups->setItems(valueOrTold(masters::productGroupNames(ui::currentBooks()),
                                          masters::kProductGroupUnreadable, QStringList()));

    // A name no account has: the window takes a new account and renames nothing.
    // One that cannot be read is told, and nothing of it is shown to be saved over it.
    if (!accountName.isEmpty()) {
        // There are three results: a failed read, a good read that found no account, and an
        // account. Only the last sets m_loadedName, so after the other two a save counts as one of
        // a new account.
        const auto stored = masters::loadAccount(ui::currentBooks(), accountName);
        if (!stored) {
            tellUnreadable(masters::kAccountUnreadable, stored.failure());
        } else if (*stored) {
            showEntry(masters::entryFromStored(**stored));
            m_loadedName = (*stored)->row.NAME;
        }
    }
    // Comes after showEntry, which brings in the account's mark. With "A" the name and group are
    // locked and the focus starts in the code box; otherwise it starts in the name box.
    lockFixed(m_entryMark == QLatin1String("A"));
    (m_name->isEnabled() ? m_name : m_code)->setFocus(Qt::OtherFocusReason);
}

void AccountMasterWindow::lockFixed(bool fixed)
{
    m_name->setEnabled(!fixed);
    m_group->setEnabled(!fixed);
}

// Does not clear m_loadedName; handBack does that itself after calling this. The unlocking comes
// first because go at the end cannot move to a disabled name box.
void AccountMasterWindow::clearFields()
{
    lockFixed(false);
    m_districts->setText({});
    m_entryMark = QStringLiteral(" ");
    m_groups->setText({});
    // Must come before the Dr/Cr box is cleared: that box is restored to m_drCrKey whenever its
    // text changes, so an old side would come straight back.
    m_drCrKey.clear();
    for (QLineEdit* box : {m_name, m_code, m_opBal, m_drCr, m_ad1, m_ad2, m_state, m_tel, m_fax,
                           m_mobile, m_email, m_contact, m_pan, m_gstin, m_dlNo, m_stateCode})
        box->clear();
    // The product group, the primary group and the lists stay for the next account.
    go(m_name);
}

// The counterpart of collect. A new field belongs in both, or a save would write an account back
// without the value that was read.
void AccountMasterWindow::showEntry(const masters::AccountEntry& e)
{
    m_name->setText(e.name);
    m_code->setText(e.code);
    m_groups->setText(e.group);
    // The remembered side is set before the text, as the box puts back any text that differs from
    // it.
    m_drCrKey = e.drCr;
    m_drCr->setText(e.drCr);
    m_opBal->setText(e.opBal);
    m_ad1->setText(e.add1);
    m_ad2->setText(e.add2);
    m_districts->setText(e.district);
    m_state->setText(e.state);
    m_tel->setText(e.tel);
    m_fax->setText(e.printName);
    m_mobile->setText(e.mobile);
    m_email->setText(e.email);
    m_contact->setText(e.contact);
    m_pan->setText(e.pan);
    m_gstin->setText(e.gstin);
    m_dlNo->setText(e.dlNo);
    m_stateCode->setText(e.stateCode);
    // The primary group and the mark have no box. They wait in members until collect puts them
    // into the entry again.
    m_primaryGroup = e.primaryGroup;
    m_entryMark = e.entryMark;
    m_productGroups->setText(e.productGroup);
}

// Takes the texts exactly as they stand; bringing them into stored form is left to
// preparedForSave.
masters::AccountEntry AccountMasterWindow::collect() const
{
    masters::AccountEntry e;
    e.name = m_name->text();
    e.code = m_code->text();
    e.group = m_group->text();
    e.opBal = m_opBal->text();
    e.drCr = m_drCr->text();
    e.add1 = m_ad1->text();
    e.add2 = m_ad2->text();
    e.district = m_district->text();
    e.state = m_state->text();
    e.tel = m_tel->text();
    e.printName = m_fax->text();
    e.mobile = m_mobile->text();
    e.email = m_email->text();
    e.contact = m_contact->text();
    e.pan = m_pan->text();
    e.gstin = m_gstin->text();
    e.dlNo = m_dlNo->text();
    e.stateCode = m_stateCode->text();
    e.productGroup = m_productGroup->text();
    e.entryTy = m_entryTy->text();
    e.primaryGroup = m_primaryGroup;
    e.entryMark = m_entryMark;
    return e;
}

// True means the user agreed and close was called. The pick boxes rely on false: Esc is then typed
// into them as a character.
bool AccountMasterWindow::quitAsked()
{
    // The focus moves to the group box before the list is hidden, so it is not left on a widget
    // that disappears.
    if (m_groups->listShown()) {
        m_group->setFocus(Qt::OtherFocusReason);
        m_groups->hideList();
    }
    if (!ask(QStringLiteral("DO WANT TO QUIT ")))
        return false;
    close();
    return true;
}

void AccountMasterWindow::closeEvent(QCloseEvent* event)
{
    // Set before the base class runs, so that userMove refuses the focus changes of closing and no
    // name or group message comes up on the way out.
    m_closing = true;
    QWidget::closeEvent(event);
}

}  // namespace lekha::ui
