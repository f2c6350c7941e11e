/*
 * Shows the mounted drives over a folder tree and reports the folder the user picks. Choosing a
 * drive makes its root the top of the tree; a click or activation in the tree emits folderPicked()
 * with the path. showFolder() works the other way and marks a given path in the tree.
 */
#include "ui/shell/folder_picker.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace lekha::ui {

FolderPicker::FolderPicker(QWidget* parent)
    : QWidget(parent),
      m_drives(new QComboBox(this)),
      m_folders(new QTreeView(this)),
      m_model(new QFileSystemModel(this))
{
    m_drives->setObjectName(QStringLiteral("Drive1"));
    m_folders->setObjectName(QStringLiteral("Dir1"));
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            m_drives->addItem(QDir::toNativeSeparators(volume.rootPath()), volume.rootPath());
    }
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setRootPath(QString());
    m_folders->setModel(m_model);
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_folders->hideColumn(column);
    m_folders->setHeaderHidden(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_drives);
    layout->addWidget(m_folders, 1);

    // An item shows the native path but carries rootPath() as data, which the model looks up. With
    // no item selected, index is -1, the data is empty and the tree stays as it is.
    connect(m_drives, &QComboBox::currentIndexChanged, this, [this](int index) {
        const QString root = m_drives->itemData(index).toString();
        if (!root.isEmpty())
            m_folders->setRootIndex(m_model->index(root));
    });
    connect(m_folders, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { emit folderPicked(m_model->filePath(index)); });
    connect(m_folders, &QTreeView::activated, this,
            [this](const QModelIndex& index) { emit folderPicked(m_model->filePath(index)); });
}

void FolderPicker::showFolder(const QString& path)
{
    // An unknown path changes nothing. Setting the current index emits neither clicked nor
    // activated, so folderPicked() does not come back to the caller.
    const QModelIndex index = m_model->index(path);
    if (!index.isValid())
        return;
    m_folders->setCurrentIndex(index);
    m_folders->scrollTo(index);
}

}  // namespace lekha::ui
