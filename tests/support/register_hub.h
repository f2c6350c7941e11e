#pragma once

// The sale register hub as the clerk sets it for the windows it serves, and the name box of
// those windows emptied as the clerk empties it.

#include <gtest/gtest.h>
#include "engine/registers/register_params.h"
#include "support/control_states.h"
#include "ui/reports/registers/register_hub_window.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <utility>
#include <vector>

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

// Each control of the hub as its load leaves it in the working year 2024-25: the dates, the
// report types, the empty name boxes, the buttons, and the administrator's boxes hidden.
inline std::vector<Shows> hubAtLoad()
{
    return {{"Label1", "From"},
            {"txtdt1", "01/04/2024"},
            {"Label2", "To"},
            {"TXTDT2", "31/03/2025"},
            {"Label3", "DAYS"},
            {"TXT_DAYS", ""},
            {"Option1", "SALE"},
            {"Option7", "PURCHASE"},
            {"Option5", "SALE RETURN"},
            {"Option6", "PURCHASE RETURN"},
            {"Option3", "STOCK JOURNAL IN"},
            {"Option4", "STOCK JOURNAL OUT"},
            {"Option2", "PARTY WISE SALE", kOn, kHidden},
            {"Rtxtname", ""},
            {"ITNAME", ""},
            {"Command5", "BILL WISE DETAILS WITH TAX"},
            {"CMD_HSN", "HSN CODE WISE"},
            {"Command1", "ITEM WISE SUMMERY"},
            {"Command6", "BILL WISE OUTSTANDING"},
            {"Command8", "PAYMENT DETAILS"},
            {"Command9", "PARTY WISE ITEM WISE"},
            {"Command2", "EXIT"},
            {"Command7", "GRAPH"},
            {"TXTRDTW", nullptr, kOn, kHidden},
            {"Frame3", nullptr, kOn, kHidden},
            {"TXTPASS", nullptr, kOn, kHidden},
            {"TXTDIS", nullptr, kOn, kHidden},
            {"TXTVAT", nullptr, kOn, kHidden},
            {"lblvat", nullptr, kOn, kHidden},
            {"Command3", nullptr, kOn, kHidden},
            {"Command4", nullptr, kOn, kHidden}};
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
