/*
 * Shows the company over a picture and opens a window for each button, all driven by one table.
 * The constructor makes the buttons from that table, and layout, enabling and clicks find their
 * row again by the widget's object name. The company texts come from the session, at construction
 * and after each company change. Places and enabled states are worked out again when the window is
 * shown or activated. A click passes the rights check before its window is opened, except for
 * Quit, which asks and then closes the frame.
 */
#include "ui/dialogs/desktop_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/config/settings.h"
#include "engine/db/data_folder.h"
#include "engine/shell/rights.h"
#include "ui/kit/context_events.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/window_openers.h"
#include "ui/kit/windows.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPushButton>

#include <optional>

namespace lekha::ui {

namespace {

constexpr int kDesktopHeight = 10000;  // twips, whatever the screen row's height
constexpr int kLabelLeft = 100;        // twips
constexpr int kPictureHeight = 6400;   // twips
constexpr int kButtonWidth = 3135;
constexpr int kButtonHeight = 495;
constexpr int kRightColumn = 16800;

const QColor kDesktopColour(192, 192, 255);
const QColor kButtonColour(150, 150, 230);

// One row of the button table. `top` is in twips, and `report` stays empty for a button whose
// window is opened without naming a report.
struct Button {
    const char* name;
    const char* face;
    bool right;  // the right-hand column
    int top;
    const char* window;  // nullptr: Quit
    std::optional<dialogs::ReportCaller> report = {};
};

const std::vector<Button>& buttons()
{
    using dialogs::ReportCaller;
    // The table is static, so the pointers that buttonNamed() hands out stay valid. Names must be
    // unique, as the first match wins, and they are also what the rights check is asked about. The
    // row order is the order in which the widgets are made, and so their default tab order.
    static const std::vector<Button> table = {
        {"Command1", "Ledger Creation", false, 360, "FRMACN"},
        {"Command2", "Product Master", false, 1440, "FRMSC"},
        {"Command3", "Reorder List", false, 2400, "FRM_OD_L"},
        {"Command4", "Sundry Debtors", false, 3360, "FRMDBT_LIST"},
        {"Command5", "Bulk SMS", false, 4320, "FRMSMS"},
        {"Command6", "Schedule", false, 5280, "FRMREMI"},
        {"Command15", "Reminder", false, 6240, "FRMREMINL"},
        {"Command13", "Quit", false, 7200, nullptr},
        {"Command7", "Order", true, 480, "FRMNKOT"},
        {"Command8", "Sales", true, 1440, "FRMNKOTO"},
        {"Command9", "Purchase", true, 2400, "FRMPUR2"},
        {"Command10", "Sales Return", true, 3360, "FRMSRR2"},
        {"Command11", "Purchase Return", true, 4320, "FRMPRR2"},
        {"Command12", "Breakage/Expiry", true, 5280, "FRMST_J_OUT"},
        {"Command14", "Stock", true, 6360, "FRMLIST", ReportCaller::Stock},
        {"Command16", "Ledger", true, 7320, "FRMRPL", ReportCaller::AccountLedger},
    };
    return table;
}

const Button* buttonNamed(const QString& name)
{
    for (const Button& b : buttons())
        if (name == QLatin1String(b.name))
            return &b;
    return nullptr;
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* family, double points, bool bold,
                  const QColor& colour)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    // Only the text shows over the desktop.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

DesktopWindow::DesktopWindow(QWidget* parent)
    : QWidget(parent),
      m_picture(new QLabel(this)),
      m_company(makeLabel(this, "Label1", "Calibri", 36, true, QColor(0, 0, 64))),
      m_system(makeLabel(this, "Label2", "Times New Roman", 24, false, QColor(64, 0, 0))),
      m_address(makeLabel(this, "LABEL3", "Verdana", 24, true, QColor(128, 64, 0))),
      m_licence(makeLabel(this, "LBL_LADN_LBLNO", "Times New Roman", 11, false, QColor(64, 0, 0))),
      m_year(makeLabel(this, "LBLFY", "Times New Roman", 24, false, QColor(64, 0, 0)))
{
    setObjectName(QStringLiteral("FRMD"));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, kDesktopColour);
    setPalette(p);
    m_picture->setObjectName(QStringLiteral("img1"));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A missing or unreadable picture leaves the desktop without one.
    const QString file = settings().CP_LOGO_FL_NAME_BG.trimmed();
    if (!file.isEmpty()) {
        const QString path = db::dataPath(settings().CP_LOGO_FL_NAME_BG);
        QPixmap picture;
        if (QFileInfo(path).isFile() && picture.load(path))
            m_picture->setPixmap(picture);
    }
    m_system->setText(QStringLiteral("INVENTORY CONTROL SYSTEM"));

    for (const Button& b : buttons()) {
        auto* button = new QPushButton(QString::fromLatin1(b.face), this);
        button->setObjectName(QString::fromLatin1(b.name));
        QPalette bp = button->palette();
        bp.setColor(QPalette::Button, kButtonColour);
        bp.setColor(QPalette::ButtonText, Qt::white);
        button->setPalette(bp);
        // The handler captures this copy by value, because it runs long after the loop's variables
        // are gone.
        const QString name = button->objectName();
        connect(button, &QPushButton::clicked, this, [this, name] { press(name); });
        m_buttons.push_back(button);
    }

    showCompany();
    connect(ContextEvents::instance(), &ContextEvents::companyChanged, this,
            &DesktopWindow::showCompany);
    // The screen row's width and the desktop's own height are the area inside its frame, so
    // that its last line shows; without a screen size it fills the frame.
    if (settings().s_WIDTH > 0 && settings().s_height > 0)
        placeOnActivation(this,
                          {.size = QSize(settings().s_WIDTH, kDesktopHeight), .inside = true});
    // Both calls walk m_buttons, so they come after the loop that fills it.
    layOut();
    enableButtons();
}

DesktopWindow* DesktopWindow::open()
{
    DesktopWindow* desktop = Windows::showChild<DesktopWindow>();
    // The cast gives null when the desktop is not held by an MDI subwindow, and its place is then
    // left as it is.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(desktop->parentWidget())) {
        // Without a screen size the desktop fills the frame.
        if (settings().s_WIDTH > 0 && settings().s_height > 0) {
            // The subwindow takes its size from sizeHint() of the desktop inside it.
            sub->adjustSize();
            // At the frame's corner, so that the left-hand buttons are whole however wide it is.
            sub->move(0, 0);
        } else {
            sub->showMaximized();
        }
    }
    return desktop;
}

QSize DesktopWindow::sizeHint() const
{
    // The constructor and open() make the same test, and the three must agree on whether the size
    // is fixed or fills the frame. s_height matters only by being above zero: the height used is
    // kDesktopHeight.
    if (settings().s_WIDTH > 0 && settings().s_height > 0)
        return pxSize(settings().s_WIDTH, kDesktopHeight);
    return QWidget::sizeHint();
}

void DesktopWindow::showCompany()
{
    // The session's REMARKS serves as the year label here; showChosenYear() lets a caller give
    // another label or keep the one shown.
    showChosenYear(session().REMARKS, true);
}

void DesktopWindow::showChosenYear(const QString& yearLabel, bool setYear)
{
    // Name and address are refreshed whatever `setYear` says; only the year label depends on it.
    m_company->setText(session().COMP_N);
    m_address->setText(session().CADD2);
    if (setYear)
        m_year->setText(yearLabel);
}

void DesktopWindow::enableButtons()
{
    for (QPushButton* button : m_buttons) {
        const Button* b = buttonNamed(button->objectName());
        // Quit has no window and stays enabled. The row is found for each widget here, since
        // m_buttons holds only widgets named from the table.
        button->setEnabled(!b->window || WindowOpeners::has(QString::fromLatin1(b->window)));
    }
}

void DesktopWindow::press(const QString& name)
{
    // The name can come from outside as well as from a click, so one that is not in the table does
    // nothing.
    const Button* b = buttonNamed(name);
    if (!b)
        return;
    // Quit is dealt with before the rights check, so it is not subject to it.
    if (!b->window) {
        quit();
        return;
    }
    // The check goes by the button's name and the user's type, not by the window. An empty answer
    // lets the click go on; other text is shown as the reason and nothing is opened.
    const QString refusal = shell::desktopRefusal(name, session().USER_TYPE);
    if (!refusal.isEmpty()) {
        tell(refusal);
        return;
    }
    Opening opening;
    opening.report = b->report;
    opening.by = OpenedBy::Desktop;
    WindowOpeners::openOrSay(QString::fromLatin1(b->window), opening);
}

void DesktopWindow::quit()
{
    if (!ask(QStringLiteral("want to exit")))
        return;
    // The desktop first, then the frame that holds it; no backup question from here.
    QWidget* frame = nullptr;
    // The frame is looked up before anything is closed, while the chain of parents is still whole.
    // The loop runs on after a match, so the outermost main window is the one closed.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<QMainWindow*>(w))
            frame = w;
    // Closing the subwindow takes the desktop with it, so that no empty subwindow is left in the
    // frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
    if (frame)
        frame->close();
}

bool DesktopWindow::event(QEvent* event)
{
    // A window registered since the last look may have come in the meantime.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) {
        layOut();
        enableButtons();
    }
    return QWidget::event(event);
}

void DesktopWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void DesktopWindow::layOut()
{
    // The picture stands where the settings put it; the lines run under it across the desktop.
    const int width = twips(this->width());
    // The width was turned into twips first, so that the sums here are all in one unit; pxRect()
    // turns the results back into pixels.
    m_picture->setGeometry(
        pxRect(settings().D_bg_left, settings().D_bg_top, width, kPictureHeight));
    // The tops and heights are in twips and must end within kDesktopHeight: the last line ends at
    // 9300 + 495 = 9795, below the 10000 available.
    const struct {
        QLabel* label;
        int top;
        int height;
    } lines[] = {
        {m_company, 6800, 945}, {m_system, 7800, 495}, {m_address, 8300, 615},
        {m_licence, 8900, 400}, {m_year, 9300, 495},
    };
    for (const auto& line : lines)
        line.label->setGeometry(pxRect(kLabelLeft, line.top, width - kLabelLeft, line.height));
    // The right-hand column stands at its place on a wide desktop and keeps to the right edge
    // of a narrower one, so that no button is out of reach.
    const int right = std::max(kButtonWidth + 120, std::min(kRightColumn, width - kButtonWidth));
    // With a width of 20000 the column stands at 16800, as 20000 - 3135 = 16865 is further right.
    // With 15000 it moves to 11865, and with 5000 it stops at 3135 + 120 = 3255 rather than 1865,
    // so that it does not cover the left-hand column.
    for (QPushButton* button : m_buttons) {
        const Button* b = buttonNamed(button->objectName());
        button->setGeometry(pxRect(b->right ? right : 0, b->top, kButtonWidth, kButtonHeight));
        // The picture and the text lines run across the same area, so the buttons are kept on top
        // of them.
        button->raise();
    }
}

}  // namespace lekha::ui
