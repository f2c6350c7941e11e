/*
 * Runs a code master's window from two tables, the engine's config and the look of its kind, so
 * the masters differ by data and by an optional set of extra fields. A change starts in save,
 * update or remove: collect reads the boxes, passChecks corrects or refuses the entry, and the
 * engine writes it to the current books. After that the boxes are cleared, and a saved name may go
 * back to the window that asked for it. Loading runs the other way, from a typed code through
 * loadByCode or from a search pick through FILLFIELDS. Event filters on the boxes and buttons
 * drive the keyboard, so moving the focus is itself an action here.
 */
#include "ui/masters/code_master_window.h"

#include "engine/base/format.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/keys.h"
#include "ui/kit/master_hand_back.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/tab_order.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"
#include "ui/masters/code_master_fields.h"
#include "ui/masters/code_master_look.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lekha::ui {

namespace {

using format::latin;

using masters::CodeMaster;
using masters::Field;
using masters::Outcome;

// These two replace the look's own button colour: a button painted at build turns to kButtonFocus
// on focus and to kButtonLeft afterwards, and does not return to the first colour.
const QColor kButtonFocus(255, 204, 204);
const QColor kButtonLeft(240, 240, 240);

}  // namespace

CodeMasterWindow* CodeMasterWindow::open(CodeMaster kind, MasterHandBack* handBack,
                                         CodeMasterCaller caller, UnitBox unitBox)
{
    // The caller is set on every open, also when the window was already there, so the latest
    // opener replaces the one before it.
    auto* w = Windows::showNamed<CodeMasterWindow>(latin(masters::config(kind).window), kind);
    w->setHandBack(handBack, caller, unitBox);
    return w;
}

CodeMasterWindow* CodeMasterWindow::find(CodeMaster kind)
{
    return Windows::findNamed<CodeMasterWindow>(latin(masters::config(kind).window));
}

// m_config is a reference, so the config has to outlive the window. build() must come first,
// because BILLGEON and orderTabs work on the widgets it makes.
CodeMasterWindow::CodeMasterWindow(CodeMaster kind, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_config(masters::config(kind))
{
    setObjectName(latin(m_config.window));
    setWindowTitle(latin(m_config.caption));
    build();
    // The load: the further boxes have filled their lists; the next code is proposed.
    BILLGEON();
    orderTabs();
    onActivation(this, [this] {
        const CodeMasterLook& look = lookOf(m_kind);
        placeFrame(this, pxRect(1, 1, look.widthTwips, look.heightTwips));
    });
}

CodeMasterWindow::~CodeMasterWindow() = default;

// The values are positional and must follow the member order of Controls; m_buttons runs SAVE,
// UPDATE, DELETE, EXIT, FIND, which is not the order on screen. A kind without further fields
// gives an empty field set.
CodeMasterWindow::Controls CodeMasterWindow::controls() const
{
    return {
        *m_codeLabel,  *m_code,       *m_name,
        *m_buttons[0], *m_buttons[1], *m_buttons[2],
        *m_buttons[3], *m_buttons[4], m_fields ? m_fields->controls() : CodeMasterFieldControls{}};
}

void CodeMasterWindow::build()
{
    const CodeMasterLook& look = lookOf(m_kind);
    auto* grid = new QGridLayout;
    m_codeLabel = new QLabel(latin(look.codeLabel), this);
    m_codeLabel->setObjectName(latin(look.codeLabelName));
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("TXTCODE"));
    m_codeLabel->setBuddy(m_code);
    m_nameLabel = new QLabel(latin(look.nameLabel), this);
    m_nameLabel->setObjectName(QStringLiteral("Label2"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("TXTNAME"));
    m_nameLabel->setBuddy(m_name);
    if (look.boldLabels)
        for (QLabel* l : {m_codeLabel, m_nameLabel}) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
    grid->addWidget(m_codeLabel, 0, 0);
    grid->addWidget(m_code, 0, 1);
    grid->addWidget(m_nameLabel, 1, 0);
    grid->addWidget(m_name, 1, 1);
    paintBox(m_code);
    paintBox(m_name);
    // A hidden box takes no focus, so its keys and its load by code never run.
    m_code->setVisible(look.codeShown);
    m_codeLabel->setVisible(look.codeShown);

    int row = 2;
    // The code and name boxes already exist when the further fields are made, but the buttons do
    // not: fields may reach saveButton() from a handler, not while they build.
    m_fields = makeFields(m_kind, *this);
    // row is passed by reference and moves past the rows the fields take. The district adds one,
    // so row goes from 2 to 3, the buttons stand in row 3 and the stretch in row 4; without fields
    // the buttons stand in row 2.
    if (m_fields)
        m_fields->build(grid, row);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* buttons = new QHBoxLayout(frame);
    const char* captions[5] = {"SAVE", "UPDATE", "DELETE", "EXIT", "FIND"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(latin(captions[i]), frame);
        b->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        b->setAutoDefault(true);  // Enter presses a focused button
        // Five buttons share the row of the narrowest master (6000 twips): none claims more
        // than its share, so the window keeps its own width.
        b->setMinimumWidth(px(900));
        FocusPaint::paint(b, look.buttonColour);
        b->installEventFilter(this);
        m_buttons[i] = b;
    }
    // The row reads SAVE, UPDATE, FIND, EXIT, DELETE.
    for (int i : {0, 1, 4, 3, 2})
        buttons->addWidget(m_buttons[i]);
    grid->addWidget(frame, row, 0, 1, 2);
    grid->setRowStretch(row + 1, 1);
    setLayout(grid);

    if (look.hasTextA) {
        m_textA = new QLineEdit(QStringLiteral("Text1"), this);
        m_textA->setObjectName(QStringLiteral("TEXTA"));
        m_textA->hide();
    }

    m_code->installEventFilter(this);
    m_name->installEventFilter(this);
    // The fields choose which of their widgets share this filter, so that Esc asks to quit from
    // them too.
    if (m_fields)
        for (QWidget* w : m_fields->quitWidgets())
            w->installEventFilter(this);

    connect(m_buttons[0], &QPushButton::clicked, this, &CodeMasterWindow::save);
    connect(m_buttons[1], &QPushButton::clicked, this, &CodeMasterWindow::update);
    connect(m_buttons[2], &QPushButton::clicked, this, &CodeMasterWindow::remove);
    connect(m_buttons[3], &QPushButton::clicked, this, &QWidget::close);
    connect(m_buttons[4], &QPushButton::clicked, this, &CodeMasterWindow::findEntry);
}

// The first box in tab order that is not hidden gets the focus. isHidden() is asked rather than
// isVisible(), since no child counts as visible before the window is shown. A product group is
// left out because BILLGEON has already put the focus in its name box.
void CodeMasterWindow::orderTabs()
{
    QWidget* first = nullptr;
    for (QWidget* w : tabByNames(this, latin(lookOf(m_kind).tabOrder).split(u' ')))
        if (!first && !w->isHidden())
            first = w;
    if (first && m_kind != CodeMaster::ProductGroup)
        first->setFocus();
}

void CodeMasterWindow::setHandBack(MasterHandBack* handBack, CodeMasterCaller caller,
                                   UnitBox unitBox)
{
    m_handBack = handBack;
    // The window behind the raw m_handBack is watched through a QPointer, which turns null when
    // that window is destroyed; handBack() tests it before it touches m_handBack.
    m_handBackWindow = handBack ? handBack->handBackWindow() : nullptr;
    m_caller = caller;
    m_unitBox = unitBox;
}

// Proposes the next free code, at the load and again after a save. It runs after CLEAR_FIELDS,
// which would otherwise empty the code just proposed.
void CodeMasterWindow::BILLGEON()
{
    // The district window's hidden box names the state table, for its state look-up.
    if (m_textA && m_kind != CodeMaster::District)
        m_textA->setText(masters::plainTableName(ui::currentBooks(), m_config));
    // Codes that cannot be read propose none: a 1 would stand for a master without rows.
    const db::Result<qint64> next = masters::nextCode(ui::currentBooks(), m_kind);
    if (next) {
        m_code->setText(QString::number(*next));
    } else {
        // A product group's box keeps its code between saves: never the last one's again.
        m_code->clear();
        tellUnreadable(masters::kCodeMasterUnreadable, next.failure());
    }
    if (m_kind == CodeMaster::ProductGroup)
        m_name->setFocus();
}

void CodeMasterWindow::CLEAR_FIELDS()
{
    // The group's code stays: a group is found by its name.
    if (m_kind != CodeMaster::ProductGroup)
        m_code->clear();
    m_name->clear();
    if (m_fields)
        m_fields->clear(false);
}

// Used when a typed code has no entry: the code stays for the new entry, and true tells the fields
// to keep it as well.
void CodeMasterWindow::CLEAR_FIELDS1()
{
    m_name->clear();
    if (m_fields)
        m_fields->clear(true);
}

void CodeMasterWindow::FILLFIELDS(const masters::PickedRow& picked)
{
    // A group comes back with its name as the pick's code and its code as the name.
    const bool swapped = m_kind == CodeMaster::ProductGroup;
    // For a group OIL with code 7 the pick holds PICKED_CODE "OIL" and PICKED_NAME "7", so the
    // code box gets 7 and the name box OIL.
    m_code->setText(swapped ? picked.PICKED_NAME : picked.PICKED_CODE);
    m_name->setText(swapped ? picked.PICKED_CODE : picked.PICKED_NAME);
    if (m_fields)
        m_fields->fillFromPick(picked);
}

// Watches the code and name boxes, the five buttons and the fields' quit widgets. Returning true
// swallows the event; a focus change passes on, since the widget still has to handle it itself.
bool CodeMasterWindow::eventFilter(QObject* watched, QEvent* e)
{
    const CodeMasterLook& look = lookOf(m_kind);
    auto* w = static_cast<QWidget*>(watched);
    auto* button = qobject_cast<QPushButton*>(w);
    if (button && look.focusColours) {
        if (e->type() == QEvent::FocusIn)
            FocusPaint::paint(button, kButtonFocus);
        else if (e->type() == QEvent::FocusOut)
            FocusPaint::paint(button, kButtonLeft);
    }
    // m_closing and isVisible() keep a window that is going away from loading an entry, or showing
    // a message, just because its code box loses the focus.
    if (watched == m_code && e->type() == QEvent::FocusOut && !m_closing && isVisible()) {
        const auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Switching to another window is not leaving the box.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            loadByCode();
        return false;
    }
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, e);
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Escape && look.escAsks) {
        // m_buttons[2] is DELETE. Without escOnDelete its Esc is not taken here and goes on to the
        // base class.
        if (watched != m_buttons[2] || look.escOnDelete) {
            ES_CALL2();
            return true;
        }
    }
    if (watched == m_code && isEnterKey(k)) {
        // Moving the focus is what loads the entry: it brings a FocusOut to the code box, and that
        // calls loadByCode.
        m_name->setFocus();
        return true;
    }
    if (watched == m_name && isEnterKey(k)) {
        // The fields learn of the name before they are asked for the next box. Where they name
        // none, Enter goes straight to SAVE.
        if (m_fields)
            m_fields->nameEntered(m_name->text());
        QWidget* next = m_fields ? m_fields->afterName() : nullptr;
        (next ? next : saveButton())->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void CodeMasterWindow::closeEvent(QCloseEvent* e)
{
    // Raised before the window hides, since hiding can take the focus out of the code box and
    // start a load.
    m_closing = true;
    QWidget::closeEvent(e);
}

masters::CodeEntry CodeMasterWindow::collect() const
{
    masters::CodeEntry e;
    e.code = m_code->text();
    e.name = m_name->text();
    if (m_fields)
        m_fields->collect(e);
    return e;
}

// The check may rewrite the entry, so it is taken by reference: callers go on with the corrected
// values, and the boxes show them even when the entry is refused. False means the user has been
// told and nothing may be written.
bool CodeMasterWindow::passChecks(masters::CodeEntry& entry)
{
    const masters::Result check = masters::checkFields(m_kind, entry);
    if (m_name->text() != entry.name)
        m_name->setText(entry.name);
    if (m_fields)
        m_fields->showChecked(entry);
    if (check.outcome != Outcome::Refused)
        return true;
    tell(check.message, {}, check.information ? Messages::Icon::Information : Messages::Icon::None);
    focusBox(check.focus);
    return false;
}

// Code and name are boxes of this window; any other field is asked of m_fields, which may answer
// null, and then the focus does not move.
void CodeMasterWindow::focusBox(Field field)
{
    QWidget* box = field == Field::Code   ? m_code
                   : field == Field::Name ? m_name
                   : m_fields             ? m_fields->box(field)
                                          : nullptr;
    // A hidden box cannot take the focus: it stays where it was.
    if (box && !box->isHidden())
        box->setFocus();
}

// Returns true when the name was handed over, which tells save() to close. False covers a target
// window that is gone, a caller that does not match the kind, and the kinds that hand nothing
// back; the window then stays open for another entry.
bool CodeMasterWindow::handBack(const QString& name)
{
    MasterHandBack* target = m_handBackWindow ? m_handBack : nullptr;
    if (!target)
        return false;
    const bool fromProductMaster = m_caller == CodeMasterCaller::ProductMaster;
    switch (m_kind) {
        case CodeMaster::BrandName:
            if (!fromProductMaster)
                return false;
            target->brandNameSaved(name);
            return true;
        case CodeMaster::Unit:
            if (!fromProductMaster)
                return false;
            target->unitSaved(name, m_unitBox);
            return true;
        case CodeMaster::ProductGroup:
            if (!fromProductMaster)
                return false;
            target->productGroupSaved(name);
            return true;
        case CodeMaster::BillSundry:
            if (m_caller != CodeMasterCaller::BillSundryGrid)
                return false;
            target->billSundrySaved(name);
            return true;
        case CodeMaster::District:
            if (m_caller != CodeMasterCaller::AccountMaster)
                return false;
            target->districtSaved(name);
            return true;
        default:
            return false;
    }
}

// Failed leaves the boxes as they were, so an unreadable table does not wipe what was typed.
// NotFound empties all but the code, ready for a new entry.
void CodeMasterWindow::loadByCode()
{
    const masters::Loaded loaded = masters::loadByCode(ui::currentBooks(), m_kind, m_code->text());
    switch (loaded.result.outcome) {
        case Outcome::Failed:
            tell(loaded.result.message);
            break;
        case Outcome::NotFound:
            CLEAR_FIELDS1();
            break;
        default:
            m_name->setText(loaded.found.name);
            if (m_fields)
                m_fields->showLoaded(loaded.found);
    }
}

void CodeMasterWindow::save()
{
    masters::CodeEntry entry = collect();
    if (!passChecks(entry))
        return;
    const masters::Result r = masters::save(ui::currentBooks(), m_kind, entry);
    if (r.outcome == Outcome::Duplicate) {
        tell(r.message);
        if (lookOf(m_kind).duplicateFocusName)
            m_name->setFocus();
        return;
    }
    if (r.outcome == Outcome::Failed) {
        tell(r.message);
        return;
    }
    // The entry is already stored here, and the name handed over is the checked one, not the raw
    // text of the box. A successful hand-back skips the clearing and the next code, as the window
    // closes.
    if (handBack(entry.name)) {
        close();
        return;
    }
    CLEAR_FIELDS();
    BILLGEON();
    m_name->setFocus();
}

void CodeMasterWindow::update()
{
    masters::CodeEntry entry = collect();
    if (!passChecks(entry))
        return;
    // An empty optional means the fields have no update of their own and the common one runs. A
    // product group has its own, because it needs the name and code remembered from the last pick.
    std::optional<masters::Result> own = m_fields ? m_fields->update(entry) : std::nullopt;
    const masters::Result r = own ? *own : masters::update(ui::currentBooks(), m_kind, entry);
    tell(r.message);
    if (r.outcome != Outcome::Done)
        return;
    CLEAR_FIELDS();
    // Without nextCodeAfterChange the code box stays as CLEAR_FIELDS left it: empty, or for a
    // product group still with its code.
    if (lookOf(m_kind).nextCodeAfterChange)
        BILLGEON();
}

// The entry passes the same checks as for a save, so a refused field stops a deletion too.
void CodeMasterWindow::remove()
{
    masters::CodeEntry entry = collect();
    if (!passChecks(entry))
        return;
    std::optional<masters::Result> own = m_fields ? m_fields->remove(entry) : std::nullopt;
    const masters::Result r = own ? *own : masters::remove(ui::currentBooks(), m_kind, entry);
    // An entry that is not stored ends this without a message, and the boxes keep their text.
    if (r.outcome == Outcome::NotFound)
        return;
    tell(r.message);
    if (r.outcome != Outcome::Done)
        return;
    CLEAR_FIELDS();
    if (lookOf(m_kind).nextCodeAfterChange)
        BILLGEON();
}

void CodeMasterWindow::findEntry()
{
    // Cleared before the search opens, so a save of the picked entry finds no target in handBack()
    // and the window stays open.
    if (lookOf(m_kind).findEndsHandBack)
        setHandBack(nullptr, CodeMasterCaller::None, UnitBox::Main);
    // The window goes in twice, once as the SearchClient whose FILLFIELDS takes the picked row.
    // Without a tag for this master no search opens.
    if (const masters::SearchTag* tag = masters::searchTag(latin(m_config.searchTag)))
        SearchDialog::present(this, this, *tag);
}

// Asks before closing, unlike EXIT, which is connected straight to close(). Both pass through
// closeEvent, so m_closing is set either way.
void CodeMasterWindow::ES_CALL2()
{
    if (ask(QStringLiteral("DO WANT TO QUIT ")))
        close();
}

}  // namespace lekha::ui
