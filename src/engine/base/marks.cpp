#include "engine/base/marks.h"

namespace lekha::shell {

Marks& programMarks()
{
    static Marks marks;
    return marks;
}

}  // namespace lekha::shell
