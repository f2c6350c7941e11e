#pragma once

// The sale register hub as the clerk sets it for the windows it serves, and the name box of
// those windows emptied as the clerk empties it.

#include <gtest/gtest.h>
#include "engine/registers/register_params.h"
#include "ui/reports/registers/register_hub_window.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <utility>

namespace lekha::test {

// The hub's option of each report type.
inline const char* hubOption(registers::ReportType kind)
{
    switch (kind) {
        case registers::ReportType::Sale:
            return "Option1";
        case registers::ReportType::Purchase:
            return "Option7";
        case registers::ReportType::SaleReturn:
            return "Option5";
        case registers::ReportType::PurchaseReturn:
            return "Option6";
        case registers::ReportType::StockIn:
            return "Option3";
        case registers::ReportType::StockOut:
            return "Option4";
        case registers::ReportType::PartyWiseSale:
            return "Option2";
    }
    return "Option1";
}

// The hub opened (or brought forward) on report type `kind`, with `party` and `item` typed into
// its party and item boxes; the rest as it loads.
inline ui::RegisterHubWindow* hubOn(registers::ReportType kind, const QString& party = {},
                                    const QString& item = {})
{
    ui::RegisterHubWindow* hub = ui::RegisterHubWindow::open();
    hub->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(hub));
    hub->findChild<QRadioButton*>(QString::fromLatin1(hubOption(kind)))->click();
    for (const auto& [name, text] : {std::pair{"Rtxtname", party}, std::pair{"ITNAME", item}}) {
        if (text.isEmpty())
            continue;
        auto* box = hub->findChild<QLineEdit*>(QString::fromLatin1(name));
        box->setFocus();
        QTest::keyClicks(box, text);
    }
    return hub;
}

// The hub closed: the windows it served read a fresh hub's values.
inline void closeHub()
{
    if (ui::RegisterHubWindow* hub = ui::RegisterHubWindow::find())
        hub->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A name box emptied key by key: its typed text is its own, so Backspace takes it away.
inline void emptyNameBox(QLineEdit* box)
{
    box->setFocus();
    for (int i = 0; i < 100 && !box->text().isEmpty(); ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
}

}  // namespace lekha::test
