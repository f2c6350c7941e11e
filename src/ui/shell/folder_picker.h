#pragma once

#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace lekha::ui {

// A drive list over a folder list, as the backup and restore windows show them: picking a
// folder announces it; the drive list moves the folder list to another drive or mount.
class FolderPicker : public QWidget {
    Q_OBJECT
public:
    explicit FolderPicker(QWidget* parent = nullptr);

    QComboBox* drives() const { return m_drives; }
    QTreeView* folders() const { return m_folders; }
    void showFolder(const QString& path);

signals:
    void folderPicked(const QString& path);

private:
    QComboBox* m_drives;
    QTreeView* m_folders;
    QFileSystemModel* m_model;
};

}  // namespace lekha::ui
