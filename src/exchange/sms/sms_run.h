#pragma once

#include "exchange/sms/sms_gateway.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QObject;

namespace lekha::exchange {

// A message for one party: who it is (for what the window tells), its mobile and its text.
struct PartyMessage {
    QString name;
    QString mobile;
    QString text;
};

// What a run of messages came to, and what the window tells of it: the gateway's word, the
// parties left out for want of a valid mobile, and who had been sent theirs.
struct RunResult {
    bool ok = false;
    QStringList sentTo;
    QStringList leftOut;
    QString message;
};

// Sends each message in turn, one request each, its number followed by a comma as in a request
// for several, without holding up the caller: the next goes when the one before is answered; the
// first failure ends the run, told in the gateway's "ERROR " words alone. Parties whose mobile
// does not go out in `form` are left out and named; when none is left nothing goes out
// ("INVALID MOBILE NO"). `done` runs once at the end, unless `context` is gone by then.
void sendInTurn(const SmsGateway& gateway, const std::vector<PartyMessage>& messages,
                QObject* context, std::function<void(const RunResult&)> done,
                NumberForm form = NumberForm::WithCountryCode);

// One text to the mobiles among `parties` that go out in `form`, in one request; the others
// likewise left out and told.
void sendToAll(const SmsGateway& gateway, const std::vector<PartyMessage>& parties,
               const QString& text, QObject* context, std::function<void(const RunResult&)> done,
               NumberForm form = NumberForm::WithCountryCode);

}  // namespace lekha::exchange
