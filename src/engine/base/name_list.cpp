/*
 * Packs names end to end in one text and finds each by its recorded end: "Ram" and "Om" give
 * "RamOm" with ends 3 and 5, so at(1) is the two characters from 3.
 */
#include "engine/base/name_list.h"

namespace lekha::shell {

NameList::NameList(const QStringList& names)
{
    m_ends.reserve(names.size());
    for (const QString& name : names)
        append(name);
}

QStringView NameList::at(qsizetype i) const
{
    const qsizetype start = i == 0 ? 0 : m_ends.at(i - 1);
    return QStringView(m_text).sliced(start, m_ends.at(i) - start);
}

QStringList NameList::toStringList() const
{
    QStringList names;
    names.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        names << at(i).toString();
    return names;
}

void NameList::append(QStringView name)
{
    m_text.append(name);
    m_ends.append(m_text.size());
}

void NameList::append(const NameList& names)
{
    if (isEmpty()) {
        *this = names;
        return;
    }
    const NameList more = names;  // a list added to itself adds what it held
    // The added ends count from the start of their own text, so each moves by this list's old
    // length.
    const qsizetype offset = m_text.size();
    m_text.append(more.m_text);
    m_ends.reserve(size() + more.size());
    for (const qsizetype end : more.m_ends)
        m_ends.append(offset + end);
}

NameList NameList::Writer::list() &&
{
    // Spare room is cut off, or a later append would count it into its name.
    m_names.m_text.resize(m_used);
    return std::move(m_names);
}

}  // namespace lekha::shell
