#include "ui/entry/stock_journal_in_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/config/settings.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/kinds.h"
#include "print/fills/sale_bill_print.h"
#include "ui/kit/current_books.h"
#include "ui/kit/messages.h"
#include "ui/kit/shell_context.h"
#include "ui/kit/windows.h"

namespace lekha::ui {

StockJournalInWindow::StockJournalInWindow(QWidget* parent)
    : OneBoxWindow(*entry::kindRows(entry::DocKindId::StockIn)->frame, parent)
{
}

void StockJournalInWindow::PRT(bool thenNewJournal)
{
    // The preview owns its copy of the journal, so clearing the window leaves it showing. The
    // total label and the paid amount print as the window shows them.
    print::PrintInput input;
    input.kind = &entry::kStockInKind;
    input.books = ui::currentBooks();
    input.doc = document();
    input.company = print::CompanyLines::fromSession(session(), shellContext().settings());
    input.shown = print::ShownTexts{totalShown(), paidShown()};
    const QString said =
        print::previewReceiptStyle(input, shellContext().settings().PRINT_ENABLED, printOutput());
    if (!said.isEmpty())
        tell(said);
    if (thenNewJournal)
        newDocument();
}

StockJournalInWindow* StockJournalInWindow::open()
{
    return Windows::show<StockJournalInWindow>();
}

StockJournalInWindow* StockJournalInWindow::open(qint64 number)
{
    StockJournalInWindow* w = open();
    w->takeHandedOver(number);
    return w;
}

}  // namespace lekha::ui
