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
    explicit CreateYearWindow(QWidget* parent = nullptr);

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
