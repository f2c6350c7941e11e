/*
 * Sends messages and questions to one replaceable sink. The free functions go through
 * Messages::current(), which starts out as BoxMessages and blocks in a modal box until the user
 * answers; ScriptedMessages records the text and returns at once. ScriptedMessagesScope puts the
 * scripted sink in and message boxes back at its end.
 */
#include "ui/kit/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace lekha::ui {

namespace {

std::unique_ptr<Messages>& sink()
{
    static std::unique_ptr<Messages> s = std::make_unique<BoxMessages>();
    return s;
}

QMessageBox::Icon boxIcon(Messages::Icon icon)
{
    switch (icon) {
        case Messages::Icon::Information:
            return QMessageBox::Information;
        case Messages::Icon::Warning:
            return QMessageBox::Warning;
        case Messages::Icon::Critical:
            return QMessageBox::Critical;
        case Messages::Icon::Question:
            return QMessageBox::Question;
        case Messages::Icon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QString titleOr(const QString& title)
{
    return title.isEmpty() ? QApplication::applicationName() : title;
}

}  // namespace

Messages& Messages::current()
{
    return *sink();
}

void Messages::install(std::unique_ptr<Messages> s)
{
    // The old sink is destroyed here, so a reference from current() must not be kept across an
    // install; null brings the message boxes back.
    sink() = s ? std::move(s) : std::make_unique<BoxMessages>();
}

void tell(const QString& text, const QString& title, Messages::Icon icon)
{
    Messages::current().tell(text, title, icon);
}

bool ask(const QString& text, const QString& title, Messages::Icon icon)
{
    return Messages::current().ask(text, title, icon);
}

void tellUnreadable(const char* heading, const db::Failure& why)
{
    tell(db::unreadableMessage(QString::fromLatin1(heading), why), {}, Messages::Icon::Critical);
}

bool toldEmpty(int entries, const QString& text, bool& told)
{
    if (entries > 0 || text.isEmpty())
        return false;
    // For an empty list with told false, the first call tells and sets the mark, and the next
    // returns true in silence. The mark is not cleared here.
    if (!told)
        tell(text);
    told = true;
    return true;
}

void BoxMessages::tell(const QString& text, const QString& title, Icon icon)
{
    QMessageBox box(boxIcon(icon), titleOr(title), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool BoxMessages::ask(const QString& text, const QString& title, Icon icon)
{
    QMessageBox box(boxIcon(icon), titleOr(title), text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    // Any result but the Yes button counts as No.
    return box.exec() == QMessageBox::Yes;
}

void ScriptedMessages::tell(const QString& text, const QString& title, Icon icon)
{
    m_entries.push_back({text, title, false, icon});
}

bool ScriptedMessages::ask(const QString& text, const QString& title, Icon icon)
{
    m_entries.push_back({text, title, true, icon});
    // Answers are used in the order queued: with a single false queued, the first question gets
    // false and the next one m_default.
    if (m_answers.empty())
        return m_default;
    const bool yes = m_answers.front();
    m_answers.pop_front();
    return yes;
}

QStringList ScriptedMessages::texts() const
{
    QStringList list;
    for (const Entry& e : m_entries)
        list << e.text;
    return list;
}

ScriptedMessagesScope::ScriptedMessagesScope()
{
    auto s = std::make_unique<ScriptedMessages>();
    // Taken before the move: the sink then owns the object, and m_sink only points at it.
    m_sink = s.get();
    Messages::install(std::move(s));
}

ScriptedMessagesScope::~ScriptedMessagesScope()
{
    // The scripted sink goes with its entries, so they must be read before the scope ends.
    Messages::install(nullptr);
}

}  // namespace lekha::ui
