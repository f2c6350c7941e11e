#include "ui/config/fixed_default_pick.h"

#include "engine/config/configuration.h"
#include "engine/masters/account.h"
#include "engine/masters/empty_lists.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/text_restore.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace lekha::ui {

namespace {

// Where the list stands below its box: as loaded, while a type box is typed into, and after
// Enter in an empty type box.
constexpr int kTwipsWhenLoaded = 350;
constexpr int kTwipsWhenTyping = 550;
constexpr int kTwipsWhenEmptyEnter = 400;

}  // namespace

FixedDefaultPick::FixedDefaultPick(const Setup& setup)
    : QObject(setup.box),
      m_kind(setup.kind),
      m_box(setup.box),
      m_fixedParty(setup.fixedParty),
      m_openFlag(setup.openFlag),
      m_moveOn(setup.moveOn),
      m_onF3(setup.onF3)
{
    m_pick = new PickBox(m_box, QString::fromLatin1(setup.listName), kTwipsWhenLoaded, nullptr,
                         TextRestore::OnFocusAndChange);
    // Esc and the control characters are typed too; the lists keep their own keys and a
    // click in one only moves its highlight.
    m_pick->setControlsTyped(true);
    m_pick->setDownStepsIn(true);
    m_pick->setListKeys(PickBox::ListKeys::Own);
    m_pick->setPickNeedsEnter(true);
    m_pick->setListTakesTab(true);  // a tab stop, as the window's other controls
    if (isParty()) {
        m_pick->setMiss(PickBox::Miss::CutTrimmed);
        m_pick->setBackspace(PickBox::Backspace::CutTrimmed);
        connect(m_pick, &PickBox::characterTyped, this, [this] { openFlag() = false; });
        // Every change of the pick box's text ends in showing it.
        connect(m_box, &QLineEdit::textChanged, this, &FixedDefaultPick::keepFixedParty);
    } else {
        // The type boxes never find the first sale type, and share their matched prefix.
        m_pick->setSearchFromSecond(true);
        m_pick->setMiss(PickBox::Miss::BackToPrefix);
        m_pick->setBackspace(PickBox::Backspace::CutTrimmedOrPrefix);
        m_pick->setPrefixIn(setup.typePrefix);
        m_pick->setTypingListTop(kTwipsWhenTyping);
        m_pick->setEmptyText(QString::fromLatin1(masters::kNoSaleTypes));
    }
    connect(m_pick, &PickBox::enterInList, this, &FixedDefaultPick::enterInList);
    FocusPaint::install(m_box, FocusPaint::OnLeave);
    m_box->installEventFilter(this);
}

PickList* FixedDefaultPick::list() const
{
    return m_pick->list();
}

bool& FixedDefaultPick::openFlag()
{
    return *m_openFlag;
}

void FixedDefaultPick::setLoaded(const QString& value)
{
    // A blank setting is stored as one space; shown as such, the first letter typed would be
    // cut off with it and Enter could not open the list.
    m_pick->setTextKeepingPrefix(value.trimmed().isEmpty() ? QString() : value);
    keepFixedParty();
}

void FixedDefaultPick::keepFixedParty()
{
    if (m_fixedParty)
        config::setFixedParty(*m_fixedParty, m_pick->text());
}

bool FixedDefaultPick::enterInBox()
{
    FocusPaint::paint(m_box, Qt::white);
    const bool empty = m_box->text().isEmpty();
    if (isParty()) {
        if (!empty && openFlag())
            return true;
        if (empty && !openFlag()) {
            m_pick->showList();
            m_pick->highlight(0);
            openFlag() = true;
            return false;
        }
        return pickAccount();
    }
    if (empty && !openFlag()) {
        m_pick->setListTop(kTwipsWhenEmptyEnter);
        m_pick->showList();
        m_pick->highlight(0);
        openFlag() = true;
        return false;
    }
    const auto highlighted =
        config::findSaleTypeName(ui::currentBooks(), m_pick->highlightedText());
    if (!highlighted) {
        tellUnreadable(config::kSaleTypeUnreadable, highlighted.failure());
        return false;
    }
    if (const std::optional<QString>& name = *highlighted) {
        m_pick->setTextKeepingPrefix(*name);
        m_pick->hideList();
        return true;
    }
    const auto typed = config::findSaleTypeName(ui::currentBooks(), m_pick->text());
    if (!typed) {
        tellUnreadable(config::kSaleTypeUnreadable, typed.failure());
        return false;
    }
    if (const std::optional<QString>& name = *typed) {
        // Confirming the typed type puts its name at the end of the list once more.
        m_pick->setTextKeepingPrefix(*name);
        m_pick->addItem(*name);
        openFlag() = false;
        return true;
    }
    return false;
}

bool FixedDefaultPick::pickAccount()
{
    const auto find = [books = ui::currentBooks()](const QString& text) {
        return config::findAccountName(books, text);
    };
    const std::optional<QString> name =
        foundOrTold(m_pick->findPicked(find), masters::kAccountUnreadable);
    if (!name)
        return false;
    m_pick->setTextKeepingPrefix(*name);
    m_pick->hideList();
    return true;
}

void FixedDefaultPick::enterInList()
{
    if (isParty()) {
        if (pickAccount())
            m_moveOn();
        return;
    }
    m_pick->setTextKeepingPrefix(m_pick->highlightedText());
    m_pick->hideList();
    m_moveOn();
}

bool FixedDefaultPick::eventFilter(QObject* watched, QEvent* event)
{
    // F3 in a party box; every other key is the pick box's (Enter the window's chain's).
    if (watched != m_box || event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_F3)
        return false;
    if (m_onF3)
        m_onF3();
    return true;
}

}  // namespace lekha::ui
