/*
 * Lets the user find a stored account or product by any part of its name and opens the matching
 * master window with that name handed over. The scope held in m_scope selects a row of kScopes,
 * which gives fill() its caption, entries and messages and gives pickHighlighted() the window to
 * open. Keys typed in the name box or its list arrive as PickBox signals, and the two buttons lead
 * to the same two methods, pickHighlighted() and quit(). fill() runs once in the constructor and
 * again from event() when the window is returned to, so typed text does not survive a trip to the
 * master.
 */
#include "ui/dialogs/modify_search_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/dialogs/name_pick.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace lekha::ui {

namespace {

// One row ties a scope to its caption, to the source of its entries and messages, and to the name
// under which WindowOpeners finds its master.
struct Scope {
    SearchScope scope;
    const char* caption;
    const dialogs::PickSource* source;
    const char* master;
};

const Scope kScopes[] = {
    {SearchScope::Account, "SELECT ACCOUNT TO MODIFY", &dialogs::kAccountPick, "FRMACN"},
    {SearchScope::Product, "SELECT PRODUCT TO MODIFY", &dialogs::kProductPick, "FRMSC"},
};

// An unset optional compares unequal to every row, so no scope gives null, and each caller has to
// test for that.
const Scope* scopeOf(std::optional<SearchScope> scope)
{
    for (const Scope& s : kScopes)
        if (scope == s.scope)
            return &s;
    return nullptr;
}

}  // namespace

ModifySearchWindow::Controls ModifySearchWindow::controls() const
{
    return {.caption = *m_caption,
            .select = *m_select,
            .quit = *m_quit,
            .name = *m_name,
            .names = *m_pick->list()};
}

ModifySearchWindow::ModifySearchWindow(std::optional<SearchScope> scope, QWidget* parent)
    : QWidget(parent),
      m_caption(nullptr),
      m_name(new QLineEdit(this)),
      m_pick(nullptr),
      m_scope(scope)
{
    setObjectName(QStringLiteral("FRMAC_SEARC"));
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(pxRect(240, 120, 8400, 1080));
    m_caption = new QLabel(frame);
    m_caption->setObjectName(QStringLiteral("LBLSHD"));
    m_caption->setAlignment(Qt::AlignCenter);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_caption->setGeometry(pxRect(120, 120, 8160, 360));
    m_caption->setBuddy(m_name);
    m_select = new QPushButton(QStringLiteral("SELEECT"), frame);
    m_select->setObjectName(QStringLiteral("Command1"));
    m_select->setGeometry(pxRect(2520, 600, 1335, 375));
    m_quit = new QPushButton(QStringLiteral("QUIT"), frame);
    m_quit->setObjectName(QStringLiteral("Command2"));
    m_quit->setGeometry(pxRect(4320, 600, 1335, 375));
    // The two buttons do what Enter and Esc do.
    connect(m_select, &QPushButton::clicked, this, &ModifySearchWindow::pickHighlighted);
    connect(m_quit, &QPushButton::clicked, this, &ModifySearchWindow::quit);

    m_name->setObjectName(QStringLiteral("TXTNAME"));
    m_name->setGeometry(pxRect(1080, 1440, 6495, 372));
    // 1440 is the top of the name box, so the list is given 480 twips from there, which clears the
    // box's height of 372.
    m_pick = new PickBox(m_name, QStringLiteral("wlist"), 1920 - 1440, nullptr,
                         TextRestore::OnFocusAndChange);
    m_pick->setSearch(PickBox::Search::Contains);
    // A refused character goes with any blanks typed before the name.
    m_pick->setMiss(PickBox::Miss::CutTrimmed);
    m_pick->setDownHighlightsSecond(true);
    m_pick->setOpenedByEnterIn(&shell::pickListOpen());  // the first Enter the name boxes share
    FocusPaint::install(m_name, FocusPaint::OnLeave);
    // Qt runs the filter installed last first, so F3 is swallowed here before filters put on the
    // box earlier see it.
    m_name->installEventFilter(this);
    // An Enter that opens the list must not also pick, so the pick runs when openOnFirstEnter()
    // reports that it opened nothing.
    connect(m_pick, &PickBox::enterInBox, this, [this] {
        FocusPaint::paint(m_name, Qt::white);
        if (!m_pick->openOnFirstEnter())
            pickHighlighted();
    });
    connect(m_pick, &PickBox::enterInList, this, &ModifySearchWindow::pickHighlighted);
    // quit() returns nothing; a confirmed close hides the window, so isHidden() tells the two
    // answers apart.
    connect(m_pick, &PickBox::escapeInBox, this, [this] {
        quit();
        // Still open: the Esc counts as a character no entry holds.
        if (!isHidden())
            m_pick->showList();
    });
    connect(m_pick, &PickBox::otherKeyInList, this, [this](int key) {
        if (key == Qt::Key_Escape)
            quit();
    });
    fill();  // and again at every activation
    sizeFrame(this, pxSize(9000, 8000));
}

ModifySearchWindow* ModifySearchWindow::open(std::optional<SearchScope> scope)
{
    // The argument of show() serves a window still to be built. One already open needs its scope
    // changed before it comes forward, because the refill at its return reads m_scope.
    if (auto* w = Windows::find<ModifySearchWindow>())
        w->m_scope = scope;
    return Windows::show<ModifySearchWindow>(scope);
}

void ModifySearchWindow::fill()
{
    // The old entries and text go first, so that the early return below cannot leave another
    // scope's names on offer.
    m_pick->setItems({});
    m_pick->setText({});
    const Scope* scope = scopeOf(m_scope);
    if (!scope)
        return;  // no scope: an empty list, nothing to pick
    m_caption->setText(QString::fromLatin1(scope->caption));
    m_pick->setEmptyText(QString::fromLatin1(scope->source->empty));
    // A failed read is told with the source's own message and leaves an empty list in place of the
    // entries.
    m_pick->setItems(valueOrTold(dialogs::pickEntries(ui::currentBooks(), *scope->source),
                                 scope->source->unreadable, QStringList()));
    m_pick->highlight(0);
    m_pick->showList();
    m_name->setFocus();
}

void ModifySearchWindow::pickHighlighted()
{
    const Scope* scope = scopeOf(m_scope);
    if (!scope)
        return;
    // Both the highlighted entry and the typed text go into the lookup, which asks the current
    // books again rather than relying on the list filled earlier.
    const std::optional<QString> name =
        foundOrTold(dialogs::resolvePick(ui::currentBooks(), *scope->source,
                                         m_pick->highlightedText(), m_pick->text()),
                    scope->source->unreadable);
    if (!name)
        return;  // nothing found, or nothing read: nothing changes
    m_pick->take(*name);
    Opening opening;
    opening.name = *name;
    WindowOpeners::openOrSay(QString::fromLatin1(scope->master), opening);
}

// The list is put away before the question is asked. After a refusal the window stays with the
// focus in the name box, and the list stays hidden unless the caller shows it again, as the Esc
// handler of the box does.
void ModifySearchWindow::quit()
{
    if (m_pick->listShown()) {
        m_pick->hideList();
        m_name->setFocus();
    }
    if (!ask(QStringLiteral("DO WANT TO QUIT ")))
        return;
    close();
}

bool ModifySearchWindow::event(QEvent* event)
{
    // The frame goes back to its place and the list is read again before the base class handles
    // the event, so a name changed in the master shows up here.
    if (m_activation.isReturn(event)) {
        placeFrame(this, pxRect(100, 100, 9000, 8000));
        fill();
    }
    return QWidget::event(event);
}

bool ModifySearchWindow::eventFilter(QObject* watched, QEvent* event)
{
    // F3 opens a master from other name boxes; here it does nothing.
    if (watched == m_name && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3)
        return true;
    return QWidget::eventFilter(watched, event);
}

}  // namespace lekha::ui
