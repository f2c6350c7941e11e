#include "ui/reports/party_box.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/dialogs/name_pick.h"
#include "ui/kit/account_taker.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/master_openers.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/report_window.h"
#include "ui/kit/twips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace lekha::ui {

namespace {

// A function key in the box acts at once: F2 goes to the grid, F3 opens the account master.
class KeyAction : public QObject {
public:
    KeyAction(QLineEdit* box, Qt::Key key, std::function<void()> act)
        : QObject(box), m_key(key), m_act(std::move(act))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == m_key) {
            m_act();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Qt::Key m_key;
    std::function<void()> m_act;
};

// The party box, which takes the account that the master its F3 opened saves.
class PartyBoxEdit : public QLineEdit, public AccountTaker {
public:
    using QLineEdit::QLineEdit;
    std::function<void(const masters::Account&)> taken;
    void takeAccount(const masters::Account& account) override
    {
        if (taken)
            taken(account);
    }
};

// The stored name that Enter in the list takes: the highlighted entry's, else the typed text's;
// nothing when neither names one, the failure when the names cannot be read.
using Resolve =
    std::function<db::Result<std::optional<QString>>(const QString& entry, const QString& typed)>;

QLineEdit* addBox(ReportWindow& w, const QStringList& names, Resolve resolve,
                  std::function<void(const QString&)> chosen, RefillList refill, DownTakes down,
                  MissHighlights miss, NewAccount newAccount = NewAccount::StaysInMaster,
                  std::function<void()> masterOpened = {}, const NameBoxLook& look = {});

}  // namespace

void addPartyBox(ReportWindow& w, std::function<void(const QString&)> chosen, RefillList refill,
                 MissHighlights miss, NewAccount newAccount, std::function<void()> masterOpened,
                 const NameBoxLook& look)
{
    // The names are looked up when taken, so an account deleted or renamed meanwhile is not.
    addBox(
        w,
        valueOrTold(dialogs::pickEntries(ui::currentBooks(), dialogs::kAccountPick),
                    dialogs::kAccountPick.unreadable, QStringList()),
        [](const QString& entry, const QString& typed) {
            return dialogs::resolvePick(ui::currentBooks(), dialogs::kAccountPick, entry, typed);
        },
        std::move(chosen), refill, DownTakes::AfterMatch, miss, newAccount, std::move(masterOpened),
        look);
}

QLineEdit* addNameBox(ReportWindow& w, const QStringList& names,
                      std::function<void(const QString&)> chosen, RefillList refill, DownTakes down,
                      const NameBoxLook& look)
{
    auto listed = [names](const QString& entry,
                          const QString& typed) -> db::Result<std::optional<QString>> {
        if (names.contains(entry, Qt::CaseInsensitive))
            return std::optional(entry);
        for (const QString& n : names)
            if (n.compare(typed, Qt::CaseInsensitive) == 0)
                return std::optional(n);
        return std::optional<QString>();
    };
    return addBox(w, names, listed, std::move(chosen), refill, down, MissHighlights::LastMatch,
                  NewAccount::StaysInMaster, {}, look);
}

namespace {

QLineEdit* addBox(ReportWindow& w, const QStringList& names, Resolve resolve,
                  std::function<void(const QString&)> chosen, RefillList refill, DownTakes down,
                  MissHighlights miss, NewAccount newAccount, std::function<void()> masterOpened,
                  const NameBoxLook& look)
{
    auto* box = new PartyBoxEdit(&w);
    box->setObjectName(QStringLiteral("TXTNAME"));
    box->setGeometry(pxRect(13000, look.topTwips, 6855, 372));
    // The box keeps its own typed text; its mark of a list opened by Enter is the one the name
    // boxes share, which the report's load puts down.
    auto* pick =
        new PickBox(box, QStringLiteral("wlist"), 480, nullptr, TextRestore::OnFocusAndChange);
    shell::pickListOpen() = false;
    pick->setSearch(PickBox::Search::Contains);
    // A refused character and Backspace cut the text to its length without leading and
    // trailing blanks, less one, so leading blanks take more than one character with them.
    pick->setMiss(PickBox::Miss::CutTrimmed);
    pick->setBackspace(PickBox::Backspace::CutTrimmed);
    pick->setDownStepsIn(true);  // shown, and the focus in it
    pick->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    pick->setDownHighlightsSecond(down == DownTakes::Second);
    pick->setMissHighlightsFirst(miss == MissHighlights::First);
    if (look.font) {
        box->setFont(withLook(box->font(), *look.font));
        pick->list()->setFont(withLook(pick->list()->font(), *look.font));
    }
    if (look.listColour.isValid()) {
        QPalette p = pick->list()->palette();
        p.setColor(QPalette::Base, look.listColour);
        pick->list()->setPalette(p);
    }
    if (look.listHeightTwips > 0)
        pick->setListSize(6855, look.listHeightTwips);
    pick->setEmptyText(look.emptyText);
    pick->setItems(names);
    pick->hideList();
    w.setNameBox(*pick);
    box->show();
    new KeyAction(box, Qt::Key_F3, [box, newAccount, masterOpened = std::move(masterOpened)] {
        if (newAccount == NewAccount::HandedToBox)
            MasterOpeners::account(box, box, masters::AccountCaller::ListParty);
        else
            MasterOpeners::unaskedAccount();
        if (masterOpened)
            masterOpened();
    });
    // The name handed back stands in the box and in the list, highlighted: the next Enter takes
    // it.
    box->taken = [box, pick](const masters::Account& account) {
        pick->addItem(account.NAME);
        pick->setText(account.NAME);
        pick->highlight(int(pick->items().indexOf(account.NAME)));
        pick->hideList();
        shell::pickListOpen() = false;
        box->setFocus(Qt::OtherFocusReason);
    };
    QObject::connect(pick, &PickBox::escapeInBox, &w, [pick, miss] {
        shell::pickListOpen() = false;
        pick->showList();
        if (miss == MissHighlights::First)
            pick->highlight(0);
    });
    QObject::connect(pick, &PickBox::characterTyped, &w, [] { shell::pickListOpen() = false; });
    // Working in the grid, by click or key, puts the list away.
    QObject::connect(qApp, &QApplication::focusChanged, pick, [&w, pick](QWidget*, QWidget* now) {
        if (now == w.grid())
            pick->hideList();
    });
    new KeyAction(box, Qt::Key_F2, [&w, pick] {
        pick->hideList();
        w.grid()->setCurrentCell(1, 1);
        w.grid()->setFocus();
    });
    auto fill = [&w, pick, chosen, refill](const QString& name) {
        pick->setText(name);
        if (refill == RefillList::Hides)
            pick->hideList();
        chosen(name);
        w.refill();
    };
    QObject::connect(pick, &PickBox::enterInBox, &w, [pick, fill] {
        FocusPaint::paint(pick->box(), Qt::white);
        bool& open = shell::pickListOpen();
        const bool empty = pick->box()->text().isEmpty();
        if (!empty && open)
            return;
        if (empty && !open) {
            pick->showList();
            pick->highlight(0);
            open = true;
            return;
        }
        fill(pick->highlighted() >= 0 ? pick->highlightedText() : QString());
    });
    QObject::connect(pick, &PickBox::enterInList, &w, [pick, resolve, fill] {
        const QString entry = pick->highlighted() >= 0 ? pick->highlightedText() : QString();
        // Neither names one: the entry as it stands, the list left open. Names that cannot be
        // read are told, and nothing is filled.
        const db::Result<std::optional<QString>> read = resolve(entry, pick->text());
        if (!read) {
            tellUnreadable(masters::kAccountUnreadable, read.failure());
            return;
        }
        const std::optional<QString>& found = *read;
        if (found)
            pick->hideList();
        fill(found.value_or(entry));
    });
    return box;
}

}  // namespace

}  // namespace lekha::ui
