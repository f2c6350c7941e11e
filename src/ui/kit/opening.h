#pragma once

#include "engine/dialogs/report_caller.h"

#include <QString>

#include <optional>

namespace lekha::ui {

// The master the modify search looks a name up in.
enum class SearchScope { Account, Product };

// Who asks for a window: another window by its name, a menu command or a desktop button. The
// window opens alike for all three.
enum class OpenedBy { Window, Menu, Desktop };

// What a command hands the window it opens.
struct Opening {
    std::optional<dialogs::ReportCaller> report;  // for the report dialogs and the lists
    std::optional<SearchScope> search;            // for the modify search
    QString name;  // for the account and product masters: the one to show (none: a new one)
    std::optional<QString> batch;  // for the batch ledger: the batch of the item in `name`
    OpenedBy by = OpenedBy::Window;
};

}  // namespace lekha::ui
