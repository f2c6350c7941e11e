/*
 * Takes the first and last day of a new year and a short name, and has the year created as the
 * follower of m_sourceCode. That code is fixed once in the constructor; createYear() copies from
 * it and deleteNextYearTables() aims at the code after it, so both depend on the newest year
 * having been read. Enter in a date box checks the date and either keeps the focus there or moves
 * it on, from start to end to OK. The engine's functions do the work on the books, and the window
 * tells their messages.
 */
#include "ui/years/create_year_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/base/typed_date.h"
#include "engine/db/database.h"
#include "engine/shell/startup.h"
#include "engine/years/working_year.h"
#include "engine/years/year_creation.h"
#include "engine/years/year_maintenance.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/typed_date_overlay.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lekha::ui {

namespace {

// Names and places a widget and hands it back under its own type, so a member such as m_start can
// be created, named and placed in one initializer and still be a DateBox pointer.
template <class W>
W* placed(W* w, const char* name, int left, int top, int width, int height)
{
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(pxRect(left, top, width, height));
    return w;
}

QLabel* label(QWidget* parent, const char* name, const char* caption, QRect at)
{
    auto* l = new QLabel(QString::fromLatin1(caption), parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(at);
    return l;
}

QPushButton* hiddenButton(QWidget* parent, const char* name, const char* caption, QRect at)
{
    QPushButton* b = namedButton(parent, name, caption);
    b->setGeometry(at);
    // An explicit hide() lasts when the parent is shown; a child merely left alone would appear
    // with the window.
    b->hide();
    return b;
}

}  // namespace

CreateYearWindow::CreateYearWindow(QWidget* parent)
    : QWidget(parent),
      m_startLabel(
          label(this, "LBL1", "FINANCIAL YEAR STARTING DATE", pxRect(480, 480, 3135, 255))),
      m_start(placed(new DateBox(this), "txtdt1", 4080, 360, 1575, 405)),
      m_endLabel(label(this, "LBL2", "FINANCIAL YEAR ENDING DATE", pxRect(480, 1440, 2895, 255))),
      m_end(placed(new DateBox(this), "TXTDT2", 4080, 1320, 1575, 405)),
      m_shortLabel(label(this, "Label1", "COMPANY SHORT NAME", pxRect(480, 2160, 2895, 255))),
      m_shortName(placed(new QLineEdit(this), "TXT_CMP", 4080, 2040, 1575, 375)),
      m_ok(placed(new QPushButton(QStringLiteral("OK"), this), "Command1", 4200, 3240, 1095, 375)),
      m_deleteTables(
          hiddenButton(this, "Command2", "DELETE EXSISTING TABLE", pxRect(6360, 4080, 1815, 495))),
      m_masterCopy(
          hiddenButton(this, "Command3", "MAKE MASTER COPY", pxRect(6360, 4680, 1815, 495))),
      m_command4(hiddenButton(this, "Command4", "Command4", pxRect(3240, 5520, 2412, 492))),
      m_typedDate(placed(new QLineEdit(this), "TXTRDTW", 240, 5520, 1215, 375)),
      m_scratchA(placed(new QLineEdit(QStringLiteral("Text1"), this), "texta", 0, 0, 1215, 495)),
      m_scratchB(
          placed(new QLineEdit(QStringLiteral("Text1"), this), "TEXTB", 600, 5400, 1215, 495))
{
    setObjectName(QStringLiteral("FRMFNCDT"));
    setWindowTitle(QStringLiteral("CREATE FINANCIAL YEAR"));
    m_startLabel->setBuddy(m_start);
    m_endLabel->setBuddy(m_end);
    m_shortLabel->setBuddy(m_shortName);
    for (QWidget* hidden : {static_cast<QWidget*>(m_typedDate), static_cast<QWidget*>(m_scratchA),
                            static_cast<QWidget*>(m_scratchB)})
        hidden->hide();
    // Dropping the unprefixed tables would take the starting chart of accounts and the tables
    // the older windows still use; the button stays without an action.
    m_command4->setEnabled(false);
    new TypedDateOverlay(m_typedDate, m_typedText, m_typedLastDate, m_start);

    m_ok->setAutoDefault(true);
    // Tab goes from the end date to OK and only then to the short name, matching Enter, which also
    // leads from the end date straight to OK.
    setTabOrder(m_start, m_end);
    setTabOrder(m_end, m_ok);
    setTabOrder(m_ok, m_shortName);
    m_start->installEventFilter(this);
    m_end->installEventFilter(this);
    connect(m_ok, &QPushButton::clicked, this, &CreateYearWindow::createYear);
    connect(m_deleteTables, &QPushButton::clicked, this, &CreateYearWindow::deleteNextYearTables);
    connect(m_masterCopy, &QPushButton::clicked, this, &CreateYearWindow::makeMasterCopy);

    // The newest year is the one the next year follows; the working year stays as it is.
    QSqlDatabase db = ui::currentBooks().db();
    const db::Result<std::optional<qint16>> newest = shell::highestYearCode(db);
    if (!newest) {
        // Without the newest year the next one would follow the wrong year.
        m_ok->setEnabled(false);
        // The fallback below would make this button aim at the wrong tables: with 7 the newest
        // year and 3 the working one, m_sourceCode would be 3 and the tables of year 4 would be
        // dropped.
        m_deleteTables->setEnabled(false);
        tellUnreadable(years::kYearsUnreadable, newest.failure());
    }
    // The newest code is used when the read succeeded and found one. An empty year table and a
    // failed read both fall back to the working year's code, the failed read with OK already
    // disabled above.
    m_sourceCode = newest && newest->has_value() ? **newest : ui::currentBooks().yearCode();
    place();
    onActivation(this, [this] { place(); });
    m_start->setFocus();
}

// Runs at opening and is also handed to onActivation; setting the same colours again changes
// nothing.
void CreateYearWindow::place()
{
    QPalette window = palette();
    window.setColor(QPalette::Window, QColor(255, 200, 75));
    setPalette(window);
    setAutoFillBackground(true);
    for (QLabel* l : {m_startLabel, m_endLabel}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, QColor(255, 200, 75));
        p.setColor(QPalette::WindowText, QColor(100, 100, 255));
        l->setPalette(p);
        // A label draws no background of its own, so its Window colour shows only with this on.
        // m_shortLabel is not in the loop and keeps its ordinary text colour.
        l->setAutoFillBackground(true);
    }
    placeFrame(this, pxRect(600, 600, 6000, 5000));
}

bool CreateYearWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!isEnterPress(event))
        return QWidget::eventFilter(watched, event);
    // This window's filter sits on the two date boxes only, so whatever is not m_start is m_end.
    // The end date is checked together with the start date, because its validity can depend on it;
    // an empty text means no objection.
    const QString problem = watched == m_start
                                ? years::checkStartDate(m_start->dateText())
                                : years::checkEndDate(m_start->dateText(), m_end->dateText());
    if (!problem.isEmpty()) {
        tell(problem);
        static_cast<QWidget*>(watched)->setFocus();
    } else {
        (watched == m_start ? static_cast<QWidget*>(m_end) : m_ok)->setFocus();
    }
    // Enter is used up whether the date passed or not, so the date box itself does not receive it.
    return true;
}

void CreateYearWindow::createYear()
{
    const db::Books books = currentBooks();
    // The company's lines are fetched first, and a failed read ends here before anything is
    // created.
    const db::Result<years::CompanyLines> company = years::companyForNewYear(books, session());
    if (!company) {
        tellUnreadable(years::kYearsUnreadable, company.failure());
        return;
    }
    // The years:: prefix is needed, since a bare createYear would name this class's own method.
    // inYear() points the books at the year to follow instead of the working year, and
    // m_sourceCode is left unchanged afterwards.
    const years::CreateYearResult result =
        years::createYear(books.inYear(m_sourceCode),
                          {m_start->dateText(), m_end->dateText(), m_shortName->text()}, *company);
    tell(result.message);
}

void CreateYearWindow::deleteNextYearTables()
{
    const db::Books books = currentBooks();
    // Adding 1 widens the code to int, hence the cast back to qint16: source year 5 gives 6.
    // Success is silent; only an error is told.
    if (const db::Result<void> dropped = years::dropYearTables(books, qint16(m_sourceCode + 1));
        !dropped)
        tell(dropped.error());
}

void CreateYearWindow::makeMasterCopy()
{
    const db::Books books = currentBooks();
    // As with createYear, the prefix picks the engine's function over the method of the same name,
    // which would otherwise call itself.
    for (const QString& message : years::makeMasterCopy(books).messages)
        tell(message);
}

}  // namespace lekha::ui
