#pragma once

#include "support/open_period.h"
#include "support/test_data_file.h"
#include "support/test_settings.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/report_window.h"
#include "ui/kit/windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

namespace lekha::test {

// The report window of that name; a test fails where none is open.
inline ui::ReportWindow* report(const char* name)
{
    ui::ReportWindow* w = ui::ReportWindow::find(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// The grid's rows down to the last that holds a text beside its number, the heading row
// included: the numbered empty rows of a grid of fixed rows left out.
inline int filledRows(ui::ReportWindow* w)
{
    const ui::ReportGrid* g = w->grid();
    for (int r = g->rows() - 1; r >= 1; --r)
        for (int c = 1; c < g->cols(); ++c)
            if (!g->text(r, c).isEmpty())
                return r + 1;
    return 1;
}

// A grid column's texts below the heading row, down to the last filled row (filledRows).
inline QStringList column(ui::ReportWindow* w, int col)
{
    QStringList texts;
    for (int r = 1, n = filledRows(w); r < n; ++r)
        texts << w->grid()->text(r, col);
    return texts;
}

// A key pressed on a grid cell, as the user's would be.
inline void keyOnCell(ui::ReportWindow* w, int row, int col, Qt::Key k)
{
    w->grid()->setFocus();
    w->grid()->setCurrentCell(row, col);
    QTest::keyClick(w->grid(), k);
}

inline void enterOnRow(ui::ReportWindow* w, int row)
{
    keyOnCell(w, row, 1, Qt::Key_Return);
}

// A top-level window of that name that is on show (a dialog need not be in the registry).
inline QWidget* shownWindow(const char* name)
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String(name) && top->isVisible())
            return top;
    return nullptr;
}

// The number box of the entry window `window` on show, read by its designed name as every
// entry window has one; null when none shows.
inline QLineEdit* shownNumber(const char* window)
{
    QWidget* w = shownWindow(window);
    return w ? w->findChild<QLineEdit*>(QStringLiteral("txtkot")) : nullptr;
}

// The text of that number box; "<none>" when none shows.
inline QString shownNumberBox(const char* window)
{
    QLineEdit* box = shownNumber(window);
    return box ? box->text() : QStringLiteral("<none>");
}

// Last member of a report test's fixture: the windows are closed and the settings and session reset
// before the data file and the message sink go.
struct ReportWindowsReset {
    ReportWindowsReset() = default;
    ReportWindowsReset(const ReportWindowsReset&) = delete;
    ReportWindowsReset& operator=(const ReportWindowsReset&) = delete;
    ~ReportWindowsReset()
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        test::resetSettingsAndSession();
    }
};

// The lists as an administrator opens them over the working year 2024-25, each document with
// its date, over the year's first day to today.
inline void listsOverTheYear()
{
    test::session().FDATE1 = QDate(2024, 4, 1);
    test::session().FDATE2 = QDate(2025, 3, 31);
    test::session().USER_TYPE = QStringLiteral("SADM");
    test::settings().D_LIST_OD = 1;
    test::settings().D_FNY_DT = 1;
}

// A data file for the report windows: its working year 2024-25, a date window open on the whole
// year, the messages scripted, every window closed afterwards.
struct ReportYear {
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    ReportWindowsReset reset;
    OpenPeriod period{QStringLiteral("01/04/2024"), QStringLiteral("31/03/2025")};

    ReportYear()
    {
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
    }
};

}  // namespace lekha::test
