#pragma once

#include <QString>

namespace lekha::shell {

// Why `name`, typed into the box captioned `box`, cannot be stored as a name: it holds a
// control character (a NUL makes the data file compare only the text before it, so one name
// would find another's record) or text that is not valid Unicode (a lone surrogate half, which
// the data file would store as another character). Empty when it can.
QString nameProblem(const QString& box, const QString& name);

}  // namespace lekha::shell
