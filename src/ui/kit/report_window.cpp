/*
 * Turns a ReportSpec into a live report window of labels, boxes, buttons and a ReportGrid, filled
 * by the report's own callback. build() creates the controls and hooks their handlers, dress()
 * sets the values that differ from report to report, and refill() fetches the content, passes it
 * through present() to display() and then places the cursor. open() finds the report's open
 * window, redresses a kept one of the same Build, or constructs one. Closing may hide a window for
 * such reuse instead of deleting it, so its handlers read m_spec when they run. m_skipActivation
 * marks a fill just made and swallows one activation.
 */
#include "ui/kit/report_window.h"
#include "engine/base/program_values.h"

#include "engine/config/settings.h"
#include "exchange/textprint/grid_report.h"
#include "ui/kit/document_openers.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/grid_list_keys.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/report_grid.h"
#include "ui/kit/spare_widgets.h"
#include "ui/kit/text_viewer.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_colour.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

namespace lekha::ui {

namespace {

const QColor kButtonFace(255, 128, 0);
const QColor kHeadingColour(0, 255, 0);

QRect px(const QRect& twips)
{
    return pxRect(twips.x(), twips.y(), twips.width(), twips.height());
}

}  // namespace

// The place in twips. A `width` above 0 wins over the stored one, but a stored height of 0 or less
// drops the stored left and top as well: with `width` 5000 and no height the place is 100, 600,
// 5000, 10000; with no width anywhere it is 19000 wide.
QRect screenPlace(int width)
{
    const config::Settings& g = settings();
    const int w = width > 0 ? width : g.s_WIDTH;
    if (w <= 0 || g.s_height <= 0)
        return {100, 600, width > 0 ? width : 19000, 10000};
    return {g.s_LEFT, g.s_TOP, w, g.s_height};
}

// `error` serves both steps: the viewer is tried only after a clean write, and the message shows
// the text of whichever step failed.
void showGridReport(const exchange::GridReport& report)
{
    const QString path = exchange::gridReportPath();
    QString error = exchange::writeGridReport(report, path);
    if (error.isEmpty() && TextViewer::open(path, &error))
        return;
    tell(QStringLiteral("ERROR ") + error);
}

namespace {

// What a window is built of, beyond the values dress() sets again: a kept window is handed only
// to a report of the same.
struct Build {
    QString name;
    int cols;
    QFont gridFont;
    // dress() looks each control up by these names and uses it unchecked, and a button's handler
    // finds its click by position, so a kept window must have the same names in the same order.
    QStringList controls;  // the labels', boxes' and buttons' names, in their order
    bool opensInBox;
    bool buttonsFocusPainted;
    bool letterSearch;
    // Only whether there is a handler: build() puts the key filter on the grid for that alone,
    // while the handler itself is read from m_spec at each key.
    bool f2;
    QColor background;
    bool operator==(const Build&) const = default;
};

// 0 lets the grid's column count follow each fill's headings, down as well as up; any other count
// is the least the grid shows.
int gridColumns(const ReportSpec& s)
{
    return s.columnsFromHeadings ? 0 : int(s.columns.size());
}

Build buildOf(const ReportSpec& s, const QFont& windowFont)
{
    Build b{s.name,
            gridColumns(s),
            withLook(windowFont, s.gridFont),
            {},
            s.opensInBox,
            s.buttonsFocusPainted,
            s.letterSearch,
            bool(s.f2),
            s.background};
    for (const ReportSpec::Label& l : s.labels)
        b.controls << l.name;
    for (const ReportSpec::Box& x : s.boxes)
        b.controls << x.name;
    for (const ReportSpec::Button& x : s.buttons)
        b.controls << x.name;
    return b;
}

using KeptWindows = SpareWidgets<ReportWindow, Build>;

}  // namespace

// The grid is made from m_spec, not from the parameter, which has been moved from by then. The
// report's setup runs once the controls are made and dressed, and before the first fill.
ReportWindow::ReportWindow(ReportSpec reportSpec, QWidget* parent)
    : QWidget(parent),
      m_spec(std::move(reportSpec)),
      m_grid(ReportGrid::made(gridColumns(m_spec), this, withLook(font(), m_spec.gridFont)))
{
    build();
    dress();
    if (m_spec.setup)
        m_spec.setup(*this);
    // Filled before it shows, so it never shows an earlier fill; the activation of its first
    // showing adds no second fill.
    refill();
    m_skipActivation = true;
}

ReportWindow::~ReportWindow()
{
    KeptWindows::forget(this);
}

void ReportWindow::build()
{
    for (const ReportSpec::Label& l : m_spec.labels) {
        auto* label = new QLabel(this);
        label->setObjectName(l.name);
        m_labels.insert(l.name, label);
    }
    if (m_spec.background.isValid())
        paintWindowColour(this, m_spec.background);
    // The handlers are the report's at the time of the key or click (a kept window's next
    // report's); each is copied before it runs, as it may close the window and hand it on.
    m_keys = GridListKeys::install(
        m_grid,
        [this] {
            if (const auto enter = m_spec.enter)
                enter(*this);
            else
                openRowDocument();
        },
        [this] {
            if (m_spec.escCloses)
                close();
        },
        m_spec.letterSearch);
    if (m_spec.f2)
        m_grid->installEventFilter(this);
    for (const ReportSpec::Box& b : m_spec.boxes) {
        auto* box = new QLineEdit(this);
        box->setObjectName(b.name);
        m_boxes.insert(b.name, box);
        box->installEventFilter(this);
        // The grid was created before any box and so comes first in the tab order; this moves it
        // behind the first box, where the window opens.
        if (m_spec.opensInBox && &b == &m_spec.boxes.front())
            setTabOrder(box, m_grid);
    }
    for (size_t i = 0; i < m_spec.buttons.size(); ++i) {
        auto* button = new QPushButton(this);
        button->setObjectName(m_spec.buttons[i].name);
        m_buttons.insert(m_spec.buttons[i].name, button);
        if (m_spec.buttonsFocusPainted)
            FocusPaint::install(button, FocusPaint::OnLeave);
        // A push button outside a dialog is not auto-default by itself; with this, Enter on the
        // focused button clicks it.
        button->setAutoDefault(true);
        // The index is captured, not the spec's button: reopened() replaces m_spec and would leave
        // a reference dangling. It stays in range because a kept window goes only to a report of
        // the same controls.
        connect(button, &QPushButton::clicked, this, [this, i] {
            if (const auto click = m_spec.buttons[i].click)
                click(*this);
        });
    }
}

// Runs for a new window and again for each reopening, so whatever one report sets here must be set
// for the next as well, empty or default values included.
void ReportWindow::dress()
{
    setObjectName(m_spec.name);
    setWindowTitle(m_spec.caption);
    for (const ReportSpec::Label& l : m_spec.labels) {
        QLabel* label = m_labels.value(l.name);
        label->setGeometry(px(l.place));
        label->setFont(withLook(label->font(), {l.points, l.bold}));
        label->setAlignment(l.align | Qt::AlignVCenter);
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, l.colour);
        label->setPalette(p);
    }
    m_grid->setObjectName(m_spec.gridName);
    m_grid->setGeometry(px(m_spec.gridPlace));
    // The count includes the heading row: 20 gives at least 19 numbered rows.
    m_grid->setLeastRows(m_spec.gridRows);
    if (m_spec.fixedColour.isValid())
        m_grid->setFixedColours(m_spec.fixedColour, m_spec.fixedColour);
    else
        m_grid->setFixedColours(kHeadingColour, GridCursor::fixedColour());
    m_grid->setLineColour(m_spec.lineColour);
    m_grid->setBodyTextColour(m_spec.textColour);
    m_grid->setBodyColour(m_spec.cellColour);
    m_grid->setCellColours(m_spec.enterColour, m_spec.leaveColour);
    m_grid->setKeptColour(m_spec.keptColour);
    m_keys->setEnterColumn(m_spec.enterColumn);
    m_grid->setTabKeyNavigation(!m_spec.tabLeavesGrid);
    m_keys->setEnterPasses(m_spec.enterPasses);
    for (const ReportSpec::Box& b : m_spec.boxes) {
        QLineEdit* box = m_boxes.value(b.name);
        box->setGeometry(px(b.place));
        // A kept window's box still holds what was typed for its last report.
        box->setText(QString());
    }
    for (const ReportSpec::Button& b : m_spec.buttons) {
        QPushButton* button = m_buttons.value(b.name);
        button->setText(b.caption);
        button->setGeometry(px(b.place));
        if (b.font)
            button->setFont(withLook(button->font(), *b.font));
        QPalette p = button->palette();
        p.setColor(QPalette::Button,
                   m_spec.buttonColour.isValid() ? m_spec.buttonColour : kButtonFace);
        button->setPalette(p);
        // A button without a click handler stays visible but disabled, with the tool tip saying
        // why.
        button->setEnabled(bool(b.click));
        button->setToolTip(b.click ? QString() : QString::fromLatin1(kNotBuilt));
    }
    // The focus where a new window's starts: its first box where it opens there, else the
    // first control that takes it.
    if (QWidget* had = focusWidget())
        had->clearFocus();
    if (m_spec.opensInBox && !m_spec.boxes.empty())
        m_boxes.value(m_spec.boxes.front().name)->setFocus();
    placeFrame(this, px(m_spec.place));
}

ReportWindow* ReportWindow::reopened(ReportSpec reportSpec)
{
    m_spec = std::move(reportSpec);
    // The fill below counts as a first one: neither the colours nor the cursor cell of the earlier
    // report is carried over, whatever the new spec asks to keep.
    m_filled = false;
    setWindowState(Qt::WindowNoState);
    // What its last report or the focus changed goes back to what the controls are born with.
    QList<QWidget*> controls;
    for (QLabel* label : std::as_const(m_labels))
        controls << label;
    for (QLineEdit* box : std::as_const(m_boxes))
        controls << box;
    for (QPushButton* button : std::as_const(m_buttons))
        controls << button;
    for (QWidget* control : controls) {
        // dress() builds a label's or button's font and palette upon the ones it finds, so without
        // this reset the last report's look would show through.
        control->setFont(QFont());
        control->setPalette(QPalette());
        control->setAutoFillBackground(false);
    }
    dress();
    m_grid->scrollToTop();
    m_grid->horizontalScrollBar()->setValue(0);
    refill();
    m_skipActivation = true;
    return this;
}

ReportWindow* ReportWindow::open(ReportSpec reportSpec)
{
    const QString name = reportSpec.name;
    // Asked before the call below, after which the window exists either way.
    const bool wasOpen = find(name) != nullptr;
    ReportWindow* w = Windows::showNamedMade<ReportWindow>(name, [&] {
        // The maker returns null, so take() yields nothing when no window of this Build is kept,
        // and the constructor below makes one.
        ReportWindow* kept = reportSpec.keptWhenClosed
                                 ? KeptWindows::take(buildOf(reportSpec, QApplication::font()),
                                                     nullptr, [] { return nullptr; })
                                 : nullptr;
        return kept ? kept->reopened(std::move(reportSpec))
                    : new ReportWindow(std::move(reportSpec));
    });
    // An open report that fills on activation is filled again at once (a second OK of its
    // options, another group), and the activation that its raising brings adds no second fill.
    if (wasOpen && w->m_spec.fillOnActivation) {
        // A window already active gets no activation from being raised; the flag set for it would
        // swallow the next real one and leave old figures showing.
        const bool active = w->isActiveWindow();
        w->refill();
        if (!active)
            w->m_skipActivation = true;
    }
    return w;
}

ReportWindow* ReportWindow::find(const QString& name)
{
    return Windows::findNamed<ReportWindow>(name);
}

ReportWindow::Controls ReportWindow::controls() const
{
    return {.grid = *m_grid,
            .nameBox = m_nameBox ? m_nameBox->box() : nullptr,
            .names = m_nameBox ? m_nameBox->list() : nullptr};
}

void ReportWindow::setNameBox(PickBox& pick)
{
    // Only the address is held, so the box must outlive every later call of controls().
    m_nameBox = &pick;
}

QLabel* ReportWindow::label(const QString& name) const
{
    return m_labels.value(name);
}

QPushButton* ReportWindow::button(const QString& name) const
{
    return m_buttons.value(name);
}

QLineEdit* ReportWindow::box(const QString& name) const
{
    return m_boxes.value(name);
}

// An error ends the refill before afterFill and the cursor move. Body rows count from 1, so with
// 12 rows a build ending in column 3 makes cell (12, 3) current, even where refillKeepsCursor had
// just restored another.
void ReportWindow::refill()
{
    const auto fill = m_spec.fill;
    const ReportContent content = fill ? fill() : ReportContent{};
    present(content);
    if (!content.error.isEmpty())
        return;
    if (const auto afterFill = m_spec.afterFill)
        afterFill(*this);
    if (m_spec.buildEndsInColumn > 0 && !content.rows.empty()) {
        m_grid->setCurrentCell(int(content.rows.size()), m_spec.buildEndsInColumn);
        // The build's last cell is current; the list is still shown from its top.
        m_grid->scrollToTop();
    }
}

void ReportWindow::present(const ReportContent& content)
{
    if (!content.error.isEmpty()) {
        const QString error = content.error;
        // Empty content clears the rows and every caption, so the old figures do not stand behind
        // the message.
        display(ReportContent{error, {}, {}, {}});
        // The message takes the activation away and gives it back: no second fill for that.
        m_skipActivation = true;
        tell(error);
        return;
    }
    display(content);
}

bool ReportWindow::eventFilter(QObject* watched, QEvent* event)
{
    // F2 is consumed here, with or without modifiers, and never reaches the grid's own key
    // handling.
    if (watched == m_grid && m_spec.f2 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2) {
        const auto f2 = m_spec.f2;
        f2(*this);
        return true;
    }
    if (event->type() == QEvent::KeyPress)
        for (const ReportSpec::Box& b : m_spec.boxes) {
            // Boxes are told by object name, and the cast below relies on it: no other filtered
            // control, the grid included, may bear a box's name.
            if (watched->objectName() != b.name)
                continue;
            const auto* key = static_cast<QKeyEvent*>(event);
            // Esc in a box closes the window whatever escCloses says; that flag rules the grid's
            // Esc only.
            if (key->key() == Qt::Key_Escape) {
                close();
                return true;
            }
            if (isEnterKey(key) && b.enter) {
                // The handler may bring in another spec, which would destroy `b` and the list
                // being walked; hence the copy, and the return straight after the call.
                const auto enter = b.enter;
                enter(*this, static_cast<QLineEdit*>(watched)->text());
                return true;
            }
        }
    return QWidget::eventFilter(watched, event);
}

void ReportWindow::display(const ReportContent& content)
{
    m_content = content;
    QStringList headings;
    const int specColumns = int(m_spec.columns.size());
    // With 5 spec columns and 7 headings there are 7 columns, the last two of grownColumnWidth;
    // with 3 headings there are 5, the last two headed by the spec.
    const int cols = m_spec.columnsFromHeadings
                         ? int(content.headings.size())
                         : std::max(specColumns, int(content.headings.size()));
    for (int c = 0; c < cols; ++c)
        headings << (c < content.headings.size() ? content.headings[c] : m_spec.columns[c].heading);
    // Read before the fill, which resets the model and with it the current cell.
    const int row = m_grid->row();
    const int col = m_grid->col();
    const bool refilled = m_filled;
    m_grid->fill(std::move(headings), content.rows, refilled && m_spec.refillKeepsColours);
    m_filled = true;
    for (int c = 0; c < cols; ++c) {
        const int width = c < specColumns ? m_spec.columns[c].width : m_spec.grownColumnWidth;
        if (width > 0)
            m_grid->setColumnWidthTwips(c, width);
    }
    for (auto it = m_labels.begin(); it != m_labels.end(); ++it)
        it.value()->setText(content.captions.value(it.key()));
    // rows() counts the heading row, so with 10 numbered rows it is 11 and row 10 is the last that
    // passes. Otherwise the first cell becomes current, unless buildEndsInColumn is above 0, when
    // refill() places the cursor.
    if (refilled && m_spec.refillKeepsCursor && row >= 1 && row < m_grid->rows() && col >= 1 &&
        col < m_grid->cols())
        m_grid->setCurrentCell(row, col);
    else if (!content.rows.empty() && m_spec.buildEndsInColumn == 0)
        m_grid->setCurrentCell(1, 1);
}

// Opens the document behind the current row, as kind `as` where given, with the row's own number.
// False means there is none: no current row, a numbered row below the fill, or a row without a
// document. True also covers a document that could not be opened, as the user has been told.
bool ReportWindow::openRowDocument(std::optional<books::DocumentKind> as)
{
    const int r = m_grid->row();
    if (r < 1 || r > int(m_content.rows.size()))
        return false;
    // Grid row 1 is entry 0 of the content.
    const auto document = m_content.rows.document(size_t(r - 1));
    if (!document)
        return false;
    const books::DocumentKind kind = as.value_or(document->kind);
    if (!DocumentOpeners::open(kind, document->number, m_spec.opensFor))
        tell(QStringLiteral("THE %1 WINDOW IS NOT AVAILABLE: %1 NO. %2 CANNOT BE OPENED FROM HERE")
                 .arg(books::kindName(kind))
                 .arg(document->number));
    return true;
}

bool ReportWindow::event(QEvent* event)
{
    // A hidden window (one kept for a later opening) is never the active one, whatever it is
    // sent.
    if (event->type() == QEvent::WindowActivate && isVisible()) {
        placeFrame(this, px(m_spec.place));
        if (m_spec.fillOnActivation) {
            if (m_skipActivation)
                m_skipActivation = false;
            else
                refill();
        }
    }
    // The base class goes first, as only then is it known whether the close was accepted.
    const bool handled = QWidget::event(event);
    // Closed for good, it waits hidden for the next opening of its look instead of going.
    if (event->type() == QEvent::Close && event->isAccepted() && m_spec.keptWhenClosed &&
        !m_spec.setup && testAttribute(Qt::WA_DeleteOnClose) &&
        KeptWindows::keep(buildOf(m_spec, QApplication::font()), this)) {
        // QWidget::close() looks at this attribute after the event returns, so clearing it here is
        // what keeps the window alive.
        setAttribute(Qt::WA_DeleteOnClose, false);
        setObjectName(QString());  // no longer the report's window among the open ones
    }
    return handled;
}

}  // namespace lekha::ui
