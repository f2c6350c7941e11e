#pragma once

#include "engine/editions/school/student_store.h"

#include <QWidget>

#include <map>
#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

class DateBox;
class EnterChain;
class PickBox;

// What the student master shows when it opens: a student, the next free admission number, or
// neither (the boxes as built).
struct StudentOpening {
    QString admissionNo;  // the student shown, when not empty
    bool nextNumber = false;
};

// The student master: one student by admission number, recalled on leaving the number box,
// saved with the student's account, deleted by the super administrator.
class StudentWindow : public QWidget {
    Q_OBJECT
public:
    // The window's controls, by what they hold; its other boxes go by their names (box()).
    struct Controls {
        QGroupBox& general;        // "General Info"
        QGroupBox& address;        // "Address Info"
        QGroupBox& rollStatus;     // FrameRoll "Roll Status"
        QLabel& photo;             // Picture1
        QPushButton& choosePhoto;  // cmdphoto "PHOTO..."
        DateBox& admitted;         // txtdtA
        DateBox& born;             // TXTBDT
        PickBox& course;           // txtclp, its list LIST2
        PickBox& caste;            // txtccateg, its list LIST3
        PickBox& feeCategory;      // txtfcateg, its list LIST4
        QPushButton& save;         // Command1 "SAVE"
        QPushButton& quit;         // Command3 "QUIT"
        QPushButton& remove;       // Command7 "DELETE"
        QLineEdit& number;         // TXTCODE, the admission number
        QLineEdit& admissionType;  // txtadty
        QLineEdit& section;        // TXTSECTION
        QLineEdit& roll;           // TXTROLL
        QLineEdit& name;           // txtname
        QLineEdit& bus;            // txtbus
        QLineEdit& stopage;        // txtstpg
        QLineEdit& honours;        // txthsub
        QLineEdit& honoursMarks;   // txthper
        QLineEdit& contact;        // TXTCP
        QLineEdit& admittedClass;  // TXTCLA, never shown
        QLineEdit& photoPath;      // TXTPI, never shown
    };

    explicit StudentWindow(const StudentOpening& opening = {}, QWidget* parent = nullptr);
    // A new admission: the window offers the next free admission number.
    static StudentWindow* open();
    // The student of the admission number, as the student list hands it on.
    static StudentWindow* open(const QString& admissionNo);

    void recall();  // TXTCODE LostFocus
    void save();
    void deleteStudent();

    QLineEdit* box(const char* name) const;
    Controls controls() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void wireKeys();
    void wirePicks();
    void load(const StudentOpening& opening);
    void showStudent(const school::Student& s);
    // A number without an admission row: a new admission, with the further details stored.
    void showNewAdmission(const school::StoredStudent& found, bool withNumber);
    school::Student student() const;
    void clearFields(bool withNumber);               // CLEAR_FEALDS, CLEAR_FIELDS2
    void nextNumber();                               // BILLGEON
    QLineEdit* upTarget(const QObject* from) const;  // where Up goes from a box
    void pickEnter(PickBox* pick, bool* listOffered,
                   db::Result<std::optional<QString>> (*find)(const QString&),
                   const char* unreadable, QWidget* next);

    std::map<QString, QLineEdit*> m_boxes;
    DateBox* m_admitted;
    DateBox* m_born;
    PickBox* m_course;
    PickBox* m_caste;
    PickBox* m_feeCategory;
    PickBox* m_classAdmitted;
    QGroupBox* m_general;
    QGroupBox* m_address;
    QGroupBox* m_rollStatus;
    QLabel* m_photo;
    QPushButton* m_choosePhoto;
    QPushButton* m_save;
    QPushButton* m_quit;
    QPushButton* m_remove;
    // Each pick box's first Enter on its empty box offers its list once.
    bool m_courseOffered = false;
    bool m_casteOffered = false;
    bool m_feeCategoryOffered = false;
    QString m_openedOn;     // the admission number the window was opened on
    bool m_loaded = false;  // the student on show is stored
    QString m_shownNumber;  // the number the boxes were last filled or cleared for
};

}  // namespace lekha::ui
