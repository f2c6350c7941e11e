#pragma once

#include <QByteArray>
#include <QString>

#include <QStringList>

#include <functional>
#include <optional>

class QObject;

namespace lekha::config {
struct Settings;
}

namespace lekha::exchange {

// " MESSAGE SEND SUCCESSFULLY" (with its leading blank), shown when the gateway answers.
inline constexpr const char* kMessageSent = " MESSAGE SEND SUCCESSFULLY";
// Shown when a message is to go to a number that is not a mobile number.
inline constexpr const char* kNoValidMobile = "INVALID MOBILE NO";

// Where the messages go. The address, key and route are installation settings in lekha.ini
// (group "sms": "address", "authkey", "route"); the sender id is the settings row's DMSDR.
struct SmsSettings {
    QString address;  // scheme and host, e.g. http://gateway.example
    QString authKey;
    QString sender;
    QString route = QStringLiteral("4");
    int timeoutMs = 10000;
};

// The settings of this installation: lekha.ini, and the sender id of the settings handed in.
SmsSettings installedSmsSettings(const config::Settings& settings);

// The message text for the form body: letters and digits unchanged, a blank as "+", every other
// byte of its UTF-8 form as "%" and two upper-case hex digits ("Hi Sir, 12" -> "Hi+Sir%2C+12").
QByteArray urlEncode(const QString& text);

// The ten digits a stored or typed mobile stands for: blanks around and inside taken out, then
// a leading 0 or 91 dropped from a longer number; none when that leaves anything but ten
// digits. The number sent is "91" and these digits.
std::optional<QString> mobileDigits(const QString& mobile);
bool isValidMobile(const QString& mobile);

struct SmsResult {
    enum Outcome {
        Accepted,      // the gateway answered with a text
        NotConfirmed,  // it answered with nothing
        Failed,        // no answer: connection, time-out, an HTTP error
        NotSent,       // no valid mobile number: nothing went out
    };
    Outcome outcome = NotSent;
    // What the window shows: kMessageSent, "ERROR " and the reason, kNoValidMobile; empty when
    // nothing is to be shown. Never holds the authentication key.
    QString message;
};

// How one number goes out: "91" and its ten digits, where it must stand for a mobile number.
// Or, whatever its length or characters, once the blanks around it are taken off: as the user
// typed it, nothing put in front (`AsTyped`), after "91" (`Trimmed`), or its last ten
// characters after "91", so that a stored leading 0 or country code drops out (`LastTen`); only
// an empty number sends nothing.
enum class NumberForm { WithCountryCode, AsTyped, Trimmed, LastTen };
// Whether a message to `mobile` goes out in `form` (else it is told kNoValidMobile).
bool sendsTo(const QString& mobile, NumberForm form);

// One form-encoded POST to <address>/api/sendhttp.php? with the keys authkey, mobiles ("91"
// and the number), message, sender and route, in that order, answered within the time-out.
// Nothing about a message is stored or logged.
class SmsGateway {
public:
    explicit SmsGateway(SmsSettings settings);

    // The request body; every value is encoded, so a value cannot add a key of its own.
    QByteArray body(const QString& mobile, const QString& text,
                    NumberForm form = NumberForm::WithCountryCode) const;
    // One request for several numbers: `mobiles` holds each number in `form`, each followed by
    // ",", in the order given.
    QByteArray body(const QStringList& mobiles, const QString& text,
                    NumberForm form = NumberForm::WithCountryCode) const;

    // Waits for the answer (the caller shows nothing meanwhile).
    SmsResult send(const QString& mobile, const QString& text) const;
    // Returns at once; `done` runs when the answer, a failure or the time-out comes, unless
    // `context` is gone by then (the message is sent all the same).
    void sendLater(const QString& mobile, const QString& text, QObject* context,
                   std::function<void(const SmsResult&)> done,
                   NumberForm form = NumberForm::WithCountryCode) const;
    // The same message to several numbers in one request; nothing goes out when one of them
    // does not go out in `form` (the caller leaves those out first).
    SmsResult send(const QStringList& mobiles, const QString& text) const;
    void sendLater(const QStringList& mobiles, const QString& text, QObject* context,
                   std::function<void(const SmsResult&)> done,
                   NumberForm form = NumberForm::WithCountryCode) const;

private:
    void post(const QByteArray& body, QObject* context,
              std::function<void(const SmsResult&)> done) const;

    SmsSettings m_settings;
};

}  // namespace lekha::exchange
