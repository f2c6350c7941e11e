#pragma once

// The document windows opened as a user opens them, for the tables of their controls' places,
// sizes, colours and shown states (support/control_places.h).

#include "support/control_places.h"
#include "ui/entry/entry_window_fixture.h"

#include <vector>

namespace lekha::test {

inline constexpr int kBlack = 0;
inline constexpr int kFocusRed = rgb(255, 100, 100);

// The rows of controls that take the window's back colour and, with `fore`, a black text.
inline std::vector<ControlRow> painted(std::initializer_list<const char*> names, int back,
                                       int fore = kAny)
{
    std::vector<ControlRow> rows;
    for (const char* n : names)
        rows.push_back({.control = n, .back = back, .fore = fore});
    return rows;
}

inline std::vector<ControlRow> shownRows(std::initializer_list<const char*> names, bool shown)
{
    std::vector<ControlRow> rows;
    for (const char* n : names)
        rows.push_back({.control = n, .shown = shown ? 1 : 0});
    return rows;
}

// One table made of several.
inline std::vector<ControlRow> joined(std::initializer_list<std::vector<ControlRow>> parts)
{
    std::vector<ControlRow> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The sixteen value labels of the tax summary and its totals row, and the total labels.
inline constexpr std::initializer_list<const char*> kSummaryValues = {"LBLTXP1",
                                                                      "LBLTXP2",
                                                                      "LBLTXP3",
                                                                      "LBLTX1_ON",
                                                                      "LBLTX2_ON",
                                                                      "LBLTX3_ON",
                                                                      "LBLTX1_AMT",
                                                                      "LBLTX2_AMT",
                                                                      "LBLTX3_AMT",
                                                                      "LBLTX11_AMT",
                                                                      "LBLTX22_AMT",
                                                                      "LBLTX33_AMT",
                                                                      "LBL_TOT_TX_CP",
                                                                      "LBL_TOT_ON_CP",
                                                                      "LBL_TOT_TX_AMT1_CP",
                                                                      "LBL_TOT_TX_AMT2_CP",
                                                                      "LBLTOT",
                                                                      "LBLSBTOT",
                                                                      "LBLSBNETTOT"};

// The six help lines of the entry windows' HELP frame, as most of them write them.
struct HelpLine {
    const char* label;
    const char* text;
};

// `typed` on the grid's cell of row 1 and column `col` (Enter for "\n"), the item grid's
// description cell unless told: its pick list opens under the cell, `topTwips` below the cell's
// top, as wide as the cell.
inline void productListUnderTheCell(PlaceCheck& check, QWidget* window, int topTwips,
                                    const QString& typed = QStringLiteral("C"), int col = 1)
{
    auto* grid = qobject_cast<ui::Grid*>(check.control("MF2"));
    QWidget* list = check.control("List1");
    if (!grid || !list)
        return;
    grid->setCurrentCell(1, col);
    grid->setFocus();
    if (typed == QLatin1String("\n"))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
        QTest::keyClicks(QApplication::focusWidget(), typed);
    const bool shown = list->isVisible();
    check.compare("List1", QStringLiteral("shown on typing"), shown, QStringLiteral("shown"),
                  shown ? QStringLiteral("shown") : QStringLiteral("hidden"));
    if (!shown)
        return;
    check.insideWindow("List1");
    const QRect cell(
        grid->viewport()->mapTo(window, grid->visualRect(grid->model()->index(0, col)).topLeft()),
        grid->visualRect(grid->model()->index(0, col)).size());
    const QRect l = placeInWindow(list);
    check.compare("List1", QStringLiteral("left at the cell"),
                  std::abs(l.left() - cell.left()) <= 1, pixelsText(cell.left()),
                  pixelsText(l.left()));
    check.compare("List1", QStringLiteral("top from the cell"),
                  nearTwips(l.top() - cell.top(), topTwips), twipsText(topTwips),
                  pixelsText(l.top() - cell.top()));
    check.compare("List1", QStringLiteral("width of the cell"),
                  std::abs(l.width() - cell.width()) <= 1, pixelsText(cell.width()),
                  pixelsText(l.width()));
}

class ControlPlacesTest : public EntryWindowTest {
protected:
    // The window's controls as it opens, activated.
    template <class W>
    PlaceCheck opened(const char* name, std::span<const KnownDifference> known)
    {
        W* w = openEntry<W>();
        return PlaceCheck(w, name, known);
    }
};

}  // namespace lekha::test
