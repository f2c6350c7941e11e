#pragma once

#include "engine/masters/code_master.h"
#include "ui/kit/master_hand_back.h"
#include "ui/masters/code_master_fields.h"
#include "ui/masters/search_dialog.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

class CodeMasterFields;

// The one window of the nine code masters (sale type FRMCC, payment type FRMCLA, brand FRMGM,
// brand name FRMFC, unit frmuna, product group FRMFNA, bill sundry FRMSUBA, district FRMWTM,
// state FRMWR): a code box, a name box, SAVE, UPDATE, DELETE, EXIT and FIND, configured by
// the master it keeps.
class CodeMasterWindow : public QWidget, public SearchClient {
    Q_OBJECT
public:
    // Shows the master (an open one comes forward with what it shows). A window that opens it
    // to add an entry it needs passes itself and says who it is (the product master also which
    // unit box asked); the menu passes none, so that a window left open from an earlier F3 no
    // longer hands back.
    static CodeMasterWindow* open(masters::CodeMaster kind, MasterHandBack* handBack = nullptr,
                                  CodeMasterCaller caller = CodeMasterCaller::None,
                                  UnitBox unitBox = UnitBox::Main);
    static CodeMasterWindow* find(masters::CodeMaster kind);

    explicit CodeMasterWindow(masters::CodeMaster kind, QWidget* parent = nullptr);
    ~CodeMasterWindow() override;

    masters::CodeMaster kind() const { return m_kind; }
    void setHandBack(MasterHandBack* handBack, CodeMasterCaller caller, UnitBox unitBox);

    // The master's public routines.
    void BILLGEON();
    void CLEAR_FIELDS();
    void CLEAR_FIELDS1();
    void FILLFIELDS(const masters::PickedRow& picked) override;

    struct Controls {
        QLabel& codeCaption;
        QLineEdit& code;
        QLineEdit& name;
        QPushButton& save;    // Command1 "SAVE"
        QPushButton& update;  // Command2 "UPDATE"
        QPushButton& remove;  // Command3 "DELETE"
        QPushButton& exit;    // Command4 "EXIT"
        QPushButton& find;    // Command5 "FIND"
        CodeMasterFieldControls fields;
    };
    Controls controls() const;

    QLineEdit* codeBox() const { return m_code; }
    QLineEdit* nameBox() const { return m_name; }
    QPushButton* saveButton() const { return m_buttons[0]; }
    // The hidden table-name box TEXTA, on the kinds that have one; null on the others.
    QLineEdit* textA() const { return m_textA; }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void build();
    void orderTabs();
    masters::CodeEntry collect() const;
    bool passChecks(masters::CodeEntry& entry);
    void focusBox(masters::Field field);
    bool handBack(const QString& name);
    void loadByCode();
    void save();
    void update();
    void remove();
    void findEntry();
    void ES_CALL2();

    masters::CodeMaster m_kind;
    const masters::CodeMasterConfig& m_config;
    QLabel* m_codeLabel = nullptr;
    QLineEdit* m_code = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_textA = nullptr;
    QPushButton* m_buttons[5] = {};
    std::unique_ptr<CodeMasterFields> m_fields;
    MasterHandBack* m_handBack = nullptr;
    QPointer<QWidget> m_handBackWindow;
    CodeMasterCaller m_caller = CodeMasterCaller::None;
    UnitBox m_unitBox = UnitBox::Main;
    bool m_closing = false;
};

}  // namespace lekha::ui
