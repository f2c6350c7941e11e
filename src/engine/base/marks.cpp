/*
 * Keeps the program's one set of marks, built on first call.
 */
#include "engine/base/program_values.h"

namespace lekha::shell {

Marks& programMarks()
{
    static Marks marks;
    return marks;
}

}  // namespace lekha::shell
