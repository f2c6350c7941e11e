#pragma once

#include "engine/entry/entry_flow.h"
#include "ui/entry_parts/entry_key_route.h"
#include "ui/entry_parts/sink_questions.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <span>
#include <vector>

class QLineEdit;
class QWidget;

namespace lekha::ui {

class DateBox;

// A window's date box as its flow reads and writes it, in the flow's own form "dd/MM/yyyy".
class HostDate {
public:
    // The kit's masked date box, whose form is the flow's.
    // Not explicit: most windows hand theirs as it is.
    HostDate(DateBox& box);
    // A plain box of the window's own form: `read` gives the flow's form of the box's text,
    // `write` the box's form of the flow's.
    HostDate(QLineEdit& box, QString (*read)(const QString& boxText),
             QString (*write)(const QString& flowText));

    QLineEdit& box() const { return *m_box; }
    QString text() const;
    void setText(const QString& flowText) const;

private:
    QLineEdit* m_box;
    DateBox* m_masked = nullptr;
    QString (*m_read)(const QString&) = nullptr;
    QString (*m_write)(const QString&) = nullptr;
};

// An entry window as its flow (entry::EntryFlowOf) sees it, over the boxes the entry windows
// share: the number box, the date box, and the header's other boxes the flow moves the focus
// into (the party, the address lines, ...), each handed where the window has it. Every call on
// a box the window did not hand, or a duty of its own it did not hand, means nothing for that
// window: the focus stays, nothing is looked up, hidden or cleared. What each window draws,
// clears and prints stays its own host's; its messages go through the message sink.
template <class Doc>
class BoxHostOf : public QObject,
                  public entry::EntryHostOf<Doc>,
                  public SinkQuestions,
                  public entry::EntryPrinter {
public:
    // A header box the flow moves the focus into, by what it holds (`line`: the address
    // lines' own).
    struct HeaderBox {
        QWidget* box;
        entry::EntryField field;
        int line = 0;
    };
    struct Boxes {
        QLineEdit& number;  // txtkot
        HostDate date;      // txtdt
        std::vector<HeaderBox> header = {};
    };
    // What the window does for the flow its own way, each where it has it.
    struct Own {
        // The focus onto the items: their grid, on the cell the window starts in.
        std::function<void()> toItems = nullptr;
        // Before a stored document found by its number comes onto the screen.
        std::function<void()> clearForRecall = nullptr;
        std::function<void()> hideOpenList = nullptr;
        // Enter in the order or code box, whose look-up is the window's.
        std::function<void(entry::EntryField box)> lookUp = nullptr;
        // F3 in the party box.
        std::function<void(entry::EntryField box)> openMaster = nullptr;
        // On to the items from the header's end: true when the window put the bill information
        // over them, which hands the focus on itself.
        std::function<bool()> opensBillInformation = nullptr;
        // The document just stored, as it was saved.
        std::function<void(const Doc& saved)> saved = nullptr;
    };
    // The window's keys in the number and date box, and in `more` of its boxes, handed to the
    // flow.
    struct KeyRoute {
        EntryKeyRoute::NumberLeft numberLeft = EntryKeyRoute::NumberLeft::AsTheFocusGoes;
        // The date box's text taken as the document's date whenever the box loses the focus.
        bool takesDate = false;
        // The number and date boxes whiten only on change: a key the flow takes whitens them.
        bool whitened = false;
        std::vector<EntryKeyRoute::Box> more = {};
        EntryKeyRoute::Side side = {};
    };

protected:
    explicit BoxHostOf(QWidget* window) : m_window(window) {}
    // The window's boxes and its own side, once built: from then on, where `keys` routes them,
    // their keys reach `flow`.
    void attachBoxes(Boxes boxes, Own own, entry::EntryFlowOf<Doc>& flow,
                     std::optional<KeyRoute> keys);

    // entry::EntryHostOf
    QString text(entry::EntryField box) const override;
    void setText(entry::EntryField box, const QString& text) override;
    bool isEnabled(entry::EntryField box) const override;
    void setEnabled(entry::EntryField box, bool enabled) override;
    void focus(entry::EntryField box, int line) override;
    void focusBack(entry::EntryField box) override;
    bool isShown() const override;
    int addressLines() const override;
    void clearForRecall() override;
    void hideOpenList() override;
    void close() override;
    void lookUp(entry::EntryField box) override;
    void openMaster(entry::EntryField box) override;
    bool opensBillInformation() override;
    entry::SavedMessage messageSaved(const Doc& saved) override;

    QWidget* m_window;
    std::optional<Boxes> m_boxes;  // from attachBoxes on

private:
    QWidget* boxOf(entry::EntryField box, int line) const;

    Own m_own;
    // Where the route reads the number box once the user's move is over, the flow's own moves
    // are kept from it.
    EntryKeyRoute* m_movesKeptFrom = nullptr;
};

}  // namespace lekha::ui
