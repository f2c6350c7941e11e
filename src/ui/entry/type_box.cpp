#include "ui/entry/type_box.h"

#include "engine/config/configuration.h"
#include "engine/entry/entry_lists.h"
#include "engine/masters/empty_lists.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"

#include <QEvent>
#include <QLineEdit>
#include <QListWidget>

namespace lekha::ui {

namespace {

constexpr int kListOnEnter = 400;   // twips below the box's top
constexpr int kListOnTyping = 550;  // where a typed letter shows it

}  // namespace

TypeBox::TypeBox(QLineEdit* box, std::function<void(const QString&, bool)> taken)
    : QObject(box),
      m_box(box),
      m_pick(new PickBox(box, QStringLiteral("List2"), kListOnTyping, nullptr,
                         TextRestore::OnFocusAndChange)),
      m_taken(std::move(taken))
{
    m_pick->setTypingListTop(kListOnTyping);
    m_pick->setMiss(PickBox::Miss::BackToPrefix);
    m_pick->setBackspace(PickBox::Backspace::CutTrimmedOrPrefix);
    m_pick->setDownStepsIn(true);
    m_pick->setListKeys(PickBox::ListKeys::Own);
    m_pick->setEmptyText(QString::fromLatin1(masters::kNoSaleTypes));
    m_pick->setHiddenOnLeave(PickBox::HiddenOnLeave::BoxAndList);
    connect(m_pick, &PickBox::enterInBox, this, &TypeBox::enter);
    connect(m_pick, &PickBox::enterInList, this, [this] {
        emit takenFromList();
        take(m_pick->highlightedText());
    });
}

void TypeBox::load(const QStringList& fixed)
{
    m_fixed = fixed;
    // Read again as the list opens: a sale type made meanwhile is listed.
    m_pick->setNamesWhenNeeded(
        [fixed] { return shell::NameList(entry::saleTypeEntries(ui::currentBooks()) + fixed); });
}

void TypeBox::clear()
{
    m_pick->setOpenedByEnter(false);
}

void TypeBox::setOpenedByEnterIn(bool* shared, bool takenInBoxClears)
{
    m_pick->setOpenedByEnterIn(shared);
    m_takenInBoxClears = takenInBoxClears;
}

void TypeBox::restoreOnLeave(std::function<QString()> inForce)
{
    m_inForce = std::move(inForce);
    m_box->installEventFilter(this);
}

bool TypeBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_box && event->type() == QEvent::FocusOut && m_inForce &&
        !m_pick->list()->hasFocus()) {
        m_pick->setTextKeepingPrefix(m_inForce());
        m_pick->hideList();
    }
    return false;
}

void TypeBox::enter()
{
    FocusPaint::paint(m_box, Qt::white);
    if (m_box->text().isEmpty() && !m_pick->openedByEnter()) {
        m_pick->setListTop(kListOnEnter);
        m_pick->showList();
        m_pick->highlight(0);
        m_pick->setOpenedByEnter(true);
        return;
    }
    // The mark the payment mode box shares leaves an empty list unopened: said all the same.
    m_pick->tellIfEmpty();
    const auto highlighted =
        config::findSaleTypeName(ui::currentBooks(), m_pick->highlightedText());
    if (!highlighted) {
        tellUnreadable(config::kSaleTypeUnreadable, highlighted.failure());
        return;
    }
    if (const std::optional<QString>& name = *highlighted) {
        if (m_takenInBoxClears)
            m_pick->setOpenedByEnter(false);
        take(*name);
        return;
    }
    const auto typed = config::findSaleTypeName(ui::currentBooks(), m_pick->text());
    if (!typed) {
        tellUnreadable(config::kSaleTypeUnreadable, typed.failure());
        return;
    }
    if (const std::optional<QString>& name = *typed) {
        m_pick->addItem(*name);
        m_pick->setOpenedByEnter(false);
        take(*name);
        return;
    }
    // One of the window's own types, highlighted by typing or by the list: taken alike, the
    // headings as they stand.
    if (m_fixed.contains(m_pick->highlightedText()))
        take(m_pick->highlightedText(), false);
}

void TypeBox::take(const QString& name, bool headingsFollow)
{
    m_pick->setTextKeepingPrefix(name);
    m_pick->hideList();
    m_taken(name, headingsFollow);
}

}  // namespace lekha::ui
