#include "ui/kit/current_books.h"

#include "engine/base/session.h"
#include "engine/db/database.h"

namespace lekha::ui {

db::Books currentBooks()
{
    const shell::Session& s = session();
    return db::Books(db::connection(), s.YEAR_CODE, s.FDATE1, s.FDATE2);
}

}  // namespace lekha::ui
