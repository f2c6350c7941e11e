#pragma once

#include <QString>

#include <cstddef>

namespace lekha::shell {

// The stored form of a password is an argon2id hash string with its own salt and cost in it;
// the password itself is kept nowhere.

// What one hash costs. The program uses the interactive cost (about 0.1 s a hash); tests that
// make many users may lower it, which changes only new hashes, since verifying reads the cost
// from the stored string.
struct PasswordCost {
    unsigned long long ops = 0;
    std::size_t memory = 0;
};
PasswordCost interactivePasswordCost();
PasswordCost cheapestPasswordCost();
void setPasswordCost(const PasswordCost& cost);

// A password as it is hashed and compared: without the blanks around it, so that one typed
// with them works the same at every sign-in.
QString storedPasswordText(const QString& typed);

// The stored form of `password` (storedPasswordText of it); empty when it could not be made
// (out of memory).
QString hashPassword(const QString& password);

// True when `password`, its surrounding blanks removed, is the one `stored` was made from: the
// one test of every sign-in. A stored text that is no hash of ours (empty, or a plain password
// from some older file) never matches.
bool verifyPassword(const QString& password, const QString& stored);

// The same for a password that counts its blanks, the text exactly as typed: the second login
// tests the users' passwords so (which are stored without the blanks around them, and so open
// typed as they were stored), the register hub its administrator's password, which it stores
// as typed.
QString hashTypedPassword(const QString& password);
bool verifyTypedPassword(const QString& password, const QString& stored);

}  // namespace lekha::shell
