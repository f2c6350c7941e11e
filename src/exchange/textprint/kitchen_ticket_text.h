#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace lekha::exchange {

// The plain-text kitchen ticket of an order: its number, customer number, date and time, and
// the item grid's rows (the description, then the tooth number), first row first.
struct KitchenTicketText {
    QString number;
    QString table;
    QString date;
    QString time;
    std::vector<QStringList> rows;
};

// The ticket's lines, the title "KOT" first (printed large and bold, 12 blanks in). The rows
// end at the first whose description is blank. A description of up to 22 characters is padded
// so that the tooth numbers stand in one column; a longer one is cut after 22 characters and
// goes on in a second line 11 blanks in.
QStringList kitchenTicketLines(const KitchenTicketText& ticket);

}  // namespace lekha::exchange
