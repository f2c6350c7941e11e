#include "print/engine/layout.h"

namespace lekha::print {

Control* Layout::find(const QString& name)
{
    for (Section& s : sections) {
        for (Control& c : s.controls) {
            if (c.name.compare(name, Qt::CaseInsensitive) == 0)
                return &c;
        }
    }
    return nullptr;
}

const Control* Layout::find(const QString& name) const
{
    return const_cast<Layout*>(this)->find(name);
}

}  // namespace lekha::print
