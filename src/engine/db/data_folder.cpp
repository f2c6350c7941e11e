/*
 * Builds each path here on dataFolder(), which reads the environment again at every call, so a
 * changed LEKHA_HOME takes effect at the next call without a restart.
 */
#include "engine/db/data_folder.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace lekha::db {

QString dataFolder()
{
    QString folder = qEnvironmentVariable("LEKHA_HOME");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    // A relative LEKHA_HOME is resolved against the working directory.
    return QDir(folder).absolutePath();
}

QString dataPath(const QString& fileName)
{
    return QDir(dataFolder()).filePath(fileName);
}

QString dataFilePath()
{
    return dataPath(QStringLiteral("EMPLOYEE.db"));
}

QString payrollFilePath()
{
    return dataPath(QStringLiteral("EMPL.db"));
}

QSettings& installSettings()
{
    // Re-created when the data folder changes, so tests that move $LEKHA_HOME see their own file.
    static std::unique_ptr<QSettings> settings;
    const QString path = dataPath(QStringLiteral("lekha.ini"));
    // Replacing the object destroys the old one, so a reference kept from before a folder change
    // must not be used.
    if (!settings || settings->fileName() != path)
        settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    return *settings;
}

}  // namespace lekha::db
