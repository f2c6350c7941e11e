#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace lekha::shell {

// The names of a pick list held as one text and where each name ends: a list of tens of
// thousands of products or accounts costs a few allocations instead of one for each name.
// Copies share what they hold until one of them changes.
class NameList {
public:
    NameList() = default;
    explicit NameList(const QStringList& names);

    qsizetype size() const { return m_ends.size(); }
    bool isEmpty() const { return m_ends.isEmpty(); }
    QStringView at(qsizetype i) const;  // 0 <= i < size()
    QStringList toStringList() const;

    void append(QStringView name);
    void append(const NameList& names);

    // A list written name after name in place: `add(write)` calls `write(text, used)`, which
    // puts a name's characters at `used` in a text it may grow ahead of need (as
    // db::Rows::appendText does) and moves `used` past them, so a list of thousands of names
    // is resized a few times and not once a name. Nothing written is no name.
    class Writer;

private:
    QString m_text;
    QList<qsizetype> m_ends;
};

class NameList::Writer {
public:
    template <class Write>
    void add(Write write)
    {
        const qsizetype start = m_used;
        write(m_names.m_text, m_used);
        if (m_used > start)
            m_names.m_ends.append(m_used);
    }
    NameList list() &&;

private:
    NameList m_names;
    qsizetype m_used = 0;
};

}  // namespace lekha::shell
