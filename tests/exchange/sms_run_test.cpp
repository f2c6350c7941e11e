// The number rule, one request for several numbers, and runs of one message each.

#include "exchange/sms/sms_run.h"

#include "support/fake_gateway.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <optional>

using namespace lekha::exchange;
using lekha::test::FakeGateway;

namespace {

// The time-out of 2 seconds lies well under the 10 seconds that waitFor allows, so a request left
// without an answer ends as a failed run and not as a failed wait.
SmsSettings settingsFor(const QString& address)
{
    SmsSettings s = lekha::test::gatewaySettings(address);
    s.timeoutMs = 2000;
    return s;
}

// Turns a run that reports by callback into a plain return value: it hands the run a context and a
// callback that stores the result, then processes events until the result is there. If 10 seconds
// pass first, the test is marked as failed and a default RunResult comes back, so the caller never
// reads an empty optional.
RunResult waitFor(const std::function<void(QObject*, std::function<void(const RunResult&)>)>& run)
{
    QObject context;
    std::optional<RunResult> told;
    run(&context, [&](const RunResult& r) { told = r; });
    QElapsedTimer clock;
    clock.start();
    while (!told && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(told);
    return told.value_or(RunResult{});
}

}  // namespace

TEST(MobileNumbers, TenDigitsAfterALeadingZeroOrCountryCodeIsDropped)
{
    // Blanks are taken out first, then one prefix at most: a 0 before ten digits or a 91 before
    // ten digits. "0919876543210" has both and is refused, and so is a "+", which is not a digit.
    const std::pair<const char*, const char*> cases[] = {
        {"9876543210", "9876543210"},    {"09876543210", "9876543210"},
        {"919876543210", "9876543210"},  {" 98765 43210 ", "9876543210"},
        {"98765", nullptr},              {"", nullptr},
        {"98765432101", nullptr},        {"0919876543210", nullptr},
        {"+919876543210", nullptr},      {"9876abc210", nullptr},
    };
    for (const auto& [mobile, digits] : cases) {
        const std::optional<QString> d = mobileDigits(QString::fromLatin1(mobile));
        EXPECT_EQ(d.has_value(), digits != nullptr) << mobile;
        // A missing value has been reported by the check above; the guard keeps the comparison
        // from reading an empty optional or a null pointer.
        if (d && digits) {
            EXPECT_EQ(*d, digits) << mobile;
        }
        EXPECT_EQ(isValidMobile(QString::fromLatin1(mobile)), digits != nullptr) << mobile;
    }
}

TEST(SmsToAll, OneRequestCarriesEveryValidNumberEachWithAComma)
{
    // CHANDRA's number has five digits. It is left out of the request and named in the message,
    // but it neither stops the others nor makes the run fail.
    FakeGateway gateway("ok");
    const RunResult r = waitFor([&](QObject* context, auto done) {
        sendToAll(SmsGateway(settingsFor(gateway.address())),
                  {{"ASHA", "9800000001", {}},
                   {"BALU", "09800000002", {}},
                   {"CHANDRA", "98765", {}},
                   {"DEVI", "919800000004", {}}},
                  "Sale on Sunday", context, done);
    });
    EXPECT_TRUE(r.ok);
    // Must hold before the first body is read below; three valid numbers still make a single
    // request.
    ASSERT_EQ(gateway.bodies().size(), 1);
    EXPECT_EQ(gateway.bodies()[0],
              "authkey=SECRET%26KEY&mobiles=919800000001%2C919800000002%2C919800000004%2C"
              "&message=Sale+on+Sunday&sender=LEKHAS&route=4");
    EXPECT_EQ(r.sentTo, QStringList({"ASHA", "BALU", "DEVI"}));
    EXPECT_EQ(r.message, " MESSAGE SEND SUCCESSFULLY\nNO VALID MOBILE NO: CHANDRA");
}

TEST(SmsToAll, NoValidNumberSendsNothing)
{
    FakeGateway gateway("ok");
    // Two ways to have nobody to send to: no parties at all, and one party whose number is too
    // short. The check is on the start of the message, as names may follow it.
    for (const std::vector<PartyMessage>& parties :
         {std::vector<PartyMessage>{}, std::vector<PartyMessage>{{"X", "123", {}}}}) {
        const RunResult r = waitFor([&](QObject* context, auto done) {
            sendToAll(SmsGateway(settingsFor(gateway.address())), parties, "Hi", context, done);
        });
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.startsWith(kNoValidMobile)) << r.message.toStdString();
    }
    // Lets a request that was started by mistake arrive before the gateway is found to have none.
    QCoreApplication::processEvents();
    EXPECT_TRUE(gateway.bodies().isEmpty());
}

TEST(SmsInTurn, EachPartyGetsItsOwnMessageAndTheFirstFailureStopsTheRun)
{
    // The gateway answers the first two requests and not the third, so the run fails at PARTY 3.
    FakeGateway gateway("ok", true, 2);
    std::vector<PartyMessage> five;
    // The number and the amount both carry the party's index, so a body shows whose message it is:
    // "Rs.4/=" is posted as "Rs%2E4%2F%3D".
    for (int i = 1; i <= 5; ++i)
        five.push_back({QStringLiteral("PARTY %1").arg(i),
                        QStringLiteral("980000000%1").arg(i), QStringLiteral("Rs.%1/=").arg(i)});
    const RunResult r = waitFor([&](QObject* context, auto done) {
        sendInTurn(SmsGateway(settingsFor(gateway.address())), five, context, done);
    });
    EXPECT_FALSE(r.ok);
    // sentTo keeps those served before the failure, so a caller can tell who still has to get the
    // message.
    EXPECT_EQ(r.sentTo, QStringList({"PARTY 1", "PARTY 2"}));
    EXPECT_TRUE(r.message.startsWith("ERROR ")) << r.message.toStdString();
    EXPECT_FALSE(r.message.contains(u'\n')) << "the failure's description only";
    for (const QByteArray& body : gateway.bodies())
        EXPECT_FALSE(body.contains("Rs%2E4") || body.contains("Rs%2E5"))
            << "the fourth and fifth are never sent";
    // The third request reached the gateway although it failed, so it counts among the bodies. The
    // minimum also guards the two reads below.
    ASSERT_GE(gateway.bodies().size(), 3);
    // One number a request, closed with a comma as in a request for several.
    EXPECT_TRUE(gateway.bodies()[0].contains("mobiles=919800000001%2C&message=Rs%2E1%2F%3D"));
    EXPECT_TRUE(gateway.bodies()[1].contains("mobiles=919800000002%2C&message=Rs%2E2%2F%3D"));
}
