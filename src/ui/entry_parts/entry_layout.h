#pragma once

#include "engine/entry/totals.h"
#include "ui/kit/twips.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <optional>
#include <span>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lekha::entry {
struct Document;
struct DocKind;
}  // namespace lekha::entry

namespace lekha::ui {

class DateBox;
class Grid;
class PickBox;
class PickList;

// The parts of the one entry design every entry window lays out alike: controls made by name
// at places in twips, the item area, the tax summary with its totals, the bill-sundry area.
// Each part hands back what it made; the window keeps what it works with.

template <class W>
W* make(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(pxRect(left, top, width, height));
    return w;
}

QLabel* label(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
              QWidget* buddy = nullptr);
QGroupBox* frame(QWidget* parent, const char* name, const char* caption, int left, int top,
                 int width, int height);
QPushButton* button(QWidget* parent, const char* name, const char* caption, int left, int top,
                    int width);
// A grid's headings and column widths in twips; a width of 0 keeps the grid's default.
void layOut(Grid* grid, std::initializer_list<const char*> headings,
            std::initializer_list<int> widths);
void layOut(Grid* grid, std::span<const char* const> headings, std::initializer_list<int> widths);

// TXTNAME with its list wlist, the address lines TXTAD1, TXtad2, Txtad3 and Frame3 with
// Option3 "Account" and Option4 "Others"; the two labels are named as the window names them.
struct PartyArea {
    QLabel* nameCaption;
    QLabel* addressCaption;
    QLineEdit* name;
    PickBox* names;
    QLineEdit* address[3];
    QGroupBox* codeFrom;  // Frame3
    QRadioButton* account;
    QRadioButton* others;
};
PartyArea layPartyArea(QWidget* window, const char* nameLabel, const char* addressLabel);
// The message box's own words, where a window opens with them.
inline constexpr const char* kMessageBoxText = "TYPE YOUR MESSAGE";
// TXT_MSG and TXT_MOB, the SMS message and mobile number beside SEND and cmd_clear, at `top`.
struct SmsBoxes {
    QLineEdit* message;
    QLineEdit* mobile;
    QPushButton* send;
    QPushButton* clear;
};
SmsBoxes laySmsBoxes(QWidget* window, int top);

// The serial frame FRAME15 and what it holds.
struct SerialControls {
    QGroupBox* frame;   // FRAME15
    QLineEdit* box;     // TXT_SL
    Grid* grid;         // MF15
    QPushButton* save;  // CMD_SL
};

// The earlier lines MF3 and the serial frame FRAME15 (TXT_SL, the serial grid MF15, CMD_SL and
// its hint) of the item area, made hidden and headed the first time they are asked for: hidden
// at open, their two grids are not built at every open. Tab walks from Option2 into the earlier
// lines and on into the frame.
class LaterItemParts : public QObject {
public:
    // `earlierPlace`: where the earlier lines stand, in twips.
    LaterItemParts(QWidget* window, QRadioButton* manual, const QRect& earlierPlace);

    Grid* earlierLines();
    // The frame's hint "PRESS F7 TO DELETE" is named `hintName`, as the window names it.
    const SerialControls& serialFrame(const char* hintName = "Label17");
    // What is made so far, none before the first ask.
    Grid* earlierLinesMade() const { return m_earlier; }
    SerialControls serialFrameMade() const { return m_serials.value_or(SerialControls{}); }
    // The fixed-cell colours of the two grids, taken when they are made (or at once, when made
    // already); an invalid colour leaves the kit's grey.
    void setFixedColours(const QColor& earlier, const QColor& serials);

private:
    QWidget* m_window;
    QRadioButton* m_manual;
    QRect m_earlierPlace;
    QColor m_earlierFixed;
    QColor m_serialsFixed;
    Grid* m_earlier = nullptr;
    std::optional<SerialControls> m_serials;
};

// The item lines: the grid, its cell editor and the product box are worked by the item entry;
// the window lays them out and clears them.
struct ItemArea {
    Grid* grid;               // MF2
    QLineEdit* editor;        // Text2, over the current cell
    QGroupBox* productFrame;  // Frame4
    QLineEdit* productBox;    // TXT_PRODUCT
    PickBox* products;        // its type-ahead, with the product list List1
    QGroupBox* selection;     // Frame2
    QRadioButton* barcode;    // Option1: the item selection "Barcode"
    QRadioButton* manual;     // Option2: "Manual"
    QLabel* stock;            // LBLSTOCK
    QLabel* deleteHelp;       // Label12
    LaterItemParts* later;    // MF3 and FRAME15
};
// The earlier lines MF3 where a window's design leaves their place open: over the help frame.
inline constexpr QRect kEarlierLinesPlace{14000, 6000, 5800, 1900};
ItemArea layItemArea(QWidget* window, const QRect& earlierPlace = kEarlierLinesPlace);

// Frame1 "TAX SUMMERY" with its seventeen labels, and the totals LBLSBTOT and LBLSBNETTOT.
struct TaxSummary {
    QGroupBox* frame;                      // Frame1
    QLabel* firstTax;                      // Label6, "CGST" or the type's own heading
    QLabel* secondTax;                     // Label4_1, "SGST" or the type's own
    std::array<QLabel*, 3> rates;          // LBLTXP1..3
    std::array<QLabel*, 3> taxable;        // LBLTX1_ON..LBLTX3_ON
    std::array<QLabel*, 3> firstAmounts;   // LBLTX1_AMT..LBLTX3_AMT
    std::array<QLabel*, 3> secondAmounts;  // LBLTX11_AMT..LBLTX33_AMT
    QLabel* rateTotal;                     // LBL_TOT_TX_CP
    QLabel* taxableTotal;                  // LBL_TOT_ON_CP
    QLabel* firstTotal;                    // LBL_TOT_TX_AMT1_CP
    QLabel* secondTotal;                   // LBL_TOT_TX_AMT2_CP
    QLabel* total;                         // LBLTOT
    QLabel* subTotal;                      // LBLSBTOT
    QLabel* netTotal;                      // LBLSBNETTOT
};
TaxSummary layTaxSummary(QWidget* window);

// MF6 with TEXT6 and SUNDLIST.
struct SundryArea {
    Grid* grid;      // MF6
    QLineEdit* box;  // TEXT6, over the current cell
    PickList* list;  // SUNDLIST, under it
};
SundryArea laySundryArea(QWidget* window);

// What the sale window and the one-payment-box window both show, each as the window made it: a
// box the window leaves out is none, and the serial frame and the earlier lines are none until
// first shown.
struct EntryControls {
    QLineEdit* number;       // txtkot
    DateBox* date;           // txtdt
    QLineEdit* code;         // TXTCODE
    QLineEdit* type;         // txtclp
    PickList* types;         // List2
    PartyArea party;         // TXTNAME and what goes with it
    PickList* names;         // wlist
    SmsBoxes sms;            // TXT_MSG
    QPushButton* reprint;    // CMDRP
    QPushButton* remove;     // Command5
    ItemArea items;          // MF2 and what works it
    PickList* products;      // List1
    Grid* earlier;           // MF3
    SerialControls serials;  // FRAME15
    TaxSummary summary;      // Frame1 with the totals
    SundryArea sundries;     // MF6
    QLineEdit* payMode;      // TXTPAYMOD
    PickList* payModes;      // tlist
    QLineEdit* paid;         // TXTPAYMENT
    QLineEdit* dues;         // TXTDUES
};

// The headings and widths of the item grid and the sundry grid, and the items' row numbers:
// the sale window's, or those of the one-payment-box window (a narrower description, wider
// sundry columns, the sundries further left), its SERIAL NO column `serialWidth` twips wide.
enum class EntryGrids { Sale, OneBox };
void headEntryGrids(Grid& items, Grid& sundries, EntryGrids look = EntryGrids::Sale,
                    int serialWidth = 2000);
// The fixed-cell colours a window gives its grids: the items and the sundries (MF2,
// MF6), the earlier lines (MF3) and the serials (MF15). The later two are kept by the item
// area and taken by those grids when they are made; an invalid colour leaves the kit's grey.
struct FixedCellColours {
    QColor lines;
    QColor earlier;
    QColor serials;
};
void setFixedCellColours(const ItemArea& items, Grid& sundries, const FixedCellColours& colours);

// The tax summary and the totals as the core worked them out for the document, its rates in
// the form `rates` names. `igstHeadingsOnly`: the column headings are written on an IGST bill
// alone, else left as they stand.
void showTaxSummary(const TaxSummary& summary, const entry::Document& doc,
                    entry::SummaryRates rates, bool igstHeadingsOnly = false);
// The seventeen labels of the frame emptied; its headings and the two totals stay.
void clearTaxSummary(const TaxSummary& summary);
// DATA_SUN_CP_PR: the net total LBLSBNETTOT shows the document's net total as an amount cell
// shows it; a net below 0 or of ten crore and more leaves the caption as it was.
void DATA_SUN_CP_PR(QLabel& netTotal, const entry::Document& doc);
// Columns 1 on of the filled rows emptied, up to the first empty row, which turns `firstEmpty`.
void clearFilledRows(Grid* grid, const QColor& firstEmpty);

}  // namespace lekha::ui
