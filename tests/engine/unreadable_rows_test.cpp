// A read whose rows fail part way is a failed read, never the rows read so far: a number
// proposed for a new product or admission from part of the stored ones could be a stored one's.
#include "engine/db/database.h"
#include "engine/db/result.h"
#include "engine/editions/school/student_store.h"
#include "engine/masters/product.h"
#include "support/hidden_table.h"
#include "support/made_masters.h"
#include "support/students.h"
#include "support/test_data_file.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lekha;

namespace {

struct NumberCase {
    const char* table;
    std::function<void(const QString&)> make;  // a new one under that number, as its master saves it
    std::function<db::Result<qint64>()> next;
    const char* words;
};

}  // namespace

TEST(UnreadableRows, ANumberProposedFromPartOfTheStoredNumbersIsNone)
{
    const NumberCase cases[] = {
        {"SCHEEM",
         [](const QString& n) { test::addProduct(test::madeProduct(n, QStringLiteral("Item ") + n)); },
         [] { return masters::nextProductCode(test::workingBooks()); }, "The product codes"},
        {"AGEN",
         [](const QString& n) {
             school::Student s = test::newStudent(n, QStringLiteral("Student ") + n,
                                                  QStringLiteral("BCOM"));
             s.DBIRTH = QStringLiteral("01/05/2004");
             test::addStudent(s);
         },
         [] { return school::nextAdmissionNumber(test::workingBooks()); },
         "The admission numbers"},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.table);
        test::TestDataFile file;
        ASSERT_TRUE(file.ok());
        // Read without the last, 7 and 12 would propose 13, which is stored.
        for (const char* number : {"7", "12", "13"})
            c.make(QString::fromLatin1(number));
        ASSERT_EQ(c.next(), 14);
        db::Result<qint64> next = c.next();
        {
            test::FailingTable failing(file, c.table);
            next = c.next();
        }
        EXPECT_FALSE(next.ok()) << "proposed " << (next.ok() ? *next : 0);
        EXPECT_TRUE(next.error().startsWith(QString::fromLatin1(c.words) +
                                            QStringLiteral(" could not be read: ")))
            << next.error().toStdString();
        EXPECT_EQ(c.next(), 14) << "read whole again";
    }
}
