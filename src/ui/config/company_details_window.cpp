/*
 * Lets the user edit the company lines of the working year and store them again. The two row
 * tables tie each box to a column name: build makes the boxes from them, while load and save walk
 * config::companyColumns and reach the boxes through boxOf. The constructor needs build first,
 * since load and wireKeys look boxes up by name. The name and year boxes are also watched by
 * eventFilter, which queues checkAfterLeaving to refuse a blank or steer the focus onward.
 */
#include "ui/config/company_details_window.h"

#include "engine/base/session.h"
#include "engine/shell/company_details.h"
#include "ui/kit/arrow_nav.h"
#include "ui/kit/context_events.h"
#include "ui/kit/current_books.h"
#include "ui/kit/enter_chain.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/tab_order.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <span>

namespace lekha::ui {

namespace {

const QColor kWindowColour(128, 128, 255);
const QColor kPanelCaptionColour(128, 0, 0);

struct Row {
    const char* box;
    const char* caption;  // nullptr: the second address line has no label
    const char* column;
    int top;
    int width;
    int left = 2400;
    int captionLeft = 240;
};

// The column texts must equal the names in config::companyColumns letter for letter, since boxOf
// compares them with qstrcmp. TXT_LOGO ends at 2400 + 2415 = 4815, which leaves room for the
// TXT_INV_SER caption at 5040 beside it.
const Row kAddressRows[] = {
    {"TXT_COMP", "COMPANY NAME", "comp_N", 480, 5175},
    {"TXTAD1", "FINANCIAL YEAR", "remarks", 960, 5175},
    {"TXTAD2", "Address", "cadd2", 1440, 5175},
    {"TXTAD3", nullptr, "cadd3", 1920, 5175},
    {"TXTAD4", "D.L.NO/FASI NO", "cadd4", 2400, 5175},
    {"txt_dist_state", "District/State", "CMP_DIST_STATE", 2880, 3735},
    {"TXTMOBILE", "Mobile No", "cadd5", 3360, 3735},
    {"TXTEMAIL", "E-Mail", "cadd6", 3840, 5175},
    {"TXTIT", "IT PAN", "cadd7", 4335, 3735},
    {"TXTLST", "GSTIN NO", "cadd8", 4830, 3735},
    {"TXTCST", "BANK DETAILS", "cadd9", 5325, 3735},
    {"TXTTIN", "TIN NO", "cadd10", 5835, 3735},
    {"TXT_LOGO", "LOGO FILE", "COMP_LOGO", 6330, 2415},
    {"TXT_INV_SER", "INVOICE SERIES", "D_INV_SER", 6360, 1935, 6960, 5040},
};

const Row kTermsRows[] = {
    {"TXT_TM1", "TM1", "D_TM1", 480, 6255},
    {"TXT_TM2", "TM2", "D_TM2", 960, 6255},
    {"TXT_TM3", "TM3", "D_TM3", 1440, 6255},
    {"TXT_TM4", "TM4", "D_TM4", 1920, 6255},
};

QGroupBox* addPanel(QWidget* parent, const char* name, int left)
{
    auto* panel = new QGroupBox(QStringLiteral("Address Info"), parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(pxRect(left, 240, 9135, 6975));
    QPalette p = panel->palette();
    p.setColor(QPalette::WindowText, kPanelCaptionColour);
    panel->setPalette(p);
    return panel;
}

// The rows' boxes, each kept under its name in `made`.
void addRows(QWidget* panel, const Row* begin, const Row* end, QHash<QString, QLineEdit*>& made)
{
    QFont font = panel->font();
    font.setBold(true);
    font.setPointSizeF(9.75);
    for (const Row* r = begin; r != end; ++r) {
        auto* edit = new QLineEdit(panel);
        edit->setObjectName(QString::fromLatin1(r->box));
        made.insert(edit->objectName(), edit);
        edit->setGeometry(pxRect(r->left, r->top, r->width, 300));
        FocusPaint::paint(edit, Qt::white);
        if (!r->caption)
            continue;
        auto* label = new QLabel(QString::fromLatin1(r->caption), panel);
        // The caption stops 60 short of its box: 2400 - 240 - 60 = 2100 wide by default, 6960 -
        // 5040 - 60 = 1860 for the invoice series.
        label->setGeometry(pxRect(r->captionLeft, r->top, r->left - r->captionLeft - 60, 300));
        label->setFont(font);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, p.color(QPalette::ToolTipBase));
        label->setPalette(p);
        label->setBuddy(edit);
    }
}

}  // namespace

CompanyDetailsWindow::CompanyDetailsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMCPDT"));
    setWindowTitle(QStringLiteral("COMPANY DETAILS"));
    QPalette p = palette();
    p.setColor(QPalette::Window, kWindowColour);
    setPalette(p);
    setAutoFillBackground(true);
    build();
    // The stored texts go in before wireKeys attaches its handlers, so filling the boxes is not
    // taken for typing.
    load();
    wireKeys();
    placeAsDesigned();
    onActivation(this, [this] { placeAsDesigned(); });
    m_name->setFocus(Qt::OtherFocusReason);
}

CompanyDetailsWindow* CompanyDetailsWindow::open()
{
    return Windows::show<CompanyDetailsWindow>();
}

QLineEdit* CompanyDetailsWindow::box(const char* name) const
{
    return m_boxes.value(QString::fromLatin1(name));
}

// Finds the row with the column's name, then that row's box. Each entry of config::companyColumns
// needs a row in one of the two tables: a column without one runs into Q_UNREACHABLE, which is
// undefined behaviour, not a null result.
QLineEdit* CompanyDetailsWindow::boxOf(const config::CompanyColumn& column) const
{
    for (std::span<const Row> rows :
         {std::span<const Row>(kAddressRows), std::span<const Row>(kTermsRows)})
        for (const Row& r : rows)
            if (qstrcmp(r.column, column.name) == 0)
                return box(r.box);
    Q_UNREACHABLE();
}

void CompanyDetailsWindow::build()
{
    QGroupBox* address = addPanel(this, "Frame2", 360);
    addRows(address, std::begin(kAddressRows), std::end(kAddressRows), m_boxes);
    QGroupBox* terms = addPanel(this, "Frame1", 9840);
    addRows(terms, std::begin(kTermsRows), std::end(kTermsRows), m_boxes);

    m_save = new QPushButton(QStringLiteral("SAVE"), this);
    m_save->setObjectName(QStringLiteral("Command1"));
    m_save->setGeometry(pxRect(4320, 7440, 975, 495));
    connect(m_save, &QPushButton::clicked, this, &CompanyDetailsWindow::save);

    m_name = box("TXT_COMP");
    m_year = box("TXTAD1");

    // Tab reaches SAVE after the TIN box and before the logo, while the Enter chain in wireKeys
    // reaches it last, after the terms.
    tabByNames(this, {"TXT_COMP", "TXTAD1", "TXTAD2", "TXTAD3", "TXTAD4", "txt_dist_state",
                      "TXTMOBILE", "TXTEMAIL", "TXTIT", "TXTLST", "TXTCST", "TXTTIN", "Command1",
                      "TXT_LOGO", "TXT_INV_SER", "TXT_TM1", "TXT_TM4", "TXT_TM3", "TXT_TM2"});
}

void CompanyDetailsWindow::wireKeys()
{
    using FP = FocusPaint;
    FP::install(m_name, 0);  // white again only when left with a name (see checkAfterLeaving)
    FP::install(m_year, FP::OnChange);
    for (const char* name : {"TXTAD2", "TXTAD3", "TXTAD4", "txt_dist_state", "TXTMOBILE",
                             "TXTEMAIL", "TXTIT", "TXTLST", "TXTCST", "TXTTIN"})
        FP::install(box(name), FP::OnLeaveOrChange);
    FP::install(box("TXT_INV_SER"), FP::OnLeave);
    for (const char* name : {"TXT_TM1", "TXT_TM2", "TXT_TM3", "TXT_TM4"})
        FP::install(box(name), FP::OnChange);

    auto* chain = new EnterChain(this);
    chain->add(m_name, [this] { return blankCheck(m_name); });
    chain->add(m_year, [this] { return blankCheck(m_year); });
    for (const char* name :
         {"TXTAD2", "TXTAD3", "TXTAD4", "txt_dist_state", "TXTMOBILE", "TXTEMAIL", "TXTIT",
          "TXTLST", "TXTCST", "TXTTIN", "TXT_LOGO", "TXT_INV_SER"})
        chain->add(box(name));
    for (const char* name : {"TXT_TM1", "TXT_TM2", "TXT_TM3", "TXT_TM4"}) {
        QLineEdit* edit = box(name);
        // These boxes are installed with OnChange alone, so Enter through an unchanged one has to
        // paint it white here. The check returns true because a blank term is allowed.
        chain->add(edit, [edit] {
            FocusPaint::paint(edit, Qt::white);
            return true;
        });
    }
    chain->add(m_save);

    // Up goes back one box from the second address line to the TIN line.
    const char* const upChain[] = {"TXTAD1",         "TXTAD2",    "TXTAD3",   "TXTAD4",
                                   "txt_dist_state", "TXTMOBILE", "TXTEMAIL", "TXTIT",
                                   "TXTLST",         "TXTCST",    "TXTTIN"};
    // Each box is paired with the one before it, so the loop starts at 1: TXTAD2 goes up to
    // TXTAD1, and TXTAD1 gets no Up step here.
    for (size_t i = 1; i < std::size(upChain); ++i)
        ArrowNav::installBox(box(upChain[i]), box(upChain[i - 1]), nullptr);

    m_name->installEventFilter(this);
    m_year->installEventFilter(this);
}

void CompanyDetailsWindow::load()
{
    const auto details = config::loadCompanyDetails(ui::currentBooks());
    if (!details) {
        // Empty boxes saved over the stored lines would blank them.
        m_save->setEnabled(false);
        tellUnreadable(config::kCompanyDetailsUnreadable, details.failure());
        return;
    }
    if (!details->has_value())
        return;  // no row for the working year: the boxes stay empty
    for (const config::CompanyColumn& c : config::companyColumns())
        boxOf(c)->setText((**details).*c.member);
}

// Returns true when the box has a text; otherwise tells the user, puts the focus back and returns
// false. Only an empty text counts as blank: a single space passes.
bool CompanyDetailsWindow::blankCheck(QLineEdit* edit)
{
    if (!edit->text().isEmpty())
        return true;
    tell(edit == m_name ? QStringLiteral("COMPANY NAME IS BLANK")
                        : QStringLiteral("FINANCIAL YEAR IS BLANK"),
         {}, Messages::Icon::Critical);
    // Putting the focus back takes it out of the box the user went to. If that is the year while
    // the name is blank, the year's focus-out would queue a check of its own, so the flag makes
    // eventFilter skip it.
    m_returning = true;
    edit->setFocus(Qt::OtherFocusReason);
    m_returning = false;
    return false;
}

// Runs from the zero timer. Nothing is checked if the window is hidden or the box has the focus
// again by then.
void CompanyDetailsWindow::checkAfterLeaving(QLineEdit* edit)
{
    if (!isVisible() || edit->hasFocus())
        return;
    if (!blankCheck(edit))
        return;
    // Leaving the name or the year label with a text always lands in the box after it.
    FocusPaint::paint(edit, Qt::white);
    // Shift+Tab from a filled year lands in the name, and this step then moves on to TXTAD2. That
    // takes the focus out of the name; unmarked, it would queue a check that pulls the focus back
    // to the year.
    m_returning = true;
    (edit == m_name ? m_year : box("TXTAD2"))->setFocus(Qt::OtherFocusReason);
    m_returning = false;
}

bool CompanyDetailsWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == m_name || watched == m_year)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box or another program taking the focus is not leaving the box.
        if (!m_returning && reason != Qt::ActiveWindowFocusReason &&
            reason != Qt::PopupFocusReason) {
            auto* edit = static_cast<QLineEdit*>(watched);
            // The check waits until the focus change is over, so it sees where the focus ended up
            // and can move it. With this window as context, Qt drops the call if the window is
            // destroyed first.
            QTimer::singleShot(0, this, [this, edit] { checkAfterLeaving(edit); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CompanyDetailsWindow::save()
{
    config::CompanyDetails details;
    for (const config::CompanyColumn& c : config::companyColumns())
        details.*c.member = boxOf(c)->text();
    // The prepared copy is what gets stored, so after a success the boxes are rewritten from it
    // and show the stored lines. After a failure they keep what the user typed.
    const config::CompanyDetails prepared = config::preparedForSave(details);
    if (const db::Result<void> saved = config::saveCompanyDetails(ui::currentBooks(), prepared);
        !saved) {
        tell(QStringLiteral("The company details were not stored; they stay as they were.\n") +
                 saved.error(),
             {}, Messages::Icon::Critical);
        return;
    }
    for (const config::CompanyColumn& c : config::companyColumns())
        boxOf(c)->setText(prepared.*c.member);
    emit ContextEvents::instance()->companyChanged();
    tell(QStringLiteral("Data saved successfully"));
}

void CompanyDetailsWindow::placeAsDesigned()
{
    // The width of 19500 takes in the second panel, which ends at 9840 + 9135 = 18975.
    placeFrame(this, pxRect(100, 600, 19500, 9500));
}

}  // namespace lekha::ui
