// Saves sale bills into the data file of the folder it is given until it is killed, and says
// on its output the number of each new bill once its save has committed.
#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "support/killed_saves.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <QCoreApplication>

#include <cstdio>

using namespace lekha;

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    qputenv("LEKHA_HOME", argv[1]);
    test::resetSettingsAndSession();
    if (!db::open(db::dataFilePath()))
        return 3;
    entry::DocumentStore store(entry::kSaleKind, test::workingBooks());
    const db::Result<qint64> next = store.nextNumber();
    if (!next)
        return 3;
    qint64 number = *next;
    for (qint64 save = 1;; ++save) {
        if (!store.save(test::killed::billOne(save), test::kSaleTime).saved ||
            !store.save(test::killed::newBill(number), test::kSaleTime).saved)
            return 4;
        std::printf("%lld\n", static_cast<long long>(number++));
        std::fflush(stdout);
    }
}
