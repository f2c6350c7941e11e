#include "ui/editions/school/student_list_window.h"

#include "engine/editions/school/student_store.h"
#include "ui/editions/school/student_window.h"
#include "ui/kit/current_books.h"
#include "ui/kit/report_grid.h"
#include "ui/kit/report_window.h"

#include <QApplication>
#include <QLineEdit>

#include <memory>

namespace lekha::ui {

namespace {

const QColor kStudentCellLeft(255, 255, 200);

// Every one of the list's rows shows its serial number, a student in it or not.
ReportContent listed(const QString& subject)
{
    ReportContent c;
    db::Result<std::vector<QStringList>> students =
        school::studentListRows(currentBooks(), subject);
    if (!students) {
        c.error = db::unreadableMessage(QString::fromLatin1(school::kStudentsUnreadable),
                                        students.failure());
        return c;
    }
    for (QStringList& row : *students) {
        if (int(c.rows.size()) == school::kStudentListRows)
            break;
        c.rows.push_back({std::move(row), std::nullopt});
    }
    while (int(c.rows.size()) < school::kStudentListRows)
        c.rows.push_back({QStringList(7), std::nullopt});
    c.captions[QStringLiteral("LBLHD1")] = QStringLiteral("LIST OF STUDENT");
    return c;
}

// The cursor as the cell-by-cell writing leaves it: every cell it passed in the colour of a
// cell left, the last one written (or, finding no student, the last one emptied) entered.
// Enter at once opens the last student listed.
void studentsWritten(ReportGrid& grid, bool emptiedFirst)
{
    constexpr int kLastColumn = 7;
    int last = 0;
    for (int r = 1; r <= school::kStudentListRows; ++r)
        if (!grid.text(r, 2).isEmpty())
            last = r;
    const int passed = emptiedFirst ? school::kStudentListRows : last;
    for (int r = 1; r <= passed; ++r)
        for (int c = 1; c <= kLastColumn; ++c)
            grid.setCellColour(r, c, kStudentCellLeft);
    if (passed > 0)
        grid.setCurrentCell(last > 0 ? last : passed, kLastColumn);
}

}  // namespace

ReportWindow* openStudentList()
{
    ReportSpec s;
    s.name = QStringLiteral("FRMACLIST");
    s.gridFont = {9.75, false};
    s.caption = QStringLiteral("REPORT");
    s.place = {100, 600, 19000, 10000};
    s.gridPlace = {0, 1680, 15495, 6975};
    s.labels = {{"LBLHD1", {0, 0, 15135, 615}, 9.75, false, Qt::AlignHCenter, QColor(0, 64, 0)}};
    s.columns = {{"SL", 500},    {"NAME", 4000},    {"ADMISSION NO", 1500}, {"FATHER'S NAME", 4300},
                 {"CLASS", 900}, {"SECTION", 1000}, {"ROLL NO", 1000},      {"SUBJECT", 2000}};
    // The list stands on the system's tooltip colour, its heading row and number column green.
    s.background = QApplication::palette().color(QPalette::ToolTipBase);
    s.fixedColour = QColor(0, 255, 0);
    s.cellColour = QColor(255, 255, 192);
    s.enterColour = QColor(255, 100, 100);
    s.leaveColour = kStudentCellLeft;
    s.letterSearch = true;
    s.tabLeavesGrid = true;
    s.enterColumn = 2;  // Enter takes the student by the ADMISSION NO cell, which it makes current
    auto subject = std::make_shared<QString>();
    // A filter empties every row before it fills, cell by cell; the first fill writes only.
    auto emptiedFirst = std::make_shared<bool>(false);
    s.fill = [subject] { return listed(*subject); };
    s.afterFill = [emptiedFirst](ReportWindow& w) { studentsWritten(*w.grid(), *emptiedFirst); };
    s.boxes = {{QStringLiteral("TXTSUB"),
                {10920, 240, 2295, 495},
                [subject, emptiedFirst](ReportWindow& w, const QString& text) {
                    *subject = text;
                    *emptiedFirst = true;
                    w.refill();
                }}};
    s.setup = [](ReportWindow& w) {
        QLineEdit* box = w.box(QStringLiteral("TXTSUB"));
        box->setFont(withLook(box->font(), {9.75, true}));
    };
    s.enter = [](ReportWindow& w) { StudentWindow::open(w.grid()->text(w.grid()->row(), 2)); };
    return ReportWindow::open(std::move(s));
}

}  // namespace lekha::ui
