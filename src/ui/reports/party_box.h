#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace lekha::ui {

class ReportWindow;

// The party box over a report (TXTNAME with its pick list wlist): names of every account,
// matched anywhere; Esc shows the list, Enter takes the highlighted account, hands it to
// `chosen` and fills the report again (an empty box: every party).
void addPartyBox(ReportWindow& w, std::function<void(const QString&)> chosen);

// The same box over other names (a report's products).
void addNameBox(ReportWindow& w, const QStringList& names,
                std::function<void(const QString&)> chosen);

}  // namespace lekha::ui
