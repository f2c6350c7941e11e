#pragma once

#include "engine/dialogs/report_caller.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace lekha::ui {

// The master the modify search looks a name up in.
enum class SearchScope { Account, Product };

// Who asks for a window: another window by its name, a menu command or a desktop button. The
// window opens alike for all three.
enum class OpenedBy { Window, Menu, Desktop };

// The account a reminder is scheduled for, as its master shows it.
struct ReminderContact {
    QString name;
    QString mobile;
};

// What a command hands the window it opens.
struct Opening {
    std::optional<dialogs::ReportCaller> report;  // for the report dialogs and the lists
    std::optional<SearchScope> search;            // for the modify search
    QString name;  // for the account and product masters: the one to show (none: a new one)
    std::optional<QString> batch;  // for the batch ledger: the batch of the item in `name`
    // For an entry, order or voucher window: the stored document to bring back, as a list or
    // a register hands it over.
    std::optional<qint64> number;
    std::optional<ReminderContact> contact;  // for the reminder's schedule
    OpenedBy by = OpenedBy::Window;
};

}  // namespace lekha::ui
