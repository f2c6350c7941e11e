#include "ui/shell/backup_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/config/settings.h"
#include "engine/db/database.h"
#include "engine/shell/backup.h"
#include "engine/shell/rights.h"
#include "engine/shell/startup.h"
#include "ui/kit/context_events.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"
#include "ui/kit/year_follower.h"
#include "ui/shell/folder_picker.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lekha::ui {

namespace {

// Both windows take this size and place whenever they become active.
void placeWindow(QWidget* w)
{
    sizeFrame(w, pxSize(8000, 6000));
    moveFrame(w, {w->x(), px(600)});
}

QLineEdit* pathBox(QWidget* parent, const QString& caption, QGridLayout* layout)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QStringLiteral("Label1"));
    auto* box = new QLineEdit(parent);
    box->setObjectName(QStringLiteral("TXTPI"));
    label->setBuddy(box);
    layout->addWidget(label, 0, 0);
    layout->addWidget(box, 0, 1);
    return box;
}

QString pathInFolder(const QString& folder)
{
    return QDir::toNativeSeparators(QDir(folder).filePath(QLatin1String(shell::kBackupFileName)));
}

}  // namespace

BackupWindow::Controls BackupWindow::controls() const
{
    return {*m_path, *m_picker->drives(), *m_start, *m_save};
}

BackupWindow::BackupWindow(QWidget* parent)
    : QWidget(parent),
      m_picker(new FolderPicker(this)),
      m_start(new QPushButton(QStringLiteral("START  BACKUP"), this)),
      m_save(new QPushButton(QStringLiteral("SAVE BACKUP LOCATION"), this))
{
    setObjectName(QStringLiteral("FRMBCP"));
    setWindowTitle(QStringLiteral("DATA BACKUP SYSTEM"));
    auto* layout = new QGridLayout(this);
    m_path = pathBox(this, QStringLiteral("BACK UP TO"), layout);
    layout->addWidget(m_picker, 1, 0, 1, 2);
    m_start->setObjectName(QStringLiteral("Command1"));
    m_save->setObjectName(QStringLiteral("Command2"));
    // Enter on a focused button presses it: the window opens with the focus on START.
    m_start->setAutoDefault(true);
    m_save->setAutoDefault(true);
    layout->addWidget(m_start, 2, 0);
    layout->addWidget(m_save, 2, 1);

    connect(m_picker, &FolderPicker::folderPicked, this,
            [this](const QString& folder) { m_path->setText(pathInFolder(folder)); });
    connect(m_start, &QPushButton::clicked, this, &BackupWindow::startBackup);
    connect(m_save, &QPushButton::clicked, this, &BackupWindow::saveLocation);

    const QString stored = valueOrTold(config::storedBackupFile(ui::currentBooks()),
                                       config::kBackupFileUnreadable, QString());
    if (!stored.isEmpty())
        m_path->setText(stored);
    // Anybody may take a backup (the exit offers it); only an administrator may choose where
    // it goes by typing or keep that choice.
    const bool admin = shell::isAdmin(session().USER_TYPE);
    m_path->setEnabled(admin);
    m_picker->drives()->setEnabled(admin);
    m_save->setEnabled(admin);
    FocusPaint::paint(m_start, kFocusColour);
    m_start->setFocus();
    placeWindow(this);
    onActivation(this, [this] { placeWindow(this); });
}

BackupWindow* BackupWindow::open()
{
    return Windows::show<BackupWindow>();
}

void BackupWindow::saveLocation()
{
    if (const db::Result<void> stored = config::storeBackupFile(ui::currentBooks(), m_path->text());
        !stored) {
        tell(QStringLiteral("The backup location was not saved: %1").arg(stored.error()));
        return;
    }
    tell(QStringLiteral("BACK LOCATION IS SAVED SUCCESSFULLY"));
}

void BackupWindow::startBackup()
{
    const shell::CopyResult result = shell::backupDataFile(m_path->text().trimmed());
    if (!result.ok) {
        tell(result.error);  // the window stays open for another try
        return;
    }
    tell(QStringLiteral("DATA BACKUP TAKEN SUCCESSFULLY"));
    close();
}

RestoreWindow::Controls RestoreWindow::controls() const
{
    return {*m_path, *m_picker->drives(), *m_start};
}

RestoreWindow::RestoreWindow(QWidget* parent)
    : QWidget(parent),
      m_picker(new FolderPicker(this)),
      m_start(new QPushButton(QStringLiteral("START  RESTORATION"), this))
{
    setObjectName(QStringLiteral("FRMRCP"));
    setWindowTitle(QStringLiteral("DATA RESTORATION"));
    auto* layout = new QGridLayout(this);
    m_path = pathBox(this, QStringLiteral("RESTORE FROM"), layout);
    layout->addWidget(m_picker, 1, 0, 1, 2);
    m_start->setObjectName(QStringLiteral("Command1"));
    m_start->setAutoDefault(true);  // Enter on it presses it
    layout->addWidget(m_start, 2, 0, 1, 2);
    connect(m_picker, &FolderPicker::folderPicked, this,
            [this](const QString& folder) { m_path->setText(pathInFolder(folder)); });
    connect(m_start, &QPushButton::clicked, this, &RestoreWindow::startRestoration);
    placeWindow(this);
    onActivation(this, [this] { placeWindow(this); });
}

RestoreWindow* RestoreWindow::open()
{
    return Windows::show<RestoreWindow>();
}

void RestoreWindow::startRestoration()
{
    const QString source = m_path->text().trimmed();
    // The pages are read once, by the restore itself.
    if (const QString bad = shell::checkDataFile(source, shell::Check::Quick); !bad.isEmpty()) {
        tell(QStringLiteral("Nothing was restored. %1").arg(bad));
        return;
    }
    // Work typed against the file being replaced names its masters: each open window holding
    // some asks first, and a No restores nothing.
    if (!openWindowsMayLeaveYear())
        return;
    const shell::CopyResult result = shell::restoreDataFile(ui::currentBooks(), source);
    if (!result.ok) {
        tell(result.error);
        return;
    }
    const db::Result<void> started = shell::runStartUp(ui::currentBooks().db());
    emit ContextEvents::instance()->companyChanged();
    // The file the open windows read is gone: each starts the restored file's next document,
    // its work given up once asked.
    moveOpenWindowsToYear();
    tell(QStringLiteral("DATA RESTORED SUCCESSFULLY"));
    if (!started)
        tell(db::unreadableMessage(QString::fromLatin1(config::kSettingsUnreadable),
                                   started.failure()),
             {}, Messages::Icon::Critical);
    close();
}

}  // namespace lekha::ui
