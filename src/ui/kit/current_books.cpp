#include "ui/kit/current_books.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/db/process_connection.h"

namespace lekha::ui {

db::Books currentBooks()
{
    const shell::Session& s = session();
    return db::Books(db::connection(), s.YEAR_CODE, s.FDATE1, s.FDATE2);
}

db::Books transferTargetBooks()
{
    return db::Books(db::connection(), session().TARGET_YEAR_CODE, {}, {});
}

}  // namespace lekha::ui
