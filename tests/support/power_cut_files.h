#pragma once

// A disk that keeps only what was synced: while it is installed, every file SQLite opens keeps,
// besides its real content, the content it had at its last sync. A power cut at any moment
// leaves those synced contents and nothing written after them.

#include <sqlite3.h>

#include <QByteArray>
#include <QString>

#include <map>
#include <string>

namespace lekha::test {

class PowerCutFiles {
public:
    // Installed as SQLite's default file layer until the object goes: open the data file after.
    PowerCutFiles();
    ~PowerCutFiles();
    PowerCutFiles(const PowerCutFiles&) = delete;
    PowerCutFiles& operator=(const PowerCutFiles&) = delete;

    // Writes the files as a power cut now would leave them (the data file and its log, as they
    // stood at their last syncs) into `folder`, under the data file's name; false when it could
    // not write them.
    bool cutInto(const QString& dataFile, const QString& folder) const;

    // Called by the file layer.
    void synced(const std::string& path, QByteArray content)
    {
        m_synced[path] = std::move(content);
    }
    void removed(const std::string& path) { m_synced.erase(path); }

private:
    sqlite3_vfs m_vfs{};
    std::map<std::string, QByteArray> m_synced;
};

}  // namespace lekha::test
