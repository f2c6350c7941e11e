#include "ui/dialogs/notes_dialog.h"

#include "ui/dialogs/line_dialog_parts.h"
#include "ui/kit/enter_chain.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace lekha::ui {

namespace {

constexpr int kBoxLeft = 240;
constexpr int kBoxTop = 240;
constexpr int kBoxWidth = 8400;
constexpr int kBoxHeight = 405;
constexpr int kBoxStep = 585;

}  // namespace

NotesDialog::NotesDialog(entry::BillNotes& notes, QWidget* owner, HandBack backToGrid)
    : QWidget(owner, Qt::Window), m_notes(notes), m_backToGrid(std::move(backToGrid))
{
    setObjectName(QStringLiteral("FRMNT"));
    setWindowTitle(QStringLiteral("NOTES"));
    auto* chain = new EnterChain(this);
    for (int i = 0; i < entry::BillNotes::kLines; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("TXTNT%1").arg(i + 1));
        box->setGeometry(pxRect(kBoxLeft, kBoxTop + i * kBoxStep, kBoxWidth, kBoxHeight));
        box->setText(m_notes.lines[size_t(i)]);
        box->installEventFilter(this);
        FocusPaint::install(box);
        m_boxes[size_t(i)] = box;
    }
    for (int i = 0; i + 1 < entry::BillNotes::kLines; ++i)
        chain->add(m_boxes[size_t(i)]);
    chain->add(m_boxes.back(), [this] { return finish(); });
    m_boxes.front()->setFocus();
    placeOnActivation(this, {.at = QPoint(6000, 4000), .size = QSize(9000, 7000)});
}

NotesDialog::~NotesDialog()
{
    // The owner's document may already be gone while the boxes are taken down.
    for (QLineEdit* box : m_boxes)
        box->removeEventFilter(this);
}

NotesDialog* NotesDialog::open(entry::BillNotes& notes, QWidget* owner, HandBack backToGrid)
{
    // One notes dialog at a time, as for every window; one left open for another document is
    // closed first, so no box shows one document's line while the user means another's.
    if (NotesDialog* open = Windows::find<NotesDialog>(); open && !open->isFor(notes))
        open->close();
    return Windows::show<NotesDialog>(notes, owner, std::move(backToGrid));
}

void NotesDialog::store(int index)
{
    m_notes.lines[size_t(index)] = m_boxes[size_t(index)]->text();
}

bool NotesDialog::finish()
{
    store(entry::BillNotes::kLines - 1);
    // The hand-back may show the owner's grid, so it runs after the dialog is gone.
    closeAndHandBack(this, m_backToGrid);
    return false;
}

bool NotesDialog::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < entry::BillNotes::kLines; ++i) {
        if (watched != m_boxes[size_t(i)])
            continue;
        if (event->type() == QEvent::FocusOut) {
            store(i);
        } else if (event->type() == QEvent::KeyRelease && i > 0 &&
                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Up) {
            m_boxes[size_t(i - 1)]->setFocus(Qt::BacktabFocusReason);
            return true;
        }
        break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lekha::ui
