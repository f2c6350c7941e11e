#include "ui/shell/one_run.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace lekha::ui {

namespace {

constexpr int kAnswerMs = 3000;
const QByteArray kForward = QByteArrayLiteral("forward\n");

// The file reached by another path (a link, a relative folder) is the same file.
QString canonicalPath(const QString& dataFile)
{
    const QFileInfo file(dataFile);
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? file.absoluteFilePath() : QDir(folder).filePath(file.fileName());
}

QString listenerName(const QString& path)
{
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("lekha-") + QString::fromLatin1(hash.toHex().left(24));
}

}  // namespace

OneRun::OneRun(const QString& dataFile, std::function<void()> comeForward)
    : m_name(listenerName(canonicalPath(dataFile))),
      m_lock(canonicalPath(dataFile) + QStringLiteral(".lock"))
{
    // A run lasts the shop's day: the lock is stale only when the run that wrote it has gone.
    m_lock.setStaleLockTime(0);
    if (!m_lock.tryLock(0)) {
        if (m_lock.error() == QLockFile::LockFailedError) {
            m_claim = Claim::Running;
        } else {
            m_failure = QStringLiteral("Its lock file %1 could not be written.")
                            .arg(QDir::toNativeSeparators(m_lock.fileName()));
        }
        return;
    }
    m_claim = Claim::Held;
    m_server = std::make_unique<QLocalServer>();
    QLocalServer::removeServer(m_name);  // what a run cut off left behind
    if (!m_server->listen(m_name)) {
        // A later start is still refused; only this run's window does not come forward then.
        qWarning("A second start cannot call this run forward: %s",
                 qPrintable(m_server->errorString()));
        return;
    }
    QLocalServer* server = m_server.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [server, comeForward] {
        while (QLocalSocket* caller = server->nextPendingConnection()) {
            QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
            QObject::connect(caller, &QLocalSocket::readyRead, caller, [caller, comeForward] {
                if (!caller->canReadLine())
                    return;
                if (caller->readLine() == kForward) {
                    comeForward();
                    caller->write(kForward);
                    caller->flush();
                }
                caller->disconnectFromServer();
            });
        }
    });
}

OneRun::~OneRun() = default;

bool OneRun::callRunningForward() const
{
    QLocalSocket running;
    running.connectToServer(m_name);
    if (!running.waitForConnected(kAnswerMs))
        return false;
    running.write(kForward);
    if (!running.waitForBytesWritten(kAnswerMs))
        return false;
    while (!running.canReadLine())
        if (!running.waitForReadyRead(kAnswerMs))
            return false;
    return running.readLine() == kForward;
}

}  // namespace lekha::ui
