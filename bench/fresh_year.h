#pragma once

#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "engine/shell/globals.h"

#include <QTemporaryDir>

namespace lekha::bench {

// A new data file in a temporary data folder, year 4 the working year, open while it lives.
struct FreshYear {
    QTemporaryDir dir;
    FreshYear()
    {
        qputenv("LEKHA_HOME", dir.path().toLocal8Bit());
        G().reset();
        G().YEAR_CODE = 4;
        db::open(db::dataFilePath());
    }
    ~FreshYear() { db::close(); }
};

}  // namespace lekha::bench
