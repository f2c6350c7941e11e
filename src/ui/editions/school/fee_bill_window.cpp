/*
 * Builds the school fee bill's entry window and carries a bill between its controls and the entry
 * flow that numbers, saves and deletes it. While a bill is being edited its charges live in
 * m_lines and its student in m_adno; the other values live in their boxes. The flow holds its own
 * bill, seen here as m_doc: takeScreen overwrites it with what bill() gathers, and showDocument
 * draws it back. A change to the lines has to be followed by showLines, which redraws the grid and
 * works out the totals again. Typed figures are checked by figureTaken before they are counted or
 * saved.
 */
#include "ui/editions/school/fee_bill_window.h"
#include "engine/base/program_values.h"

#include "engine/base/format.h"
#include "engine/base/money.h"
#include "engine/base/session.h"
#include "engine/base/typed_date.h"
#include "engine/base/typed_number.h"
#include "engine/db/database.h"
#include "engine/editions/school/course_fees.h"
#include "engine/editions/school/student_store.h"
#include "engine/entry/bill_named.h"
#include "engine/entry/document_store.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/fee_bill.h"
#include "engine/entry/header_flow.h"
#include "engine/entry/product_line.h"
#include "engine/masters/product.h"
#include "engine/shell/rights.h"
#include "ui/editions/school/fee_bill_host.h"
#include "ui/entry_parts/item_key_event.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/enter_chain.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/grid.h"
#include "ui/kit/grid_editor.h"
#include "ui/kit/master_openers.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/pay_mode_pick.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace lekha::ui {

namespace {

constexpr int kGridRows = 105;             // the heading row and 104 lines
const QColor kEnterColour(255, 100, 100);  // the cell the cursor stands on
const QColor kLeaveColour(255, 255, 200);  // a cell it left
// The footer boxes until their first focus; the bank and its date keep it.
const QColor kFirstColour(255, 224, 192);

inline constexpr char kCaption[] = "FEE ENTRY";
inline constexpr char kNoFeeHeads[] = "NO FEE DETAILS FOR THE COURSE ";
inline constexpr char kNoStudent[] = "ENTER THE ADMISSION NO OF THE STUDENT";

QString figure(double amount)
{
    return money::plainText(amount);
}

}  // namespace

// m_doc is a reference to the bill inside the host's flow, so m_host must stay declared before it
// and be made first. The constructor then works in a fixed order: controls, key handling, attach,
// first bill.
FeeBillWindow::FeeBillWindow(QWidget* parent)
    : QWidget(parent), m_host(new FeeBillHost(this)), m_doc(m_host->flow().document())
{
    setObjectName(QStringLiteral("FRMFEEBILL"));
    setWindowTitle(QString::fromLatin1(kCaption));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    // Puts the caption in column col and the box in col + 1, so callers step their columns by two:
    // 0, 2, 4, 6. It hands back the box it was given, so a box can be made, named and placed in
    // one statement.
    auto labelled = [this](QGridLayout* grid, int row, int col, QLineEdit* edit, const char* name,
                           const char* text) {
        edit->setObjectName(QString::fromLatin1(name));
        auto* label = new QLabel(QString::fromLatin1(text), this);
        label->setBuddy(edit);
        grid->addWidget(label, row, col);
        grid->addWidget(edit, row, col + 1);
        return edit;
    };
    m_c.number = labelled(top, 0, 0, new QLineEdit(this), "txtkot", "Bill No");
    // The helper returns a plain QLineEdit pointer; the cast back holds because the box passed in
    // was made as a DateBox.
    m_c.date = static_cast<DateBox*>(labelled(top, 0, 2, new DateBox(this), "txtdt", "Date"));
    m_c.code = labelled(top, 1, 0, new QLineEdit(this), "TXTCODE", "Admission No");
    m_c.name = labelled(top, 1, 2, new QLineEdit(this), "TXTNAME", "NAME");
    m_c.course = labelled(top, 1, 4, new QLineEdit(this), "txtclp", "COURSE");
    m_c.name->setReadOnly(true);
    m_c.course->setReadOnly(true);
    layout->addLayout(top);

    m_c.grid = new Grid(kGridRows, 8, this);
    m_c.grid->setObjectName(QStringLiteral("MF2"));
    const char* headings[] = {"", "FEE NAME", "FROM", "TO", "FM", "MONTHS", "FEE", "TOTAL"};
    const int widths[] = {500, 3600, 1300, 1300, 500, 900, 1200, 1300};
    // Both arrays must keep one entry for each of the grid's 8 columns. Column 0 has no heading
    // and is narrow, for the row numbers.
    for (int c = 0; c < 8; ++c) {
        m_c.grid->setText(0, c, QString::fromLatin1(headings[c]));
        m_c.grid->setColumnWidthTwips(c, widths[c]);
    }
    m_c.grid->numberRows();
    m_c.grid->setCellColours(kEnterColour, kLeaveColour);
    layout->addWidget(m_c.grid, 1);
    // Laid over the grid's cells as the keys need them, outside the layout.
    m_c.editor = new QLineEdit(this);
    m_c.editor->setObjectName(QStringLiteral("Text2"));
    m_c.editor->setReadOnly(true);  // the keys write what it shows
    FocusPaint::paint(m_c.editor, kEnterColour);
    m_c.fees = new QListWidget(this);
    m_c.fees->setObjectName(QStringLiteral("List1"));
    m_c.fees->resize(m_c.fees->width(), 200);
    m_c.fromBox = new DateBox(this);
    m_c.fromBox->setObjectName(QStringLiteral("txtdt1"));
    // All three stay hidden until a cell needs them. Their keys come to eventFilter, which tells
    // them apart by pointer, so another control laid over the grid needs both this filter and a
    // branch there.
    for (QWidget* w : std::initializer_list<QWidget*>{m_c.editor, m_c.fees, m_c.fromBox}) {
        w->hide();
        w->installEventFilter(this);
    }
    m_c.grid->installEventFilter(this);
    // The charge keys work from their own record of the current cell and, below, of the
    // highlighted fee. These two signals keep that record in step with the mouse and with moves
    // made in code; without them a key could act on a row the cursor has left.
    connect(m_c.grid, &Grid::cellEntered, this,
            [this](int row, int col) { m_keys.setCell(row, col); });
    connect(m_c.fees, &QListWidget::currentRowChanged, this,
            [this](int row) { m_keys.setHighlighted(row); });

    auto* foot = new QGridLayout;
    m_c.total = new QLabel(this);
    m_c.total->setObjectName(QStringLiteral("lbltot"));
    auto* totalLabel = new QLabel(QStringLiteral("TOTAL"), this);
    foot->addWidget(totalLabel, 0, 0);
    foot->addWidget(m_c.total, 0, 1);
    m_c.discount = labelled(foot, 0, 2, new QLineEdit(this), "TXTDISP", "DISCOUNT %");
    m_c.fine = labelled(foot, 0, 4, new QLineEdit(this), "TXTTXP", "FINE");
    m_c.net = labelled(foot, 0, 6, new QLineEdit(this), "TXTNET", "NET AMOUNT");
    m_c.cheque = labelled(foot, 1, 0, new QLineEdit(this), "TXTCHQDD", "CHQ/DD NO");
    m_c.payModeBox = labelled(foot, 1, 2, new QLineEdit(this), "TXTPAYMOD", "PAYMENT MODE");
    m_c.payment = labelled(foot, 1, 4, new QLineEdit(this), "TXTPAYMENT", "");
    m_c.dues = labelled(foot, 1, 6, new QLineEdit(this), "TXTDUES", "");
    // The payment and the dues stand bare, captioned once beneath them.
    foot->addWidget(new QLabel(QStringLiteral("DUES AMOUNT"), this), 2, 4, 1, 4, Qt::AlignHCenter);
    // Under the cheque, after the dues in the tab order.
    m_c.bank = labelled(foot, 2, 0, new QLineEdit(this), "TXTBANK", "BANK");
    m_c.bankDate = labelled(foot, 2, 2, new QLineEdit(this), "TXTBKDT", "DATE");
    m_c.net->setReadOnly(true);
    m_c.dues->setReadOnly(true);
    layout->addLayout(foot);

    auto* payMode = new PayModePick(m_c.payModeBox);
    m_c.payMode = payMode->pick();
    // Up on the list's first entry is no key of the fee bill's list: it stays.
    m_c.payMode->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    // Filtered for their focus-out alone: leaving either box with Tab or the mouse has to count
    // the figures, as Enter does in the chain below.
    for (QWidget* w : std::initializer_list<QWidget*>{m_c.discount, m_c.fine})
        w->installEventFilter(this);
    connect(payMode, &PayModePick::taken, this, [this] { m_c.payment->setFocus(); });

    auto* buttons = new QHBoxLayout;
    // Captures the local button row by reference, so it may be called only while the constructor
    // runs. The slots passed in capture just the window and are kept by the connections.
    auto button = [&](const char* name, const char* text, auto slot) {
        auto* b = namedButton(this, name, text);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    m_c.save = button("Command1", "SAVE", [this] { save(); });
    m_c.remove = button("Command2", "DELETE", [this] { deleteBill(); });
    m_c.reprint = button("Command3", "REPRINT", [this] { reprint(); });
    m_c.exit = button("Command4", "EXIT", [this] { close(); });
    layout->addLayout(buttons);

    // The number and date boxes' keys are the flow's (FeeBillHost).
    auto* chain = new EnterChain(this, /*upGoesBack=*/true);
    // A step that returns true lets Enter go on to the next box; false leaves the focus where the
    // step put it. An admission number that is refused therefore holds the cursor in its box.
    chain->add(m_c.code, [this] { return studentEntered(); });
    for (QLineEdit* box : {m_c.discount, m_c.fine})
        chain->add(box, [this, box] {
            if (!figureTaken(box))
                return false;
            countFigures();
            return true;
        });
    // The payment mode box has its own pick and is not a link of this chain, so the step moves the
    // focus itself and returns false to stop the chain from moving it again.
    chain->add(m_c.cheque, [this] {
        m_c.payModeBox->setFocus();
        return false;
    });
    // Enter here ends the bill: the payment is checked, the figures are counted and the bill is
    // saved. It returns false on both paths, because after a save the focus belongs to the flow
    // and after a refusal to the box.
    chain->add(m_c.payment, [this] {
        if (figureTaken(m_c.payment)) {
            countFigures();
            save();
        }
        return false;
    });
    chain->add(m_c.save);
    FocusPaint::install({m_c.number, m_c.date, m_c.code, m_c.discount, m_c.fine, m_c.cheque,
                         m_c.payModeBox, m_c.payment});
    // The bank and its date take no focus colours: theirs never changes.
    for (QLineEdit* box : {m_c.cheque, m_c.discount, m_c.dues, m_c.bank, m_c.bankDate})
        FocusPaint::paint(box, kFirstColour);

    // Net and dues follow every keystroke. This calls showFigures and not countFigures, since the
    // latter may rewrite the discount while it is still being typed.
    for (QLineEdit* box : {m_c.discount, m_c.fine, m_c.payment})
        connect(box, &QLineEdit::textChanged, this, [this] { showFigures(); });

    // Comes after all the boxes are built, as they are dereferenced here, and before newDocument,
    // since the host's calls into the window go through these functions. takeScreen assigns
    // through the reference, so the flow's own bill is replaced in place.
    m_host->attach({.number = *m_c.number,
                    .date = *m_c.date,
                    .header = {{m_c.code, entry::EntryField::Student}}},
                   {m_c.cheque, m_c.payModeBox, m_c.payment, m_c.dues, m_c.bank, m_c.bankDate},
                   {.takeScreen = [this] { m_doc = bill(); },
                    .showDocument = [this](bool stored) { showDocument(stored); },
                    .clearForNext =
                        [this](std::span<const entry::EntryField> keeps) { clearForNext(keeps); }});
    // The first bill is dated today; the next ones keep the date the last one had.
    m_c.date->setDateText(years::shortDateText(QDate::currentDate()));
    m_host->flow().newDocument();
    m_c.number->setFocus();
    placeOnActivation(this, {.at = QPoint(1, 1), .size = QSize(15000, 13000)});
}

FeeBillWindow* FeeBillWindow::open()
{
    return Windows::show<FeeBillWindow>();
}

void FeeBillWindow::setPrintOutput(print::PrintOutput* output)
{
    m_host->setPrintOutput(output);
}

// Focus changes are handled first and passed on, so the boxes and the grid still get them. Key
// presses go by the control they came from; returning true means the key was used and the control
// never sees it.
bool FeeBillWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Left by the user (Enter counts in its own step); a focus passing through on its way
    // back to the grid counts nothing.
    if ((watched == m_c.discount || watched == m_c.fine) && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
        if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason)
            countFigures();
    }
    if (watched == m_c.grid && event->type() == QEvent::FocusIn && m_productAsked &&
        !m_productSaved.isEmpty() && m_c.grid->col() == 1)
        fillProduct();
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_c.grid)
        return chargeKey(entry::EditPlace::Grid, key);
    if (watched == m_c.editor)
        return chargeKey(entry::EditPlace::Box, key);
    if (watched == m_c.fees)
        return chargeKey(entry::EditPlace::List, key);
    // Only Enter is taken from the date box over the grid; digits, arrows and the rest pass on so
    // that the date can be edited.
    if (watched == m_c.fromBox && (isEntryKey(key, entry::EntryKey::Enter))) {
        fromDateEntered();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Lines and student go before the boxes, because clearing the discount, fine or payment fires
// showFigures, which would otherwise total the last bill's lines. With m_adno empty, save refuses
// a new bill until a student is entered. Only the date is looked up in keeps; the other boxes here
// are emptied whatever it names.
void FeeBillWindow::clearForNext(std::span<const entry::EntryField> keeps)
{
    m_lines.clear();
    m_adno.clear();
    if (std::find(keeps.begin(), keeps.end(), entry::EntryField::Date) == keeps.end())
        m_c.date->setDateText(years::shortDateText(QDate::currentDate()));
    for (QLineEdit* box : {m_c.code, m_c.name, m_c.course, m_c.discount, m_c.fine, m_c.cheque,
                           m_c.payment, m_c.bank, m_c.bankDate})
        box->clear();
    m_c.payMode->setText(QString());
    // This flag is held outside the window, so it has to be lowered here, or a list open on the
    // last bill would still count as open on the next.
    shell::pickListOpen() = false;
    m_keys.reset();
    offerFees(QString(), QString());
    showLines();
    showCharges();
}

bool FeeBillWindow::mayLeaveYear()
{
    return m_host->flow().mayLeaveYear(leaveQuestion(*this));
}

void FeeBillWindow::followYear()
{
    // The payment modes are read from the books, so they are replaced before the flow moves its
    // bill to the new year.
    m_c.payMode->setItems(entry::paymentEntries(ui::currentBooks()));
    // A recalled bill stays in its year as stored; one typed goes, its question answered.
    const db::Books books = ui::currentBooks();
    m_host->flow().followYear(entry::dateInYear(QDate::currentDate(), books.from(), books.to()));
    // Last, because it reads the course box as the flow leaves it: empty if the bill was cleared,
    // the bill's own course if it stayed.
    offerFees(m_c.course->text(), m_oldNew);
}

// Lines and student are set before the boxes, whose texts fire showFigures while the bill is half
// drawn. Those passing figures are replaced at the end, where countFigures must follow showLines:
// showLines sets the total back to its line form, and countFigures then gives it the counted form.
void FeeBillWindow::showDocument(bool)
{
    const entry::FeeBill stored = m_doc;
    m_lines = stored.lines;
    m_adno = stored.adno;
    m_c.number->setText(QString::number(stored.number));
    m_c.date->setDateText(years::shortDateText(stored.date));
    m_c.code->setText(stored.adno);
    m_c.name->setText(stored.name);
    m_c.course->setText(stored.course);
    // A discount or payment not above 0 is drawn as an empty box, while a fine is left out only at
    // exactly 0, so a negative fine still shows.
    m_c.discount->setText(stored.discountPercent > 0 ? figure(stored.discountPercent) : QString());
    m_c.fine->setText(stored.fine != 0 ? figure(stored.fine) : QString());
    m_c.cheque->setText(stored.chequeNo);
    m_c.payMode->setText(stored.payMode);
    m_c.payment->setText(stored.payment > 0 ? figure(stored.payment) : QString());
    m_c.bank->setText(stored.bank);
    m_c.bankDate->setText(stored.bankDate);
    // The fees offered follow the student's admission type; a student that cannot be read is
    // told, and no fee is offered by a type that may not be the student's.
    const auto student = school::loadStudent(currentBooks(), stored.adno);
    if (!student) {
        tellUnreadable(school::kStudentUnreadable, student.failure());
        offerFees(QString(), QString());
    } else {
        // A student who was read for but does not exist is no failure: the inner optional is
        // empty, and fees are offered for the bill's course with a blank mark and no message.
        offerFees(stored.course, *student ? (*student)->DAD_TY : QString());
    }
    m_keys.reset();
    showLines();
    countFigures();
    showCharges();
}

// Reads the student and then the course's heads, and changes nothing until both have succeeded, so
// each refusal leaves the bill as it was. On success the proposed lines replace all present ones,
// even when the same student is entered again.
bool FeeBillWindow::studentEntered()
{
    const QString adno = format::trimBlanks(m_c.code->text());
    if (adno.isEmpty()) {
        tell(QString::fromLatin1(school::kRecallNoBlank), {}, Messages::Icon::Critical);
        return false;
    }
    const auto read = school::loadStudent(currentBooks(), adno);
    if (!read) {
        tellUnreadable(school::kStudentUnreadable, read.failure());
        return false;
    }
    const std::optional<school::Student>& student = *read;
    if (!student) {
        tell(QString::fromLatin1(school::kAdmissionNotFound));
        return false;
    }
    // A date that cannot be read counts as today, but only for proposing the lines; bill() gives
    // the same text an invalid date.
    const QDate from = years::readDate(m_c.date->dateText()).value_or(QDate::currentDate());
    db::Result<std::vector<entry::FeeLine>> lines = school::proposedFeeLines(
        currentBooks(), student->CLASS, format::trimBlanks(student->DAD_TY), from);
    // Heads not read are no "no heads": the bill stays as it was.
    if (!lines) {
        tellUnreadable(school::kCourseFeesUnreadable, lines.failure());
        return false;
    }
    // The number goes back into the box as the student's record spells it. The bill is made out to
    // m_adno and not to the box's text, so a number typed over it has no effect until Enter is
    // pressed.
    m_adno = student->ADNO;
    m_c.code->setText(student->ADNO);
    m_c.name->setText(student->NAME);
    m_c.course->setText(student->CLASS);
    m_lines = std::move(*lines);
    offerFees(student->CLASS, student->DAD_TY);
    m_keys.reset();
    showLines();
    // A course without heads is told but not refused: the student stands, the grid is empty and
    // Enter moves on, so charges can be entered by hand.
    if (m_lines.empty())
        tell(QString::fromLatin1(kNoFeeHeads) + student->CLASS);
    return true;
}

// Rows count from 1 because row 0 is the heading, so row 3 removes m_lines[2]. A row below 1 is
// ignored.
void FeeBillWindow::removeLine(int row)
{
    if (row < 1)
        return;
    // An empty row below the lines stays empty; the totals are counted all the same.
    if (row <= int(m_lines.size()))
        m_lines.erase(m_lines.begin() + (row - 1));
    showLines();
    // The cursor goes to the row the totals settle on.
    m_c.grid->setCurrentCell(
        std::clamp(entry::feeTotalsRow(m_lines, m_lastRemark), 1, school::ChargeGridKeys::kRows),
        1);
}

// Redraws the whole grid from m_lines, emptying it first so that no text of a removed line stays
// behind. Column 0 is skipped to keep the row numbers.
void FeeBillWindow::showLines()
{
    for (int r = 1; r < m_c.grid->rows(); ++r)
        for (int c = 1; c < 8; ++c)
            m_c.grid->setText(r, c, QString());
    // Line i goes into row i + 1. With 105 rows the last one drawn is m_lines[103], in row 104.
    for (int i = 0; i < int(m_lines.size()) && i + 1 < m_c.grid->rows(); ++i) {
        const entry::FeeLine& l = m_lines[i];
        const int r = i + 1;
        m_c.grid->setText(r, 1, l.feeName);
        m_c.grid->setText(r, 2, years::shortDateText(l.from));
        m_c.grid->setText(r, 3, l.to.isValid() ? years::shortDateText(l.to) : QString());
        m_c.grid->setText(r, 4, l.fm);
        m_c.grid->setText(r, 5, figure(l.months));
        m_c.grid->setText(r, 6, figure(l.fee));
        // No period yet and nothing typed there: no total.
        m_c.grid->setText(r, 7, l.to.isValid() || l.total != 0 ? figure(l.total) : QString());
    }
    // Set before showFigures, which passes it on to choose how the total is written.
    m_counted = entry::FeeTotalCount::Lines;
    showFigures();
}

entry::FeeBill FeeBillWindow::bill() const
{
    entry::FeeBill b;
    // A number typed over it is the flow's to read.
    b.number = m_doc.number;
    // These marks have no box and exist only in m_doc. takeScreen assigns the result of this
    // method over m_doc, so without copying them a recalled bill would lose its stored state.
    b.stored = m_doc.stored;
    b.recalledStamp = m_doc.recalledStamp;
    b.date = years::readDate(m_c.date->dateText()).value_or(QDate());
    b.name = m_c.name->text();
    b.adno = m_adno;
    b.course = m_c.course->text();
    b.lines = m_lines;
    // Read as far as it makes sense, since this also runs on half-typed text. The strict check is
    // figureTaken, which has to come before a figure is relied on.
    b.discountPercent = shell::typedFigure(m_c.discount->text());
    b.fine = shell::typedFigure(m_c.fine->text());
    b.chequeNo = m_c.cheque->text();
    b.payMode = format::trimBlanks(m_c.payMode->text());
    b.payment = shell::typedFigure(m_c.payment->text());
    b.bank = m_c.bank->text();
    b.bankDate = m_c.bankDate->text();
    return b;
}

// Builds a fresh bill from the boxes on each call, so nothing has to be kept in step. It writes
// only the total, net and dues, whose changes are not listened to, so it cannot set itself off
// again.
void FeeBillWindow::showFigures()
{
    const entry::FeeFigures f = bill().figures();
    m_c.total->setText(entry::feeTotalText(f.total, m_counted));
    m_c.net->setText(figure(f.net));
    m_c.dues->setText(figure(f.dues));
}

void FeeBillWindow::countFigures()
{
    // A discount refused as typed stays to be mended.
    if (figureProblem(m_c.discount).isEmpty()) {
        // The box is rewritten only if its text would change, because setText moves the cursor and
        // fires showFigures once more.
        const QString shown = entry::feeDiscountText(bill().figures(), m_c.discount->text());
        if (shown != m_c.discount->text())
            m_c.discount->setText(shown);
    }
    m_counted = entry::FeeTotalCount::Figures;
    showFigures();
}

// Any box other than the discount and the fine is named PAYMENT in the message, so a further
// figure box would need its own case here.
QString FeeBillWindow::figureProblem(QLineEdit* box) const
{
    const QString caption = box == m_c.discount ? QStringLiteral("DISCOUNT %")
                            : box == m_c.fine   ? QStringLiteral("FINE")
                                                : QStringLiteral("PAYMENT");
    return box == m_c.discount ? shell::amountProblem(caption, box->text())
                               : shell::paiseAmountProblem(caption, box->text());
}

bool FeeBillWindow::figureTaken(QLineEdit* box)
{
    // "12,50" would be read as 12: a figure is taken only as it shows, and stays to be mended.
    const QString problem = figureProblem(box);
    if (problem.isEmpty())
        return true;
    // Told first and focused after, so the cursor ends in the refused box once the message is
    // gone.
    tell(problem);
    box->setFocus();
    return false;
}

// A stored bill may be saved without a student; a new one may not. The figures are checked in
// order and the first refusal ends the save, so the user gets one message at a time and the flow
// is not reached.
void FeeBillWindow::save()
{
    if (m_adno.isEmpty() && !m_doc.stored) {
        tell(QString::fromLatin1(kNoStudent));
        m_c.code->setFocus();
        return;
    }
    for (QLineEdit* box : {m_c.discount, m_c.fine, m_c.payment})
        if (!figureTaken(box))
            return;
    m_host->flow().save();
}

void FeeBillWindow::deleteBill()
{
    m_host->flow().remove();
}

// The figure boxes are not checked here, unlike in save: the receipt is made from the stored bill,
// found by its number.
void FeeBillWindow::reprint()
{
    m_host->flow().reprint();
}

}  // namespace lekha::ui
