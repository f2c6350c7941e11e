#include "ui/editions/school/result_window.h"

#include "engine/editions/school/student_store.h"
#include "engine/shell/globals.h"
#include "engine/shell/typed_number.h"
#include "print/fills/result_card_print.h"
#include "print/fills/sale_bill_print.h"
#include "ui/editions/school/result2_window.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/windows.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// NOLINTBEGIN(readability-identifier-naming)
namespace lekha::ui {

namespace {

using school::Result;

struct StudentBox {
    const char* name;
    const char* caption;
    QString Result::*member;
};

const std::vector<StudentBox>& studentBoxes()
{
    static const std::vector<StudentBox> boxes = {
        {"TXTCODE", "Admission No", &Result::ADNO},
        {"TXTDTA", "Date of Admission ", &Result::ADATE},
        {"TXTROLL", "Roll", &Result::ROLL},
        {"txtclp", "Class(Pressent)", &Result::CLASS},
        {"TXTSECTION", "Section", &Result::SECTION},
        {"txtname", "Name", &Result::NAME},
        {"txtfname", "Fathers Name", &Result::FNAME},
        {"txtmname", "Mothers Name", &Result::MNAME},
        {"TXTCLA", "Class(Admitted)", &Result::CLASSP},
        {"TXTALTADM", "Alt. Adm. No", &Result::DAL_ADNO},
        {"txtadty", "Admission Type", &Result::DAD_TY},
        {"TXTBDT", "Date of Birth", &Result::DBIRTH},
        {"txtsex", "Sex", &Result::DSEX},
    };
    return boxes;
}

const char* const kTermBoxes[] = {"txthwk", "txthatn", "txthg1", "txthr1",
                                  "txtawk", "txtaatn", "txtag1", "txtar1"};
const char* const kTermCaptions[] = {"Total Working Days", "Attendence", "Over All Grade Point",
                                     "Rank in Class"};

}  // namespace

ResultWindow::ResultWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMRESULT"));
    setWindowTitle(QStringLiteral("RESULT ENTRY SYSTEM"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* general = new QGroupBox(QStringLiteral("General Info"), this);
    auto* form = new QFormLayout(general);
    auto add = [this](QFormLayout* f, const char* name, const char* caption) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        auto* label = new QLabel(QString::fromLatin1(caption), this);
        label->setBuddy(edit);
        f->addRow(label, edit);
        m_boxes[QString::fromLatin1(name)] = edit;
        FocusPaint::install(edit);
        return edit;
    };
    for (const StudentBox& b : studentBoxes())
        add(form, b.name, b.caption);
    top->addWidget(general);
    for (int frame = 0; frame < 2; ++frame) {
        auto* g = new QGroupBox(QString::fromLatin1(frame == 0 ? "Half Yearly Exam" : "Annual Exam"),
                                this);
        auto* f = new QFormLayout(g);
        for (int i = 0; i < 4; ++i)
            add(f, kTermBoxes[frame * 4 + i], kTermCaptions[i]);
        top->addWidget(g);
    }
    layout->addLayout(top);
    box("TXTCODE")->installEventFilter(this);

    m_grid = new Grid(school::kResultRows + 1, 22, this);
    m_grid->setObjectName(QStringLiteral("MF2"));
    m_grid->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    const int widths[] = {1500, 600, 500, 600, 500, 600, 500, 1000, 500, 600, 500,
                          600,  500, 600, 500, 1000, 500, 1300, 800, 500, 500, 500};
    for (int c = 0; c < 22; ++c)
        m_grid->setColumnWidthTwips(c, widths[c]);
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_showing)
            cellTyped(item->row() + 1, item->column(), item->text());
    });
    layout->addWidget(m_grid, 1);

    auto* buttons = new QHBoxLayout;
    m_gradeOnly = new QRadioButton(QStringLiteral("Without Marks only grade"), this);
    m_gradeOnly->setObjectName(QStringLiteral("Option2"));
    m_withMarks = new QRadioButton(QStringLiteral("Grade with marks"), this);
    m_withMarks->setObjectName(QStringLiteral("Option3"));
    m_gradeOnly->setChecked(true);
    buttons->addWidget(m_gradeOnly);
    buttons->addWidget(m_withMarks);
    auto button = [&](const char* name, const char* text, auto slot) {
        auto* b = namedButton(this, name, text);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
    };
    button("Command1", "SAVE", [this] { save(); });
    button("Command4", "GENERATE TOTAL (A)", [this] { generate(1); });
    button("Command5", "GENERATE TOTAL (B)", [this] { generate(2); });
    button("Command6", "GENERATE TOTAL  (A+B)", [this] { generate(3); });
    button("Command2", "PRINT", [this] { printCard(); });
    button("CMDCN", "SECOND PART", [] { ResultSection2Window::open(); });
    button("Command3", "QUIT", [this] { close(); });
    buttons->addStretch();
    layout->addLayout(buttons);

    m_result = school::resultLayout();
    showResult();
}

ResultWindow* ResultWindow::open()
{
    return Windows::show<ResultWindow>();
}

QLineEdit* ResultWindow::box(const char* name) const
{
    return m_boxes.at(QString::fromLatin1(name));
}

bool ResultWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == box("TXTCODE") && event->type() == QEvent::FocusOut)
        recall();
    return QWidget::eventFilter(watched, event);
}

void ResultWindow::showResult()
{
    m_showing = true;
    m_grid->clearContents();
    m_grid->setText(0, 0, QString());
    for (int c = 1; c <= school::kResultColumns; ++c)
        m_grid->setText(0, c, c % 2 ? m_result.exam(c) : QStringLiteral("GR."));
    for (int r = 0; r < int(m_result.rows.size()) && r < school::kResultRows; ++r) {
        const school::ResultRow& line = m_result.rows[r];
        m_grid->setText(r + 1, 0, line.subject);
        for (int c = 1; c <= school::kResultColumns; ++c)
            m_grid->setText(r + 1, c, line.cell(c));
    }
    for (int i = 0; i < 8; ++i)
        box(kTermBoxes[i])->setText(m_result.terms[i]);
    m_showing = false;
}

void ResultWindow::recall()
{
    QLineEdit* code = box("TXTCODE");
    if (code->text().isEmpty()) {
        tell(QString::fromLatin1(school::kRecallNoBlank), {}, Messages::Icon::Critical);
        code->setFocus();
        return;
    }
    m_result.cardLines.clear();
    m_cardOpen = true;
    const std::optional<school::Student> s = school::loadStudent(code->text());
    if (!s)
        return;
    const Result kept = m_result;
    m_result = school::loadResult(s->ADNO).value_or(school::resultLayout());
    m_result.ADNO = s->ADNO;
    m_result.ADATE = s->ADATE;
    m_result.ROLL = s->ROLL;
    m_result.CLASS = s->CLASS;
    m_result.SECTION = s->SECTION.trimmed();
    m_result.NAME = s->NAME;
    m_result.FNAME = s->FNAME.trimmed();
    m_result.MNAME = s->MNAME.trimmed();
    m_result.CLASSP = s->CLASSP.trimmed();
    m_result.DAL_ADNO = s->DAL_ADNO.trimmed();
    m_result.DAD_TY = s->DAD_TY.trimmed();
    m_result.DBIRTH = s->DBIRTH;
    m_result.DSEX = s->DSEX.trimmed();
    for (const StudentBox& b : studentBoxes())
        box(b.name)->setText(m_result.*b.member);
    G().RESULT_ADNO = s->ADNO;
    m_bands = school::gradeBands();
    showResult();
}

void ResultWindow::cellTyped(int row, int col, const QString& text)
{
    if (row < 1 || row > int(m_result.rows.size()) || col < 1 || col > school::kResultColumns)
        return;
    school::ResultRow& line = m_result.rows[row - 1];
    line.cell(col) = text;
    if (col % 2 == 1) {
        const school::GradeBand* band =
            school::bandOf(m_bands, line.subject, m_result.exam(col), shell::leadingNumber(text));
        if (band && band->grade)
            line.cell(col + 1) = *band->grade;
        else if (!band) {
            line.cell(col + 1).clear();
            tell(QString::fromLatin1(school::kGradeNotFound));
        }
        if (col < 7)
            school::totalA(m_result, row);
        else if (col >= 8 && col <= 13)
            school::totalB(m_result, row);
    }
    showResult();
}

void ResultWindow::generate(int part)
{
    takeBoxes();
    const QStringList said = part == 1   ? school::generateTotalA(m_result, m_bands)
                             : part == 2 ? school::generateTotalB(m_result, m_bands)
                                         : school::generateTotalAB(m_result, m_bands);
    for (const QString& text : said)
        tell(text);
    showResult();
}

void ResultWindow::takeBoxes()
{
    for (const StudentBox& b : studentBoxes())
        m_result.*b.member = box(b.name)->text();
    for (int i = 0; i < 8; ++i)
        m_result.terms[i] = box(kTermBoxes[i])->text();
}

void ResultWindow::clearFields()
{
    for (const StudentBox& b : studentBoxes())
        box(b.name)->clear();
    box("TXTCODE")->setFocus();
}

void ResultWindow::save()
{
    takeBoxes();
    Result checked = m_result;
    const school::StudentCheck check = school::checkResult(checked);
    QLineEdit* last = nullptr;
    for (const school::StudentWarning& w : check.warnings) {
        tell(w.text);
        last = box(w.box);
    }
    if (!check.ready) {
        if (last)
            last->setFocus();
        return;
    }
    const school::ResultSave saved = school::saveResult(m_result);
    tell(saved.message);
    if (!saved.saved)
        return;
    m_result.cardLines = school::savedCardLines(m_result);
    m_cardOpen = true;
    for (int i = 0; i < 8; ++i)
        if (box(kTermBoxes[i])->text().isEmpty())
            box(kTermBoxes[i])->setText(QStringLiteral(" "));
    clearFields();
}

void ResultWindow::printCard()
{
    if (!m_cardOpen)
        return;
    if (m_result.cardLines.empty()) {
        tell(QString::fromLatin1(school::kSaveBeforeCard));
        return;
    }
    print::ResultCard card;
    card.lines = m_result.cardLines;
    card.exams = m_result.exams;
    card.maxMarks = m_result.maxMarks;
    card.adno = box("TXTCODE")->text();
    card.name = box("txtname")->text();
    card.mname = box("txtmname")->text();
    card.fname = box("txtfname")->text();
    card.dbirth = box("TXTBDT")->text();
    card.school = school::installedSchoolName();
    card.roll = box("TXTROLL")->text();
    card.classp = box("txtclp")->text();
    card.section = box("TXTSECTION")->text();
    for (int i = 0; i < 8; ++i)
        card.terms[i] = box(kTermBoxes[i])->text();
    const QString error = print::previewResultCard(
        print::fillResultCard(card, m_withMarks->isChecked()),
        m_output ? *m_output : print::programOutput());
    if (!error.isEmpty())
        tell(error);
}

}  // namespace lekha::ui
// NOLINTEND(readability-identifier-naming)
