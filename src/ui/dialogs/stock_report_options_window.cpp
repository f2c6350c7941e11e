/*
 * Gathers the answers that shape a stock report and opens the window that stockReportFor picks
 * from them. The scope decides whether a name is asked for and which list it comes from.
 * startAfresh puts the answers back to their defaults when the window is built, when its scope
 * changes and when the user returns to it. The name and unit boxes are driven by PickBox signals,
 * while the plain boxes and OK get their keys through eventFilter; both routes end in moving the
 * focus to the next question.
 */
#include "ui/dialogs/stock_report_options_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/books/stock_report_options.h"
#include "engine/dialogs/name_pick.h"
#include "ui/kit/caption_fit.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"
#include "ui/kit/wrapped_button.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace lekha::ui {

namespace {

const QColor kWindowColour(200, 200, 225);
constexpr int kBoxLeft = 3240;

// Ties a scope to the caption of the name box and to the source of its names, which also supplies
// the texts for an empty and an unreadable list.
struct NameScope {
    dialogs::StockScope scope;
    const char* caption;
    const dialogs::PickSource* source;
};

// A scope without a row here has no name to ask for: nameScope gives null, the name box is hidden
// and pickName does nothing. A new scope that needs a name needs a row.
const NameScope kNameScopes[] = {
    {dialogs::StockScope::Group, "Specify the Group Name ", &dialogs::kGroupPick},
    {dialogs::StockScope::Brand, "Specify the Brand Name ", &dialogs::kBrandPick},
    {dialogs::StockScope::Product, "Specify the Item Name ", &dialogs::kProductPick},
};

// The name box's caption and list for a named scope; none for every product.
const NameScope* nameScope(dialogs::StockScope scope)
{
    for (const NameScope& s : kNameScopes)
        if (s.scope == scope)
            return &s;
    return nullptr;
}

// The type is tested first because the cast is valid only for a key event.
bool isKey(const QEvent* event, int key)
{
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->key() == key;
}

}  // namespace

StockReportOptionsWindow::StockReportOptionsWindow(dialogs::StockScope scope, QWidget* parent)
    : QWidget(parent),
      m_scope(scope),
      m_nameLabel(nullptr),
      m_name(nullptr),
      m_zero(nullptr),
      m_negative(nullptr),
      m_unit(nullptr),
      m_value(nullptr),
      m_stockOnly(nullptr),
      m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_namePick(nullptr),
      m_unitPick(nullptr)
{
    setObjectName(QStringLiteral("FRMST_RP"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kWindowColour);
    setPalette(p);

    // The caption starts blank and the label is kept, because startAfresh words it to suit the
    // scope.
    m_name = addBox("TXTNAME", "LBLHD1", "", 480, 6615, &m_nameLabel);
    m_zero = addBox("TXT_ST_ZERO", "Label1", "Show Zero Stock Item ?", 1200, 615);
    m_negative = addBox("TXT_ST_N", "Label2", "Show Negative  Stock Item ?", 1800, 615);
    m_unit = addBox("TXTUN", "Label3", "Report to be seen in ", 2400, 1815);
    m_value = addBox("TXTSTV", "Label4", "Show Value of Item ", 3000, 615);
    m_stockOnly = addBox("txt_pd_ty", "Label5", "Show Stock Item Only ", 3720, 615);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_ok->setGeometry(pxRect(5040, 4560, 1215, 375));
    // Its caption on two lines at the design's size: from its place to the window's right edge
    // there is no room for it on one.
    auto* update = new WrappedButton(QStringLiteral("UPDATE STOCK ITEM ONLY"), this);
    m_update = update;
    update->setObjectName(QStringLiteral("Command2"));
    update->setGeometry(pxRect(7440, 4920, 1455, 495));
    QFont designed = update->font();
    designed.setPointSizeF(kDesignPoints);
    update->setFont(designed);
    connect(m_ok, &QPushButton::clicked, this, &StockReportOptionsWindow::openReport);
    connect(update, &QPushButton::clicked, this, &StockReportOptionsWindow::markStockItems);
    m_ok->installEventFilter(this);

    // The name box: any part of a name, the list 450 twips below the box's top.
    m_namePick =
        new PickBox(m_name, QStringLiteral("wlist"), 450, nullptr, TextRestore::OnFocusAndChange);
    m_namePick->setSearch(PickBox::Search::Contains);
    // A refused character goes with any blanks typed before the name.
    m_namePick->setMiss(PickBox::Miss::CutTrimmed);
    m_namePick->setDownHighlightsSecond(true);
    m_namePick->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    // Both boxes' first Enter is the one the name boxes share.
    m_namePick->setOpenedByEnterIn(&shell::pickListOpen());
    // openOnFirstEnter() is true when this Enter was spent on opening the list; the name is picked
    // only when it was not. Enter inside the list picks at once.
    connect(m_namePick, &PickBox::enterInBox, this, [this] {
        FocusPaint::paint(m_name, Qt::white);
        if (!m_namePick->openOnFirstEnter())
            pickName();
    });
    connect(m_namePick, &PickBox::enterInList, this, &StockReportOptionsWindow::pickName);
    // The flag tells escape() where the key was pressed: true for the box, false for the list.
    // Only the box may bring its list back afterwards.
    connect(m_namePick, &PickBox::escapeInBox, this, [this] { escape(true); });
    connect(m_namePick, &PickBox::otherKeyInList, this, [this](int key) {
        if (key == Qt::Key_Escape)
            escape(false);
    });

    // The unit box: the beginning of one of three fixed choices.
    m_unitPick = new PickBox(m_unit, QStringLiteral("ULIST"), 350);
    m_unitPick->setDownHighlightsSecond(true);
    m_unitPick->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
    m_unitPick->setOpenedByEnterIn(&shell::pickListOpen());
    m_unitPick->setMiss(PickBox::Miss::CutTrimmed);
    m_unitPick->setItems(
        {QStringLiteral("MAIN UNIT"), QStringLiteral("ALT. UNIT"), QStringLiteral("BOTH UNIT")});
    connect(m_unitPick, &PickBox::enterInBox, this, &StockReportOptionsWindow::unitEnterInBox);
    connect(m_unitPick, &PickBox::enterInList, this, &StockReportOptionsWindow::chooseUnit);
    connect(m_unitPick, &PickBox::escapeInBox, this, [this] { escape(true); });
    connect(m_unitPick, &PickBox::otherKeyInList, this, [this](int key) {
        if (key == Qt::Key_Escape)
            escape(false);
    });
    m_unitPick->setText(QStringLiteral("MAIN UNIT"));

    // The name and unit boxes are left out, since their Enter and Escape already arrive as PickBox
    // signals.
    for (QLineEdit* box : {m_zero, m_negative, m_value, m_stockOnly}) {
        FocusPaint::install(box);
        box->installEventFilter(this);
    }
    FocusPaint::install(m_name, FocusPaint::OnLeave);
    FocusPaint::install(m_unit, FocusPaint::OnLeave);
    // Must come after all the boxes and both pick boxes are made, as it writes through them.
    startAfresh();
    sizeFrame(this, pxSize(9000, 6000));
}

StockReportOptionsWindow* StockReportOptionsWindow::open()
{
    return Windows::show<StockReportOptionsWindow>();
}

StockReportOptionsWindow* StockReportOptionsWindow::open(dialogs::StockScope scope)
{
    StockReportOptionsWindow* open = Windows::find<StockReportOptionsWindow>();
    // An open window is restarted here only when the scope differs. The scope given to show()
    // below serves a window that is newly made.
    if (open && open->m_scope != scope) {
        open->m_scope = scope;
        open->startAfresh();
    }
    return Windows::show<StockReportOptionsWindow>(scope);
}

dialogs::StockReportOptions StockReportOptionsWindow::answers() const
{
    // The order must match the fields of StockReportOptions. The first six values are all strings,
    // so two of them swapped would still compile and would reach the report as each other's
    // answer.
    return {m_name->text(),  m_unit->text(),      m_zero->text(), m_negative->text(),
            m_value->text(), m_stockOnly->text(), m_scope};
}

StockReportOptionsWindow::Controls StockReportOptionsWindow::controls() const
{
    return {.nameLabel = *m_nameLabel,
            .name = *m_name,
            .names = *m_namePick,
            .zero = *m_zero,
            .negative = *m_negative,
            .unit = *m_unit,
            .units = *m_unitPick,
            .value = *m_value,
            .stockOnly = *m_stockOnly,
            .ok = *m_ok,
            .update = *m_update};
}

// Places a label and its box on one line and returns the box; both belong to the window as their
// parent. The label starts at 360 and is 3240 - 480 = 2760 wide, so it ends at 3120 and leaves 120
// twips before the box. Pass madeLabel only when the label has to be changed later.
QLineEdit* StockReportOptionsWindow::addBox(const char* name, const char* labelName,
                                            const char* caption, int top, int width,
                                            QLabel** madeLabel)
{
    auto* label = new QLabel(QString::fromLatin1(caption), this);
    if (madeLabel)
        *madeLabel = label;
    label->setObjectName(QString::fromLatin1(labelName));
    label->setGeometry(pxRect(360, top, kBoxLeft - 480, 285));
    auto* box = new QLineEdit(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(pxRect(kBoxLeft, top, width, 345));
    label->setBuddy(box);
    return box;
}

QString StockReportOptionsWindow::typedName() const
{
    return m_name->text();
}

void StockReportOptionsWindow::startAfresh()
{
    sizeFrame(this, pxSize(9000, 6000));
    // Fills the name list for the current m_scope, so a caller that changes the scope must set it
    // before calling startAfresh.
    fillNames();
    m_zero->setText(QStringLiteral("N"));
    m_negative->setText(QStringLiteral("N"));
    m_unitPick->setText(QStringLiteral("MAIN UNIT"));
    m_unitPick->hideList();
    m_value->setText(QStringLiteral("N"));
    m_stockOnly->setText(QStringLiteral("Y"));
    const NameScope* scope = nameScope(m_scope);
    m_nameLabel->setVisible(scope != nullptr);
    m_name->setVisible(scope != nullptr);
    if (scope) {
        m_nameLabel->setText(QString::fromLatin1(scope->caption));
        m_name->setFocus();
    } else {
        // For a scope without names, fillNames returns before it touches the list's visibility. A
        // list left showing by an earlier scope would otherwise stay over a window that has no
        // name box.
        m_namePick->hideList();
        m_zero->setFocus();
    }
}

void StockReportOptionsWindow::fillNames()
{
    // Cleared before the scope is looked at, so that names from an earlier scope don't linger when
    // the new one has none.
    m_namePick->setItems({});
    m_namePick->setText({});
    const NameScope* scope = nameScope(m_scope);
    if (!scope)
        return;
    m_namePick->setEmptyText(QString::fromLatin1(scope->source->empty));
    // If the names can't be read, the list falls back to being empty.
    m_namePick->setItems(valueOrTold(dialogs::pickEntries(ui::currentBooks(), *scope->source),
                                     scope->source->unreadable, QStringList()));
    // The first entry is highlighted so that pickName has a highlighted text to work with before
    // any arrow key is used.
    m_namePick->highlight(0);
    m_namePick->showList();
}

void StockReportOptionsWindow::pickName()
{
    const NameScope* scope = nameScope(m_scope);
    if (!scope)
        return;
    // Both the highlighted entry and the typed text are handed over, and resolvePick settles which
    // name is meant. Without a result the text and the focus stay as they are, so the user can go
    // on typing.
    const std::optional<QString> name =
        foundOrTold(dialogs::resolvePick(ui::currentBooks(), *scope->source,
                                         m_namePick->highlightedText(), m_namePick->text()),
                    scope->source->unreadable);
    if (!name)
        return;
    m_namePick->take(*name);
    m_zero->setFocus();
}

// An Enter that opens the list ends here. Otherwise the highlighted unit is taken if the list is
// showing, and the focus moves on to the value box either way.
void StockReportOptionsWindow::unitEnterInBox()
{
    if (m_unitPick->openOnFirstEnter())
        return;
    // A hidden list's highlight is no choice: the box keeps what it shows.
    if (m_unitPick->listShown())
        m_unitPick->setText(m_unitPick->highlightedText());
    m_unitPick->hideList();
    m_value->setFocus();
}

void StockReportOptionsWindow::chooseUnit()
{
    m_unitPick->take(m_unitPick->highlightedText());
    m_value->setFocus();
}

void StockReportOptionsWindow::escape(bool inBox)
{
    // Read before quit(), which can move the focus to the name box or close the window; afterwards
    // the focus would no longer tell which box the Escape came from.
    const bool inUnit = m_unit->hasFocus() || m_unitPick->list()->hasFocus();
    PickBox* pick = inUnit ? m_unitPick : m_namePick;
    quit();
    // Still open: in a box the Esc counts as a character no entry holds.
    if (inBox && !isHidden())
        pick->showList();
}

// Puts the name list away first and returns the focus to the name box if there is one, then asks;
// only a yes closes the window. After a no, escape() may show the list again, so an Escape typed
// in the name box ends with the list open.
void StockReportOptionsWindow::quit()
{
    if (m_namePick->listShown()) {
        m_namePick->hideList();
        if (m_name->isVisible())
            m_name->setFocus();
    }
    if (!ask(QStringLiteral("DO WANT TO QUIT ")))
        return;
    close();
}

void StockReportOptionsWindow::openReport()
{
    // No name need be picked: a report for an empty name is an empty report.
    WindowOpeners::openOrSay(dialogs::stockReportFor(answers()));
}

void StockReportOptionsWindow::markStockItems()
{
    // Works on the current books as a whole: neither the scope nor the answers in the boxes are
    // passed. A failure returns early, so the success message is told only after the marking went
    // through.
    if (const db::Result<void> marked = dialogs::markEveryProductAsStockItem(ui::currentBooks());
        !marked) {
        tell(QStringLiteral("The products could not be marked: %1").arg(marked.error()));
        return;
    }
    tell(QStringLiteral(" DATA UPDATED SUCCESSFULY"));
}

bool StockReportOptionsWindow::event(QEvent* event)
{
    // Coming back to the window drops what was typed before and starts from the defaults. The
    // event still goes on to QWidget, which needs it for its own handling.
    if (m_activation.isReturn(event))
        startAfresh();
    return QWidget::event(event);
}

bool StockReportOptionsWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Tested before the watched widget is looked at, so Escape does the same in each plain box and
    // on OK. It calls quit() directly, because none of these has a list to bring back.
    if (isKey(event, Qt::Key_Escape)) {
        quit();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (watched == m_ok && isEnterKey(key)) {
        // Enter on OK always shows the plain statement; the choice belongs to the click.
        WindowOpeners::openOrSay(QStringLiteral("FRMSTOCK"));
        return true;
    }
    // Enter leads from the zero box to the unit box, then through the unit handlers to the value
    // box, the stock-only box and OK. Returning true keeps the key from also reaching the box it
    // was typed in.
    if (watched == m_zero && (isEnterKey(key) || key->key() == Qt::Key_Down)) {
        m_unit->setFocus();
        return true;
    }
    if (watched == m_value && isEnterKey(key)) {
        m_stockOnly->setFocus();
        return true;
    }
    if (watched == m_stockOnly && isEnterKey(key)) {
        m_ok->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lekha::ui
