/*
 * Shows one recalled sale bill in boxes that no longer take typing and lets it be cancelled,
 * deleted or reprinted. The number and date boxes' keys go to the host's flow, which calls back
 * into the window to draw a bill or to empty it. Drawing copies the flow's document into the boxes
 * and then works the figures out from those boxes, so the boxes have to be filled first. The
 * cancel and delete buttons pass a check of the user's right and of the number before they reach
 * the flow; reprint goes there directly.
 */
#include "ui/entry/cancellation_window.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/session.h"
#include "engine/base/typed_number.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/fee_bill.h"
#include "engine/entry/header_payment.h"
#include "engine/registers/register_admin.h"
#include "engine/shell/rights.h"
#include "ui/entry/cancellation_host.h"
#include "ui/entry_parts/item_key_event.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/pay_mode_pick.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/shell_context.h"
#include "ui/kit/text_restore.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace lekha::ui {

namespace {

inline constexpr const char* kHeaderUnreadable = "THE BILL'S HEADER COULD NOT BE READ";

const QColor kEndOfLines(255, 255, 200);
const QColor kCellEntered(255, 100, 100);
const QColor kCellLeft(255, 255, 200);
const QColor kBoxBack(255, 224, 192);
const QColor kButtonBack(255, 255, 192);

constexpr int kGridRows = 105;  // the heading row and 104 lines
// The position in this table is the grid's column number, and showBill writes to columns 1 to 5 by
// fixed number, so a column moved here has to move there too. Column 0 carries the row numbers;
// column 5 has no heading but shows each line's TAXP.
const struct {
    const char* heading;
    int width;
} kColumns[] = {{"", 500},      {"DESCRIPTION", 4600}, {"QTY.", 1500},
                {"RATE", 1500}, {"AMOUNT", 1000},      {"", 1900}};

// The label is returned so that wireBoxes can hide the captions of boxes that are not shown; the
// window owns it as its parent.
QLabel* caption(QWidget* parent, const char* text, int left, int top, int width)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setGeometry(pxRect(left, top, width, 285));
    return label;
}

QLineEdit* box(QWidget* parent, const char* name, int left, int top, int width)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(pxRect(left, top, width, 315));
    return b;
}

// The top and height are fixed, so the buttons form one row and a caller chooses only left and
// width. DELETE, for example, runs from 240 to 1695 and REPRINT starts at 1800, a gap of 105.
QPushButton* button(QWidget* parent, const char* name, const char* text, int left, int width)
{
    QPushButton* b = namedButton(parent, name, text);
    b->setGeometry(pxRect(left, 7440, width, 372));
    b->setStyleSheet(QStringLiteral("background-color: %1").arg(kButtonBack.name()));
    return b;
}

QString plain(double amount)
{
    return money::plainText(amount);
}

}  // namespace

// The initialisers lean on each other: the host holds the flow, and m_doc is the flow's document,
// so the host has to exist first.
CancellationWindow::CancellationWindow(QWidget* parent)
    : QWidget(parent),
      m_host(new CancellationHost(this)),
      m_doc(m_host->flow().document()),
      m_c(layOut())
{
    setObjectName(QStringLiteral("FRMNKOTOE"));
    setWindowTitle(QStringLiteral("OTHER CHARGES  CANCELLATION"));
    sizeFrame(this, pxSize(15000, 13000));
    onActivation(this, [this] { placeFrame(this, pxRect(0, 0, 15000, 13000)); });

    m_c.date.setDateText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    for (int c = 0; c < int(std::size(kColumns)); ++c) {
        m_c.grid.setText(0, c, QString::fromLatin1(kColumns[c].heading));
        m_c.grid.setColumnWidthTwips(c, kColumns[c].width);
    }
    m_c.grid.numberRows();
    m_c.grid.setFocusPolicy(Qt::NoFocus);
    m_c.grid.setCellColours(kCellEntered, kCellLeft);
    m_c.total.setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    FocusPaint::install(&m_c.number);
    // Until a recall the name box takes typing: the focus shows it the name the payment mode
    // took last, in the focus colour; a change turns it white.
    TextRestore::install(
        &m_c.name, [this] { return m_pickText; }, TextRestore::OnFocus);
    FocusPaint::install(&m_c.name);
    // When the setting cannot be read, the failure is told and the window goes on with 0 per cent.
    m_vatPercent = valueOrTold(registers::defaultVatPercent(currentBooks()),
                               registers::kRegisterSettingsUnreadable, 0.0);
    // wireBoxes writes m_vatPercent into the fine box, so the percentage has to be read before
    // this call.
    wireBoxes();
    // The search goes through children of children, so the buttons in the hidden frame are watched
    // as well. The payment mode list is left out because eventFilter would otherwise close the
    // window on an Esc pressed in it.
    for (QWidget* w : findChildren<QWidget*>())
        if (w != &m_c.payModes)
            w->installEventFilter(this);
    // The flow draws and clears through these two callbacks, which are empty functions until this
    // call; a recall or a clearing before it would throw. They use the controls, so the layout has
    // to be finished by now.
    m_host->attach(
        {.number = m_c.number, .date = m_c.date, .header = {{&m_c.name, entry::EntryField::Party}}},
        {.showDocument = [this](bool stored) { showDocument(stored); },
         .clearForNext =
             [this](std::span<const entry::EntryField> keeps) { clearForNext(keeps); }});
    wireButtons();
    // Tab leads from the number straight to the buttons, past the bill's boxes, which a recall
    // disables.
    setTabOrder(&m_c.number, &m_c.remove);
    setTabOrder(&m_c.remove, &m_c.reprint);
    setTabOrder(&m_c.reprint, &m_c.cancel);
    m_c.number.setFocus();
}

// The widgets are created with the window, or its hidden frame, as parent, and so live until the
// window destroys them. The returned struct only refers to them and owns nothing.
CancellationWindow::Controls CancellationWindow::layOut()
{
    // Made in the order of the window's tab stops.
    QLineEdit* number = box(this, "txtkot", 1200, 240, 1500);
    auto* date = new DateBox(this);
    date->setObjectName(QStringLiteral("txtdt"));
    date->setGeometry(pxRect(3700, 240, 1500, 315));
    QLineEdit* name = box(this, "TXTNAME", 1200, 720, 5000);
    QLineEdit* address1 = box(this, "txtwn", 1200, 1080, 5000);
    QLineEdit* address2 = box(this, "TXTVEC", 1200, 1440, 5000);
    auto* grid = new Grid(kGridRows, int(std::size(kColumns)), this);
    grid->setObjectName(QStringLiteral("MF2"));
    grid->setGeometry(pxRect(120, 1900, 14500, 5400));
    auto* total = new QLabel(this);
    total->setObjectName(QStringLiteral("lbltot"));
    total->setGeometry(pxRect(10200, 7440, 2500, 315));
    // The discount, the fine and the net figures stand hidden beside the window.
    QLabel* figures[3];
    // The order of the names matters: the return below takes index 0 as the discount amount, 1 as
    // the fine amount and 2 as the net.
    const char* figureNames[] = {"LBLDISAMT", "LBLSVAMT", "LBLNETAMT"};
    for (int i = 0; i < 3; ++i) {
        figures[i] = new QLabel(this);
        figures[i]->setObjectName(QString::fromLatin1(figureNames[i]));
        figures[i]->setGeometry(pxRect(-1800, 400 * i, 1500, 285));
        figures[i]->hide();
    }
    QLineEdit* cheque = box(this, "TXTCHQDD", 10200, 7900, 2500);
    QLineEdit* payMode = box(this, "TXTPAYMOD", 10200, 8280, 2500);
    QLineEdit* payment = box(this, "TXTPAYMENT", 10200, 8660, 2500);
    QLineEdit* dues = box(this, "TXTDUES", 10200, 9040, 2500);
    QLineEdit* bank = box(this, "TXTBANK", 1200, 8000, 2500);
    QLineEdit* bankDate = box(this, "TXTBKDT", 1200, 8380, 2500);
    QLineEdit* discount = box(this, "TXTDISP", -3000, 0, 1000);
    QLineEdit* fine = box(this, "TXTTXP", -3000, 400, 1000);

    caption(this, "Bill No", 120, 240, 1000);
    caption(this, "Date", 3000, 240, 600);
    caption(this, "NAME", 120, 720, 1000);
    caption(this, "ADDRESS", 120, 1080, 1000);
    // The captions left of the payment boxes, "PAYMENT MODE" whole.
    caption(this, "TOTAL", 8700, 7440, 1000);
    caption(this, "CHQ/DD NO", 8700, 7900, 1480);
    caption(this, "PAYMENT MODE", 8700, 8280, 1480);
    caption(this, "DUES AMOUNT", 10200, 9420, 2500);
    caption(this, "BANK", 120, 8000, 1000);
    caption(this, "DATE", 120, 8380, 1000);

    QPushButton* remove = button(this, "Command7", "DELETE", 240, 1455);
    QPushButton* reprint = button(this, "Command3", "REPRINT", 1800, 1455);
    QPushButton* cancel = button(this, "Command1", "CANCELLED", 3360, 1695);
    // A second set of buttons in a frame that is never shown: the same delete and reprint,
    // with the same rights and questions, so no way round them is left for a caller.
    auto* hidden = new QGroupBox(this);
    hidden->setObjectName(QStringLiteral("Frame1"));
    hidden->hide();
    QPushButton* hiddenRemove = namedButton(hidden, "Command5", "DELETE");
    QPushButton* hiddenExit = namedButton(hidden, "Command4", "EXIT");
    QPushButton* hiddenReprint = namedButton(hidden, "Command2", "REPRINT");

    // The focus shows the payment mode the name box shares; a window's own text stays.
    auto* payModes = new PayModePick(payMode, &m_pickText, TextRestore::OnFocus);
    payModes->pick()->setOtherChangesStay(true);
    connect(payModes, &PayModePick::taken, payment, [payment] { payment->setFocus(); });
    return {
        .number = *number,
        .date = *date,
        .name = *name,
        .address1 = *address1,
        .address2 = *address2,
        .grid = *grid,
        .total = *total,
        .discountAmount = *figures[0],
        .fineAmount = *figures[1],
        .net = *figures[2],
        .cheque = *cheque,
        .payMode = *payMode,
        .payModes = *payModes->pick()->list(),
        .payment = *payment,
        .dues = *dues,
        .bank = *bank,
        .bankDate = *bankDate,
        .discount = *discount,
        .fine = *fine,
        .remove = *remove,
        .reprint = *reprint,
        .cancel = *cancel,
        .hidden = *hidden,
        .hiddenRemove = *hiddenRemove,
        .hiddenExit = *hiddenExit,
        .hiddenReprint = *hiddenReprint,
    };
}

void CancellationWindow::wireButtons()
{
    // The lambdas below hold a reference to the flow inside the host, not to this local name, so
    // they stay valid after the function returns for as long as the host lives.
    entry::EntryFlow& flow = m_host->flow();
    connect(&m_c.cancel, &QPushButton::clicked, this, [this, &flow] {
        if (mayChange())
            flow.save();
    });
    for (QPushButton* remove : {&m_c.remove, &m_c.hiddenRemove})
        connect(remove, &QPushButton::clicked, this, [this, &flow] {
            if (mayChange())
                flow.remove();
        });
    connect(&m_c.reprint, &QPushButton::clicked, this, [&flow] { flow.reprint(); });
    // Unlike the visible REPRINT, this one goes on to a new document, whatever came of the
    // reprint.
    connect(&m_c.hiddenReprint, &QPushButton::clicked, this, [&flow] {
        flow.reprint();
        flow.newDocument();
    });
    connect(&m_c.hiddenExit, &QPushButton::clicked, this, &QWidget::close);
}

void CancellationWindow::wireBoxes()
{
    FocusPaint::install({&m_c.payMode, &m_c.payment});
    for (QLineEdit* b : {&m_c.bank, &m_c.bankDate, &m_c.cheque, &m_c.discount, &m_c.dues})
        FocusPaint::paint(b, kBoxBack);
    FocusPaint::install(&m_c.cheque);
    FocusPaint::install({&m_c.discount, &m_c.date}, FocusPaint::OnChange);
    FocusPaint::install(&m_c.dues, FocusPaint::OnLeave);
    // The discount and the fine are kept by the design but never shown.
    caption(this, "Disc %", -3000, 0, 1000)->hide();
    caption(this, "FINE", -3000, 400, 1000)->hide();
    m_c.discount.hide();
    m_c.fine.hide();
    caption(this, "NET AMOUNT", -3000, 800, 1000)->hide();
    m_c.fine.setText(money::plainText(m_vatPercent));
}

CancellationWindow* CancellationWindow::open()
{
    return Windows::show<CancellationWindow>();
}

// Returning true stops a key here; the FocusOut branches fall through instead, so the box still
// handles its own loss of focus.
bool CancellationWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Esc closes the window at once, without a question, from the window's own boxes but the
    // name and address boxes, which take no Esc: there it does nothing. The number and date
    // boxes' keys are the flow's.
    const bool flows = watched == &m_c.number || watched == &m_c.date;
    // This test comes before the other key rules and covers every watched control but the number
    // and date boxes, buttons included. The name and address boxes swallow the key without
    // closing.
    if (!flows && isEntryKeyPress(event, entry::EntryKey::Escape)) {
        if (watched != &m_c.name && watched != &m_c.address1 && watched != &m_c.address2)
            close();
        return true;
    }
    // F3 in the name box shows the student master; nothing comes back into this window.
    if (watched == &m_c.name && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        WindowOpeners::openOrSay(QStringLiteral("FRMAC"));
        return true;
    }
    if (watched == &m_c.date && event->type() == QEvent::FocusOut)
        FocusPaint::paint(&m_c.date, Qt::white);
    QLineEdit* discount = &m_c.discount;
    QLineEdit* fine = &m_c.fine;
    if ((watched == discount || watched == fine) && event->type() == QEvent::FocusOut) {
        FocusPaint::paint(static_cast<QWidget*>(watched), Qt::white);
        showFigures();
    }
    // The figures are worked out before the focus moves on, so the net already reflects the
    // percentage just typed.
    if (watched == fine && isEntryKeyPress(event, entry::EntryKey::Enter)) {
        FocusPaint::paint(fine, Qt::white);
        showFigures();
        m_c.cheque.setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Enter leads on from the cheque to the payment mode and from the discount to the fine;
    // the other boxes keep the focus.
    const std::pair<QWidget*, QWidget*> enterLeads[] = {{&m_c.cheque, &m_c.payMode},
                                                        {discount, fine}};
    // Together with the fine's own rule above, Enter runs from discount to fine to cheque to
    // payment mode.
    for (const auto& [from, to] : enterLeads) {
        if (watched == from && isEntryKeyPress(event, entry::EntryKey::Enter)) {
            FocusPaint::paint(from, Qt::white);
            to->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Guards both cancelling and deleting. The right is checked first, so a user without it is told so
// even with an empty number box. It judges only the form of the number, not whether a bill is
// stored under it.
bool CancellationWindow::mayChange() const
{
    if (!shell::mayCancelSaleBills(shellContext().user().USER_TYPE)) {
        tell(QString::fromLatin1(shell::kNotAuthorisedCaps));
        return false;
    }
    const QString text = m_c.number.text().trimmed();
    // An empty box, or one holding only spaces, stops the change without a message; only a number
    // that is typed but not valid is told.
    if (text.isEmpty())
        return false;
    if (!entry::validNumber(entry::parseNumber(text))) {
        tell(QString::fromLatin1(entry::kNumberNotValid));
        return false;
    }
    return true;
}

void CancellationWindow::showDocument(bool stored)
{
    // Found or not, a recall shuts the bill's boxes and its grid for good: only the number, the
    // bank, its date and the buttons stay open.
    for (QWidget* w : std::initializer_list<QWidget*>{
             &m_c.date, &m_c.name, &m_c.address1, &m_c.address2, &m_c.grid, &m_c.discount,
             &m_c.fine, &m_c.cheque, &m_c.payMode, &m_c.payment, &m_c.dues})
        w->setEnabled(false);
    m_c.name.setReadOnly(true);
    showBill(m_doc);
    // showBill has just written the payment boxes from the document, so the header's figures have
    // to come second to replace them. A stored bill skips this read and keeps the document's own
    // payment.
    if (!stored)
        showHeaderPayment(m_doc.header.number);
}

// showFigures, called at the end, takes the total from m_doc, so the document passed in has to be
// that same one.
void CancellationWindow::showBill(const entry::Document& doc)
{
    const entry::Party& party = doc.party;
    m_c.name.setText(party.name);
    m_c.address1.setText(party.address[0]);
    m_c.address2.setText(party.address[1]);
    // A document without a valid date leaves the date box as it stood.
    if (doc.header.date.isValid())
        m_c.date.setDateText(doc.header.date.toString(QStringLiteral("dd/MM/yyyy")));
    // Every line is blanked first, so a bill of 3 lines shown after one of 10 leaves nothing in
    // rows 4 to 10. The heading row and the row numbers in column 0 are not touched.
    for (int row = 1; row < kGridRows; ++row)
        for (int col = 1; col < m_c.grid.cols(); ++col)
            m_c.grid.setText(row, col, QString());
    // Row 0 is the heading, which leaves room for 104 lines: a bill of 110 fills rows 1 to 104,
    // while the total still comes from the document and not from the grid.
    const int count = std::min(doc.lineCount(), kGridRows - 1);
    for (int i = 0; i < count; ++i) {
        const entry::Line& line = doc.lines[size_t(i)];
        m_c.grid.setText(i + 1, 1, line.ITEM);
        m_c.grid.setText(i + 1, 2, plain(line.QTY));
        m_c.grid.setText(i + 1, 3, plain(line.PR_A_F_S));
        m_c.grid.setText(i + 1, 4, plain(line.signedAmount()));
        m_c.grid.setText(i + 1, 5, plain(line.TAXP));
    }
    // A bill without lines shows blank payment and dues boxes rather than zeros.
    const bool any = doc.lineCount() > 0;
    m_c.payMode.setText(doc.payment.PAY_NAR);
    m_c.payment.setText(any ? plain(doc.payment.PAY_TOT_VL) : QString());
    m_c.dues.setText(any ? plain(doc.payment.dues) : QString());
    m_c.cheque.clear();
    // The sale keeps no bank details: the boxes show a single blank, as for a bill without them.
    m_c.bank.setText(QStringLiteral(" "));
    m_c.bankDate.setText(QStringLiteral(" "));
    // A sale bill stores no discount per cent or fine: the discount box starts empty and the
    // fine box holds the VAT per cent, as at the start.
    m_c.discount.clear();
    m_c.fine.setText(money::plainText(m_vatPercent));
    showFigures();
}

void CancellationWindow::showHeaderPayment(qint64 number)
{
    const auto read = entry::readHeaderPayment(ui::currentBooks(), entry::kSaleKind, number);
    if (!read) {
        tellUnreadable(kHeaderUnreadable, read.failure());
        return;
    }
    // There are three outcomes: a failed read is told, a missing header leaves the boxes as
    // showBill set them, and a header found overwrites them.
    if (!*read)
        return;
    const entry::HeaderPayment& paid = **read;
    m_c.payMode.setText(paid.payMode);
    // A payment or dues figure the header does not hold gives an empty box, which keeps it
    // distinct from a stored zero.
    m_c.payment.setText(paid.payment ? plain(*paid.payment) : QString());
    m_c.dues.setText(paid.dues ? plain(*paid.dues) : QString());
    showFigures();
}

// Only the total comes from the document. The discount, fine and payment are read back from their
// boxes at each call, so callers set those boxes first. The dues text is not written here.
void CancellationWindow::showFigures()
{
    const double total = m_doc.totals.TOT;
    const entry::FeeFigures f = entry::feeFigures(total, shell::typedFigure(m_c.discount.text()),
                                                  shell::typedFigure(m_c.fine.text()),
                                                  shell::typedFigure(m_c.payment.text()));
    // A percentage of zero or less is shown as "0". This changes only the box, since the amounts
    // in f are already worked out.
    if (f.discountPercent <= 0)
        m_c.discount.setText(QStringLiteral("0"));
    m_c.total.setText(format::threesMaskText(f.total));
    m_c.discountAmount.setText(format::threesMaskText(f.discount));
    m_c.fineAmount.setText(format::threesMaskText(f.fine));
    m_c.net.setText(format::threesMaskText(f.net));
    m_c.dues.setEnabled(false);
}

void CancellationWindow::clearForNext(std::span<const entry::EntryField>)
{
    // The date, the addresses and the payment boxes, which the row keeps, are left alone.
    m_pickText.clear();
    // m_pickText is emptied along with the box because the name box shows that text again when it
    // gets the focus.
    m_c.name.clear();
    shellContext().marks().PICK_LIST_OPEN = false;
    for (QLabel* label : {&m_c.total, &m_c.discountAmount, &m_c.fineAmount, &m_c.net})
        label->clear();
    m_c.discount.clear();
    m_c.fine.setText(money::plainText(m_vatPercent));
    // The first row without a description counts as the end of the bill. After 3 lines, rows 1 to
    // 3 are emptied, the description cell of row 4 is coloured and the loop stops; with all 104
    // rows filled, no cell is coloured.
    for (int row = 1; row < kGridRows; ++row) {
        if (m_c.grid.text(row, 1).isEmpty()) {
            m_c.grid.setCellColour(row, 1, kEndOfLines);
            break;
        }
        for (int col = 1; col < m_c.grid.cols(); ++col)
            m_c.grid.setText(row, col, QString());
    }
}

void CancellationWindow::setPrintOutput(print::PrintOutput* output)
{
    // The host keeps the pointer without owning it, so the output has to outlive its use. With
    // null, the receipt goes to the program's own output.
    m_host->setPrintOutput(output);
}

}  // namespace lekha::ui
