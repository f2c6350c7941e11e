#pragma once

#include <QString>
#include <QStringList>

namespace lekha::entry {

// The typing rules the entry windows' grid editors share with their pick lists.

// The n - 1 rule: the text without its leading and trailing blanks, less its last character
// ("AB " leaves "A", " A" leaves ""); blanks only leave nothing.
QString cutTrimmed(const QString& text);

// The first entry, from index `from` on, that begins with the typed text less its trailing
// blanks, letter case ignored; -1 when none does.
int findBeginning(const QStringList& entries, const QString& typed, int from = 0);

// The first entry, from index `from` on, that holds the typed text less its trailing blanks
// anywhere, letter case ignored; -1 when none does.
int findContaining(const QStringList& entries, const QString& typed, int from = 0);

// Whether the typed text names the entry, so that Enter may put the entry's product on a line:
// the entry begins with the text less its trailing blanks (or, with `contains`, holds it
// anywhere), letter case ignored. Nothing typed, or blanks only, names no entry: a product
// its line's name does not name is never billed.
bool namesEntry(const QString& typed, const QString& entry, bool contains);

}  // namespace lekha::entry
