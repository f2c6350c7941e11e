#include "exchange/sms/sms_gateway.h"

#include "engine/base/format.h"
#include "engine/config/settings.h"
#include "engine/db/data_folder.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <algorithm>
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

SmsSettings installedSmsSettings(const config::Settings& settings)
{
    QSettings& ini = db::installSettings();
    ini.sync();
    SmsSettings s;
    s.address = ini.value(QStringLiteral("sms/address")).toString();
    s.authKey = ini.value(QStringLiteral("sms/authkey")).toString();
    s.route = ini.value(QStringLiteral("sms/route"), s.route).toString();
    s.sender = settings.DMSDR;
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

std::optional<QString> mobileDigits(const QString& mobile)
{
    QString d = digitsOnly(mobile.trimmed());
    if (d.size() == 11 && d.startsWith(u'0'))
        d = d.mid(1);
    else if (d.size() == 12 && d.startsWith(QLatin1String("91")))
        d = d.mid(2);
    if (d.size() != 10)
        return std::nullopt;
    for (const QChar c : d)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return d;
}

bool isValidMobile(const QString& mobile)
{
    return mobileDigits(mobile).has_value();
}

bool sendsTo(const QString& mobile, NumberForm form)
{
    return form == NumberForm::WithCountryCode ? isValidMobile(mobile)
                                               : !format::trimBlanks(mobile).isEmpty();
}

SmsGateway::SmsGateway(SmsSettings settings) : m_settings(std::move(settings))
{
}

namespace {

// Starts a send and waits in a local event loop for its answer.
SmsResult waitFor(const std::function<void(QObject*, std::function<void(const SmsResult&)>)>& start)
{
    QEventLoop loop;
    std::optional<SmsResult> result;
    start(&loop, [&](const SmsResult& r) {
        result = r;
        loop.quit();
    });
    if (!result)
        loop.exec();
    return *result;
}

QByteArray formBody(const SmsSettings& settings, const QString& mobiles, const QString& text)
{
    return "authkey=" + urlEncode(settings.authKey) + "&mobiles=" + urlEncode(mobiles) +
           "&message=" + urlEncode(text) + "&sender=" + urlEncode(settings.sender) +
           "&route=" + urlEncode(settings.route);
}

// The number as the request carries it. Encoded like every value, the gateway reads the blanks
// inside it as they were typed.
QString sentNumber(const QString& mobile, NumberForm form)
{
    const QString trimmed = format::trimBlanks(mobile);
    switch (form) {
        case NumberForm::AsTyped:
            return trimmed;
        case NumberForm::Trimmed:
            return QStringLiteral("91") + trimmed;
        case NumberForm::LastTen:
            return QStringLiteral("91") + format::trimBlanks(trimmed.right(10));
        case NumberForm::WithCountryCode:
            break;
    }
    return QStringLiteral("91") + mobileDigits(mobile).value_or(digitsOnly(mobile.trimmed()));
}

}  // namespace

QByteArray SmsGateway::body(const QString& mobile, const QString& text, NumberForm form) const
{
    return formBody(m_settings, sentNumber(mobile, form), text);
}

QByteArray SmsGateway::body(const QStringList& mobiles, const QString& text, NumberForm form) const
{
    QString numbers;
    for (const QString& m : mobiles)
        numbers += sentNumber(m, form) + u',';
    return formBody(m_settings, numbers, text);
}

SmsResult SmsGateway::send(const QStringList& mobiles, const QString& text) const
{
    return waitFor([&](QObject* loop, auto done) { sendLater(mobiles, text, loop, done); });
}

void SmsGateway::sendLater(const QStringList& mobiles, const QString& text, QObject* context,
                           std::function<void(const SmsResult&)> done, NumberForm form) const
{
    if (mobiles.isEmpty() || !std::all_of(mobiles.begin(), mobiles.end(),
                                          [form](const QString& m) { return sendsTo(m, form); })) {
        done({SmsResult::NotSent, QString::fromLatin1(kNoValidMobile)});
        return;
    }
    post(body(mobiles, text, form), context, std::move(done));
}

SmsResult SmsGateway::send(const QString& mobile, const QString& text) const
{
    return waitFor([&](QObject* loop, auto done) { sendLater(mobile, text, loop, done); });
}

void SmsGateway::sendLater(const QString& mobile, const QString& text, QObject* context,
                           std::function<void(const SmsResult&)> done, NumberForm form) const
{
    if (!sendsTo(mobile, form)) {
        done({SmsResult::NotSent, QString::fromLatin1(kNoValidMobile)});
        return;
    }
    post(body(mobile, text, form), context, std::move(done));
}

void SmsGateway::post(const QByteArray& body, QObject* context,
                      std::function<void(const SmsResult&)> done) const
{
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
    QNetworkReply* reply = manager->post(request, body);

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
