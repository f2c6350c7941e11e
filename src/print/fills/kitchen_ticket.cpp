/*
 * Prepares a kitchen ticket in two forms. The layout form lets fillOrderSlip fill the slip and
 * then writes the ticket's own captions over it. The text form places plain lines on one page, and
 * SelectPrinter sends that page to a printer picked by name, changing the program's shared printer
 * choice on the way.
 */
#include "print/fills/kitchen_ticket.h"

#include "engine/editions/restaurant/restaurant_kinds.h"
#include "print/engine/fonts.h"
#include "print/engine/installed_printers.h"
#include "print/engine/printer_backend.h"
#include "print/engine/printer_choice.h"

namespace lekha::print {

OrderSlip fillKitchenTicket(const entry::Order& ticket, const QString& dateText,
                            const QString& tableText, const CompanyLines& company)
{
    // Filtering works on a copy, so the caller's order keeps its lines. Amounts of 120, 0 and 80
    // leave two lines, and LBLTO, counted from the copy, shows 2.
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

PageDocument textTicketDocument(const QStringList& lines)
{
    constexpr int kLeft = 360;
    PageDocument doc;
    doc.title = QStringLiteral("KOT");
    doc.pageSize = QSize(11906, 16838);
    Page page;
    double top = 360;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool title = i == 0;
        TextOp op;
        op.font = printFont(FontSpec{QStringLiteral("Courier New"), title ? 14.0 : 9.0, title});
        // Height is the point size times 20 times 1.25: 350 for the title and 225 for the other
        // lines. The second line therefore starts at 360 + 350 = 710 and the third at 935.
        const double height = (title ? 14.0 : 9.0) * 20 * 1.25;
        op.rect = QRectF(kLeft, top, doc.pageSize.width() - 2 * kLeft, height);
        op.text = lines[i];
        op.colour = Qt::black;
        op.origin.control = QStringLiteral("line%1").arg(i + 1);
        page.ops.push_back(std::move(op));
        top += height;
    }
    doc.pages.push_back(std::move(page));
    return doc;
}

TicketPrint SelectPrinter(const QString& printerName, const QStringList& lines)
{
    TicketPrint result;
    // Here the error stays empty too, so a caller must test found before taking an empty error for
    // a finished print.
    if (!InstalledPrinters::current().names().contains(printerName, Qt::CaseSensitive))
        return result;
    result.found = true;
    // printDocument is given no printer name, so the choice is set before the call. It stays set
    // even when printing returns an error.
    printerChoice().name = printerName;
    result.error = printDocument(textTicketDocument(lines));
    return result;
}

}  // namespace lekha::print
