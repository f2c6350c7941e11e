#pragma once

#include <QWidget>
#include <QtGlobal>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

class DateBox;

// CREATE FINANCIAL YEAR (FRMFNCDT): the first and last day of the next year and a company short
// name; OK creates the year after the newest one. The year it follows is taken when the window
// opens and is the window's own: the working year does not change. The maintenance buttons and
// the typed-date overlay are there but hidden.
class CreateYearWindow : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        QLabel& startCaption;       // LBL1
        DateBox& start;             // txtdt1
        QLabel& endCaption;         // LBL2
        DateBox& end;               // TXTDT2
        QLabel& shortNameCaption;   // Label1
        QLineEdit& shortName;       // TXT_CMP
        QPushButton& ok;            // Command1
        QPushButton& deleteTables;  // Command2, hidden
        QPushButton& masterCopy;    // Command3, hidden
        QPushButton& command4;      // Command4, hidden
        QLineEdit& typedDate;       // TXTRDTW, hidden
        QLineEdit& scratchA;        // texta, hidden
        QLineEdit& scratchB;        // TEXTB, hidden
    };

    explicit CreateYearWindow(QWidget* parent = nullptr);
    Controls controls() const
    {
        return {*m_startLabel, *m_start,    *m_endLabel,     *m_end,        *m_shortLabel,
                *m_shortName,  *m_ok,       *m_deleteTables, *m_masterCopy, *m_command4,
                *m_typedDate,  *m_scratchA, *m_scratchB};
    }

    // The year the next OK copies (the newest year when the window opened).
    qint16 sourceYear() const { return m_sourceCode; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void createYear();
    void deleteNextYearTables();
    void makeMasterCopy();

    qint16 m_sourceCode = 0;
    QString m_typedText;      // the hidden date overlay's typed characters
    QString m_typedLastDate;  // and the date it took last
    QLabel* m_startLabel;
    DateBox* m_start;
    QLabel* m_endLabel;
    DateBox* m_end;
    QLabel* m_shortLabel;
    QLineEdit* m_shortName;
    QPushButton* m_ok;
    QPushButton* m_deleteTables;
    QPushButton* m_masterCopy;
    QPushButton* m_command4;
    QLineEdit* m_typedDate;
    QLineEdit* m_scratchA;
    QLineEdit* m_scratchB;
};

}  // namespace lekha::ui
