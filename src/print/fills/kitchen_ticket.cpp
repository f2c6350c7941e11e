#include "print/fills/kitchen_ticket.h"

#include "engine/editions/restaurant/restaurant_kinds.h"

namespace lekha::print {

OrderSlip fillKitchenTicket(const entry::Order& ticket, const QString& dateText,
                            const QString& tableText, const CompanyLines& company)
{
    entry::Order printed = ticket;
    printed.lines.clear();
    for (const entry::OrderLine& l : ticket.lines)
        if (l.AMOUNT > 0)
            printed.lines.push_back(l);
    OrderSlip slip = fillOrderSlip(printed, restaurant::kKotKind, company);
    LayoutInstance& l = slip.layout;
    l.setCaption(QStringLiteral("Label3"), QStringLiteral("Waiter"));
    l.setCaption(QStringLiteral("Label5"), QStringLiteral("KOT No."));
    for (const char* shown : {"Label11", "Label12", "Label13"})
        l.setVisible(QString::fromLatin1(shown), true);
    l.setCaption(QStringLiteral("LBLWT"), ticket.staff);
    l.setCaption(QStringLiteral("LBLkot"), QString::number(ticket.number));
    l.setCaption(QStringLiteral("LBLDt"), dateText);
    l.setCaption(QStringLiteral("LBLtbl"), tableText);
    l.setCaption(QStringLiteral("LBLtm"), ticket.time);
    l.setCaption(QStringLiteral("LBLTO"), QString::number(printed.lines.size()));
    return slip;
}

}  // namespace lekha::print
