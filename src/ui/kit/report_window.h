#pragma once

#include "engine/books/statement_rows.h"
#include "ui/kit/document_openers.h"
#include "ui/kit/font_look.h"
#include "ui/kit/report_grid.h"

#include <QColor>
#include <QMap>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <any>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lekha::exchange {
struct GridReport;
}

namespace lekha::ui {

class GridListKeys;
class PickBox;
class PickList;
class ReportWindow;

// What one fill of a report shows. When `error` is set the grid stays empty and the window
// tells the text (a refused period, or "ERROR " and the database's text).
struct ReportContent {
    QString error;
    books::StatementRows rows;        // grid rows 1 on, columns 1 on
    QMap<QString, QString> captions;  // label name -> text
    QStringList headings = {};        // replaces the columns' headings when set
};

// How a report differs from the others: its names, place, labels, columns, when it fills,
// what it fills with, its drill-down colours and its buttons.
struct ReportSpec {
    struct Label {
        QString name;
        QRect place;  // twips
        double points = 9.75;
        bool bold = true;
        Qt::Alignment align = Qt::AlignLeft;
        QColor colour = Qt::black;
    };
    struct Column {
        QString heading;
        int width;  // twips; 0 keeps the grid's default
    };
    struct Button {
        QString name;
        QString caption;
        QRect place;  // twips
        // None: what the button does is not built yet; it shows disabled and says so (kNotBuilt).
        std::function<void(ReportWindow&)> click;
        std::optional<FontLook> font = {};  // none: the window's own
    };

    QString name;     // objectName, e.g. "FRMOLED"
    QString caption;  // window title
    QRect place;      // twips, taken again at every activation
    QRect gridPlace;  // twips
    std::vector<Label> labels;
    std::vector<Column> columns;  // column 0 first
    // The fill's headings are the grid's columns, fewer than `columns` or more, where the
    // report's columns follow what it finds; `columns` then give the widths by column number.
    bool columnsFromHeadings = false;
    // The grid's rows, the heading row included, where the report gives it a fixed number: the
    // rows below a shorter fill show their numbers only, a longer fill shows whole. 0: the rows
    // of the fill.
    int gridRows = 0;
    // The width of the columns that a fill's headings add beyond `columns` (twips; 0 keeps the
    // grid's default): a register whose rate columns follow what it finds.
    int grownColumnWidth = 0;
    QColor enterColour;
    QColor leaveColour;
    QColor keptColour;  // a cell in this colour keeps it when the cursor enters or leaves it
    // The window's own look where its report names one: the background behind the labels, the
    // heading row and the number column (else a green heading over grey numbers), the body
    // text and the lines between the cells.
    QColor background;
    QColor fixedColour;
    QColor textColour;
    QColor lineColour;
    QColor cellColour;  // the body cells' before the cursor marks one; none: the grid's base
    // The grid's font as the report's design gives it; every report states it.
    FontLook gridFont;
    QColor buttonColour;  // the buttons' face; none: orange
    // A button turns RGB(255,100,100) while it has the focus and white once it loses it, where
    // the report says so; else it keeps its face.
    bool buttonsFocusPainted = false;
    // Every activation fills afresh (so a document changed through the drill-down shows
    // changed), or the report is built once when it opens.
    bool fillOnActivation = false;
    // A fill after the first keeps the current cell where it stood (a ledger back from the
    // document its Enter opened), where the others start again at row 1, column 1.
    bool refillKeepsCursor = false;
    // A fill after the first writes the texts only: every cell keeps its colour (a ledger's
    // drilled cell stays marked when it comes back).
    bool refillKeepsColours = false;
    // A build that writes its grid cell by cell ends with the cursor on the last cell it wrote,
    // this column of its last row, entered there and marked; 0: a fill starts the cursor at
    // row 1, column 1.
    int buildEndsInColumn = 0;
    std::function<ReportContent()> fill;
    std::vector<Button> buttons;
    std::function<void(ReportWindow&)> afterFill;
    // Runs once when the window is made, before its first fill: controls of the report's own.
    std::function<void(ReportWindow&)> setup;
    // What the report's functions share and a later opening of the open window reaches (a
    // ledger's subject): ReportWindow::kept<T>() gives it back.
    std::any kept;
    QString gridName = QStringLiteral("MF2");
    // A text box above the grid whose Enter acts on the report (Esc in it closes the window).
    struct Box {
        QString name;
        QRect place;  // twips
        std::function<void(ReportWindow&, const QString& text)> enter;
    };
    std::vector<Box> boxes;
    // The window opens with the focus in its first box, what the report is asked for being
    // typed there (else on the grid).
    bool opensInBox = false;
    // Enter on the grid: the report's own drill-down, else the document of the current row,
    // opened for this caller.
    std::function<void(ReportWindow&)> enter;
    DocumentOpeners::Caller opensFor = DocumentOpeners::Caller::Report;
    // F2 on the grid, where the report offers one.
    std::function<void(ReportWindow&)> f2;
    // A typed character moves the cursor to the first name beginning with it.
    bool letterSearch = false;
    // Tab and Shift+Tab go on from the grid to the window's other controls, where its report
    // says so; else they move the cursor from cell to cell.
    bool tabLeavesGrid = false;
    // Esc on the grid closes the window; a window that closes only by its title bar says no.
    bool escCloses = true;
    // A closed window is kept hidden and handed to the next opening of a report of its look,
    // every value of the report set again and its grid filled afresh, where it opens again
    // and again over a long statement (a ledger); a report with a setup of its own is never
    // kept.
    bool keptWhenClosed = false;
    // The column Enter puts the cursor on before it acts; 0 leaves it in the current cell's own
    // column.
    int enterColumn = 1;
    // A column Enter makes current on its way to `enterColumn`; 0: none.
    int enterPasses = 0;
};

// The screen row's place for a report (`width` in place of its width when above 0), or
// 100, 600, 19000 by 10000 where the screen row holds none.
QRect screenPlace(int width = 0);

// Writes the grid report as TRAIL.txt and shows it in the text viewer; a failure is told.
void showGridReport(const exchange::GridReport& report);

// The one report window: labels over a ReportGrid, filled by its settings from an empty grid that
// grows to what the report holds; Enter opens the document of the current row in its own
// window, Esc closes. Buttons (PRINT and the report's others) act on the last fill.
class ReportWindow : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        ReportGrid& grid;  // MF2, or the grid its report names
        // The box with its pick list that the report puts over the grid where it has one: the
        // party or name box (TXTNAME, wlist) or a product search (ITNAME); else null.
        QLineEdit* nameBox;
        PickList* names;
    };

    explicit ReportWindow(ReportSpec reportSpec, QWidget* parent = nullptr);
    ~ReportWindow() override;

    // Shows the report named by its settings (bringing an open one forward).
    static ReportWindow* open(ReportSpec reportSpec);
    static ReportWindow* find(const QString& name);

    ReportGrid* grid() const { return m_grid; }
    Controls controls() const;
    // The report's box over the grid with its pick list, made by the report's own setup.
    void setNameBox(PickBox& pick);
    const ReportContent& content() const { return m_content; }
    // The report's kept value, where it holds a T; null otherwise.
    template <class T>
    T* kept()
    {
        return std::any_cast<T>(&m_spec.kept);
    }
    // The report's own labels, buttons and boxes by the names it gave them; null for a name it
    // does not list.
    QLabel* label(const QString& name) const;
    QPushButton* button(const QString& name) const;
    QLineEdit* box(const QString& name) const;

    void refill();
    // Shows content made outside a fill (a box's lookup): its error is told over an empty grid.
    void present(const ReportContent& content);
    // Enter on the grid: the document of the current row in its own window, or its number in
    // the window of `as`; false when the row names no document.
    bool openRowDocument(std::optional<books::DocumentKind> as = std::nullopt);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The controls its report names, made once; dress() gives them the report's values.
    void build();
    void dress();
    // This kept window, made over to `reportSpec`, as a new one would open.
    ReportWindow* reopened(ReportSpec reportSpec);
    void display(const ReportContent& content);

    ReportSpec m_spec;
    ReportGrid* m_grid;
    GridListKeys* m_keys = nullptr;
    ReportContent m_content;
    QMap<QString, QLabel*> m_labels;
    QMap<QString, QPushButton*> m_buttons;
    QMap<QString, QLineEdit*> m_boxes;
    QPointer<PickBox> m_nameBox;
    bool m_skipActivation = false;
    bool m_filled = false;  // a fill has written the grid since the window was made or reopened
};

}  // namespace lekha::ui
