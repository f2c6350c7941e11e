#pragma once

#include "print/engine/layout.h"
#include "print/engine/layout_instance.h"
#include "print/engine/page_document.h"
#include "print/engine/record_set.h"

namespace lekha::print {

// Lays a layout out over its records into pages:
// - the report header once, at the top of the first page; the page header at the top of every
//   page; one detail band per record, in order, on a new page where the paper ends or where the
//   records break the page (RecordSet::breakPageBefore); the page footer at the foot of every
//   page; the report footer once after the last record, moved whole to a new page when it does
//   not fit;
// - a group or report footer taller than a page's room carries on: as much as fits on the page,
//   the rest under the page header of the next, cut between text lines and pictures (a vertical
//   rule is drawn in pieces), never through one;
// - in a layout that groups, the records group by group (GroupKeys), the group header before
//   each group's first record and never without it at a page's foot, the group footer after its
//   last, moved whole like the report footer;
// - a sum shows the total of its field over the records printed so far in the report, on the
//   page or in the group, as it stands when its band is laid out (a detail band's own record
//   included);
// - a growing label or text box wraps its text in its width, between words only, and makes its
//   band taller: whatever starts at or below its bottom moves down with it, across the band's
//   width, and a rule beside it keeps its own length; a control
//   that does not grow is cut at its box, except a figure, which is never cut or broken: it runs
//   whole over its box's edge (recorded in `clipped`), and one that shrinks prints a text wider
//   than its box in the largest size (in quarter points) that fits it;
// - hidden controls, empty texts, images without a picture and lines of no length draw nothing.
// The page size is the layout's.
PageDocument paginate(const Layout& layout, const RecordSet& records);

inline PageDocument paginate(const LayoutInstance& instance, const RecordSet& records)
{
    return paginate(instance.layout(), records);
}

}  // namespace lekha::print
