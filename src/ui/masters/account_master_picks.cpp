// The account master's type-ahead boxes: account group, Dr/Cr side, district and product group.
#include "engine/base/program_values.h"
#include "engine/base/session.h"
#include "engine/masters/account_lookups.h"
#include "engine/masters/empty_lists.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/text_restore.h"
#include "ui/masters/account_master_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace lekha::ui {

namespace {

// The group list hangs 350 twips below the top of the group box, over the boxes under it.
constexpr int kGroupListTop = 350;

}  // namespace

void AccountMasterWindow::wirePicks()
{
    m_groups = new PickBox(m_group, QStringLiteral("List1"), kGroupListTop);
    m_groups->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    // The group list shown by its first Enter or by typing sets the name boxes' shared mark:
    // the next Enter takes.
    connect(m_groups, &PickBox::matched, this, [] { shell::pickListOpen() = true; });
    connect(m_groups, &PickBox::enterInBox, this, &AccountMasterWindow::groupEnter);
    connect(m_groups, &PickBox::enterInList, this, &AccountMasterWindow::groupListEnter);
    connect(m_groups, &PickBox::escapeInBox, this, [this] {
        if (!quitAsked())
            m_groups->type(QChar(27));  // shows the list; no name holds the character
    });

    m_districts = new PickBox(m_district, QStringLiteral("LIST2"), -1, nullptr,
                              TextRestore::OnFocusAndChange);
    m_districts->setDownOpensList(false);
    m_districts->setEscTyped(true);
    m_districts->setEmptyText(QString::fromLatin1(masters::kNoDistricts));
    connect(m_districts, &PickBox::enterInBox, this, &AccountMasterWindow::districtEnter);
    connect(m_districts, &PickBox::enterInList, this, &AccountMasterWindow::districtListEnter);
    connect(m_districts, &PickBox::otherKeyInList, this, [this] { m_districts->hideList(); });

    m_productGroups = new PickBox(m_productGroup, QStringLiteral("GLIST"));
    m_productGroups->setDownOpensList(false);
    m_productGroups->setEmptyText(QString::fromLatin1(masters::kNoProductGroups));
    connect(m_productGroups, &PickBox::enterInBox, this, &AccountMasterWindow::productGroupEnter);
    connect(m_productGroups, &PickBox::enterInList, this,
            &AccountMasterWindow::productGroupListEnter);
    connect(m_productGroups, &PickBox::escapeInBox, this, [this] {
        if (!quitAsked())
            m_productGroups->type(QChar(27));
    });
    connect(m_productGroups, &PickBox::otherKeyInList, this, [this](int key) {
        if (key == Qt::Key_Escape && quitAsked())
            return;
        go(m_save);
    });

    // The Dr/Cr box shows nothing but the side it remembers; only its keys change that.
    TextRestore::install(
        m_drCr, [this] { return m_drCrKey; }, TextRestore::OnChange);
}

bool AccountMasterWindow::takeGroup(const QString& name)
{
    const auto group = foundOrTold(masters::findAccountGroup(ui::currentBooks(), name),
                                   masters::kAccountGroupUnreadable);
    if (!group)
        return false;
    m_groups->take(group->NAME);
    m_drCrKey = group->a_group;
    m_primaryGroup = group->O_GROUP;
    shell::pickListOpen() = false;
    m_drCr->setText(m_drCrKey);
    go(m_opBal);
    return true;
}

void AccountMasterWindow::groupEnter()
{
    FocusPaint::paint(m_group, Qt::white);
    const bool blank = m_group->text().isEmpty();
    if (!blank && !m_loadedName.isEmpty()) {
        // An account under change keeps its group, side and primary group at Enter.
        go(m_opBal);
        return;
    }
    if (blank && !shell::pickListOpen()) {
        m_groups->showList();
        m_groups->highlight(0);
        shell::pickListOpen() = true;
        return;
    }
    if (shell::pickListOpen()) {
        if (!takeGroup(m_groups->highlightedText()) && !blank)
            go(m_opBal);
        return;
    }
    // A new account whose box holds the group taken or matched last: that group again, its
    // primary group renewed and the side left as it is.
    m_groups->take(m_groups->highlightedText());
    const auto group = masters::findAccountGroup(ui::currentBooks(), m_group->text());
    if (!group) {
        // No primary group is guessed for the account: the box keeps the focus.
        tellUnreadable(masters::kAccountGroupUnreadable, group.failure());
        return;
    }
    if (*group)
        m_primaryGroup = (*group)->O_GROUP;
    go(m_opBal);
}

void AccountMasterWindow::groupListEnter()
{
    takeGroup(m_groups->highlightedText());
}

void AccountMasterWindow::groupLeft()
{
    if (m_name->text().isEmpty())
        return;
    FocusPaint::paint(m_group, Qt::white);
    if (m_group->text().isEmpty() && !m_groups->listShown()) {
        tell(QStringLiteral("GROUP NAME IS BLANK"), {}, Messages::Icon::Critical);
        m_group->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_groups->listShown()) {
        if (QApplication::focusWidget() != m_groups->list()) {
            m_groups->highlight(
                std::min(m_groups->matchedRow() + 1, m_groups->list()->count() - 1));
            m_groups->list()->setFocus(Qt::OtherFocusReason);
        }
        return;
    }
    if (m_upFromGroup) {
        m_upFromGroup = false;
        return;
    }
    go(m_opBal);
}

void AccountMasterWindow::drCrKey(QKeyEvent* key)
{
    switch (key->key()) {
        case Qt::Key_Escape:
            quitAsked();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            go(m_ad1);
            return;
        default:
            break;
    }
    // Only the capital letters choose a side; anything else typed changes nothing.
    const QString typed = key->text();
    if (typed == QLatin1String("D") || typed == QLatin1String("C")) {
        m_drCrKey = typed;
        m_drCr->setText(typed);
    }
}

bool AccountMasterWindow::takeDistrict()
{
    const auto district = foundOrTold(m_districts->findPicked([](const QString& name) {
        return masters::findDistrict(ui::currentBooks(), name);
    }),
                                      masters::kDistrictUnreadable);
    if (!district)
        return false;
    m_districts->take(district->WT_NAME);
    m_state->setText(district->WR_NAME);
    m_stateCode->setText(district->WR_NO);
    go(m_tel);
    return true;
}

void AccountMasterWindow::districtEnter()
{
    if (m_districts->openOnFirstEnter())
        return;
    if (!takeDistrict()) {
        m_districts->hideList();
        go(m_tel);
    }
}

void AccountMasterWindow::districtListEnter()
{
    takeDistrict();
}

bool AccountMasterWindow::takeProductGroup()
{
    const auto group = foundOrTold(m_productGroups->findPicked([](const QString& name) {
        return masters::findProductGroup(ui::currentBooks(), name);
    }),
                                   masters::kProductGroupUnreadable);
    if (!group)
        return false;
    m_productGroups->take(*group);
    return true;
}

void AccountMasterWindow::productGroupEnter()
{
    if (m_productGroups->openOnFirstEnter())
        return;
    takeProductGroup();
    go(m_save);
}

void AccountMasterWindow::productGroupListEnter()
{
    if (takeProductGroup())
        go(m_save);
}

}  // namespace lekha::ui
