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
    // A name that `write(QString&)` adds at the end of the text, as a reader writes it in
    // place; nothing written is no name.
    template <class Write>
    void appendWritten(Write write)
    {
        const qsizetype start = m_text.size();
        write(m_text);
        if (m_text.size() > start)
            m_ends.append(m_text.size());
    }

private:
    QString m_text;
    QList<qsizetype> m_ends;
};

}  // namespace lekha::shell
