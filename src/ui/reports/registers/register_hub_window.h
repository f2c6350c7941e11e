#pragma once

#include "engine/registers/register_params.h"

#include <QWidget>

#include <map>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lekha::ui {

class DateBox;
class PickBox;

// The SALE REGISTER hub (frmreg): the period, the report type, a party, an item and a number
// of days that its registers, summaries and lists read while it is open (openLoaded()); its
// buttons open those windows. Behind F10 in the first date box and the
// administrator's password it edits the RPT row and clears the restaurant's bills.
class RegisterHubWindow : public QWidget {
    Q_OBJECT
public:
    explicit RegisterHubWindow(QWidget* parent = nullptr);
    ~RegisterHubWindow() override;

    static RegisterHubWindow* open();
    static RegisterHubWindow* find();
    // The hub whose load has run and which has not closed yet; none otherwise.
    static const RegisterHubWindow* openLoaded();

    registers::RegisterParams params() const;

    // Administration: the password test, UPDATE and CLEAR DATA.
    void testPassword();
    void update();
    void clearData();

    // ITST, the item stock statement (no button offers it): every product's purchases and
    // sales of the hub's period, scaled by its discount box, on the stock statement's preview.
    void ITST();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void wirePicks();
    void wireKeys();
    void load();
    void unload();
    void enterInParty();
    void enterInItem();
    // The first Enter on the hub's empty `pick` shows its list on the first entry: true.
    bool openOnFirstEnter(PickBox* pick);
    void showAdministration(bool open);
    // Enter in the typed-date overlay TXTRDTW: its text as typed into the date box it lies over.
    void typedDateEnter();

    QGroupBox* m_frame = nullptr;  // REPORT TYPE
    DateBox* m_start;
    DateBox* m_end;
    QLineEdit* m_typedDate;  // TXTRDTW
    QLineEdit* m_days;
    std::map<QRadioButton*, registers::ReportType> m_options;
    QRadioButton* m_sale = nullptr;  // Option1, chosen at the load
    QLineEdit* m_party;
    PickBox* m_partyPick;
    QLineEdit* m_item;
    PickBox* m_itemPick;
    QPushButton* m_itemSummary;
    std::vector<QPushButton*> m_escCloses;  // Command5, Command1 and Command2
    QGroupBox* m_admin;
    QLineEdit* m_password;
    QLineEdit* m_vat;
    QLabel* m_vatLabel;
    QPushButton* m_update;
    QLineEdit* m_discount;
    QPushButton* m_clear;
};

}  // namespace lekha::ui
