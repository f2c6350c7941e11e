#pragma once

#include "engine/entry/bill_notes.h"

#include <QWidget>

#include <array>
#include <functional>

class QLineEdit;

namespace lekha::ui {

// NOTES: the ten note lines of the document an entry window holds. The window passes its own
// document's notes in; each line is stored as soon as the user leaves its box. Enter in the
// last box closes the dialog and hands the focus back to the window's item grid.
class NotesDialog : public QWidget {
    Q_OBJECT
public:
    using HandBack = std::function<void()>;

    // `owner` is the entry window that holds `notes`: the dialog closes with it, so it never
    // writes into a document that is gone.
    NotesDialog(entry::BillNotes& notes, QWidget* owner, HandBack backToGrid);
    ~NotesDialog() override;

    // Shows the dialog for these notes; an open one for the same notes only comes forward.
    static NotesDialog* open(entry::BillNotes& notes, QWidget* owner, HandBack backToGrid);

    bool isFor(const entry::BillNotes& notes) const { return &m_notes == &notes; }
    QLineEdit* box(int line) const { return m_boxes[size_t(line - 1)]; }  // 1 .. 10

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void store(int index);
    bool finish();

    entry::BillNotes& m_notes;
    HandBack m_backToGrid;
    std::array<QLineEdit*, entry::BillNotes::kLines> m_boxes{};
};

}  // namespace lekha::ui
