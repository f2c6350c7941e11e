#pragma once

#include <QHash>
#include <QWidget>

#include <memory>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

class EnterChain;
class FixedDefaultPick;
class PickList;

// The CONFIGURATION window: one box per setting of the settings row and the screen size,
// written back by UPDATE. Opening it reloads both rows into the live settings for the whole
// program.
class ConfigurationWindow : public QWidget {
    Q_OBJECT
public:
    explicit ConfigurationWindow(QWidget* parent = nullptr);
    ~ConfigurationWindow() override;

    // Shows the window, or brings the open one forward (the menu checks the user type).
    static ConfigurationWindow* open();

private:
    void build();
    void buildPosFrame();
    void wireKeys();
    void load();
    void save();
    void posSwitched(const QString& text);
    void placeAsDesigned();
    void openAccountMaster();

    QLineEdit* addBox(QWidget* parent, const char* name, const char* caption, const char* column,
                      int captionLeft, int boxLeft, int top, int width, int captionWidth);
    static void styleList(PickList* list);
    QLineEdit* box(const char* name) const;

    QHash<QString, QLineEdit*> m_boxOfName;  // every box addBox made
    QHash<QString, QLineEdit*> m_boxOfColumn;
    QHash<QString, QString> m_captionOfColumn;  // what a refusal calls the box
    QPushButton* m_update = nullptr;
    QGroupBox* m_posFrame = nullptr;
    FixedDefaultPick* m_partyS = nullptr;
    FixedDefaultPick* m_typeS = nullptr;
    FixedDefaultPick* m_partyP = nullptr;
    FixedDefaultPick* m_typeP = nullptr;
    // Enter in an empty box has opened its list: the one mark the type boxes share with the
    // purchase party box. The sale party box's is the one the name boxes share.
    bool m_typeListOpen = false;
    QString m_typePrefix;  // the type boxes' matched prefix
    EnterChain* m_posChain = nullptr;
    QString m_unreadable;  // why the stored settings could not be read; then nothing is stored
};

}  // namespace lekha::ui
