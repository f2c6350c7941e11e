/*
 * Hashes and checks passwords with libsodium. Both pairs of public functions end in hashText and
 * verifyText and differ only in whether the text first passes through storedPasswordText. The cost
 * is one value shared by the whole process, read for each new hash and not for verifying.
 */
#include "engine/shell/passwords.h"

#include <sodium.h>

#include <QByteArray>

namespace lekha::shell {

namespace {

bool sodiumReady()
{
    // sodium_init runs once, at the first use. It returns 1 when the library was initialised
    // already, so only a negative result is a failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

PasswordCost& cost()
{
    static PasswordCost c = interactivePasswordCost();
    return c;
}

QString hashText(const QString& password)
{
    if (!sodiumReady())
        return {};
    const QByteArray utf8 = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                          cost().ops, cost().memory) != 0)
        return {};
    return QString::fromLatin1(out);
}

bool verifyText(const QString& password, const QString& stored)
{
    if (!sodiumReady() || stored.isEmpty())
        return false;
    const QByteArray hash = stored.toLatin1();
    // A hash string fits in crypto_pwhash_STRBYTES together with its closing zero, so a text this
    // long cannot be one.
    if (hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    const QByteArray utf8 = password.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), utf8.constData(),
                                    static_cast<unsigned long long>(utf8.size())) == 0;
}

}  // namespace

PasswordCost interactivePasswordCost()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordCost cheapestPasswordCost()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

void setPasswordCost(const PasswordCost& c)
{
    cost() = c;
}

QString storedPasswordText(const QString& typed)
{
    return typed.trimmed();
}

QString hashPassword(const QString& password)
{
    return hashText(storedPasswordText(password));
}

bool verifyPassword(const QString& password, const QString& stored)
{
    return verifyText(storedPasswordText(password), stored);
}

QString hashTypedPassword(const QString& password)
{
    return hashText(password);
}

bool verifyTypedPassword(const QString& password, const QString& stored)
{
    return verifyText(password, stored);
}

}  // namespace lekha::shell
