/*
 * Prints a voucher by the route its kind calls for. printVoucher() loads the stored voucher first,
 * then asks voucherText() for a text form: if there is one it goes to a file and the viewer,
 * otherwise printPartyVoucher() fills a layout for the preview or the printer. printOlderVoucher()
 * works from the fields it is handed and goes to the printer. Every failure ends in a message to
 * the user.
 */
#include "ui/vouchers/voucher_print.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/vouchers/voucher_store.h"
#include "exchange/textprint/text_file.h"
#include "exchange/textprint/voucher_text.h"
#include "print/engine/paginator.h"
#include "print/engine/preview_window.h"
#include "print/fills/note_print.h"
#include "print/fills/voucher_receipt_print.h"
#include "ui/kit/current_books.h"
#include "ui/kit/messages.h"
#include "ui/kit/text_viewer.h"
#include "ui/kit/windows.h"

namespace lekha::ui {

namespace {

// For bare reasons only; a message that already carries the prefix goes to tell() directly, as in
// printOlderVoucher().
void tellError(const QString& error)
{
    tell(QStringLiteral("ERROR ") + error);
}

// The receipt's and the notes' layouts, with the amount in words. The receipt always opens in
// the preview; a note always goes straight to the printer, whatever the preview setting.
void printPartyVoucher(const vouchers::Voucher& voucher, print::PrintOutput& output)
{
    // Loaded before the layout is chosen because both need it; if it fails, nothing is previewed
    // or printed.
    const db::Result<print::NumberWords> words = print::NumberWords::load(ui::currentBooks());
    if (!words) {
        tellError(words.error());
        return;
    }
    if (vouchers::voucherKind(voucher.kind).print == vouchers::VoucherPrint::ReceiptPreview) {
        const print::ReceiptPrint p = print::fillReceipt(
            voucher, {session().COMP_N, session().CADD2, session().CADD3}, *words);
        print::PreviewWindow::open(print::paginate(p.layout, p.records));
        return;
    }
    const print::NotePrint p = print::fillNote(voucher, *words);
    // An empty string means the print succeeded.
    const QString error = output.print(print::paginate(p.layout, p.records));
    if (!error.isEmpty())
        tellError(error);
}

}  // namespace

void printVoucher(const vouchers::Voucher& voucher, print::PrintOutput& output,
                  const char* dateForm)
{
    // Two different failures follow: the read itself can fail, or it can succeed and find no such
    // voucher. The first must be ruled out before the result is looked into.
    const db::Result<vouchers::LoadResult> stored =
        vouchers::VoucherStore(voucher.kind, ui::currentBooks()).load(voucher.number);
    if (!stored) {
        tell(stored.error());
        return;
    }
    if (!stored->found) {
        tell(QString::fromLatin1(vouchers::kVoucherNotFound));
        return;
    }
    // No text is not an error here: it selects the layouts of the receipt and the notes.
    const std::optional<exchange::VoucherText> text =
        exchange::voucherText(stored->voucher, session().COMP_N, dateForm);
    if (!text) {
        printPartyVoucher(stored->voucher, output);
        return;
    }
    const QString path = exchange::trailPath();
    // The viewer is opened only once the file is written, and both steps report into the same
    // string, so the message at the end gives the reason of the step that failed.
    QString error = exchange::writeVoucherText(*text, path);
    if (error.isEmpty() && TextViewer::open(path, &error))
        return;
    // An open viewer would still show an earlier print as if it were this one.
    if (auto* earlier = Windows::findNamed<TextViewer>(QStringLiteral("TEXTVIEW ") + path))
        earlier->close();
    tellError(error);
}

void printOlderVoucher(const print::OlderVoucherFields& fields, print::PrintOutput& output)
{
    // The layout and lines are used only after ok() has passed.
    const print::BillPrint p = print::olderVoucherPrint(ui::currentBooks(), fields);
    if (!p.ok()) {
        tell(p.error);  // already "ERROR " and the reason
        return;
    }
    const QString error = output.print(print::paginate(p.layout, p.lines));
    if (!error.isEmpty())
        tellError(error);
}

}  // namespace lekha::ui
