#pragma once

#include "engine/db/result.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace lekha::ui {

// Every message and question of the program goes through here: message boxes in the program,
// a scripted answerer in tests.
class Messages {
public:
    enum class Icon { None, Information, Warning, Critical, Question };

    virtual ~Messages() = default;
    // A message with an OK button.
    virtual void tell(const QString& text, const QString& title = {}, Icon icon = Icon::None) = 0;
    // A Yes/No question, with the question icon unless told otherwise; true for Yes.
    virtual bool ask(const QString& text, const QString& title = {},
                     Icon icon = Icon::Question) = 0;

    // The sink in use; message boxes unless a test installed another.
    static Messages& current();
    static void install(std::unique_ptr<Messages> sink);
};

// Shorthands for Messages::current().
void tell(const QString& text, const QString& title = {},
          Messages::Icon icon = Messages::Icon::None);
bool ask(const QString& text, const QString& title = {},
         Messages::Icon icon = Messages::Icon::Question);
// A read that failed, told as `heading` over why: "THE ACCOUNT COULD NOT BE READ".
void tellUnreadable(const char* heading, const db::Failure& why);
// A pick list about to open with no entries, where `text` says which master fills it: it
// stays closed, and the text is told once until the list has stood closed again (`told`, the
// list's mark, is cleared then). True when the list stays closed so; a list without a text
// opens empty.
bool toldEmpty(int entries, const QString& text, bool& told);
// The value read; `otherwise`, with the failure told as above, for a box that shows what it
// starts from.
template <class T>
T valueOrTold(const db::Result<T>& read, const char* heading, T otherwise)
{
    if (read)
        return *read;
    tellUnreadable(heading, read.failure());
    return otherwise;
}

// What a look-up found; one that could not read is told under `heading` and finds nothing, for a
// window whose "nothing found" takes nothing.
template <class T>
std::optional<T> foundOrTold(const db::Result<std::optional<T>>& read, const char* heading)
{
    if (!read) {
        tellUnreadable(heading, read.failure());
        return std::nullopt;
    }
    return *read;
}

// Message boxes over the active window, titled with the program's name when no title is given.
class BoxMessages : public Messages {
public:
    void tell(const QString& text, const QString& title, Icon icon) override;
    bool ask(const QString& text, const QString& title, Icon icon) override;
};

// For tests: records every text shown or asked, and answers questions from a queue
// (Yes when the queue is empty, unless defaultAnswer says otherwise).
class ScriptedMessages : public Messages {
public:
    struct Entry {
        QString text;
        QString title;
        bool question = false;
        Icon icon = Icon::None;
    };

    void tell(const QString& text, const QString& title, Icon icon) override;
    bool ask(const QString& text, const QString& title, Icon icon) override;

    void answer(bool yes) { m_answers.push_back(yes); }
    void setDefaultAnswer(bool yes) { m_default = yes; }
    const std::vector<Entry>& entries() const { return m_entries; }
    QStringList texts() const;
    void clear()
    {
        m_entries.clear();
        m_answers.clear();
    }

private:
    std::vector<Entry> m_entries;
    std::deque<bool> m_answers;
    bool m_default = true;
};

// Installs a ScriptedMessages for the life of the object and gives it back on destruction.
class ScriptedMessagesScope {
public:
    ScriptedMessagesScope();
    ~ScriptedMessagesScope();
    ScriptedMessages& operator*() { return *m_sink; }
    ScriptedMessages* operator->() { return m_sink; }

private:
    ScriptedMessages* m_sink;
};

}  // namespace lekha::ui
