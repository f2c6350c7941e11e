#include "exchange/sms/sms_gateway.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>

using namespace lekha::exchange;

namespace {

// A gateway on 127.0.0.1 that keeps what it was sent and answers with a fixed text, or not at
// all.
class FakeGateway {
public:
    explicit FakeGateway(QByteArray answer, bool answers = true)
        : m_answer(std::move(answer)), m_answers(answers)
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* s = m_server.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, [this, s] { take(s); });
        });
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
    }

    QString address() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
    }
    const QByteArray& request() const { return m_request; }
    QByteArray body() const { return m_request.mid(m_request.indexOf("\r\n\r\n") + 4); }

private:
    void take(QTcpSocket* s)
    {
        m_request += s->readAll();
        const qsizetype end = m_request.indexOf("\r\n\r\n");
        if (end < 0 || !m_answers)
            return;
        const qsizetype at = m_request.toLower().indexOf("content-length:");
        const int length =
            m_request.mid(at + 15, m_request.indexOf("\r\n", at) - at - 15).trimmed().toInt();
        if (m_request.size() < end + 4 + length)
            return;
        s->write(
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n"
            "Content-Length: " +
            QByteArray::number(m_answer.size()) + "\r\n\r\n" + m_answer);
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_answer;
    bool m_answers;
    QByteArray m_request;
};

SmsSettings settingsFor(const QString& address)
{
    SmsSettings s;
    s.address = address;
    s.authKey = QStringLiteral("SECRET&KEY");
    s.sender = QStringLiteral("LEKHAS");
    return s;
}

}  // namespace

TEST(SmsText, IsEncodedLetterByLetterForTheForm)
{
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

TEST(SmsGatewayRequest, PostsTheFiveKeysInOrderAndSaysSoOnAnAnswer)
{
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

TEST(SmsGatewayRequest, AnEmptyAnswerIsNotConfirmedAndShowsNothing)
{
    FakeGateway gateway("");
    const SmsResult r = SmsGateway(settingsFor(gateway.address())).send("9876543210", "Hi");
    EXPECT_EQ(r.outcome, SmsResult::NotConfirmed);
    EXPECT_TRUE(r.message.isEmpty());
}

TEST(SmsGatewayRequest, NothingGoesOutWithoutAValidMobile)
{
    FakeGateway gateway("ok");
    for (const char* mobile : {"", "   ", "98765", "98765432101", "98765-43210", "9876abc210"}) {
        const SmsResult r = SmsGateway(settingsFor(gateway.address())).send(mobile, "Hi");
        EXPECT_EQ(r.outcome, SmsResult::NotSent) << mobile;
        EXPECT_EQ(r.message, kNoValidMobile);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(gateway.request().isEmpty());
}

TEST(SmsGatewayRequest, AGatewayThatDoesNotAnswerIsAFailureAfterTheTimeOut)
{
    FakeGateway gateway("late", false);
    SmsSettings s = settingsFor(gateway.address());
    s.timeoutMs = 300;
    const SmsResult r = SmsGateway(s).send("9876543210", "Hi");
    EXPECT_EQ(r.outcome, SmsResult::Failed);
    EXPECT_TRUE(r.message.startsWith("ERROR ")) << r.message.toStdString();
    EXPECT_FALSE(r.message.contains("SECRET"));
}

TEST(SmsGatewayRequest, ARefusedConnectionIsAFailureThatNeverQuotesTheKey)
{
    quint16 closedPort;
    {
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

    const SmsResult unset = SmsGateway(settingsFor(QString())).send("9876543210", "Hi");
    EXPECT_EQ(unset.outcome, SmsResult::Failed);
}
