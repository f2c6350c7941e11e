// The SMS gateway's answer: whatever a gateway sends back, the send ends within its time-out
// as sent, not confirmed or failed, and what the window is told never holds the key.
//
// An input is the gateway's whole answer, status line and headers included, sent as it stands
// to the request once it has come in whole, then the connection is closed.

#include "exchange/sms/sms_gateway.h"
#include "fuzz/runner/fuzz_target.h"

#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace {

using namespace lekha;
using fuzz::fuzzFailed;

// A gateway on 127.0.0.1 that answers every request with the same bytes.
class RawGateway {
public:
    RawGateway()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { take(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
        if (!m_server.listen(QHostAddress::LocalHost))
            fuzzFailed(QStringLiteral("no port for the gateway"));
    }

    QString address() const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
    }
    void answerWith(const QByteArray& answer) { m_answer = answer; }

private:
    void take(QTcpSocket* s)
    {
        QByteArray& request = m_requests[s];
        request += s->readAll();
        const qsizetype end = request.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const qsizetype at = request.toLower().indexOf("content-length:");
        const qsizetype length = at < 0
                                     ? 0
                                     : request.mid(at + 15, request.indexOf("\r\n", at) - at - 15)
                                           .trimmed()
                                           .toLongLong();
        if (request.size() < end + 4 + length)
            return;
        m_requests.remove(s);
        s->write(m_answer);
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_answer;
    QHash<QTcpSocket*, QByteArray> m_requests;
};

std::unique_ptr<RawGateway> g_gateway;

const QString kKey = QStringLiteral("SECRET&KEY");

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_gateway = std::make_unique<RawGateway>();
    return 0;
}

extern "C" void LekhaFuzzCleanup()
{
    g_gateway.reset();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    g_gateway->answerWith(fuzz::bytes(data, size));
    exchange::SmsSettings settings;
    settings.address = g_gateway->address();
    settings.authKey = kKey;
    settings.sender = QStringLiteral("LEKHAS");
    settings.timeoutMs = 2000;
    const exchange::SmsResult r =
        exchange::SmsGateway(settings).send(QStringLiteral("9876543210"), QStringLiteral("Hi"));
    const QString sent = QString::fromLatin1(exchange::kMessageSent);
    const bool told = (r.outcome == exchange::SmsResult::Accepted && r.message == sent) ||
                      (r.outcome == exchange::SmsResult::NotConfirmed && r.message.isEmpty()) ||
                      (r.outcome == exchange::SmsResult::Failed && r.message.startsWith(u"ERROR "));
    if (!told)
        fuzzFailed(
            QStringLiteral("the send ended as %1 telling \"%2\"").arg(r.outcome).arg(r.message));
    if (r.message.contains(QStringLiteral("SECRET")))
        fuzzFailed(QStringLiteral("the window is told the key: ") + r.message);
    return 0;
}
