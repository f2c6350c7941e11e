#pragma once

#include "engine/entry/entry_flow.h"
#include "ui/entry_parts/box_host.h"

#include <optional>

class QLineEdit;
class QWidget;

namespace lekha::ui {

// What the restaurant's entry windows share as their flow (entry::EntryFlowOf) sees them: the
// number box, the date box in its own form "DD-MM-YYYY" and the box the date leads to, their
// keys and leaving handed to the flow; the document just saved, kept for its print. How each
// window draws, clears and prints its document stays its own host's.
template <class Doc>
class RestaurantHostOf : public BoxHostOf<Doc> {
public:
    struct Boxes {
        QLineEdit& number;  // txtkot
        QLineEdit& date;    // txtdt
        QWidget& next;      // where the date box leads
    };

protected:
    // `next`: the flow's name for the box the date box leads to.
    RestaurantHostOf(QWidget* window, entry::EntryField next);
    // The window's boxes, once built: from then on their keys reach `flow`.
    void attachBoxes(Boxes boxes, entry::EntryFlowOf<Doc>& flow);

    // Before the flow reads `box`: Enter in it, or the user's own move out of it.
    virtual void beforeRead(entry::EntryField box) { (void)box; }

    std::optional<Doc> m_saved;  // the document just saved, for its print

private:
    entry::EntryField m_next;
};

}  // namespace lekha::ui
