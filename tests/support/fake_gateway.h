#pragma once

#include "exchange/sms/sms_gateway.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <optional>

namespace lekha::test {

// The settings of a gateway at `address`, its key holding a character the form must encode.
inline exchange::SmsSettings gatewaySettings(const QString& address)
{
    exchange::SmsSettings s;
    s.address = address;
    s.authKey = QStringLiteral("SECRET&KEY");
    s.sender = QStringLiteral("LEKHAS");
    return s;
}

// The value of `key` in a form body as the gateway reads it: "+" a blank, "%2C" a comma. None
// when the body holds no such key.
inline std::optional<QString> formValue(const QByteArray& body, const char* key)
{
    for (QByteArray pair : body.split('&')) {
        const qsizetype at = pair.indexOf('=');
        if (at < 0 || pair.left(at) != key)
            continue;
        return QUrl::fromPercentEncoding(pair.mid(at + 1).replace('+', ' '));
    }
    return std::nullopt;
}

// A gateway on 127.0.0.1 that keeps what it was sent and answers with a fixed text, or not at
// all.
class FakeGateway {
public:
    // `answered` requests are answered; any after them find the connection closed.
    explicit FakeGateway(QByteArray answer, bool answers = true, int answered = -1)
        : m_answer(std::move(answer)), m_answers(answers), m_answered(answered)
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
    bool asked() const { return !m_request.isEmpty(); }
    QByteArray body() const { return m_request.mid(m_request.indexOf("\r\n\r\n") + 4); }
    // The body of every request answered or refused, in order.
    const QList<QByteArray>& bodies() const { return m_bodies; }

private:
    void take(QTcpSocket* s)
    {
        const QByteArray read = s->readAll();
        m_request += read;
        QByteArray& mine = m_pending[s];
        mine += read;
        const qsizetype end = mine.indexOf("\r\n\r\n");
        if (end < 0 || !m_answers)
            return;
        const qsizetype at = mine.toLower().indexOf("content-length:");
        const int length =
            mine.mid(at + 15, mine.indexOf("\r\n", at) - at - 15).trimmed().toInt();
        if (mine.size() < end + 4 + length)
            return;
        m_bodies << mine.mid(end + 4, length);
        m_pending.remove(s);
        if (m_answered >= 0 && m_bodies.size() > m_answered) {
            s->abort();
            return;
        }
        s->write(
            "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n"
            "Content-Length: " +
            QByteArray::number(m_answer.size()) + "\r\n\r\n" + m_answer);
        s->disconnectFromHost();
    }

    QTcpServer m_server;
    QByteArray m_answer;
    bool m_answers;
    int m_answered;
    QByteArray m_request;
    QMap<QTcpSocket*, QByteArray> m_pending;
    QList<QByteArray> m_bodies;
};

}  // namespace lekha::test
