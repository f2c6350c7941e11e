/*
 * Takes in one reminder, saves it and can send its text by SMS. The fields are filled by hand, by
 * takeContact() or by takeReminder(), and Enter in the description composes the message from them.
 * save() checks the entry, appends it as a new reminder or as a reschedule depending on
 * m_newReminders, sends if the user agreed, and then readies the form for a new reminder. The mode
 * settles the captions, tab order and window name, while m_newReminders settles what a save does
 * and can change during the window's life.
 */
#include "ui/reminders/reminder_entry_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/base/typed_date.h"
#include "engine/reminders/reminder_store.h"
#include "engine/sms/ready_texts.h"
#include "exchange/sms/sms_gateway.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/enter_chain.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/shell_context.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QDate>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QTime>

namespace lekha::ui {

namespace {

// Each mode has its own name, which open() and find() look the window up by, so the two forms are
// told apart. The constructor sets the same name on the window.
const char* windowName(ReminderEntryWindow::Mode mode)
{
    return mode == ReminderEntryWindow::Mode::Schedule ? "FRMREMI" : "FRMREMI_E";
}

// The time as the time boxes show it; the save reads it back.
QString now()
{
    // Twelve-hour form without a leading zero on the hour: five past two in the afternoon gives
    // "2:05:00 PM".
    return QTime::currentTime().toString(QStringLiteral("h:mm:ss AP"));
}

// Leaving the date box by any way goes on to the time box.
class DateLeave : public QObject {
public:
    // The date box is the parent, so the filter is deleted together with it.
    DateLeave(QWidget* date, QWidget* time) : QObject(date), m_time(time) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
            // Switching to another window or opening a popup also takes the focus away, but the
            // user has not left the box then, and the focus must not be moved.
            if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason)
                m_time->setFocus(Qt::OtherFocusReason);
        }
        // The event is never swallowed, so the date box still does its own work on losing the
        // focus.
        return false;
    }

private:
    QWidget* m_time;
};

}  // namespace

ReminderEntryWindow::ReminderEntryWindow(Mode mode, QWidget* parent)
    : QWidget(parent), m_mode(mode), m_newReminders(mode == Mode::Schedule)
{
    setObjectName(QString::fromLatin1(windowName(mode)));
    setWindowTitle(mode == Mode::Schedule ? QStringLiteral("SCHEDULE  ENTRY SYSTEM")
                                          : QStringLiteral("RESCHEDULE"));
    // The layout must be set before the first box() call, which fetches it back through layout().
    auto* grid = new QGridLayout(this);
    m_number = box("txtkot", "BILL NO.", 0, 0);
    m_number->setEnabled(false);
    m_date = new DateBox(this);
    m_date->setObjectName(QStringLiteral("TXTRDT"));
    auto* dateLabel = new QLabel(
        mode == Mode::Schedule ? QStringLiteral("DATE") : QStringLiteral("NEXT DATE"), this);
    dateLabel->setBuddy(m_date);
    grid->addWidget(dateLabel, 0, 2);
    grid->addWidget(m_date, 0, 3);
    m_time = box("TXTTM", "TIME", 0, 4);
    m_informTime = box("TXTTM2", "INFORM TIME", 0, 6);
    m_contact = box("TXTNAME", "CONTACT PERSON", 1, 0);
    m_mobile = box("txtmob", "MOBILE NO", 1, 2);
    m_representative = box("TXT_REP", "REPRESENTATIVE", 2, 0);
    m_description = box("TXTDES", "DESCRIPTION", 3, 0);
    m_message = new QLineEdit(QStringLiteral("TYPE YOUR MESSAGE"), this);
    m_message->setObjectName(QStringLiteral("TXT_MSG"));
    grid->addWidget(m_message, 2, 2, 2, 4);
    m_save = namedButton(this, "Command1", "SAVE");
    m_quit = namedButton(this, "Command2", "QUIT");
    m_send = namedButton(this, "SEND", "SEND SMS");
    m_clear = namedButton(this, "cmd_clear", "CLEAR MESSAGE BOX");
    grid->addWidget(m_save, 4, 0);
    grid->addWidget(m_quit, 4, 1);
    grid->addWidget(m_clear, 4, 2);
    grid->addWidget(m_send, 4, 3);

    FocusPaint::install(
        {m_date, m_time, m_informTime, m_contact, m_mobile, m_representative, m_description});
    // Enter walks the boxes in this order. At the description it also builds the message, so the
    // text is made once the fields before it have been passed.
    auto* chain = new EnterChain(this);
    chain->add(m_date).add(m_time).add(m_informTime).add(m_contact).add(m_mobile);
    chain->add(m_representative).add(m_description, [this] {
        composeReadyText();
        return false;
    });
    m_date->installEventFilter(new DateLeave(m_date, m_time));
    connect(m_save, &QPushButton::clicked, this, &ReminderEntryWindow::save);
    connect(m_quit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_send, &QPushButton::clicked, this, &ReminderEntryWindow::sendMessage);
    connect(m_clear, &QPushButton::clicked, this, [this] {
        m_message->clear();
        m_message->setFocus(Qt::OtherFocusReason);
    });

    startDateAndTimes(true);
    if (mode == Mode::Schedule) {
        // Only the schedule form draws a number here; the reschedule form has none until
        // takeReminder() writes it.
        drawNumber();
    } else {
        // The handed-over reminder is taken up from its representative.
        QWidget* const tabs[] = {m_representative, m_mobile, m_clear,       m_send,   m_message,
                                 m_quit,           m_save,   m_description, m_number, m_contact,
                                 m_date,           m_time,   m_informTime};
        // setTabOrder() links two widgets at a time, so the 13 entries are joined by 12 calls:
        // representative to mobile, mobile to clear, and so on to the inform time.
        for (size_t i = 1; i < std::size(tabs); ++i)
            setTabOrder(tabs[i - 1], tabs[i]);
        m_representative->setFocus(Qt::OtherFocusReason);
    }
    sizeFrame(this, pxSize(19500, 6000));
}

ReminderEntryWindow* ReminderEntryWindow::open(Mode mode)
{
    return Windows::showNamed<ReminderEntryWindow>(QString::fromLatin1(windowName(mode)), mode);
}

ReminderEntryWindow* ReminderEntryWindow::find(Mode mode)
{
    return Windows::findNamed<ReminderEntryWindow>(QString::fromLatin1(windowName(mode)));
}

ReminderEntryWindow::Controls ReminderEntryWindow::controls() const
{
    return {.number = *m_number,
            .date = *m_date,
            .time = *m_time,
            .informTime = *m_informTime,
            .contact = *m_contact,
            .mobile = *m_mobile,
            .representative = *m_representative,
            .description = *m_description,
            .message = *m_message,
            .save = *m_save,
            .quit = *m_quit,
            .send = *m_send,
            .clear = *m_clear};
}

// Puts the label in the given column and the edit line in the one after it: "TIME" at column 4 has
// its box in column 5. Callers must leave both columns free. The cast relies on the window's
// layout being the grid made in the constructor.
QLineEdit* ReminderEntryWindow::box(const char* name, const char* caption, int row, int column)
{
    auto* b = new QLineEdit(this);
    b->setObjectName(QString::fromLatin1(name));
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    label->setBuddy(b);
    auto* grid = static_cast<QGridLayout*>(layout());
    grid->addWidget(label, row, column);
    grid->addWidget(b, row, column + 1);
    return b;
}

// Sets today's date and the current time. The inform time is written only on request: the
// constructor asks for it, but after a save the user's last inform time stays for the next
// reminder.
void ReminderEntryWindow::startDateAndTimes(bool informTimeToo)
{
    m_date->clearDate();
    m_date->setDateText(years::shortDateText(QDate::currentDate()));
    m_time->setText(now());
    if (informTimeToo)
        m_informTime->setText(now());
}

void ReminderEntryWindow::drawNumber()
{
    // A number that cannot be read is told and shown as none; the save draws it again.
    const db::Result<qint64> next = reminders::nextReminderNumber(ui::currentBooks());
    // The number shown is a proposal read at this moment and reserves nothing. After a failed read
    // the box is empty, which save() turns into 0.
    m_number->setText(next ? QString::number(*next) : QString());
    if (!next)
        tellUnreadable(reminders::kRemindersUnreadable, next.failure());
    m_date->setFocus(Qt::OtherFocusReason);
}

void ReminderEntryWindow::takeContact(const QString& name, const QString& mobile)
{
    m_contact->setText(name);
    m_mobile->setText(mobile);
    m_representative->setFocus(Qt::OtherFocusReason);
}

// Switches the next save to a reschedule under the given number. Date and times are not handed
// over: the boxes keep what they hold, which in a newly opened window is the current day and time.
void ReminderEntryWindow::takeReminder(const QString& number, const QString& contact,
                                       const QString& description, const QString& mobile,
                                       const QString& representative)
{
    m_newReminders = false;
    m_number->setText(number);
    m_contact->setText(contact);
    m_description->setText(description);
    m_mobile->setText(mobile);
    m_representative->setText(representative);
    m_representative->setFocus(Qt::OtherFocusReason);
}

// Replaces whatever is in the message box. Only the schedule form then moves the focus to SAVE.
void ReminderEntryWindow::composeReadyText()
{
    m_message->setText(sms::reminderText(m_description->text(), m_contact->text(),
                                         m_representative->text(), session().COMP_N));
    if (m_mode == Mode::Schedule)
        m_save->setFocus(Qt::OtherFocusReason);
}

// The order matters: check, ask, append, send, compare numbers, and only then reset. A refused or
// failed entry returns early with the boxes untouched, so the user can correct it and save again.
void ReminderEntryWindow::save()
{
    const QString problem = reminders::entryProblem(m_date->dateText(), m_time->text(),
                                                    m_contact->text(), m_description->text());
    if (!problem.isEmpty()) {
        tell(problem);
        return;
    }
    // Asked before the append, but acted on only after it succeeds, so a reminder that was not
    // stored is not sent from here. With no mobile number the question is skipped.
    const bool sendToo = !m_mobile->text().isEmpty() && ask(QStringLiteral("SENS SMS"));
    reminders::Reminder r;
    r.number = m_number->text().toLongLong();
    // The result is dereferenced without a test, so entryProblem() above has to refuse every date
    // text that readDate() cannot read.
    r.date = *years::readDate(m_date->dateText());
    r.description = m_description->text();
    r.contact = m_contact->text();
    r.time = m_time->text();
    r.informTime = m_informTime->text();
    r.mobile = m_mobile->text();
    r.representative = m_representative->text();
    // A new reminder may be stored under another number than the one shown, which saved.number
    // reports. A reschedule keeps the number in r.
    const reminders::AppendResult saved = m_newReminders
                                              ? reminders::appendNewReminder(ui::currentBooks(), r)
                                              : reminders::appendReschedule(ui::currentBooks(), r);
    if (!saved.ok) {
        tell(saved.message);
        return;
    }
    // Has to come before the boxes are cleared, because sendMessage() reads the mobile number from
    // its box.
    if (sendToo)
        sendMessage();
    // Another window may have drawn the same number meanwhile: the save drew its own.
    if (m_newReminders && saved.number != r.number)
        tell(QStringLiteral("SAVED AS REMINDER NO %1").arg(saved.number));
    // Must follow the number comparison above, which is meant for new reminders only. From here on
    // a reschedule form saves new reminders too, until takeReminder() is called again.
    m_newReminders = true;
    startDateAndTimes(false);
    for (QLineEdit* b : {m_contact, m_description, m_mobile, m_representative})
        b->clear();
    // Shows the number for the next reminder, replacing a rescheduled one, and puts the focus back
    // on the date.
    drawNumber();
}

void sendReminderMessage(QObject* context, const QString& mobile, const QString& text)
{
    // The gateway's answer arrives in the callback, which speaks up only if there is a message to
    // show.
    shellSmsGateway().sendLater(
        mobile, text, context,
        [](const exchange::SmsResult& r) {
            if (!r.message.isEmpty())
                tell(r.message);
        },
        exchange::NumberForm::Trimmed);
}

// Sends the message box as it stands, both for SEND SMS and from save(). The fields do not flow
// into it by themselves; composeReadyText() does that.
void ReminderEntryWindow::sendMessage()
{
    sendReminderMessage(this, m_mobile->text(), m_message->text());
}

void ReminderEntryWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // This event comes on losing activation as well, hence the second test. Each time the window
    // becomes active its place and size are set again, which undoes a move by the user.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        placeFrame(this, pxRect(1, 1, 19500, 6000));
    }
}

}  // namespace lekha::ui
