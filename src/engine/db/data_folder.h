#pragma once

#include <QString>

class QSettings;

namespace lekha::db {

// The folder that holds the data file, the payroll file, printouts, exports, pictures and
// lekha.ini: $LEKHA_HOME when set, else the per-user data folder. Created on first use.
QString dataFolder();

// A path inside the data folder.
QString dataPath(const QString& fileName);

// The shop's data file and the payroll company file.
QString dataFilePath();
QString payrollFilePath();

// Installation settings (SMS gateway, server database) kept beside the data file.
QSettings& installSettings();

}  // namespace lekha::db
