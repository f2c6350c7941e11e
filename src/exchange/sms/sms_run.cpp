/*
 * Sends a batch of text messages through an SmsGateway and boils the answers down to one
 * RunResult. Both entry points first split the parties with validOnly and stop in refuseWhenNone
 * when none remain. sendInTurn then chains one request per message through sendNext, while
 * sendToAll puts the numbers into a single request. The chain's state lives in a shared Run held
 * by the pending callback, so it outlasts the call that began it. Both routes word their result in
 * finish.
 */
#include "exchange/sms/sms_run.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace lekha::exchange {

namespace {

// Filled by position in sendInTurn, so a field added or moved here has to be added or moved there
// too. The gateway is a copy, so the caller's own may go while answers are still due.
struct Run {
    SmsGateway gateway;
    std::vector<PartyMessage> messages;  // the ones that go out, in order
    NumberForm form;
    size_t next = 0;
    QPointer<QObject> context;
    std::function<void(const RunResult&)> done;
    RunResult result;
    QStringList unconfirmed;
};

QString names(const QStringList& list)
{
    return list.isEmpty() ? QStringLiteral("NOBODY") : list.join(QStringLiteral(", "));
}

// The gateway's word on the run: a failure's own words alone, else its success text unless it
// confirmed none of the messages; then who was left out.
void finish(RunResult& r, const SmsResult& last, const QStringList& unconfirmed = {})
{
    r.ok = last.outcome != SmsResult::Failed;
    if (!r.ok) {
        r.message = last.message;
        return;
    }
    QStringList lines;
    // With three sent and one unconfirmed, the success text comes first and that name after it;
    // with three of three unconfirmed, the success text drops out.
    if (unconfirmed.size() < r.sentTo.size())
        lines << QString::fromLatin1(kMessageSent);
    if (!unconfirmed.isEmpty())
        lines << QStringLiteral("NOT CONFIRMED BY THE GATEWAY: ") + names(unconfirmed);
    if (!r.leftOut.isEmpty())
        lines << QStringLiteral("NO VALID MOBILE NO: ") + names(r.leftOut);
    r.message = lines.join(u'\n');
}

// The parties whose mobile goes out in `form`; the others named in `leftOut`.
std::vector<PartyMessage> validOnly(const std::vector<PartyMessage>& all, NumberForm form,
                                    QStringList* leftOut)
{
    std::vector<PartyMessage> valid;
    for (const PartyMessage& m : all) {
        if (sendsTo(m.mobile, form))
            valid.push_back(m);
        else
            *leftOut << m.name;
    }
    return valid;
}

bool refuseWhenNone(const std::vector<PartyMessage>& valid, RunResult& result,
                    const std::function<void(const RunResult&)>& done)
{
    if (!valid.empty())
        return false;
    // ok keeps its default of false, and done runs here, before sendInTurn or sendToAll has
    // returned.
    result.message = QString::fromLatin1(kNoValidMobile);
    if (!result.leftOut.isEmpty())
        result.message += QStringLiteral(": ") + names(result.leftOut);
    done(result);
    return true;
}

// Each answer calls this again, so no two requests of a run are under way together. If the context
// goes meanwhile, the callback does not run and the remaining messages stay unsent.
void sendNext(const std::shared_ptr<Run>& run)
{
    if (run->next == run->messages.size()) {
        // A failure would have ended the run earlier, so Accepted only makes ok true; the
        // unconfirmed names decide the wording.
        finish(run->result, {SmsResult::Accepted, {}}, run->unconfirmed);
        if (run->context)
            run->done(run->result);
        return;
    }
    const PartyMessage& m = run->messages[run->next];
    // A request of one number carries it as a list of one: followed by a comma.
    run->gateway.sendLater(
        QStringList{m.mobile}, m.text, run->context,
        [run](const SmsResult& r) {
            if (r.outcome == SmsResult::Failed) {
                finish(run->result, r);
                run->done(run->result);
                return;
            }
            // next still points at the message just answered, so its name is read before the index
            // moves on.
            const QString& name = run->messages[run->next].name;
            run->result.sentTo << name;
            if (r.outcome == SmsResult::NotConfirmed)
                run->unconfirmed << name;
            ++run->next;
            sendNext(run);
        },
        run->form);
}

}  // namespace

void sendInTurn(const SmsGateway& gateway, const std::vector<PartyMessage>& messages,
                QObject* context, std::function<void(const RunResult&)> done, NumberForm form)
{
    auto run = std::make_shared<Run>(Run{gateway, {}, form, 0, context, std::move(done), {}, {}});
    run->messages = validOnly(messages, form, &run->result.leftOut);
    if (refuseWhenNone(run->messages, run->result, run->done))
        return;
    sendNext(run);
}

void sendToAll(const SmsGateway& gateway, const std::vector<PartyMessage>& parties,
               const QString& text, QObject* context, std::function<void(const RunResult&)> done,
               NumberForm form)
{
    RunResult result;
    const std::vector<PartyMessage> valid = validOnly(parties, form, &result.leftOut);
    if (refuseWhenNone(valid, result, done))
        return;
    QStringList mobiles;
    for (const PartyMessage& m : valid)
        mobiles << m.mobile;
    gateway.sendLater(
        mobiles, text, context,
        [result, valid, done = std::move(done)](const SmsResult& r) mutable {
            if (r.outcome != SmsResult::Failed)
                for (const PartyMessage& m : valid)
                    result.sentTo << m.name;
            // One answer stands for the whole request, so NotConfirmed makes every party sent to
            // an unconfirmed one.
            finish(result, r, r.outcome == SmsResult::NotConfirmed ? result.sentTo : QStringList());
            done(result);
        },
        form);
}

}  // namespace lekha::exchange
