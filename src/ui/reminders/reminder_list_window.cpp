/*
 * Lists the reminders of the current day in a grid and lets the user message or reschedule them.
 * fill() reads them from the books once into the cells, and from then on the cells are the source:
 * the ready texts, the mobile numbers and the hand-over to the entry window are read back from
 * them. Enter on a row shows a small frame of two buttons, which offer a ready text or open the
 * reschedule form. SEND ALL goes through the listed rows and builds each message itself, without
 * the message box.
 */
#include "ui/reminders/reminder_list_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/reminders/reminder_store.h"
#include "engine/shell/users.h"
#include "engine/sms/ready_texts.h"
#include "exchange/sms/sms_run.h"
#include "ui/kit/current_books.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/shell_context.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"
#include "ui/reminders/reminder_entry_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace lekha::ui {

namespace {

// Starts at 1 because column 0 holds no field of a reminder. The values index kHeadings and
// kWidths too, so a new column has to be added to all three and to the column count of 8.
enum Column { RefNo = 1, Date, Time, Contact, Description, Mobile, Representative };

const char* const kHeadings[] = {
    "", "Ref No.", "Date", "TIME", "CONTACT PERSOAN", "Description", "MOBILE NO", "Representative"};
// In twips. A width of 0 is not applied by fill(), so column 0 keeps the width the grid gives it.
const int kWidths[] = {0, 900, 1500, 1500, 3000, 4000, 2000, 2500};
// The heading row and 5999 numbered rows, used or not.
constexpr int kRows = 6000;

}  // namespace

ReminderListWindow::ReminderListWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMREMINL"));
    setWindowTitle(QStringLiteral("REMINDER"));
    m_grid = new Grid(kRows, 8, this);
    m_grid->setObjectName(QStringLiteral("MF3"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setCellColours(QColor(255, 100, 100), Qt::white);
    m_grid->installEventFilter(this);

    m_frame = new QGroupBox(this);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    auto* frameRow = new QHBoxLayout(m_frame);
    m_offer = namedButton(m_frame, "Command1", "SEND SMS");
    m_reschedule = namedButton(m_frame, "CMDOK", "RESCHEDULE");
    frameRow->addWidget(m_offer);
    frameRow->addWidget(m_reschedule);
    // Stays hidden until Enter is pressed in the grid; both of its buttons hide it again.
    m_frame->hide();

    m_message = new QLineEdit(QStringLiteral("TYPE YOUR MESSAGE"), this);
    m_message->setObjectName(QStringLiteral("TXT_MSG"));
    m_mobile = new QLineEdit(this);
    m_mobile->setObjectName(QStringLiteral("txtmob"));
    auto* mobileLabel = new QLabel(QStringLiteral("MOBILE NO"), this);
    mobileLabel->setObjectName(QStringLiteral("Label7"));
    mobileLabel->setBuddy(m_mobile);
    m_send = namedButton(this, "SEND", "SEND SMS");
    m_sendAll = namedButton(this, "Command2", "SEND ALL");
    m_clear = namedButton(this, "cmd_clear", "CLEAR MESSAGE BOX");

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_grid, 0, 0, 1, 4);
    layout->addWidget(m_frame, 1, 0, 1, 2);
    layout->addWidget(m_message, 2, 0, 1, 4);
    layout->addWidget(mobileLabel, 3, 0);
    layout->addWidget(m_mobile, 3, 1);
    layout->addWidget(m_send, 4, 0);
    layout->addWidget(m_sendAll, 4, 1);
    layout->addWidget(m_clear, 4, 2);

    connect(m_offer, &QPushButton::clicked, this, &ReminderListWindow::offerReadyText);
    connect(m_reschedule, &QPushButton::clicked, this, &ReminderListWindow::reschedule);
    connect(m_send, &QPushButton::clicked, this, &ReminderListWindow::sendTyped);
    connect(m_sendAll, &QPushButton::clicked, this, &ReminderListWindow::sendAll);
    connect(m_clear, &QPushButton::clicked, this, [this] {
        m_message->clear();
        m_message->setFocus(Qt::OtherFocusReason);
    });
    // Its place and size again at every activation, wherever the user moved it.
    placeOnActivation(this, {.at = QPoint(100, 100), .size = QSize(19500, 10000)});
    // Comes last, as it needs the grid and the frame to exist.
    fill();
}

ReminderListWindow* ReminderListWindow::open()
{
    return Windows::showChild<ReminderListWindow>();
}

ReminderListWindow::Controls ReminderListWindow::controls() const
{
    return {.grid = *m_grid,
            .frame = *m_frame,
            .offer = *m_offer,
            .reschedule = *m_reschedule,
            .message = *m_message,
            .mobile = *m_mobile,
            .send = *m_send,
            .sendAll = *m_sendAll,
            .clear = *m_clear};
}

// Row 0 holds the headings, so the grid needs one row more than there are reminders: 3 reminders
// leave it at max(6000, 4) = 6000 rows, and 7000 make it 7001.
void ReminderListWindow::fill()
{
    const db::Result<std::vector<reminders::Reminder>> due =
        reminders::remindersOn(ui::currentBooks(), QDate::currentDate());
    // Reminders that cannot be read are told, and none is listed: never a day without any.
    const std::vector<reminders::Reminder> rows =
        valueOrTold(due, reminders::kRemindersUnreadable, std::vector<reminders::Reminder>{});
    // A day of more reminders than the numbered rows hold lists them all.
    m_grid->setRows(std::max(kRows, int(rows.size()) + 1));
    // Empties the headings as well, which is why they are written again below.
    m_grid->clearCells();
    for (int c = 0; c < 8; ++c) {
        m_grid->setText(0, c, QString::fromLatin1(kHeadings[c]));
        if (kWidths[c] > 0)
            m_grid->setColumnWidthTwips(c, kWidths[c]);
    }
    m_grid->numberRows(QStringLiteral(" "));
    // After a failed read the rows are empty too, but that has already been told; testing `due`
    // keeps it from being reported as a day without reminders.
    if (due && rows.empty())
        tell(QStringLiteral("NO DATA FOUND"));
    for (size_t i = 0; i < rows.size(); ++i) {
        const reminders::Reminder& rem = rows[i];
        const int r = int(i) + 1;
        m_grid->setText(r, RefNo, QString::number(rem.number));
        m_grid->setText(r, Date, rem.date.toString(QStringLiteral("dd-MM-yyyy")));
        m_grid->setText(r, Time, rem.time);
        m_grid->setText(r, Contact, rem.contact);
        m_grid->setText(r, Description, rem.description);
        m_grid->setText(r, Mobile, rem.mobile);
        m_grid->setText(r, Representative, rem.representative);
    }
    m_frame->hide();
    // Row 1 is made current, so Enter acts on the first reminder without any movement in the grid.
    m_grid->setCurrentCell(1, 1);
}

// Counts down from row 1 to the first empty Ref No. With 3 reminders row 4 is empty and the result
// is 3. fill() writes a number in each row it uses and leaves no gaps, so this finds them all; the
// bound on rows() ends the count when the grid is full.
int ReminderListWindow::listedRows() const
{
    int n = 0;
    while (n + 1 < m_grid->rows() && !m_grid->text(n + 1, RefNo).isEmpty())
        ++n;
    return n;
}

// Composes from the cells of the row, by the same sms::reminderText() that the entry window uses,
// so both give the same wording for the same fields.
QString ReminderListWindow::readyText(int row) const
{
    return sms::reminderText(m_grid->text(row, Description), m_grid->text(row, Contact),
                             m_grid->text(row, Representative), session().COMP_N);
}

// Only prepares the message: text and number go into the boxes, where the user can still change
// them. The focus on SEND SMS makes sending the next step.
void ReminderListWindow::offerReadyText()
{
    m_frame->hide();
    const int row = m_grid->row();
    m_message->setText(readyText(row));
    m_mobile->setText(m_grid->text(row, Mobile));
    m_send->setFocus(Qt::OtherFocusReason);
}

void ReminderListWindow::reschedule()
{
    m_frame->hide();
    const int row = m_grid->row();
    // The window has to be open before the row can be written into it. takeReminder() then makes
    // its next save a further date under this Ref No. Nothing changes in this grid.
    ReminderEntryWindow* w = ReminderEntryWindow::open(ReminderEntryWindow::Mode::Reschedule);
    w->takeReminder(m_grid->text(row, RefNo), m_grid->text(row, Contact),
                    m_grid->text(row, Description), m_grid->text(row, Mobile),
                    m_grid->text(row, Representative));
}

void ReminderListWindow::sendTyped()
{
    sendReminderMessage(this, m_mobile->text(), m_message->text());
}

// Each listed row gets its own ready text, so what the user has typed in the message box is not
// sent and is overwritten.
void ReminderListWindow::sendAll()
{
    const int n = listedRows();
    // Besides telling the user, this keeps messages.back() below from being called on an empty
    // vector, which would be undefined.
    if (n == 0) {
        tell(QStringLiteral("NO DATA FOUND"));
        return;
    }
    std::vector<exchange::PartyMessage> messages;
    for (int r = 1; r <= n; ++r)
        messages.push_back(
            {m_grid->text(r, Contact).trimmed(), m_grid->text(r, Mobile), readyText(r)});
    // Leaves the text of the last row in the box: with 3 reminders, the one for row 3.
    m_message->setText(messages.back().text);
    exchange::sendInTurn(
        shellSmsGateway(), messages, this,
        [](const exchange::RunResult& r) {
            if (!r.message.isEmpty())
                tell(r.message);
        },
        exchange::NumberForm::Trimmed);
}

bool ReminderListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key and Enter the one on the keypad; both open the frame. True
        // swallows the key, so the grid does not act on it as well.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // On an empty row as well: its buttons then act on the empty cells.
            m_frame->show();
            m_reschedule->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ReminderListWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Puts the focus in the grid whenever the window becomes active, so that Enter reaches the
    // event filter. Coming back from another window therefore does not return to the box last
    // used.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_grid->setFocus(Qt::OtherFocusReason);
}

void ReminderListWindow::closeEvent(QCloseEvent* event)
{
    // Called on closing and not on opening, so the reminders count as shown once the user closes
    // the list.
    shell::remindersShown();
    QWidget::closeEvent(event);
}

}  // namespace lekha::ui
