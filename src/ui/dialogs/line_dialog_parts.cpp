/*
 * Holds the pieces that line-entry dialogs share: boxes and labels placed in twips, typing over
 * digits, and closing with the focus handed back to the owner.
 */
#include "ui/dialogs/line_dialog_parts.h"

#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"

#include <QEvent>
#include <QKeyEvent>

namespace lekha::ui {

namespace {

// Makes typed digits replace those in the box instead of pushing them along. It is a child of the
// box and is deleted with it.
class Overtype : public QObject {
public:
    explicit Overtype(QLineEdit* box) : QObject(box), m_box(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString t = static_cast<QKeyEvent*>(event)->text();
        // Keys that do not give a single digit pass through untouched, and so does a digit typed
        // over an existing selection, which the box replaces itself.
        if (t.size() != 1 || !t.at(0).isDigit() || m_box->hasSelectedText())
            return false;
        const int at = m_box->cursorPosition();
        // In "1250" with the cursor at 1, typing 7 selects the 2 and gives "1750"; at the end
        // nothing is selected and the digit is added.
        if (at < m_box->text().size())
            m_box->setSelection(at, 1);  // the digit typed next takes its place
        return false;
    }

private:
    QLineEdit* m_box;
};

}  // namespace

QLineEdit* lineDialogBox(QWidget* parent, const char* name, int left, int top, int width,
                         bool focusColour)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(pxRect(left, top, width, 300));
    if (focusColour)
        FocusPaint::install(box, FocusPaint::OnLeave);
    return box;
}

QLabel* lineDialogLabel(QWidget* parent, const char* name, const QString& caption, int left,
                        int top, int width, QWidget* buddy)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(pxRect(left, top, width, 300));
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

void placeLineDialog(QWidget* dialog, int left, int top, int width, int height)
{
    placeOnActivation(dialog, {.at = QPoint(left, top), .size = QSize(width, height)});
}

void installOvertype(QLineEdit* box)
{
    new Overtype(box);
}

void closeAndHandBack(QWidget* dialog, const std::function<void()>& handBack)
{
    const std::function<void()> back = handBack;  // the dialog may go with its members
    // Read before the close, after which the dialog may be gone.
    QWidget* owner = dialog->parentWidget();
    dialog->close();
    if (owner)
        owner->activateWindow();
    if (back)
        back();
}

}  // namespace lekha::ui
