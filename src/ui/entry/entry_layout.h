#pragma once

#include "ui/kit/twips.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <initializer_list>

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

class Grid;
class PickBox;

// The parts of the one entry design every entry window lays out alike: controls made by name
// at places in twips, the item area, the tax summary with its totals, the bill-sundry area.
// The windows find them by their names afterwards.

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

// TXTNAME with its list wlist, the address lines TXTAD1, TXtad2, Txtad3 and Frame3 with
// Option3 "Account" and Option4 "Others"; the two labels are named as the window names them.
struct PartyArea {
    QLineEdit* name;
    PickBox* names;
    QLineEdit* address[3];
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
// MF2 with Text2, Frame4 (TXT_PRODUCT, List1), Frame2 (Option1 "Barcode", Option2), LBLSTOCK
// and Label12.
void layItemArea(QWidget* window);
// The earlier lines MF3 and the serial frame FRAME15 (TXT_SL, the serial grid MF15, CMD_SL,
// Label17) of the item area, made hidden and headed the first time they are asked for: hidden
// at open, their two grids are not built at every open.
Grid* earlierLinesGrid(QWidget* window);
QGroupBox* serialFrame(QWidget* window);
// Frame1 "TAX SUMMERY" with its seventeen labels, LBLSBTOT and LBLSBNETTOT.
void layTaxSummary(QWidget* window);
// MF6 with TEXT6 and SUNDLIST.
void laySundryArea(QWidget* window);
// The headings and widths of MF2 and MF6, and MF2's row numbers: the sale window's, or those of
// the one-payment-box window (a narrower description, wider sundry columns, the sundries
// further left), its SERIAL NO column `serialWidth` twips wide.
enum class EntryGrids { Sale, OneBox };
void headEntryGrids(QWidget* window, EntryGrids look = EntryGrids::Sale, int serialWidth = 2000);
// The fixed-cell colours a window gives its grids: the items and the sundries (MF2,
// MF6), the earlier lines (MF3) and the serials (MF15). The later two are kept on the window
// and taken by those grids when they are made; an invalid colour leaves the kit's grey.
struct FixedCellColours {
    QColor lines;
    QColor earlier;
    QColor serials;
};
void setFixedCellColours(QWidget* window, const FixedCellColours& colours);

// The tax summary and the totals as the core worked them out for the document, its rates as
// format::numberText gives them (" 9+ 9%") where `ratesAsNumberText`, else plain ("9+9%").
void showTaxSummary(QWidget* window, const entry::Document& doc, bool ratesAsNumberText);
void clearTaxSummary(QWidget* window);
// DATA_SUN_CP_PR: LBLSBNETTOT shows the document's net total as an amount cell shows it; a net
// below 0 or of ten crore and more leaves the caption as it was.
void DATA_SUN_CP_PR(QWidget* window, const entry::Document& doc);
// Columns 1 on of the filled rows emptied, up to the first empty row, which turns `firstEmpty`.
void clearFilledRows(Grid* grid, const QColor& firstEmpty);

}  // namespace lekha::ui
