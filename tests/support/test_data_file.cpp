/*
 * Gives a test its own data file by pointing LEKHA_HOME at a temporary folder, opening the
 * database there and putting the old value back at the end. The query helpers read through the
 * program's connection, so they work on the same file as the code under test. An SQL error in them
 * fails the running test but does not stop it.
 */
#include "support/test_data_file.h"

#include "engine/db/data_folder.h"
#include "engine/db/database.h"
#include "support/process_books.h"
#include "support/test_settings.h"
#include "support/written.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>

namespace lekha::test {

namespace {

void (*forgetOnNewRun)() = nullptr;

}  // namespace

void setForgetOnNewRun(void (*forget)())
{
    forgetOnNewRun = forget;
}

TestDataFile::TestDataFile() : m_oldHome(qgetenv("LEKHA_HOME"))
{
    qputenv("LEKHA_HOME", m_dir.path().toLocal8Bit());
    resetSettingsAndSession();
    // A new data file stands for a new run of the program.
    if (forgetOnNewRun)
        forgetOnNewRun();
    // Opened only after LEKHA_HOME is set, since the path follows it; a failure is kept for ok()
    // and error().
    m_error = test::told(db::open(db::dataFilePath()));
}

TestDataFile::~TestDataFile()
{
    // Closed here because m_dir removes the folder once this body ends.
    db::close();
    test::resetSettingsAndSession();
    // An old value that was set but empty is also unset.
    if (m_oldHome.isEmpty())
        qunsetenv("LEKHA_HOME");
    else
        qputenv("LEKHA_HOME", m_oldHome);
}

QString TestDataFile::path() const
{
    return db::dataFilePath();
}

QSqlDatabase TestDataFile::db() const
{
    return db::connection();
}

void TestDataFile::exec(const QString& sql, const QVariantList& values)
{
    QString error;
    EXPECT_TRUE(db::exec(sql, values, &error, db()))
        << sql.toStdString() << ": " << error.toStdString();
}

QVariant TestDataFile::scalar(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db::connection());
    QString error;
    if (!db::run(q, sql, values, &error)) {
        ADD_FAILURE() << sql.toStdString() << ": " << error.toStdString();
        return {};
    }
    return q.next() ? q.value(0) : QVariant();
}

QStringList rowTexts(const QString& sql, const QVariantList& values)
{
    QSqlQuery q(db::connection());
    QString error;
    if (!db::run(q, sql, values, &error))
        ADD_FAILURE() << sql.toStdString() << ": " << error.toStdString();
    QStringList rows;
    while (q.next()) {
        QStringList cells;
        // A NULL cell becomes empty text, so 1, NULL, 3 reads "1||3".
        for (int i = 0; i < q.record().count(); ++i)
            cells << q.value(i).toString();
        rows << cells.join(u'|');
    }
    return rows;
}

}  // namespace lekha::test
