/*
 * Checks what SmsGateway puts into its HTTP request and which of four outcomes it reports:
 * Accepted, NotConfirmed, NotSent or Failed. The requests go to a FakeGateway on the local
 * machine, which keeps what it was sent and gives the answer a test chose. send() hands its result
 * back directly, while sendLater() tells it through a callback, so those tests run the event loop
 * until the callback has come or five seconds are over. The encoding of the text and the choice of
 * the sender are checked without a request.
 */
#include "exchange/sms/sms_gateway.h"

#include "engine/config/settings.h"
#include "support/fake_gateway.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>

#include <optional>

using namespace lekha::exchange;
using lekha::test::FakeGateway;

namespace {

// Only the address differs between the tests; the key, sender and route seen in the posted body
// come with gatewaySettings.
SmsSettings settingsFor(const QString& address)
{
    return lekha::test::gatewaySettings(address);
}

}  // namespace

TEST(SmsText, IsEncodedLetterByLetterForTheForm)
{
    // Letters and digits stay and a blank becomes "+". The other characters here go out as "%" and
    // two capital hex digits for each UTF-8 byte, even "_", "~", "*", "." and "-", which many
    // encoders leave alone. The rupee sign is three bytes and so gives three such groups.
    const std::pair<QString, QByteArray> cases[] = {
        {"Hi Sir, Bill No 12", "Hi+Sir%2C+Bill+No+12"},
        {"a\r\nb", "a%0D%0Ab"},
        {"_~*.-:/=", "%5F%7E%2A%2E%2D%3A%2F%3D"},
        {"", ""},
        {"Rs.\u20B9", "Rs%2E%E2%82%B9"},
    };
    for (const auto& [text, encoded] : cases)
        EXPECT_EQ(urlEncode(text), encoded) << text.toStdString();
}

// The sender id is the one of the settings the caller hands in: two settings, two senders.
TEST(SmsInstallation, SendsUnderTheSenderOfTheSettingsHandedIn)
{
    lekha::config::Settings shop;
    lekha::config::Settings other;
    shop.DMSDR = QStringLiteral("SHOPIN");
    other.DMSDR = QStringLiteral("OTHERS");
    EXPECT_EQ(installedSmsSettings(shop).sender, "SHOPIN");
    EXPECT_EQ(installedSmsSettings(other).sender, "OTHERS");
}

TEST(SmsGatewayRequest, PostsTheFiveKeysInOrderAndSaysSoOnAnAnswer)
{
    // The answer need not be the word "OK": this one is accepted just as the "OK" of the later
    // tests is.
    FakeGateway gateway("3763626a3736");
    const SmsResult r =
        SmsGateway(settingsFor(gateway.address())).send(" 98765 43210 ", "Hi Ravi, Total Rs.50/=");
    EXPECT_EQ(r.outcome, SmsResult::Accepted);
    EXPECT_EQ(r.message, kMessageSent);
    EXPECT_TRUE(gateway.request().startsWith("POST /api/sendhttp.php? HTTP/1.1"))
        << gateway.request().toStdString();
    EXPECT_TRUE(gateway.request().contains("Content-Type: application/x-www-form-urlencoded"));
    // A value with "&" in it stays one value.
    EXPECT_EQ(gateway.body(),
              "authkey=SECRET%26KEY&mobiles=919876543210"
              "&message=Hi+Ravi%2C+Total+Rs%2E50%2F%3D&sender=LEKHAS&route=4");
}

// The sale window's number: "91" and the number as it stands, the blanks around it taken off,
// whatever it holds; the cancel and claim windows' number the same without the "91"; the SEND
// SMS window's "91" and the last ten characters of it. Only an empty one sends nothing.
TEST(SmsGatewayRequest, ANumberAsItStandsLosesOnlyTheBlanksAroundIt)
{
    // LastTen counts characters of the trimmed number, not digits. "98765 43210" has eleven, so
    // its last ten are "8765 43210" and "918765 43210" goes out without the first 9. From
    // "09876543210" the same cut takes off the leading 0, and "98765", shorter than ten, stays
    // whole.
    const struct {
        const char* typed;
        const char* sent;     // Trimmed; nullptr: nothing goes out
        const char* asTyped;  // AsTyped
        const char* lastTen;  // LastTen
    } cases[] = {
        {" 98765 43210 ", "9198765 43210", "98765 43210", "918765 43210"},
        {"98765", "9198765", "98765", "9198765"},
        {"09876543210", "9109876543210", "09876543210", "919876543210"},
        {"9876-543210", "919876-543210", "9876-543210", "91876-543210"},
        {" 0044207946095 ", "910044207946095", "0044207946095", "914207946095"},
        {"98 7654321", "9198 7654321", "98 7654321", "9198 7654321"},
        {"  ", nullptr, nullptr, nullptr},
        {"", nullptr, nullptr, nullptr},
    };
    const std::pair<NumberForm, const char*> forms[] = {{NumberForm::Trimmed, ""},
                                                        {NumberForm::AsTyped, " as typed"},
                                                        {NumberForm::LastTen, " last ten"}};
    for (const auto& c : cases)
        for (const auto& [form, named] : forms) {
            SCOPED_TRACE(std::string(c.typed) + named);
            const char* sent = form == NumberForm::AsTyped   ? c.asTyped
                               : form == NumberForm::LastTen ? c.lastTen
                                                             : c.sent;
            // A new gateway for each number and form, so that asked() and body() can speak of this
            // case alone.
            FakeGateway gateway("OK");
            const SmsGateway sms(settingsFor(gateway.address()));
            // sendsTo must foretell what sendLater does with the same number and form, since a
            // caller may ask it beforehand.
            EXPECT_EQ(sendsTo(QString::fromLatin1(c.typed), form), sent != nullptr);
            std::optional<SmsResult> told;
            QObject context;
            sms.sendLater(
                QString::fromLatin1(c.typed), QStringLiteral("Hi"), &context,
                [&](const SmsResult& r) { told = r; }, form);
            if (!sent) {
                // No event has been processed yet, so the callback for a refused number has run
                // inside sendLater itself. Whatever a callback uses must therefore be ready before
                // the call.
                ASSERT_TRUE(told) << "refused at once";
                EXPECT_EQ(told->outcome, SmsResult::NotSent);
                EXPECT_FALSE(gateway.asked());
                continue;
            }
            QElapsedTimer waited;
            waited.start();
            // The answer arrives through the event loop, which nothing else runs here; the limit
            // keeps a lost answer from hanging the test.
            while (!told && waited.elapsed() < 5000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            ASSERT_TRUE(told);
            EXPECT_EQ(told->outcome, SmsResult::Accepted);
            // formValue gives the field decoded, so the number is compared with its blanks and not
            // with the "+" that stands for them in the body.
            EXPECT_EQ(lekha::test::formValue(gateway.body(), "mobiles"), QString::fromLatin1(sent));
        }
}

TEST(SmsGatewayRequest, AnEmptyAnswerIsNotConfirmedAndShowsNothing)
{
    FakeGateway gateway("");
    const SmsResult r = SmsGateway(settingsFor(gateway.address())).send("9876543210", "Hi");
    // The request did go out, but an empty answer neither confirms nor denies it, so it has an
    // outcome of its own and no text to show.
    EXPECT_EQ(r.outcome, SmsResult::NotConfirmed);
    EXPECT_TRUE(r.message.isEmpty());
}

TEST(SmsGatewayRequest, NothingGoesOutWithoutAValidMobile)
{
    FakeGateway gateway("ok");
    // send() asks for a valid mobile, unlike the three forms above: "98765" goes out from
    // sendLater with Trimmed but is refused here, and so are eleven digits, a hyphen or letters
    // among them.
    for (const char* mobile : {"", "   ", "98765", "98765432101", "98765-43210", "9876abc210"}) {
        const SmsResult r = SmsGateway(settingsFor(gateway.address())).send(mobile, "Hi");
        EXPECT_EQ(r.outcome, SmsResult::NotSent) << mobile;
        EXPECT_EQ(r.message, kNoValidMobile);
    }
    // Gives a request that was wrongly started the chance to reach the gateway before its absence
    // is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(gateway.request().isEmpty());
}

TEST(SmsGatewayRequest, AGatewayThatDoesNotAnswerIsAFailureAfterTheTimeOut)
{
    FakeGateway gateway("late", false);
    SmsSettings s = settingsFor(gateway.address());
    // Short, so that the test need not sit through the usual waiting time; the gateway here is
    // told not to answer.
    s.timeoutMs = 300;
    const SmsResult r = SmsGateway(s).send("9876543210", "Hi");
    EXPECT_EQ(r.outcome, SmsResult::Failed);
    EXPECT_TRUE(r.message.startsWith("ERROR ")) << r.message.toStdString();
    // "SECRET" is the readable beginning of the key in the test settings, so finding it would mean
    // that the error text quotes the key.
    EXPECT_FALSE(r.message.contains("SECRET"));
}

TEST(SmsGatewayRequest, ARefusedConnectionIsAFailureThatNeverQuotesTheKey)
{
    quint16 closedPort;
    {
        // Listening for a moment yields a port that was free. The probe closes at the end of the
        // block, so nothing listens there when the message is sent and the connection is refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        closedPort = probe.serverPort();
    }
    const SmsResult r =
        SmsGateway(settingsFor(QStringLiteral("http://127.0.0.1:%1").arg(closedPort)))
            .send("9876543210", "Hi");
    EXPECT_EQ(r.outcome, SmsResult::Failed);
    EXPECT_TRUE(r.message.startsWith("ERROR ")) << r.message.toStdString();
    EXPECT_FALSE(r.message.contains("SECRET"));

    // The number is valid here and the address is empty, which counts as Failed and not as
    // NotSent.
    const SmsResult unset = SmsGateway(settingsFor(QString())).send("9876543210", "Hi");
    EXPECT_EQ(unset.outcome, SmsResult::Failed);
}

TEST(SmsGatewayRequest, ALaterSendReturnsAtOnceAndTellsWhenTheAnswerComes)
{
    FakeGateway gateway("OK");
    QObject context;
    std::optional<SmsResult> told;
    // The SmsGateway is a temporary and is gone at the end of this statement, so the request under
    // way must not depend on it. The result still has to arrive in the loop below.
    SmsGateway(settingsFor(gateway.address()))
        .sendLater("9876543210", "Hi", &context, [&](const SmsResult& r) { told = r; });
    EXPECT_FALSE(told) << "the caller goes on meanwhile";
    QElapsedTimer clock;
    clock.start();
    while (!told && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(told);
    EXPECT_EQ(told->outcome, SmsResult::Accepted);
    EXPECT_EQ(told->message, kMessageSent);
}
