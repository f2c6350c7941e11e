#pragma once

#include "engine/entry/entry_flow.h"

#include <QObject>

#include <functional>
#include <vector>

class QWidget;

namespace lekha::ui {

// An entry window's header boxes (the number and date boxes, and any other the flow leads)
// routed into its flow: each key press entryKeyOf knows goes to the flow for the box it came
// from, and a box left by the user's own move is read as left. Leaving for another window, a
// popup or the menu bar reads nothing; nor does anything while the window is hidden. The
// boxes' other keys, and the window's own boxes, stay the window's. The window closed by the
// window manager (its close box) is the flow's to allow.
class EntryKeyRoute : public QObject {
public:
    struct Box {
        QWidget* widget;
        entry::EntryField field;
        int line = 0;  // the address lines' own
        // A box that whitens only on change: a key the flow takes whitens it too.
        bool whitenedOnKeys = false;
    };
    // The flow's doors, whatever document it holds.
    struct Flow {
        std::function<bool(entry::EntryField box, entry::EntryKey key, int line)> key;
        std::function<void(entry::EntryField box)> left;
        // The window closed by the window manager: false when it stays open.
        std::function<bool()> mayClose;
        // The date box's text taken as the document's date whenever the box loses the focus;
        // none where the flow reads it only when the box is left.
        std::function<void()> takeDate = nullptr;
    };
    template <class Doc>
    static Flow doorsOf(entry::EntryFlowOf<Doc>& flow, bool takesDate)
    {
        Flow doors{[&flow](entry::EntryField box, entry::EntryKey key, int line) {
                       return flow.key(box, key, line);
                   },
                   [&flow](entry::EntryField box) { flow.left(box); },
                   [&flow] { return flow.mayClose(); }};
        if (takesDate)
            doors.takeDate = [&flow] { flow.takeDate(); };
        return doors;
    }
    // When the number box is read as left: as the user's move takes the focus away; or once
    // that move is over, and at once when the program moves the focus away.
    enum class NumberLeft { AsTheFocusGoes, OnceTheMoveIsOver };
    // What the window does around the flow; each one may be empty.
    struct Side {
        // Before the flow is given a box's key or its leaving (`key` none for the leaving).
        std::function<void(entry::EntryField box, const entry::EntryKey* key)> before = nullptr;
        // After the flow took a key, or after a box lost the focus.
        std::function<void()> after = nullptr;
        // The date box lost the focus, within the window.
        std::function<void()> dateLeft = nullptr;
    };

    // `boxes` holds the number and the date box, each named by its field.
    EntryKeyRoute(QWidget* window, Flow flow, std::vector<Box> boxes, NumberLeft numberLeft,
                  Side side);
    EntryKeyRoute(QWidget* window, Flow flow, std::vector<Box> boxes, NumberLeft numberLeft);

    // Around the flow's own focus moves: the box it moves out of is not read.
    class FlowMove {
    public:
        explicit FlowMove(EntryKeyRoute& route) : m_route(route) { m_route.m_flowMoving = true; }
        ~FlowMove() { m_route.m_flowMoving = false; }
        FlowMove(const FlowMove&) = delete;
        FlowMove& operator=(const FlowMove&) = delete;

    private:
        EntryKeyRoute& m_route;
    };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const Box* boxOf(const QObject* watched) const;
    bool focusOut(const Box& box, QEvent* event);

    QWidget* m_window;
    Flow m_flow;
    std::vector<Box> m_boxes;
    NumberLeft m_numberLeft;
    Side m_side;
    bool m_flowMoving = false;
};

}  // namespace lekha::ui
