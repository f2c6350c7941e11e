/*
 * Checks a name for valid Unicode, then for control characters, and answers with a message for the
 * first fault; an empty name passes.
 */
#include "engine/base/names.h"

#include <algorithm>

namespace lekha::shell {

QString nameProblem(const QString& box, const QString& name)
{
    if (!name.isValidUtf16())
        return QStringLiteral(
                   "The %1 box holds text that is not valid Unicode; type the name "
                   "again.")
            .arg(box);
    // Format characters, such as the zero-width joiner, have a category of their own and pass.
    const bool control = std::any_of(name.begin(), name.end(),
                                     [](QChar c) { return c.category() == QChar::Other_Control; });
    if (control)
        return QStringLiteral(
                   "The %1 box holds a control character (such as a tab or a NUL); "
                   "a name cannot hold one.")
            .arg(box);
    return {};
}

}  // namespace lekha::shell
