#include "ui/entry/cancellation_window.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/session.h"
#include "engine/base/typed_number.h"
#include "engine/entry/bill_named.h"
#include "engine/entry/bill_print_state.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "engine/entry/fee_bill.h"
#include "engine/entry/header_payment.h"
#include "engine/registers/register_admin.h"
#include "engine/shell/rights.h"
#include "print/fills/sale_bill_print.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/grid.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/pay_mode_pick.h"
#include "ui/kit/pick_box.h"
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

inline constexpr const char* kNotFound =
    "OTHER CHARGES BILL_NO NOT FOUND IT MAY BE IN FEE COLLECTION";
inline constexpr const char* kCancelQuestion = "CANCEL OTHER CHARGES";
inline constexpr const char* kDeleteQuestion = "DELETE OTHER CHARGES";
inline constexpr const char* kCancelled = "OTHER CHARGES IS CANCELLED SUCCESSFULY";
inline constexpr const char* kDeleted = "OTHER CHARGES IS DELETED SUCCESSFULY";
inline constexpr const char* kNothingToReprint = "RECALL A BILL FIRST, THEN REPRINT";
inline constexpr const char* kHeaderUnreadable = "THE BILL'S HEADER COULD NOT BE READ";

const QColor kEndOfLines(255, 255, 200);
const QColor kCellEntered(255, 100, 100);
const QColor kCellLeft(255, 255, 200);
const QColor kBoxBack(255, 224, 192);
const QColor kButtonBack(255, 255, 192);

constexpr int kGridRows = 105;  // the heading row and 104 lines
const struct {
    const char* heading;
    int width;
} kColumns[] = {{"", 500},      {"DESCRIPTION", 4600}, {"QTY.", 1500},
                {"RATE", 1500}, {"AMOUNT", 1000},      {"", 1900}};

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

CancellationWindow::CancellationWindow(QWidget* parent)
    : QWidget(parent),
      m_number(box(this, "txtkot", 1200, 240, 1500)),
      m_date(new DateBox(this)),
      m_name(box(this, "TXTNAME", 1200, 720, 5000)),
      m_address1(box(this, "txtwn", 1200, 1080, 5000)),
      m_address2(box(this, "TXTVEC", 1200, 1440, 5000)),
      m_grid(new Grid(kGridRows, int(std::size(kColumns)), this)),
      m_total(new QLabel(this)),
      m_discountAmount(new QLabel(this)),
      m_fineAmount(new QLabel(this)),
      m_net(new QLabel(this)),
      m_cheque(box(this, "TXTCHQDD", 10200, 7900, 2500)),
      m_payMode(box(this, "TXTPAYMOD", 10200, 8280, 2500)),
      m_payment(box(this, "TXTPAYMENT", 10200, 8660, 2500)),
      m_dues(box(this, "TXTDUES", 10200, 9040, 2500)),
      m_bank(box(this, "TXTBANK", 1200, 8000, 2500)),
      m_bankDate(box(this, "TXTBKDT", 1200, 8380, 2500)),
      m_discount(box(this, "TXTDISP", -3000, 0, 1000)),
      m_fine(box(this, "TXTTXP", -3000, 400, 1000))
{
    setObjectName(QStringLiteral("FRMNKOTOE"));
    setWindowTitle(QStringLiteral("OTHER CHARGES  CANCELLATION"));
    sizeFrame(this, pxSize(15000, 13000));
    onActivation(this, [this] { placeFrame(this, pxRect(0, 0, 15000, 13000)); });

    caption(this, "Bill No", 120, 240, 1000);
    caption(this, "Date", 3000, 240, 600);
    m_date->setObjectName(QStringLiteral("txtdt"));
    m_date->setGeometry(pxRect(3700, 240, 1500, 315));
    m_date->setDateText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    caption(this, "NAME", 120, 720, 1000);
    caption(this, "ADDRESS", 120, 1080, 1000);
    // The captions left of the payment boxes, "PAYMENT MODE" whole.
    caption(this, "TOTAL", 8700, 7440, 1000);
    caption(this, "CHQ/DD NO", 8700, 7900, 1480);
    caption(this, "PAYMENT MODE", 8700, 8280, 1480);
    caption(this, "DUES AMOUNT", 10200, 9420, 2500);
    caption(this, "BANK", 120, 8000, 1000);
    caption(this, "DATE", 120, 8380, 1000);

    m_grid->setObjectName(QStringLiteral("MF2"));
    m_grid->setGeometry(pxRect(120, 1900, 14500, 5400));
    for (int c = 0; c < int(std::size(kColumns)); ++c) {
        m_grid->setText(0, c, QString::fromLatin1(kColumns[c].heading));
        m_grid->setColumnWidthTwips(c, kColumns[c].width);
    }
    m_grid->numberRows();
    m_grid->setFocusPolicy(Qt::NoFocus);
    m_grid->setCellColours(kCellEntered, kCellLeft);

    m_total->setObjectName(QStringLiteral("lbltot"));
    m_total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_total->setGeometry(pxRect(10200, 7440, 2500, 315));

    QPushButton* del = button(this, "Command7", "DELETE", 240, 1455);
    QPushButton* reprint = button(this, "Command3", "REPRINT", 1800, 1455);
    QPushButton* cancel = button(this, "Command1", "CANCELLED", 3360, 1695);
    connect(del, &QPushButton::clicked, this, &CancellationWindow::deleteBill);
    connect(reprint, &QPushButton::clicked, this, &CancellationWindow::reprint);
    connect(cancel, &QPushButton::clicked, this, &CancellationWindow::cancelBill);

    // A second set of buttons in a frame that is never shown: the same delete and reprint,
    // with the same rights and questions, so no way round them is left for a caller.
    auto* hidden = new QGroupBox(this);
    hidden->setObjectName(QStringLiteral("Frame1"));
    hidden->hide();
    QPushButton* del2 = namedButton(hidden, "Command5", "DELETE");
    QPushButton* exit2 = namedButton(hidden, "Command4", "EXIT");
    QPushButton* reprint2 = namedButton(hidden, "Command2", "REPRINT");
    connect(del2, &QPushButton::clicked, this, &CancellationWindow::deleteBill);
    connect(exit2, &QPushButton::clicked, this, &QWidget::close);
    connect(reprint2, &QPushButton::clicked, this, [this] {
        this->reprint();
        clearFields();
    });

    FocusPaint::install(m_number);
    // Until a recall the name box takes typing: the focus shows it the name the payment mode
    // took last, in the focus colour; a change turns it white.
    TextRestore::install(
        m_name, [this] { return m_pickText; }, TextRestore::OnFocus);
    FocusPaint::install(m_name);
    m_vatPercent = valueOrTold(registers::defaultVatPercent(currentBooks()),
                               registers::kRegisterSettingsUnreadable, 0.0);
    wireBoxes();
    for (QWidget* w : findChildren<QWidget*>())
        if (w != m_payModes->list())
            w->installEventFilter(this);
    setTabOrder(m_number, del);
    setTabOrder(del, reprint);
    setTabOrder(reprint, cancel);
    m_number->setFocus();
}

void CancellationWindow::wireBoxes()
{
    // The focus shows the payment mode the name box shares; a window's own text stays.
    auto* payModes = new PayModePick(m_payMode, &m_pickText, TextRestore::OnFocus);
    m_payModes = payModes->pick();
    m_payModes->setOtherChangesStay(true);
    connect(payModes, &PayModePick::taken, this, [this] { m_payment->setFocus(); });
    FocusPaint::install({m_payMode, m_payment});
    for (QLineEdit* b : {m_bank, m_bankDate, m_cheque, m_discount, m_dues})
        FocusPaint::paint(b, kBoxBack);
    FocusPaint::install(m_cheque);
    FocusPaint::install({m_discount, m_date}, FocusPaint::OnChange);
    FocusPaint::install(m_dues, FocusPaint::OnLeave);
    // The discount and the fine are kept by the design but never shown.
    caption(this, "Disc %", -3000, 0, 1000)->hide();
    caption(this, "FINE", -3000, 400, 1000)->hide();
    m_discount->hide();
    m_fine->hide();
    // Their figures stand hidden beside them, worked out all the same.
    const std::pair<QLabel*, const char*> figures[] = {
        {m_discountAmount, "LBLDISAMT"}, {m_fineAmount, "LBLSVAMT"}, {m_net, "LBLNETAMT"}};
    int top = 0;
    for (const auto& [label, name] : figures) {
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(pxRect(-1800, top, 1500, 285));
        label->hide();
        top += 400;
    }
    caption(this, "NET AMOUNT", -3000, 800, 1000)->hide();
    m_fine->setText(money::plainText(m_vatPercent));
}

void CancellationWindow::dateLeft(const QEvent* event)
{
    FocusPaint::paint(m_date, Qt::white);
    const Qt::FocusReason r = static_cast<const QFocusEvent*>(event)->reason();
    if (r != Qt::TabFocusReason && r != Qt::BacktabFocusReason && r != Qt::MouseFocusReason)
        return;  // another window, a message or the window's own move
    QTimer::singleShot(0, this, [this] {
        if (m_name->isEnabled())
            m_name->setFocus(Qt::OtherFocusReason);
    });
}

CancellationWindow* CancellationWindow::open()
{
    return Windows::show<CancellationWindow>();
}

bool CancellationWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Esc closes the window at once, without a question, from wherever the focus is but the
    // name and address boxes, which take no Esc: there it does nothing.
    if (isEscapePress(event)) {
        if (watched != m_name && watched != m_address1 && watched != m_address2)
            close();
        return true;
    }
    // F3 in the name box shows the student master; nothing comes back into this window.
    if (watched == m_name && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        WindowOpeners::openOrSay(QStringLiteral("FRMAC"));
        return true;
    }
    if (watched == m_number && isEnterPress(event)) {
        FocusPaint::paint(m_number, Qt::white);
        recall();
        return true;
    }
    if (watched == m_date && event->type() == QEvent::FocusOut)
        dateLeft(event);
    if ((watched == m_discount || watched == m_fine) && event->type() == QEvent::FocusOut) {
        FocusPaint::paint(static_cast<QWidget*>(watched), Qt::white);
        showFigures();
    }
    if (watched == m_fine && isEnterPress(event)) {
        FocusPaint::paint(m_fine, Qt::white);
        showFigures();
        m_cheque->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Enter leads on from the cheque to the payment mode, from the date to the name and from
    // the discount to the fine; the other boxes keep the focus.
    const std::pair<QWidget*, QWidget*> enterLeads[] = {
        {m_cheque, m_payMode}, {m_date, m_name}, {m_discount, m_fine}};
    for (const auto& [from, to] : enterLeads) {
        if (watched == from && isEnterPress(event)) {
            FocusPaint::paint(from, Qt::white);
            to->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

std::optional<qint64> CancellationWindow::typedNumber() const
{
    const QString text = m_number->text().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const qint64 number = entry::parseNumber(text);
    if (!entry::validNumber(number)) {
        tell(QString::fromLatin1(entry::kNumberNotValid));
        return std::nullopt;
    }
    return number;
}

bool CancellationWindow::authorised() const
{
    if (shell::mayCancelSaleBills(session().USER_TYPE))
        return true;
    tell(QString::fromLatin1(shell::kNotAuthorisedCaps));
    return false;
}

void CancellationWindow::recall()
{
    const qint64 number = entry::parseNumber(m_number->text().trimmed());
    if (!entry::validNumber(number))
        return;
    showStored(number, false);  // a cancelled bill comes back at nought, unannounced
}

bool CancellationWindow::showStored(qint64 number, bool sayCancelled)
{
    const entry::LoadResult loaded =
        entry::DocumentStore(entry::kSaleKind, ui::currentBooks()).load(number);
    // Found or not, a recall shuts the bill's boxes and its grid for good: only the number, the
    // bank, its date and the buttons stay open.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_date, m_name, m_address1, m_address2, m_grid, m_discount,
                                         m_fine, m_cheque, m_payMode, m_payment, m_dues})
        w->setEnabled(false);
    m_name->setReadOnly(true);
    if (!loaded.found) {
        m_shown.reset();
        showBill(entry::Document());
        tell(loaded.unreadable ? loaded.message : QString::fromLatin1(kNotFound));
        if (!loaded.unreadable)
            showHeaderPayment(number);
        return false;
    }
    m_shown = loaded.document;
    showBill(*m_shown);
    if (sayCancelled && !loaded.message.isEmpty())
        tell(loaded.message);  // a cancelled bill says so
    return true;
}

void CancellationWindow::showBill(const entry::Document& doc)
{
    const entry::Party& party = doc.party;
    m_name->setText(party.name);
    m_address1->setText(party.address[0]);
    m_address2->setText(party.address[1]);
    if (doc.header.date.isValid())
        m_date->setDateText(doc.header.date.toString(QStringLiteral("dd/MM/yyyy")));
    for (int row = 1; row < kGridRows; ++row)
        for (int col = 1; col < m_grid->cols(); ++col)
            m_grid->setText(row, col, QString());
    const int count = std::min(doc.lineCount(), kGridRows - 1);
    for (int i = 0; i < count; ++i) {
        const entry::Line& line = doc.lines[size_t(i)];
        m_grid->setText(i + 1, 1, line.ITEM);
        m_grid->setText(i + 1, 2, plain(line.QTY));
        m_grid->setText(i + 1, 3, plain(line.PR_A_F_S));
        m_grid->setText(i + 1, 4, plain(line.signedAmount()));
        m_grid->setText(i + 1, 5, plain(line.TAXP));
    }
    const bool any = doc.lineCount() > 0;
    m_payMode->setText(doc.payment.PAY_NAR);
    m_payment->setText(any ? plain(doc.payment.PAY_TOT_VL) : QString());
    m_dues->setText(any ? plain(doc.payment.dues) : QString());
    m_cheque->clear();
    // The sale keeps no bank details: the boxes show a single blank, as for a bill without them.
    m_bank->setText(QStringLiteral(" "));
    m_bankDate->setText(QStringLiteral(" "));
    // A sale bill stores no discount per cent or fine: the discount box starts empty and the
    // fine box holds the VAT per cent, as at the start.
    m_discount->clear();
    m_fine->setText(money::plainText(m_vatPercent));
    showFigures();
}

void CancellationWindow::showHeaderPayment(qint64 number)
{
    const auto read = entry::readHeaderPayment(ui::currentBooks(), entry::kSaleKind, number);
    if (!read) {
        tellUnreadable(kHeaderUnreadable, read.failure());
        return;
    }
    if (!*read)
        return;
    const entry::HeaderPayment& paid = **read;
    m_payMode->setText(paid.payMode);
    m_payment->setText(paid.payment ? plain(*paid.payment) : QString());
    m_dues->setText(paid.dues ? plain(*paid.dues) : QString());
    showFigures();
}

void CancellationWindow::showFigures()
{
    const double total = m_shown ? m_shown->totals.TOT : 0;
    const entry::FeeFigures f = entry::feeFigures(total, shell::typedFigure(m_discount->text()),
                                                  shell::typedFigure(m_fine->text()),
                                                  shell::typedFigure(m_payment->text()));
    if (f.discountPercent <= 0)
        m_discount->setText(QStringLiteral("0"));
    m_total->setText(format::threesMaskText(f.total));
    m_discountAmount->setText(format::threesMaskText(f.discount));
    m_fineAmount->setText(format::threesMaskText(f.fine));
    m_net->setText(format::threesMaskText(f.net));
    m_dues->setEnabled(false);
}

void CancellationWindow::clearFields()
{
    m_number->setText(QStringLiteral("0"));
    m_pickText.clear();
    m_name->clear();
    shell::pickListOpen() = false;
    for (QLabel* label : {m_total, m_discountAmount, m_fineAmount, m_net})
        label->clear();
    m_discount->clear();
    m_fine->setText(money::plainText(m_vatPercent));
    for (int row = 1; row < kGridRows; ++row) {
        if (m_grid->text(row, 1).isEmpty()) {
            m_grid->setCellColour(row, 1, kEndOfLines);
            break;
        }
        for (int col = 1; col < m_grid->cols(); ++col)
            m_grid->setText(row, col, QString());
    }
    m_shown.reset();
}

void CancellationWindow::changeBill(const char* question, const char* done, bool cancel)
{
    if (!authorised())
        return;
    const std::optional<qint64> number = typedNumber();
    if (!number)
        return;
    // The bill the change takes is the one shown, as stored now, and named in the question: a
    // number typed over after a recall is recalled first.
    const bool recalled = m_shown && m_shown->header.number == *number;
    if (!showStored(*number, !recalled && !cancel))
        return;
    if (!ask(entry::questionNaming(question, *m_shown)))
        return;
    entry::DocumentStore store(entry::kSaleKind, ui::currentBooks());
    const entry::StoreResult result =
        cancel ? store.cancel(*number, session().USER_TYPE, shell::mayCancelSaleBills,
                              entry::CancelledPostings::Removed)
               : store.remove(*number, session().USER_TYPE, shell::mayCancelSaleBills);
    if (!result.done) {
        tell(result.message);
        return;
    }
    tell(QString::fromLatin1(done));
    clearFields();
}

void CancellationWindow::cancelBill()
{
    changeBill(kCancelQuestion, kCancelled, true);
}

void CancellationWindow::deleteBill()
{
    changeBill(kDeleteQuestion, kDeleted, false);
}

void CancellationWindow::reprint()
{
    if (!m_shown) {
        tell(QString::fromLatin1(kNothingToReprint));
        return;
    }
    // The bill as stored now, not as recalled: a change since then prints, a delete is told.
    const QString said =
        print::printStoredReceipt(ui::currentBooks(), entry::kSaleKind, m_shown->header.number,
                                  m_output ? *m_output : print::programOutput());
    if (!said.isEmpty()) {
        tell(said);
        return;
    }
    // Left up by another window's save: the preview keeps its copy, the window starts afresh.
    if (entry::takeBillPrintState()) {
        clearFields();
        m_date->setFocus(Qt::OtherFocusReason);
    }
}

void CancellationWindow::setPrintOutput(print::PrintOutput* output)
{
    m_output = output;
}

}  // namespace lekha::ui
