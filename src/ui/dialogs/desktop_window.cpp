#include "ui/dialogs/desktop_window.h"

#include "engine/db/data_folder.h"
#include "engine/shell/globals.h"
#include "ui/kit/context_events.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPixmap>

namespace lekha::ui {

namespace {

constexpr int kLabelLeft = 100;       // twips
constexpr int kPictureHeight = 6400;  // twips

QLabel* makeLabel(QWidget* parent, const char* name, double points, bool bold)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont font = label->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

}  // namespace

DesktopWindow::DesktopWindow(QWidget* parent)
    : QWidget(parent),
      m_picture(new QLabel(this)),
      m_company(makeLabel(this, "Label1", 20, true)),
      m_system(makeLabel(this, "Label2", 14, true)),
      m_address(makeLabel(this, "LABEL3", 12, false)),
      m_licence(makeLabel(this, "LBL_LADN_LBLNO", 11, false)),
      m_year(makeLabel(this, "LBLFY", 12, false))
{
    setObjectName(QStringLiteral("FRMD"));
    m_picture->setObjectName(QStringLiteral("img1"));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A missing or unreadable picture leaves the desktop without one.
    const QString file = G().CP_LOGO_FL_NAME_BG.trimmed();
    if (!file.isEmpty()) {
        const QString path = db::dataPath(G().CP_LOGO_FL_NAME_BG);
        QPixmap picture;
        if (QFileInfo(path).isFile() && picture.load(path))
            m_picture->setPixmap(picture);
    }
    m_system->setText(QStringLiteral("INVENTORY CONTROL SYSTEM"));
    showCompany();
    connect(ContextEvents::instance(), &ContextEvents::companyChanged, this,
            &DesktopWindow::showCompany);
    if (sizeHint().isValid())
        resize(sizeHint());
    layOut();
}

DesktopWindow* DesktopWindow::open()
{
    DesktopWindow* desktop = Windows::showChild<DesktopWindow>();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(desktop->parentWidget())) {
        // Without a screen size the desktop fills the frame.
        if (G().s_WIDTH > 0 && G().s_height > 0)
            sub->adjustSize();
        else
            sub->showMaximized();
    }
    return desktop;
}

QSize DesktopWindow::sizeHint() const
{
    if (G().s_WIDTH > 0 && G().s_height > 0)
        return pxSize(G().s_WIDTH, G().s_height);
    return QWidget::sizeHint();
}

void DesktopWindow::showCompany()
{
    m_company->setText(G().COMP_N);
    m_address->setText(G().CADD2);
    m_year->setText(G().REMARKS);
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
    m_picture->setGeometry(pxRect(G().D_bg_left, G().D_bg_top, width, kPictureHeight));
    const struct {
        QLabel* label;
        int top;
        int height;
    } lines[] = {
        {m_company, 6800, 900}, {m_system, 7800, 450}, {m_address, 8300, 450},
        {m_licence, 8900, 400}, {m_year, 9300, 450},
    };
    for (const auto& line : lines)
        line.label->setGeometry(pxRect(kLabelLeft, line.top, width - kLabelLeft, line.height));
}

}  // namespace lekha::ui
