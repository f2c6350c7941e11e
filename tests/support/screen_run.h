#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace lekha::test {

// Whether the running test stands on a screen of `size`. The offscreen platform's own screen is
// 800 x 600 and is fixed at the program's start: on another, the test is run once more in a
// process of this program whose platform gives it that screen, its failures told here, and the
// caller returns.
inline bool onScreenOf(QSize size)
{
    if (QGuiApplication::primaryScreen()->geometry().size() == size)
        return true;
    if (qEnvironmentVariable("QT_QPA_PLATFORM").contains(QLatin1String("configfile="))) {
        ADD_FAILURE() << "the platform gave no screen of " << size.width() << " x "
                      << size.height();
        return false;
    }
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        ADD_FAILURE() << "cannot write " << config.toStdString();
        return false;
    }
    file.write(QStringLiteral(R"({"screens": [{"name": "shop", "x": 0, "y": 0, "width": %1, )"
                              R"("height": %2, "logicalDpi": 96, "logicalBaseDpi": 96}]})")
                   .arg(size.width())
                   .arg(size.height())
                   .toUtf8());
    file.close();
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=%1.%2")
                   .arg(QString::fromLatin1(test->test_suite_name()),
                        QString::fromLatin1(test->name()))});
    const bool ended = run.waitForFinished(100'000);
    const QString said = QString::fromLocal8Bit(run.readAll());
    EXPECT_TRUE(ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 &&
                said.contains(QLatin1String("[  PASSED  ] 1 test")))
        << "on a screen of " << size.width() << " x " << size.height() << ":\n"
        << said.toStdString();
    return false;
}

}  // namespace lekha::test
