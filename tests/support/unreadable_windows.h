#pragma once

// Windows whose look-up of stored rows finds their table out of sight: each must tell it once,
// as its unreadable heading over why, show nothing of the rows and write nothing.

#include "support/hidden_table.h"
#include "support/store_rows.h"
#include "support/test_data_file.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include <functional>
#include <span>

namespace lekha::test {

struct WindowCase {
    const char* what;
    const char* table;
    bool yearTable;
    const char* heading;  // the window's unreadable text
    // Opens the window, or readies it, while the table reads well.
    std::function<void()> open;
    // The look-up the window makes, while the table cannot be read.
    std::function<void()> lookUp;
    // What the window then shows of the rows, or took from them; empty when nothing.
    std::function<QString()> shown;
};

// With `failingPartWay`, each table reads up to its last row and fails there.
inline void expectEachWindowTells(TestDataFile& file, ui::ScriptedMessages& messages,
                                  std::span<const WindowCase> cases, bool failingPartWay = false)
{
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.open();
        const QStringList before = everyTableRows(file);
        messages.clear();
        {
            HiddenTable hidden(file, c.table, c.yearTable, failingPartWay);
            c.lookUp();
        }
        const QStringList told = messages.texts();
        EXPECT_EQ(told.size(), 1) << told.join(u'|').toStdString();
        EXPECT_TRUE(!told.isEmpty() && told[0].startsWith(QString::fromLatin1(c.heading) + u'\n'))
            << told.join(u'|').toStdString();
        EXPECT_EQ(c.shown(), "") << "nothing of the rows";
        EXPECT_EQ(everyTableRows(file), before);
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace lekha::test
