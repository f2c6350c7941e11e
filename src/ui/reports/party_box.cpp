#include "ui/reports/party_box.h"

#include "engine/dialogs/name_pick.h"
#include "engine/shell/globals.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/twips.h"
#include "ui/reports/report_window.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace lekha::ui {

namespace {

// F2 in the box: the grid's first cell, the list out of sight.
class F2ToGrid : public QObject {
public:
    F2ToGrid(QLineEdit* box, std::function<void()> go) : QObject(box), m_go(std::move(go))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
            m_go();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_go;
};

}  // namespace

void addPartyBox(ReportWindow& w, std::function<void(const QString&)> chosen)
{
    addNameBox(w, dialogs::pickEntries(dialogs::kAccountPick), std::move(chosen));
}

void addNameBox(ReportWindow& w, const QStringList& names,
                std::function<void(const QString&)> chosen)
{
    auto* box = new QLineEdit(&w);
    box->setObjectName(QStringLiteral("TXTNAME"));
    box->setGeometry(pxRect(13000, 480, 6855, 372));
    auto* pick = new PickBox(box, QStringLiteral("wlist"), 480, &G().PICK_TEXT);
    pick->setSearch(PickBox::Search::Contains);
    pick->setMiss(PickBox::Miss::BackToPrefix);
    pick->setDownHighlightsSecond(true);
    pick->setItems(names);
    pick->hideList();
    G().PICK_LIST_OPEN = false;
    box->show();
    QObject::connect(pick, &PickBox::escapeInBox, &w, [pick] { pick->showList(); });
    new F2ToGrid(box, [&w, pick] {
        pick->hideList();
        w.grid()->setCurrentCell(1, 1);
        w.grid()->setFocus();
    });
    auto take = [&w, pick, chosen] {
        if (!pick->text().isEmpty() || pick->highlighted() >= 0) {
            if (pick->openOnFirstEnter())
                return;
            const QString name = pick->highlighted() >= 0 ? pick->highlightedText() : pick->text();
            pick->take(name);
        }
        pick->hideList();
        chosen(pick->text());
        w.refill();
    };
    QObject::connect(pick, &PickBox::enterInBox, &w, take);
    QObject::connect(pick, &PickBox::enterInList, &w, take);
}


}  // namespace lekha::ui
