#pragma once

#include "engine/db/data_folder.h"
#include "support/fake_gateway.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QSettings>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

namespace lekha::test {

// A save whose party's message is answered before PRINT INVOICE, by what the gateway does: it
// answers, answers with nothing, or cannot be reached ("ERROR ", and the save ends there).
struct AnsweredSave {
    const char* what;
    QByteArray answer;
    bool reachable;
    const char* told;  // after SAVE INVOICE; empty: nothing
    bool printAsked;
};
inline const AnsweredSave kAnsweredSaves[] = {
    {"answered", "OK", true, " MESSAGE SEND SUCCESSFULLY", true},
    {"answered with nothing", "", true, "", true},
    {"unreachable", "OK", false, "ERROR ", false},
};

// The case's gateway, named in the settings; none (its port closed, the connection refused)
// when it cannot be reached.
inline std::unique_ptr<FakeGateway> gatewayFor(const AnsweredSave& c)
{
    auto gateway = std::make_unique<FakeGateway>(c.answer);
    db::installSettings().setValue("sms/address", gateway->address());
    if (!c.reachable)
        gateway.reset();
    return gateway;
}

// After the save's key: the window waits for the gateway with only "SAVE INVOICE" said, then
// tells the answer and asks PRINT INVOICE unless the send failed.
inline void expectAnsweredBeforePrint(const AnsweredSave& c, QWidget* window,
                                      const std::function<QStringList()>& shown)
{
    if (c.reachable) {
        EXPECT_EQ(shown(), QStringList{"SAVE INVOICE"}) << "no question before the answer";
        EXPECT_FALSE(window->isEnabled()) << "the window waits for the gateway";
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isEnabled(); }, 5000));
    QTest::qWait(50);
    QStringList expected = {"SAVE INVOICE"};
    if (*c.told)
        expected << QString::fromLatin1(c.told);
    if (c.printAsked)
        expected << "PRINT INVOICE";
    QStringList said = shown();
    if (said.size() >= 2 && said[1].startsWith(QLatin1String("ERROR ")))
        said[1] = QStringLiteral("ERROR ");
    EXPECT_EQ(said, expected);
}

}  // namespace lekha::test
