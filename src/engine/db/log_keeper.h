#pragma once

// The data file's log between two syncs of the file. After every commit the log's pages go into
// the data file, so that the file alone holds every save; the disk need not hold them there at
// once, since the log, synced at each commit, still does. Once all of the log is in the file,
// SQLite writes the next commit over the log's start, which only a synced file may allow: a read
// held at the log's end on a second connection of ours keeps the log whole until the file is
// synced, when the log has grown long or the file closes. Syncing the file at every save would
// cost each save a disk write for every page it changed, one apart from the next wherever the
// pages lie far apart in a large file. The held read would stop another program's copies into
// the file at its place: the program runs only once on a data file.

#include <sqlite3.h>

namespace lekha::db::internal {

// Opens the keeper's connection on the data file `handle` has open. Without it (it could not
// be opened) every copy into the file syncs the file.
void startLogKeeper(sqlite3* handle);

// Syncs the file when it has not been synced since pages went into it, and closes the keeper's
// connection: before the data file closes, or leaves WAL (SQLite allows that only with no other
// connection open).
void stopLogKeeper(sqlite3* handle);

// Copies what the log holds into the data file (a passive checkpoint of `handle`, with its
// return code and counts).
int copyLogIntoFile(sqlite3* handle, int* logFrames, int* written);

}  // namespace lekha::db::internal
