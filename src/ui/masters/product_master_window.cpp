/*
 * Drives a form that edits one product at a time, moving its values as text between the boxes and
 * the working year's books. Values come in from a stored row through showProduct or from a search
 * pick through FILLFIELDS, and go out through collect, passChecks and then the masters call of the
 * button pressed. m_loadedName links the two directions: it is set when a stored product is shown,
 * emptied by CLEAR_FIELDS1, and handed to the update and delete calls as the product to act on. A
 * saved name then goes to the entry window that waits for it or, when none waits, out through a
 * signal.
 */
#include "ui/masters/product_master_window.h"

#include "engine/base/session.h"
#include "engine/masters/product_figures.h"
#include "engine/masters/search_tags.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/product_taker.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace lekha::ui {

namespace {

using masters::ProductBox;
using masters::ProductEntry;

// The boxes' colour until they first take the focus.
const QColor kOpeningColour(192, 192, 255);

// Takes two columns: a caption at column 2 puts its box in column 3. The window's main grid is
// installed only at the end of build(), so parentWidget() is still null there and the label gets
// its parent from setLayout(); the frame's grid is built on its frame and gives the parent at
// once.
QLabel* caption(QGridLayout* grid, int row, int column, const char* text, QLineEdit* box)
{
    auto* label = new QLabel(QString::fromLatin1(text), grid->parentWidget());
    label->setBuddy(box);
    grid->addWidget(label, row, column);
    grid->addWidget(box, row, column + 1);
    return label;
}

}  // namespace

ProductMasterWindow::ProductMasterWindow(const QString& productName, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMSC"));
    setWindowTitle(QStringLiteral("PRODUCT MASTER"));
    build();
    wirePicks();  // before the window's own key filters, which see each key first
    // Qt runs the event filter installed last first, so swapping this with wirePicks() would
    // reverse which of them sees a key first.
    wireKeys();
    // Must follow the wiring: load() writes through the pick boxes, which start as null and are
    // not created by build().
    load(productName);
    onActivation(this, [this] { placeFrame(this, pxRect(1, 1, 13500, 10000)); });
}

ProductMasterWindow::~ProductMasterWindow() = default;

ProductMasterWindow::Controls ProductMasterWindow::controls() const
{
    // Filled by position, so the order must match the fields of Controls exactly. Swapping two
    // neighbours of the same type, such as price and mrp, would still compile and silently hand
    // out the wrong box.
    return {*m_code,   *m_name,     *m_opStock,   *m_opValue,    *m_price,  *m_mrp,     *m_hsn,
            *m_tax,    *m_discount, *m_unit,      *m_units,      *m_altYn,  *m_brand,   *m_brands,
            *m_group,  *m_groups,   *m_reorder,   *m_stockItem,  *m_frame2, *m_altUnit, *m_altUnits,
            *m_factor, *m_convType, *m_convTypes, *m_altOpStock, *m_cgst,   *m_sgst,    *m_igst,
            *m_save,   *m_update,   *m_delete,    *m_exit,       *m_find,   *m_list};
}

ProductMasterWindow* ProductMasterWindow::open(const QString& productName)
{
    return Windows::show<ProductMasterWindow>(productName);
}

ProductMasterWindow* ProductMasterWindow::openFor(ProductTaker* taker, QWidget* takerWindow,
                                                  masters::ProductCallerId caller)
{
    ProductMasterWindow* w = open();
    // The last window that asked takes the product; one that closed meanwhile takes nothing.
    w->m_taker = taker;
    // Without a taker the window pointer is left null as well, so waitingCaller() reports that
    // nobody waits.
    w->m_takerWindow = taker ? takerWindow : nullptr;
    w->m_caller = caller;
    return w;
}

ProductMasterWindow* ProductMasterWindow::openUnasked(const QString& productName)
{
    ProductMasterWindow* w = open(productName);
    w->m_taker = nullptr;
    w->m_takerWindow = nullptr;
    w->m_caller.reset();
    return w;
}

std::optional<masters::ProductCallerId> ProductMasterWindow::waitingCaller() const
{
    // m_takerWindow is a QPointer and turns null when that window is destroyed, while m_taker is a
    // plain pointer that would dangle. Read m_taker only after this test has passed.
    return m_takerWindow && m_taker ? m_caller : std::nullopt;
}

ProductMasterWindow* ProductMasterWindow::find()
{
    return Windows::find<ProductMasterWindow>();
}

QLineEdit* ProductMasterWindow::addBox(QWidget* parent, const char* name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    FocusPaint::paint(box, kOpeningColour);
    return box;
}

void ProductMasterWindow::build()
{
    auto* grid = new QGridLayout;
    m_code = addBox(this, "TXTCODE");
    m_name = addBox(this, "TXTNAME");
    m_opStock = addBox(this, "TXTOPBAL");
    m_opValue = addBox(this, "TXT_OP_AMT");
    m_price = addBox(this, "txtpr");
    m_mrp = addBox(this, "TXT_MRP");
    m_hsn = addBox(this, "TXTHSN");
    m_tax = addBox(this, "txttx");
    m_discount = addBox(this, "TXTDISP");
    m_unit = addBox(this, "TXTUN");
    m_altYn = addBox(this, "TXTAL_YN");
    m_brand = addBox(this, "TXTBRAND");
    m_group = addBox(this, "TXTGROUP");
    m_reorder = addBox(this, "TXTREOD");
    m_stockItem = addBox(this, "TXT_PD_TY");
    // The limit also cuts text set by code, so a stored flag longer than one character is shown,
    // and later collected, as its first character.
    m_altYn->setMaxLength(1);
    m_stockItem->setMaxLength(1);
    m_altYn->setText(QStringLiteral("N"));

    caption(grid, 0, 0, "PRODUCT CODE ", m_code);
    caption(grid, 1, 0, "PRODUCT NAME", m_name);
    caption(grid, 2, 0, "OP STOCK (MAIN UNIT)", m_opStock);
    caption(grid, 3, 0, "OP STOCK (VALUE)", m_opValue);
    caption(grid, 4, 0, "PRICE", m_price);
    caption(grid, 4, 2, "M R P", m_mrp);
    caption(grid, 5, 0, "HSN/SAC CODE FOR GST", m_hsn);
    caption(grid, 6, 0, "TAX", m_tax);

    auto* frame3 = new QGroupBox(QStringLiteral("ITEM TAX DETAILS"), this);
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto* rates = new QGridLayout(frame3);
    // The three arrays are read with the same index and must keep the same order: index 1 gives
    // m_sgst, LBLSGSTP and the SGST caption.
    QLabel** values[] = {&m_cgst, &m_sgst, &m_igst};
    const char* names[] = {"LBLCGSTP", "LBLSGSTP", "LBLIGSTP"};
    const char* texts[] = {"Rate of Tax ( CGST )", "Rate of Tax ( SGST )", "Rate of Tax ( IGST )"};
    for (int i = 0; i < 3; ++i) {
        *values[i] = new QLabel(frame3);
        (*values[i])->setObjectName(QString::fromLatin1(names[i]));
        auto* text = new QLabel(QString::fromLatin1(texts[i]), frame3);
        text->setBuddy(*values[i]);
        rates->addWidget(text, i, 0);
        rates->addWidget(*values[i], i, 1);
    }
    grid->addWidget(frame3, 7, 0, 1, 4);

    caption(grid, 8, 0, "DISCOUNT %", m_discount);
    caption(grid, 9, 0, "MAIN UNIT", m_unit);
    caption(grid, 9, 2, "ALTERNET UNIT", m_altYn);
    caption(grid, 10, 0, "BRAND", m_brand);
    caption(grid, 11, 0, "GROUP", m_group);
    caption(grid, 12, 0, "REORDER LABLE", m_reorder);
    caption(grid, 12, 2, "STOCK ITEM", m_stockItem);

    m_frame2 = new QGroupBox(QStringLiteral("ALTERNET UNIT"), this);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    auto* alt = new QGridLayout(m_frame2);
    m_altUnit = addBox(m_frame2, "TXTAUN");
    m_factor = addBox(m_frame2, "TXTCNVF");
    m_convType = addBox(m_frame2, "TXTCNV_TY");
    m_altOpStock = addBox(m_frame2, "TXTALT_OP");
    caption(alt, 0, 0, "ALTERNET UNIT", m_altUnit);
    caption(alt, 1, 0, "CONV. FACTOR", m_factor);
    caption(alt, 2, 0, "CONV. TYPE", m_convType);
    caption(alt, 3, 0, "OP STOCK (ALT UNIT)", m_altOpStock);
    alt->setRowStretch(4, 1);
    alt->setRowMinimumHeight(4, px(1740));  // room for the lists under the boxes
    // Not added to the layout, so it can float over the empty row 4 instead of pushing the boxes
    // apart; its position has to be set by code.
    m_convTypes = new QListWidget(m_frame2);
    m_convTypes->setObjectName(QStringLiteral("CON_TY"));
    m_convTypes->hide();
    // Covers rows 0 to 8 in columns 4 and 5, beside the main boxes, which use columns 0 to 3.
    grid->addWidget(m_frame2, 0, 4, 9, 2);

    // The name of the table the window is about to read, as the window keeps it.
    m_textA = new QLineEdit(this);
    m_textA->setObjectName(QStringLiteral("TEXTA"));
    m_textA->hide();

    auto* frame1 = new QFrame(this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* buttons = new QHBoxLayout(frame1);
    m_save = namedButton(frame1, "Command1", "SAVE");
    m_update = namedButton(frame1, "Command2", "UPDATE");
    m_delete = namedButton(frame1, "Command3", "DELETE");
    m_exit = namedButton(frame1, "Command4", "EXIT");
    m_find = namedButton(frame1, "Command5", "FIND");
    for (QPushButton* b : {m_save, m_update, m_delete, m_exit, m_find})
        buttons->addWidget(b);
    m_list = namedButton(this, "Command6", "LIST");
    grid->addWidget(frame1, 13, 0, 1, 4);
    grid->addWidget(m_list, 13, 4);
    grid->setRowStretch(14, 1);
    setLayout(grid);

    connect(m_save, &QPushButton::clicked, this, &ProductMasterWindow::save);
    connect(m_update, &QPushButton::clicked, this, &ProductMasterWindow::update);
    connect(m_delete, &QPushButton::clicked, this, &ProductMasterWindow::deleteProduct);
    // Closes at once, without the question that ES_CALL2() asks first.
    connect(m_exit, &QPushButton::clicked, this, &QWidget::close);
    connect(m_find, &QPushButton::clicked, this, &ProductMasterWindow::findProduct);
    connect(m_list, &QPushButton::clicked, this,
            [] { WindowOpeners::openOrSay(QStringLiteral("FRMPDLIST")); });

    // Tab: the column, the buttons but LIST, the frame's boxes (while it is shown), LIST.
    QWidget* order[] = {m_code,    m_name,   m_opStock,  m_opValue,    m_price,
                        m_mrp,     m_hsn,    m_tax,      m_discount,   m_unit,
                        m_altYn,   m_brand,  m_group,    m_reorder,    m_stockItem,
                        m_save,    m_update, m_delete,   m_exit,       m_find,
                        m_altUnit, m_factor, m_convType, m_altOpStock, m_list};
    // Each call puts the second widget right after the first, so the pairs must be linked from
    // front to back; the 25 entries make 24 links.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void ProductMasterWindow::load(const QString& productName)
{
    // Also empties m_loadedName, so a name that is not found leaves UPDATE and DELETE without a
    // product from before.
    CLEAR_FIELDS();
    // A year code of 12 gives "12SCHEEM".
    m_textA->setText(QString::number(ui::currentBooks().yearCode()) + QStringLiteral("SCHEEM"));
    if (!productName.isEmpty()) {
        // A name no product has leaves the boxes empty, without a code; so does one that
        // cannot be read, which is told.
        const auto read = masters::productByName(ui::currentBooks(), productName);
        if (!read)
            tellUnreadable(masters::kProductUnreadable, read.failure());
        // The HSN and the tax rates wait for the code box to be left, which loads the
        // product again by its code.
        if (const std::optional<ProductEntry> stored = read.value_or(std::nullopt)) {
            // Set here because showProduct() leaves the code box to its callers.
            m_code->setText(stored->code);
            showProduct(*stored);
            setSwitchFrom(*stored);
        }
    } else {
        BILLGEON();
    }
    fillLists();
    // Hidden even if the switch has just been set to Y; loadByCode() shows the frame again for
    // such a product.
    m_frame2->hide();
    // For a new product BILLGEON() has just sent the focus to the name box; this brings it back,
    // so both ways of opening start on the code.
    m_code->setFocus(Qt::OtherFocusReason);
}

void ProductMasterWindow::fillLists()
{
    using masters::CodeMaster;
    // Each list reads its master again as it opens: a unit or brand made meanwhile is listed.
    const auto names = [](CodeMaster kind) {
        // The kind is captured by value because the returned function runs later, when a list
        // opens, and the parameter of the outer one is gone by then. The books are likewise looked
        // up at that moment, not now.
        return [kind] {
            return shell::NameList(valueOrTold(masters::allNames(ui::currentBooks(), kind),
                                               masters::kCodeMasterUnreadable, QStringList()));
        };
    };
    m_units->setNamesWhenNeeded(names(CodeMaster::Unit));
    m_altUnits->setNamesWhenNeeded(names(CodeMaster::Unit));
    m_brands->setNamesWhenNeeded(names(CodeMaster::BrandName));
    m_groups->setNamesWhenNeeded(names(CodeMaster::ProductGroup));
}

// Fills the boxes from a stored row, except the code and the HSN, which the callers set. The
// group, units and brand go through their pick boxes, so that the kept text and the visible text
// stay the same.
void ProductMasterWindow::showProduct(const ProductEntry& e)
{
    // A kept text is set before its box, which always shows its kept text.
    m_name->setText(e.name);
    m_groups->setText(e.group);
    m_price->setText(e.price);
    m_tax->setText(e.tax);
    m_opStock->setText(e.opStock);
    m_opValue->setText(e.opValue);
    m_discount->setText(e.discount);
    m_units->setText(e.unit);
    m_brands->setText(e.brand);
    m_reorder->setText(e.reorder);
    m_altUnits->setText(e.altUnit);
    m_factor->setText(e.factor);
    m_convType->setText(e.convType);
    m_altOpStock->setText(e.altOpStock);
    m_mrp->setText(e.mrp);
    // The stored flag is shown, since UPDATE writes back what the box holds.
    m_stockItem->setText(e.stockItem);
    // Keeps the stored name apart from the name box, which the user may edit before pressing
    // UPDATE.
    m_loadedName = e.name;
}

void ProductMasterWindow::setSwitchFrom(const ProductEntry& e)
{
    // The switch is derived, not read from a flag in the row: BOX with PCS gives Y, PCS with PCS
    // gives N. The comparison is exact, so units that differ only in case count as different.
    m_altYn->setText(e.unit == e.altUnit ? QStringLiteral("N") : QStringLiteral("Y"));
}

void ProductMasterWindow::CLEAR_FIELDS()
{
    m_code->clear();
    CLEAR_FIELDS1();
}

// Leaves the code box alone, which lets loadByCode() clear the old product while the code just
// typed stays.
void ProductMasterWindow::CLEAR_FIELDS1()
{
    m_units->setText({});
    m_brands->setText({});
    m_groups->setText({});
    m_altUnits->setText({});
    for (QLineEdit* box : {m_name, m_price, m_opStock, m_opValue, m_tax, m_discount, m_reorder,
                           m_factor, m_convType, m_altOpStock})
        box->clear();
    for (QLabel* label : {m_cgst, m_sgst, m_igst})
        label->clear();
    // A new product starts out as a stock item; showProduct() overwrites this with the stored
    // flag.
    m_stockItem->setText(QStringLiteral("Y"));
    // The boxes show no stored product any more: UPDATE and DELETE have nothing to act on.
    m_loadedName.clear();
}

// Proposes the next free code and ends with the focus on the name box. A caller that wants the
// focus elsewhere has to move it after this call.
void ProductMasterWindow::BILLGEON()
{
    // A code read from part of the codes could be a stored product's.
    const db::Result<qint64> next = masters::nextProductCode(ui::currentBooks());
    if (!next)
        tell(next.error());
    // When the codes cannot be read the box stays empty, after the error has been told, rather
    // than showing a guessed code.
    m_code->setText(next ? QString::number(*next) : QString());
    go(m_name);
}

// Works in two passes: the boxes are filled from the picked row, then the values the pick cannot
// carry faithfully are replaced from the stored row. If the read succeeds but finds no such
// product, the picked values stay.
void ProductMasterWindow::FILLFIELDS(const masters::PickedRow& picked)
{
    using masters::plainNumber;
    m_code->setText(picked.PICKED_CODE);
    m_name->setText(picked.PICKED_NAME);
    m_opStock->setText(plainNumber(picked.PICKED_OP_BAL));
    m_opValue->setText(plainNumber(picked.PICKED_OP_AMOUNT));
    m_price->setText(plainNumber(picked.PICKED_AMOUNT));
    m_tax->setText(plainNumber(picked.PICKED_TAX));
    m_groups->setText(picked.PICKED_FIELD3);
    m_discount->setText(plainNumber(picked.PICKED_DISC_PER));
    m_units->setText(picked.PICKED_FIELD4);
    m_brands->setText(picked.PICKED_FIELD5);
    m_reorder->setText(plainNumber(picked.PICKED_REORDER));
    m_altUnits->setText(picked.PICKED_FIELD6);
    m_factor->setText(plainNumber(picked.PICKED_CNV_FACTOR));
    m_convType->setText(picked.PICKED_FIELD7);
    m_altOpStock->setText(QString::number(picked.PICKED_ALT_OP_BAL));
    m_hsn->setText(picked.DHSN);
    m_mrp->setText(plainNumber(picked.PICKED_MRP));
    m_loadedName = picked.PICKED_NAME;
    // The pick hands the alternate opening stock back as a whole number and carries no
    // stock-item flag; UPDATE would write both back, so they come from the stored row. When
    // that row cannot be read, nothing of the pick stays to be written over it.
    const auto read = masters::productByName(ui::currentBooks(), picked.PICKED_NAME);
    if (!read) {
        tellUnreadable(masters::kProductUnreadable, read.failure());
        // Empties m_loadedName too, which was set from the pick a few lines above.
        CLEAR_FIELDS();
        go(m_code);
        return;
    }
    if (const std::optional<ProductEntry>& stored = *read) {
        // A stored 12.5, for instance, cannot survive in the pick's whole number, and an UPDATE
        // would then write the altered stock back.
        m_altOpStock->setText(stored->altOpStock);
        m_stockItem->setText(stored->stockItem);
        m_loadedName = stored->name;
    }
    // Reads the tax box, so it has to run after that box has been filled.
    TAX_DET_SHOW();
    go(m_name);
}

// Splits the tax in the box into the three rate labels: CGST and SGST show the same half, IGST the
// whole. A tax of 18 is thus shown as 9, 9 and 18. In the Kept state the labels stay as they were.
void ProductMasterWindow::TAX_DET_SHOW()
{
    const masters::TaxSplit split = masters::taxSplit(m_tax->text());
    if (split.state == masters::TaxSplit::State::Kept)
        return;
    m_cgst->setText(split.halfLabel);
    m_sgst->setText(split.halfLabel);
    m_igst->setText(split.wholeLabel);
}

// Loads the product whose code is in the box and, unlike load(), also fills the HSN and the tax
// labels and opens the alternate-unit frame when it is needed.
void ProductMasterWindow::loadByCode()
{
    FocusPaint::paint(m_code, Qt::white);
    const auto read = masters::productByCode(ui::currentBooks(), m_code->text());
    if (!read)
        tellUnreadable(masters::kProductUnreadable, read.failure());
    // Folds two cases into one empty value, a failed read and a code no product has; only the
    // failure has been told to the user.
    const std::optional<ProductEntry> stored = read.value_or(std::nullopt);
    if (!stored) {
        // A new product under this code, or one that cannot be read: nothing loaded before may
        // be changed by it.
        CLEAR_FIELDS1();
        return;
    }
    showProduct(*stored);
    m_hsn->setText(stored->hsn);
    TAX_DET_SHOW();
    setSwitchFrom(*stored);
    if (m_altYn->text() == QLatin1String("Y")) {
        // The frame must be shown before the focus moves, because go() ignores a box inside a
        // hidden frame.
        showFrame2();
        go(m_altUnit);
    }
}

// Copies the boxes as plain text, without checking or converting; that is left to passChecks(). A
// field added to the form needs a line here as well as in showProduct(), or an UPDATE would pass
// it on empty.
ProductEntry ProductMasterWindow::collect() const
{
    ProductEntry e;
    e.code = m_code->text();
    e.name = m_name->text();
    e.group = m_group->text();
    e.price = m_price->text();
    e.tax = m_tax->text();
    e.opStock = m_opStock->text();
    e.discount = m_discount->text();
    e.unit = m_unit->text();
    e.brand = m_brand->text();
    e.reorder = m_reorder->text();
    e.altUnit = m_altUnit->text();
    e.factor = m_factor->text();
    e.convType = m_convType->text();
    e.altOpStock = m_altOpStock->text();
    e.opValue = m_opValue->text();
    e.hsn = m_hsn->text();
    e.stockItem = m_stockItem->text();
    e.mrp = m_mrp->text();
    return e;
}

// Puts the values back into the boxes as the checks left them. Only the fields listed here are
// shown again; a change to another one, such as the name, would stay in the entry alone. A box is
// written only when its text differs, since setText() moves the cursor to the end and drops the
// undo history.
void ProductMasterWindow::showChecked(const ProductEntry& e)
{
    using Shown = std::pair<QLineEdit*, const QString*>;
    for (const Shown& s : std::initializer_list<Shown>{{m_opStock, &e.opStock},
                                                       {m_opValue, &e.opValue},
                                                       {m_price, &e.price},
                                                       {m_mrp, &e.mrp},
                                                       {m_tax, &e.tax},
                                                       {m_discount, &e.discount},
                                                       {m_factor, &e.factor},
                                                       {m_convType, &e.convType},
                                                       {m_altOpStock, &e.altOpStock},
                                                       {m_reorder, &e.reorder},
                                                       {m_hsn, &e.hsn}})
        if (s.first->text() != *s.second)
            s.first->setText(*s.second);
}

// Has no default branch, so a compiler can warn when a new ProductBox value is not handled. The
// null returned for such a value is harmless to go(), which tests for it.
QWidget* ProductMasterWindow::boxOf(ProductBox box) const
{
    switch (box) {
        case ProductBox::Code:
            return m_code;
        case ProductBox::Name:
            return m_name;
        case ProductBox::Unit:
            return m_unit;
        case ProductBox::Brand:
            return m_brand;
        case ProductBox::Group:
            return m_group;
        case ProductBox::AltUnit:
            return m_altUnit;
        case ProductBox::StockItem:
            return m_stockItem;
    }
    return nullptr;
}

// The checks may change the entry, so callers must go on with the same object and not collect the
// boxes again.
bool ProductMasterWindow::passChecks(ProductEntry& e)
{
    const masters::ProductResult check = masters::checkProductFields(e);
    // Runs before the outcome is looked at, so the boxes show the checked values even when the
    // entry is refused.
    showChecked(e);
    if (check.outcome != masters::Outcome::Refused)
        return true;
    tell(check.message, {}, check.information ? Messages::Icon::Information : Messages::Icon::None);
    go(boxOf(check.focus));
    return false;
}

void ProductMasterWindow::save()
{
    ProductEntry entry = collect();
    if (!passChecks(entry))
        return;
    // Comes after the checks because they may have rewritten the tax box, from which the labels
    // are derived.
    TAX_DET_SHOW();
    const masters::ProductResult r = masters::saveProduct(ui::currentBooks(), entry);
    if (r.outcome != masters::Outcome::Done) {
        tell(r.message);
        // Only a duplicate points to a box to correct; after another failure the focus stays where
        // it is. In both cases the boxes keep their text for a new try.
        if (r.outcome == masters::Outcome::Duplicate)
            go(boxOf(r.focus));
        return;
    }
    handBack(entry.name);
}

void ProductMasterWindow::handBack(const QString& name)
{
    if (const auto caller = waitingCaller()) {
        // m_taker may be used here because waitingCaller() returned a value, which means that its
        // window still exists.
        m_taker->takeProduct(name, masters::productCaller(*caller).hidesProductFrame);
        close();
        return;
    }
    // No entry window waits (or the one that asked has closed): ready for the next product.
    emit savedForNoWindow(name);
    CLEAR_FIELDS();
    BILLGEON();
    // Has to follow BILLGEON(), which leaves the focus on the name box.
    go(m_code);
}

// Writes the boxes over the product that was loaded, which makes renaming possible: with SOAP
// loaded and SOAP BAR in the name box, the call gets SOAP as the product to find and SOAP BAR as
// part of the new values.
void ProductMasterWindow::update()
{
    ProductEntry entry = collect();
    if (!passChecks(entry))
        return;
    TAX_DET_SHOW();
    const masters::ProductResult r =
        masters::updateProduct(ui::currentBooks(), m_loadedName, entry);
    // Told for success and failure alike, unlike save(), which speaks only when it fails.
    tell(r.message);
    if (r.outcome != masters::Outcome::Done) {
        if (r.outcome == masters::Outcome::Duplicate)
            go(m_name);
        return;
    }
    CLEAR_FIELDS1();
    go(m_code);
    // Moves the focus on to the name box, with the next code already filled in.
    BILLGEON();
}

// The boxes must pass the same checks as for a save, so a refused field also stops a deletion. The
// entry is used for nothing else: the product deleted is the loaded one, even if the name box has
// been edited since.
void ProductMasterWindow::deleteProduct()
{
    ProductEntry entry = collect();
    if (!passChecks(entry))
        return;
    const masters::ProductResult r = masters::deleteProduct(ui::currentBooks(), m_loadedName);
    tell(r.message);
    if (r.outcome != masters::Outcome::Done)
        return;
    CLEAR_FIELDS();
    BILLGEON();
    go(m_code);
}

void ProductMasterWindow::findProduct()
{
    // The dereference relies on a search tag existing under the name FRMSC. A row picked in the
    // dialog comes back through FILLFIELDS().
    SearchDialog::present(this, this, *masters::searchTag(QStringLiteral("FRMSC")));
}

// Closes at most one open list, the first found in this order, and then asks about quitting in
// either case. Answering no therefore leaves the window open with that list closed.
bool ProductMasterWindow::ES_CALL2()
{
    if (m_brands->listShown()) {
        m_brands->hideList();
        go(m_brand);
    } else if (m_groups->listShown()) {
        m_groups->hideList();
        go(m_group);
    } else if (m_units->listShown()) {
        m_units->hideList();
    } else if (m_altUnits->listShown()) {
        m_altUnits->hideList();
    }
    if (!ask(QStringLiteral("DO WANT TO QUIT ")))
        return false;
    close();
    return true;
}

// Moves the focus from code. The reason given is not among those userMove() excludes, so such a
// move counts as leaving the box, just as a Tab does. Visibility is tested relative to this
// window, so it also works before the window itself is on screen.
void ProductMasterWindow::go(QWidget* target)
{
    // A box that cannot take the focus (in a hidden frame) leaves it where it is.
    if (target && target->isEnabled() && target->isVisibleTo(this))
        target->setFocus(Qt::OtherFocusReason);
}

// Tells whether a focus change means that the user left the box: a Tab gives true, switching to
// another window gives false.
bool ProductMasterWindow::userMove(const QFocusEvent* event) const
{
    // Leaving the window (another window, a message box, a menu) is not leaving the box.
    const Qt::FocusReason r = event->reason();
    return !m_closing && isVisible() && r != Qt::ActiveWindowFocusReason &&
           r != Qt::PopupFocusReason && r != Qt::MenuBarFocusReason;
}

void ProductMasterWindow::closeEvent(QCloseEvent* event)
{
    // Set before the base class runs, because closing can take the focus from a box and userMove()
    // must not count that as the user leaving it.
    m_closing = true;
    QWidget::closeEvent(event);
}

}  // namespace lekha::ui
