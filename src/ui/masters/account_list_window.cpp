/*
 * Shows the accounts of the current books in a grid, with debit and credit totals below and filter
 * boxes above. Each time the window becomes active, changeEvent places it and fillAll reads the
 * whole list again, so a list narrowed by search lasts only until the next activation. Enter in
 * the district or product-group box opens its pick list or takes a name, and a name taken there
 * runs search. Grid row 0 holds the headings and column 0 stays outside the account cells, so
 * writeRow starts at column 1, where drillDown later finds the account's name.
 */
#include "ui/masters/account_list_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/books/party_list.h"
#include "engine/masters/account_list.h"
#include "engine/masters/account_lookups.h"
#include "engine/masters/empty_lists.h"
#include "ui/kit/current_books.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/grid.h"
#include "ui/kit/grid_export.h"
#include "ui/kit/grid_list_keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"
#include "ui/masters/account_master_window.h"
#include "ui/masters/area_export.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace lekha::ui {

namespace {

constexpr int kGridRows = 2000;  // the heading row and 1999 rows; a longer list grows it
const QColor kBackColour(230, 230, 249);
const QColor kCursorColour(125, 125, 255);

QLabel* label(QWidget* parent, const char* name, const QString& text = {})
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QLineEdit* box(QWidget* parent, const char* name)
{
    auto* b = new QLineEdit(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// A child widget does not paint its own Window colour unless auto-fill is on, so the palette
// change alone would not show.
void backColour(QWidget* w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kBackColour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

}  // namespace

// The boxes are made before the pick lists that wrap them, and the layout before placeTotals,
// which uses it. No accounts are read here: the grid gets its headings only, and changeEvent fills
// it once the window is active.
AccountListWindow::AccountListWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMACLISTN"));
    setWindowTitle(QStringLiteral("REPORT"));

    m_heading = label(this, "LBLHD1", QStringLiteral("LIST OF ACCOUNTS"));
    m_heading2 = label(this, "LBLHD2");
    QFont big = m_heading->font();
    big.setBold(true);
    big.setPointSize(big.pointSize() + 4);
    m_heading->setFont(big);
    m_heading->setAlignment(Qt::AlignCenter);

    auto* filters = new QWidget(this);
    m_district = box(filters, "TXTAD3");
    m_state = box(filters, "TXTAD4");
    m_productGroup = box(filters, "TXT_P_GROUP");
    auto* grid = new QGridLayout(filters);
    const std::tuple<const char*, const char*, QLineEdit*> rows[] = {
        {"Label17", "District", m_district},
        {"Label18", "State", m_state},
        {"Label19", "PRODUCT GROUP", m_productGroup}};
    // Each pass uses two columns, caption then box, so the three filters take columns 0 to 5 and
    // col ends at 6.
    int col = 0;
    std::vector<QWidget*> coloured = {this, m_heading, m_heading2};
    for (const auto& [name, caption, b] : rows) {
        QLabel* l = label(filters, name, QString::fromLatin1(caption));
        l->setBuddy(b);
        coloured.push_back(l);
        grid->addWidget(l, 0, col++);
        grid->addWidget(b, 0, col++);
    }
    // Column 6 is empty and takes the spare width, which keeps the boxes together at the left.
    grid->setColumnStretch(col, 1);
    filters->setMinimumHeight(px(2600));  // room for the lists under the boxes

    // The filters search only after a name is taken; Esc is a character like any other here.
    m_districts = new PickBox(m_district, QStringLiteral("LIST2"));
    m_districts->setDownOpensList(false);
    m_districts->setEscTyped(true);
    m_districts->setEmptyText(QString::fromLatin1(masters::kNoDistricts));
    connect(m_districts, &PickBox::enterInBox, this, &AccountListWindow::districtEnter);
    connect(m_districts, &PickBox::enterInList, this, &AccountListWindow::districtListEnter);
    connect(m_districts, &PickBox::otherKeyInList, this, [this] { m_districts->hideList(); });
    m_productGroups = new PickBox(m_productGroup, QStringLiteral("GLIST"));
    m_productGroups->setDownOpensList(false);
    m_productGroups->setEscTyped(true);
    m_productGroups->setEmptyText(QString::fromLatin1(masters::kNoProductGroups));
    connect(m_productGroups, &PickBox::enterInBox, this, &AccountListWindow::productGroupEnter);
    connect(m_productGroups, &PickBox::enterInList, this,
            &AccountListWindow::productGroupListEnter);

    // The column count is that of the headings, which include one for column 0.
    m_grid = new Grid(kGridRows, int(masters::accountListHeadings().size()), this);
    m_grid->setObjectName(QStringLiteral("MF2"));
    m_grid->setCellColours(kCursorColour, Qt::white);
    GridListKeys::install(
        m_grid, [this] { drillDown(); }, [this] { close(); }, /*letterSearch=*/true);

    m_totals = new QWidget(this);
    m_totals->setFixedHeight(px(400));
    m_debitTotal = label(m_totals, "LBLDBTOT");
    m_creditTotal = label(m_totals, "LBLCBTOT");

    m_areaExport = new QPushButton(QStringLiteral("EXPORT AREA  WISE"), this);
    m_areaExport->setObjectName(QStringLiteral("Command1"));
    m_export = new QPushButton(QStringLiteral("EXPORT TO EXCEL"), this);
    m_export->setObjectName(QStringLiteral("Command2"));
    // The three boxes are read at the click, not at the wiring, so the export gets their text of
    // that moment.
    connect(m_areaExport, &QPushButton::clicked, this, [this] {
        exportGrid(*m_grid,
                   areaExport(m_district->text(), m_state->text(), m_productGroup->text()));
    });
    connect(m_export, &QPushButton::clicked, this, [this] {
        exportGrid(*m_grid, listExport(QStringLiteral("QVAC"), session().COMP_N,
                                       QStringLiteral("ACCOUNT LIST")));
    });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_areaExport);
    buttons->addWidget(m_export);
    buttons->addStretch();
    auto* top = new QVBoxLayout(this);
    top->addWidget(m_heading);
    top->addWidget(m_heading2);
    top->addWidget(filters);
    top->addWidget(m_grid, 1);
    top->addWidget(m_totals);
    top->addLayout(buttons);
    // Needs the layout set above. These places hold until fillAll first succeeds and moves the
    // totals to 9100 and 11100 twips.
    placeTotals(10300, 11800);
    coloured.push_back(m_creditTotal);
    for (QWidget* w : coloured)
        backColour(w);

    // The load: the two pick lists, then the empty grid laid out.
    m_districts->setItems(valueOrTold(masters::districtNames(ui::currentBooks()),
                                      masters::kDistrictUnreadable, QStringList()));
    // Both name lists are read once, here; fillAll and search do not renew them.
    m_productGroups->setItems(valueOrTold(masters::productGroupNames(ui::currentBooks()),
                                          masters::kProductGroupUnreadable, QStringList()));
    layOutGrid();
    sizeFrame(this, pxSize(15000, 10000));
}

AccountListWindow* AccountListWindow::open()
{
    return Windows::show<AccountListWindow>();
}

// showNone, fillAll and search call this after clearCells, and the last two after setRows as well,
// so that the numbering covers rows the grid has just gained.
void AccountListWindow::layOutGrid()
{
    const QStringList& headings = masters::accountListHeadings();
    for (int c = 0; c < headings.size(); ++c) {
        m_grid->setText(0, c, headings[c]);
        // The widths run parallel to the headings, so a heading added to one list needs its width
        // in the other.
        m_grid->setColumnWidthTwips(c, masters::accountListWidths()[size_t(c)]);
    }
    m_grid->numberRows();
}

// Both callers run this before they show their message, so no figures of an earlier list stand
// behind it.
void AccountListWindow::showNone()
{
    m_grid->clearCells();
    layOutGrid();
    m_debitTotal->clear();
    m_creditTotal->clear();
}

// cells[0] goes to column 1, so a list of n cells fills columns 1 to n. Callers count rows from 1,
// since row 0 is the headings.
void AccountListWindow::writeRow(int row, const QStringList& cells)
{
    for (int c = 0; c < cells.size(); ++c)
        m_grid->setText(row, c + 1, cells[c]);
}

// Reads the list without looking at the filter boxes and leaves their text alone, so after a
// return to the window they may still name a district while the grid shows every account.
void AccountListWindow::fillAll()
{
    const db::Result<std::vector<masters::ListedAccount>> accounts =
        masters::accountsByName(ui::currentBooks());
    if (!accounts) {
        showNone();
        tellUnreadable(books::kAccountsUnreadable, accounts.failure());
        return;
    }
    const masters::AccountListing listing = masters::accountListing(*accounts);
    m_grid->clearCells();
    // One row is added for the headings: 120 listed rows keep the grid at 2000, while 2500 make it
    // 2501.
    m_grid->setRows(std::max(kGridRows, int(listing.rows.size()) + 1));
    layOutGrid();
    for (size_t i = 0; i < listing.rows.size(); ++i)
        writeRow(int(i) + 1, listing.rows[i]);
    m_grid->setCurrentCell(1, 1);
    m_grid->setFocus(Qt::OtherFocusReason);
    m_debitTotal->setText(listing.debitLabel);
    m_creditTotal->setText(listing.creditLabel);
    // The two labels sit in m_totals without a layout, so nothing else fits them to their new
    // text.
    m_debitTotal->adjustSize();
    m_creditTotal->adjustSize();
    placeTotals(9100, 11100);
}

// The totals' lefts are the window's, not their row's, which the layout's margin moves right.
void AccountListWindow::placeTotals(int debitLeftTwips, int creditLeftTwips)
{
    // Before the window is shown the layout has not run yet; activating it gives m_totals its real
    // position for the next line.
    layout()->activate();
    // If px gives 600 for a label and the row starts 11 pixels in, the label moves to 589 within
    // the row, which is 600 from the window's edge.
    const int row = m_totals->x();
    m_debitTotal->move(px(debitLeftTwips) - row, 0);
    m_creditTotal->move(px(creditLeftTwips) - row, 0);
}

// Narrows by district and product group only; the state box is filled by takeDistrict for show and
// for the area export.
void AccountListWindow::search()
{
    const db::Result<std::vector<masters::ListedAccount>> read =
        masters::accountsIn(ui::currentBooks(), m_district->text(), m_productGroup->text());
    if (!read) {
        showNone();
        tellUnreadable(books::kAccountsUnreadable, read.failure());
        return;
    }
    const std::vector<masters::ListedAccount>& found = *read;
    m_grid->clearCells();
    m_grid->setRows(std::max(kGridRows, int(found.size()) + 1));
    layOutGrid();
    // Ends as the number of the last row written, where the cursor is then put. With no account
    // found it stays 0, the heading row.
    int row = 0;
    for (const masters::ListedAccount& a : found)
        writeRow(++row, masters::accountCells(a));
    // No difference row, no end row, and the totals of the whole list stay.
    m_grid->setCurrentCell(row, 10);
}

// False covers both a name that was not found and a district table that could not be read. The
// district and its state come from one record, so the two boxes agree after a take.
bool AccountListWindow::takeDistrict()
{
    const auto district = foundOrTold(m_districts->findPicked([](const QString& name) {
        return masters::findDistrict(ui::currentBooks(), name);
    }),
                                      masters::kDistrictUnreadable);
    if (!district)
        return false;
    m_districts->take(district->WT_NAME);
    m_state->setText(district->WR_NAME);
    return true;
}

// An Enter that opens the list does nothing more. A later one takes the name and searches; if no
// name is taken, the list closes and the grid stays as it was.
void AccountListWindow::districtEnter()
{
    if (m_districts->openOnFirstEnter())
        return;
    if (takeDistrict())
        search();
    else
        m_districts->hideList();
}

// Enter in the list only fills the boxes and returns the focus; the search waits for Enter in the
// district box.
void AccountListWindow::districtListEnter()
{
    if (takeDistrict())
        m_district->setFocus(Qt::OtherFocusReason);
}

bool AccountListWindow::takeProductGroup()
{
    const auto group = foundOrTold(m_productGroups->findPicked([](const QString& name) {
        return masters::findProductGroup(ui::currentBooks(), name);
    }),
                                   masters::kProductGroupUnreadable);
    if (!group)
        return false;
    m_productGroups->take(*group);
    return true;
}

void AccountListWindow::productGroupEnter()
{
    if (m_productGroups->openOnFirstEnter())
        return;
    if (takeProductGroup())
        search();
}

void AccountListWindow::productGroupListEnter()
{
    if (takeProductGroup())
        m_productGroup->setFocus(Qt::OtherFocusReason);
}

// A row without a name passes an empty text, which the account master's load treats as no account
// to show.
void AccountListWindow::drillDown()
{
    AccountMasterWindow::open(m_grid->text(m_grid->row(), 1));
}

// Qt sends ActivationChange on losing the activation too, so isActiveWindow lets only the gain
// through.
void AccountListWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Placing comes first because the grid's greatest width is worked out from the frame's width
    // below.
    placeFrame(this, pxRect(100, 600, 15000, 10000));
    m_grid->setMinimumWidth(0);
    // The window's width with its frame, as it is placed.
    m_grid->setMaximumWidth(frameGeometry().width() - px(2000));
    fillAll();
}

}  // namespace lekha::ui
