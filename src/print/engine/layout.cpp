/*
 * Finds a control of a layout by name, either in one section given by a qualified name or in the
 * first section in print order that holds it. The pointer points into the section's vector, so
 * adding or removing controls there can invalidate it.
 */
#include "print/engine/layout.h"

#include "print/engine/layout_json.h"

namespace lekha::print {

namespace {

// Differs from the enum's order, which puts the group sections last: a name held by both the group
// header and the detail section is found in the group header.
constexpr SectionRole kPrintOrder[kAllSections] = {
    SectionRole::ReportHeader, SectionRole::PageHeader,  SectionRole::GroupHeader,
    SectionRole::Detail,       SectionRole::GroupFooter, SectionRole::PageFooter,
    SectionRole::ReportFooter};

Control* findIn(Section& s, QStringView name)
{
    for (Control& c : s.controls) {
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

}  // namespace

Control* Layout::find(const QString& name)
{
    // Split at the first point: "Section5.Label6" looks for "Label6" in "Section5". A name with a
    // point is always taken as qualified.
    const qsizetype point = name.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        const QStringView section = QStringView(name).left(point);
        for (SectionRole role : kPrintOrder) {
            Section& s = this->section(role);
            if (s.name.compare(section, Qt::CaseInsensitive) == 0 ||
                sectionKey(role).compare(section, Qt::CaseInsensitive) == 0)
                return findIn(s, QStringView(name).mid(point + 1));
        }
        // An unknown section ends the search; the other sections are not tried for the bare
        // control name.
        return nullptr;
    }
    for (SectionRole role : kPrintOrder) {
        if (Control* c = findIn(section(role), name))
            return c;
    }
    return nullptr;
}

const Control* Layout::find(const QString& name) const
{
    // The cast only shares the search, which changes nothing; the result is const again for the
    // caller.
    return const_cast<Layout*>(this)->find(name);
}

}  // namespace lekha::print
