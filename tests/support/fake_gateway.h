#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace lekha::test {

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
    bool asked() const { return !m_request.isEmpty(); }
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

}  // namespace lekha::test
