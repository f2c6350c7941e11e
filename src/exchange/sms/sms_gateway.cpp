#include "exchange/sms/sms_gateway.h"

#include "engine/db/data_folder.h"
#include "engine/shell/globals.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace lekha::exchange {

namespace {

QString digitsOnly(const QString& mobile)
{
    QString s = mobile;
    s.remove(u' ');
    return s;
}

}  // namespace

SmsSettings installedSmsSettings()
{
    QSettings& ini = db::installSettings();
    ini.sync();
    SmsSettings s;
    s.address = ini.value(QStringLiteral("sms/address")).toString();
    s.authKey = ini.value(QStringLiteral("sms/authkey")).toString();
    s.route = ini.value(QStringLiteral("sms/route"), s.route).toString();
    s.sender = G().DMSDR;
    return s;
}

QByteArray urlEncode(const QString& text)
{
    static const char kHex[] = "0123456789ABCDEF";
    QByteArray out;
    for (const char c : text.toUtf8()) {
        const auto b = static_cast<unsigned char>(c);
        if ((b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) {
            out += c;
        } else if (b == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        }
    }
    return out;
}

bool isValidMobile(const QString& mobile)
{
    const QString d = digitsOnly(mobile.trimmed());
    if (d.size() != 10)
        return false;
    for (const QChar c : d)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

SmsGateway::SmsGateway(SmsSettings settings) : m_settings(std::move(settings))
{
}

QByteArray SmsGateway::body(const QString& mobile, const QString& text) const
{
    return "authkey=" + urlEncode(m_settings.authKey) +
           "&mobiles=" + urlEncode(QStringLiteral("91") + digitsOnly(mobile.trimmed())) +
           "&message=" + urlEncode(text) + "&sender=" + urlEncode(m_settings.sender) +
           "&route=" + urlEncode(m_settings.route);
}

SmsResult SmsGateway::send(const QString& mobile, const QString& text) const
{
    QEventLoop loop;
    std::optional<SmsResult> result;
    sendLater(mobile, text, &loop, [&](const SmsResult& r) {
        result = r;
        loop.quit();
    });
    if (!result)
        loop.exec();
    return *result;
}

void SmsGateway::sendLater(const QString& mobile, const QString& text, QObject* context,
                           std::function<void(const SmsResult&)> done) const
{
    if (!isValidMobile(mobile)) {
        done({SmsResult::NotSent, QString::fromLatin1(kNoValidMobile)});
        return;
    }
    const QUrl url(m_settings.address + QStringLiteral("/api/sendhttp.php?"));
    if (!url.isValid() || url.host().isEmpty()) {
        done({SmsResult::Failed, QStringLiteral("ERROR The SMS gateway address is not set.")});
        return;
    }

    // The request outlives a window closed meanwhile: the message still goes, untold.
    auto* manager = new QNetworkAccessManager();
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(m_settings.timeoutMs);
    QNetworkReply* reply = manager->post(request, body(mobile, text));

    // The transfer time-out counts idle time only; the guard ends a gateway that trickles.
    auto* guard = new QTimer(reply);
    guard->setSingleShot(true);
    QObject::connect(guard, &QTimer::timeout, reply, &QNetworkReply::abort);
    guard->start(m_settings.timeoutMs);
    const int seconds = m_settings.timeoutMs / 1000;
    QObject::connect(
        reply, &QNetworkReply::finished, context,
        [reply, guard, manager, seconds, done = std::move(done)] {
            const bool timedOut = !guard->isActive();
            guard->stop();
            SmsResult result;
            if (reply->error() != QNetworkReply::NoError) {
                result.outcome = SmsResult::Failed;
                // The reason names the host at most; the key travels in the body
                // and is never quoted.
                result.message =
                    QStringLiteral("ERROR ") +
                    (timedOut || reply->error() == QNetworkReply::OperationCanceledError
                         ? QStringLiteral("The SMS gateway did not answer in %1 seconds.")
                               .arg(seconds)
                         : reply->errorString());
            } else {
                const QByteArray answer = reply->isOpen() ? reply->readAll() : QByteArray();
                result.outcome = answer.isEmpty() ? SmsResult::NotConfirmed : SmsResult::Accepted;
                result.message = answer.isEmpty() ? QString() : QString::fromLatin1(kMessageSent);
            }
            manager->deleteLater();
            done(result);
        });
}

}  // namespace lekha::exchange
