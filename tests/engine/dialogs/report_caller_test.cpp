#include "engine/dialogs/report_caller.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace lekha::dialogs;

TEST(ReportCaller, EachReportHasATagOfItsOwn)
{
    // The report dialogs tell the reports apart by these tags alone.
    QSet<QString> tags;
    const int last = int(ReportCaller::FeeRegister);  // the enum's last value
    for (int i = 0; i <= last; ++i) {
        const QString tag = tagOf(ReportCaller(i));
        EXPECT_FALSE(tag.isEmpty()) << i;
        tags.insert(tag);
    }
    EXPECT_EQ(tags.size(), last + 1);
}
