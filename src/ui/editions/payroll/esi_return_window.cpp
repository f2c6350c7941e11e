/*
 * Gathers an employer's particulars, a half-year and six challan dates, and turns them into a
 * contribution register and a front page for printing. The work is started by focus: eventFilter()
 * watches the year box and calls yearLeft(), which fills the period boxes, rebuilds the register
 * in the current books and keeps the front page in m_front. printFront() prints that kept page,
 * while printDetails() reads the register from the books again. What is typed after the year box
 * was left therefore reaches the front page once that box is left again.
 */
#include "ui/editions/payroll/esi_return_window.h"

#include "engine/db/payroll_file.h"
#include "engine/editions/payroll/pay_prints.h"
#include "print/fills/payroll_print.h"
#include "print/fills/sale_bill_print.h"
#include "ui/editions/payroll/payroll_window_parts.h"
#include "ui/entry_parts/entry_layout.h"
#include "ui/kit/caption_fit.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_left.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/option_button.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/windows.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace lekha::ui {

using namespace payroll;

EsiReturnWindow::EsiReturnWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frm6"));
    setWindowTitle(QStringLiteral("Form3"));
    paintWindowColour(this, QColor(138, 255, 255));
    // The controls stand at fixed places with no layout to work out a size, so the window takes
    // its designed one here.
    resize(sizeHint());
    // Changes size and weight on a copy of the widget's own font, so the family stays as it was.
    auto fontOf = [](QWidget* w, double points, bool bold) {
        QFont f = w->font();
        f.setPointSizeF(points);
        f.setBold(bold);
        w->setFont(f);
    };
    struct Heading {
        const char* caption;
        int left, top, width;
        double points;
        bool bold;
    };
    for (const Heading& h :
         {Heading{"FORM 6", 5040, 120, 1500, 9.75, true},
          {"Employes State Insurance Corporation", 3000, 480, 6000, 12, true},
          {"RETURN OF CONTRIBUTIONS   (Regulationg -26)", 3120, 960, 6000, 9.75, false},
          {"Paid as under", 3240, 4800, 2400, 9.75, true}})
        fontOf(label(this, "", h.caption, h.left, h.top, h.width), h.points, h.bold);
    // A box with its label; the employer's and the period's labels are set at 9.75 points, and
    // one too long for its width at that size (the employer's, with its run of blanks) is
    // narrowed so that it stands whole in its place.
    auto labelled = [&](const char* name, const QRect& place, const char* caption, const QRect& at,
                        bool larger) {
        auto* box =
            make<QLineEdit>(this, name, place.x(), place.y(), place.width(), place.height());
        QLabel* l = label(this, "", caption, at.x(), at.y(), at.width(), box);
        if (larger) {
            fontOf(l, 9.75, false);
            fitCaption(l, 9.75);
        }
        return box;
    };
    m_c.employer = labelled("TXT_EN", {5400, 1560, 3015, 405},
                            "Particulars of the Principal Employers:                   Name",
                            {120, 1680, 4935, 0}, true);
    m_c.designation = labelled("TXTEN_DESIG", {5400, 2040, 3615, 375}, "Designation",
                               {2520, 2160, 2700, 0}, true);
    m_c.address = labelled("TXTEN_ADD", {5400, 2520, 3615, 375}, "Residential Address",
                           {2520, 2520, 2700, 0}, true);
    // Both buttons have this window as parent, and radio buttons under one parent exclude each
    // other by default, so no button group is needed.
    m_c.aprilHalf = make<OptionButton>(this, "Option1", 5280, 3120, 2415, 375);
    m_c.aprilHalf->setText(QStringLiteral("April to September"));
    m_c.octoberHalf = make<OptionButton>(this, "Option2", 5280, 3720, 2415, 375);
    m_c.octoberHalf->setText(QStringLiteral("October to March"));
    for (QWidget* option :
         {static_cast<QWidget*>(m_c.aprilHalf), static_cast<QWidget*>(m_c.octoberHalf)})
        fontOf(option, 9.75, true);
    m_c.year = labelled("TXTYR", {9960, 3360, 1335, 375}, "Year", {9000, 3480, 900, 0}, false);
    // Without this filter nothing would start the calculation, since no button does it.
    m_c.year->installEventFilter(this);
    // yearLeft() overwrites this box and the next with the period of the chosen half-year; the
    // front page then takes its period from them.
    m_c.from = labelled("TXTFR", {5400, 4320, 2295, 375}, "From", {4200, 4320, 1100, 0}, true);
    m_c.to = labelled("TXTTO", {9120, 4320, 1935, 375}, "to", {8040, 4440, 1000, 0}, true);
    // The odd challans down the left, the even ones down the right.
    const int tops[] = {5520, 6120, 6960};
    const int labelTops[] = {5520, 6240, 7080};
    // Even values of i go left and odd ones right, and i / 2 picks the row. For i = 3 the box is
    // CHDT4, captioned 4, in the right column at 8760 and in row 1, so its top is 6120 and its
    // label's top 6240.
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "CHDT" + QByteArray::number(i + 1);
        const QByteArray caption =
            QByteArray::number(i + 1) + (i == 5 ? ". Challan dated" : ".  Challan dated");
        const bool right = i % 2 == 1;
        m_c.challanDates[i] = labelled(
            name.constData(), {right ? 8760 : 4680, tops[i / 2], 2055, 375}, caption.constData(),
            {right ? 6960 : 3120, labelTops[i / 2], right ? 1700 : 1560, 0}, false);
    }
    // Stays hidden with a placeholder text until yearLeft() has built a front page and puts the
    // real message in.
    m_c.done = make<QLabel>(this, "calco", 5760, 7440, 4335, 255);
    m_c.done->setText(QStringLiteral("Label17"));
    fontOf(m_c.done, 12, false);
    m_c.done->hide();
    m_c.printFront = namedButton(this, "CMdpf", "PRINT(Front Page)");
    m_c.printFront->setGeometry(pxRect(4680, 7800, 2055, 375));
    m_c.printDetails = namedButton(this, "cmdpd", "PRINT(Details)");
    m_c.printDetails->setGeometry(pxRect(6840, 7800, 2175, 375));
    m_c.exit = namedButton(this, "CMDEXIT", "EXIT");
    m_c.exit->setGeometry(pxRect(9240, 7800, 1335, 375));
    connect(m_c.printFront, &QPushButton::clicked, this, [this] { printFront(); });
    connect(m_c.printDetails, &QPushButton::clicked, this, [this] { printDetails(); });
    connect(m_c.exit, &QPushButton::clicked, this, [this] { Windows::closeWithFrame(this); });
    // The year comes after the challan dates: leaving it builds the front page from them.
    tabInOrder(this, {"TXT_EN", "TXTEN_DESIG", "TXTEN_ADD", "TXTFR", "TXTTO", "CHDT1", "CHDT3",
                      "CHDT5", "CHDT2", "CHDT4", "CHDT6", "Option1", "Option2", "CMdpf", "CMDEXIT",
                      "TXTYR", "cmdpd"});

    // Read once, when the window is made. A failure does not stop the window from opening: the
    // name and ESI code stay empty, and the error text is kept for printFront() to tell.
    if (const auto company = db::payrollCompany(&m_companyError)) {
        m_factory = company->name;
        m_esiCode = company->esiCode;
    }
    m_c.employer->setFocus();
}

QSize EsiReturnWindow::sizeHint() const
{
    return pxSize(11760, 8760);
}

EsiReturnWindow* EsiReturnWindow::open()
{
    return Windows::showChild<EsiReturnWindow>();
}

// The filter sees the event before the year box does, so yearLeft() runs first. Returning the base
// class's answer instead of true lets the box still receive its own focus event.
bool EsiReturnWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_c.year && leftWithinWindow(event))
        yearLeft();
    return QWidget::eventFilter(watched, event);
}

// Works out the half-year in a fixed order: check the year, fill the period boxes, rebuild the
// register, then build the front page. A refused year or a failed rebuild returns before
// m_calculated and m_front are touched, so both keep what an earlier run gave them.
void EsiReturnWindow::yearLeft()
{
    if (!esiYearAccepted(m_c.year->text())) {
        tell(QString::fromLatin1(kEsiYearRefused));
        m_c.year->setFocus();
        return;
    }
    // Just the April button is asked, so with neither button chosen the half-year counts as
    // October to March.
    const bool aprilHalf = m_c.aprilHalf->isChecked();
    const EsiHalfYear half = esiHalfYear(m_c.year->text(), aprilHalf);
    m_c.from->setText(half.from);
    m_c.to->setText(half.to);
    tell(QString::fromLatin1(kEsiWait));
    // Filled by the rebuild, so the front page is made from the same lines and needs no second
    // read.
    std::vector<EsiLine> lines;
    if (const db::Result<void> rebuilt =
            rebuildEsiRegister(currentBooks(), m_c.year->text(), aprilHalf, &lines);
        !rebuilt) {
        tell(QStringLiteral("ERROR :") + rebuilt.error());
        return;
    }
    // Set before the test for empty lines, so a half-year without lines still counts as calculated
    // and printDetails() goes on. It is not set back to false in this window.
    m_calculated = true;
    // Cleared before the early return below, so a half-year without lines does not keep the
    // previous one's front page.
    m_front.clear();
    if (lines.empty())
        return;
    // The values are matched to the fields by position, so their order must follow EsiFrontInput.
    // The dates start empty and are filled by the loop below, box CHDT1 going to index 0.
    EsiFrontInput input{
        m_esiCode,           m_factory,        m_c.employer->text(), m_c.designation->text(),
        m_c.address->text(), m_c.from->text(), m_c.to->text(),       {}};
    for (int i = 0; i < 6; ++i)
        input.dates[i] = m_c.challanDates[i]->text();
    m_front = esiFrontPage(lines, input);
    m_c.done->setText(QString::fromLatin1(kEsiDone));
    // The message is longer than the designed label holds at its 12 points: it grows from its
    // place rather than lose its end.
    m_c.done->resize(m_c.done->size().expandedTo(m_c.done->sizeHint()));
    m_c.done->show();
}

// A company error found when the window opened is told here and stops the print, because the page
// carries the company's name and ESI code. Before any calculation m_front is still empty.
void EsiReturnWindow::printFront()
{
    if (!m_companyError.isEmpty()) {
        tell(m_companyError);
        return;
    }
    previewPayrollPrint(print::fillEsiFrontPage(m_front), m_output);
}

// The register is kept in the books and not in this window, so it could hold rows from an earlier
// session. The flag makes sure a rebuild has succeeded in this window before the rows are printed.
void EsiReturnWindow::printDetails()
{
    if (!m_calculated) {
        tell(QString::fromLatin1(kEsiNoRegister));
        return;
    }
    previewPayrollPrint(print::fillEsiDetails(esiRegisterRows(currentBooks())), m_output);
}

}  // namespace lekha::ui
