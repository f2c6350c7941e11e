#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractItemView;

namespace lekha::ui {

// Arrow keys of the floating pick lists and of the boxes that lead into them.
class ArrowNav : public QObject {
public:
    // List shape: Up on the list's first entry hides the list and gives its box the focus;
    // every other key is the list's own. The rule is the list's child and its event filter.
    static ArrowNav* installList(QAbstractItemView* list, QWidget* box);

    // Party-list shape: F3 runs `openAccountMaster` (which names its caller to the master as
    // the window does). Up is left to the list's pick box, whose window says where it leads
    // (PickBox::setUpAtFirst).
    static void installPartyList(QAbstractItemView* list, std::function<void()> openAccountMaster);

    // Box shape: Up gives `up` the focus; Down runs `beforeDown` (which may show a frame) and
    // gives `down` the focus. A null target leaves that key to the box.
    static void installBox(QWidget* box, QWidget* up, QWidget* down,
                           std::function<void()> beforeDown = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ArrowNav(QObject* parent) : QObject(parent) {}

    QPointer<QAbstractItemView> m_list;
    QPointer<QWidget> m_box;
    QPointer<QWidget> m_up;
    QPointer<QWidget> m_down;
    bool m_upToBox = true;  // Up on the list's first entry returns to m_box
    std::function<void()> m_onF3;
    std::function<void()> m_beforeDown;
};

}  // namespace lekha::ui
