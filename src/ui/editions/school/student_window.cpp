/*
 * Enters, recalls, saves and deletes one student in the school books, with its line edits driven
 * by the table in fields(). The constructor builds the boxes, wires the Enter key and the three
 * pick lists, then loads what the opening asks for. From then on, leaving the admission number
 * reads the store and fills or clears the boxes, and save() gathers the boxes back into a Student.
 * m_loaded tells save() whether a stored student is on show, while m_openedOn and m_shownNumber
 * together let recall() pass over a read that would only overwrite typed changes.
 */
#include "ui/editions/school/student_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/base/typed_date.h"
#include "engine/config/settings.h"
#include "engine/editions/school/course_fees.h"
#include "engine/editions/school/result.h"
#include "engine/shell/rights.h"
#include "ui/entry_parts/item_key_event.h"
#include "ui/kit/current_books.h"
#include "ui/kit/date_box.h"
#include "ui/kit/desktop_files.h"
#include "ui/kit/enter_chain.h"
#include "ui/kit/focus_left.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/named_button.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/pick_box.h"
#include "ui/kit/text_restore.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

// NOLINTBEGIN(readability-identifier-naming)
namespace lekha::ui {

namespace {

using school::Student;

inline constexpr char kCaption[] = "STUDENT MASTER";
inline constexpr char kDeleteQuestion[] = "DELETE FEE STUDENT DETAILS";
inline constexpr char kNotAuthorised[] = "YOU ARE NOT AUTHORISED";
inline constexpr int kAddressChars = 50;

// A Date row is built as a DateBox and later cast to one. A Pick row is a plain line edit that
// wirePicks() puts a PickBox on. A Hidden row has no label and no part in Enter, Up or Tab, yet
// its member still travels through showStudent() and student().
enum class Kind { Plain, Date, Pick, Hidden };
// What the window's clearing for a new admission does to a box.
enum class Clear { Empty, Keep, New };

// The name serves as object name and as key of m_boxes, so a lookup must match its letter case
// exactly, as in TXtad2 or Txtad3.
struct Field {
    const char* name;
    const char* caption;
    // Lets one loop copy every row between its box and a Student. A member that has no row here
    // reaches save() with the value a fresh Student gives it.
    QString Student::*member;
    Kind kind = Kind::Plain;
    Clear clear = Clear::Empty;
    bool address = false;  // in the frame "Address Info"
};

// The boxes in the order Enter walks through them.
const std::vector<Field>& fields()
{
    // The order is shared: it sets the form rows, the Enter chain, the Up targets and most of the
    // Tab order. Up from TXTSECTION, for instance, goes to txtclp because that row stands before
    // it. The boxes that follow a pick are named by hand in wirePicks(), so moving a row next to a
    // pick row means changing them there too.
    static const std::vector<Field> list = {
        {"TXTCODE", "Admission No", &Student::ADNO, Kind::Plain, Clear::Keep},
        {"txtdtA", "Date of Admission ", &Student::ADATE, Kind::Date},
        {"TXTALTADM", "Alt. Adm. No", &Student::DAL_ADNO},
        {"txtadty", "Admission Type", &Student::DAD_TY, Kind::Plain, Clear::New},
        {"TXTBDT", "Date of Birth", &Student::DBIRTH, Kind::Date},
        {"txtsex", "Sex", &Student::DSEX},
        {"txtclp", "Course Admited", &Student::CLASS, Kind::Pick},
        {"TXTSECTION", "Section", &Student::SECTION},
        {"TXTROLL", "Roll", &Student::ROLL},
        {"txtname", "Name", &Student::NAME},
        {"txtfname", "Fathers Name", &Student::FNAME},
        {"txtmname", "Mothers Name", &Student::MNAME},
        {"txtccateg", "Caste Category", &Student::DCAST_CATEG, Kind::Pick},
        {"txtfcateg", "Fee Category", &Student::DFCATEG, Kind::Pick},
        {"txtfree", "Free(F)/Half Free(H)", &Student::HFD},
        {"txtreason", "Reason", &Student::DREASON},
        {"txttc", "TC", &Student::DTC},
        {"txttcn", "TC. No.", &Student::DTCN},
        {"txttcdt", "TC. Date", &Student::DTCDT, Kind::Plain, Clear::Keep},
        {"txtstruck", "Struck Off", &Student::TRUNCK},
        {"txtstruckdt", " Date", &Student::TRUNCKDT},
        {"txtbus", "Bus Facility", &Student::Dbrem},
        {"txtstpg", "Stopage", &Student::dspcat, Kind::Plain, Clear::Keep},
        {"txthsub", "Honors Subject", &Student::Dhouners},
        {"txthper", "Marks %", &Student::Dhounper},
        {"txtpg", "PG. Subject", &Student::Dpg},
        {"txtpgper", "Marks %", &Student::Dpgper},
        {"TXTADM_SUB", "Admission Taken In", &Student::SUB_TAKEN},
        {"TXTAD1", "Address", &Student::ADD1, Kind::Plain, Clear::Empty, true},
        {"TXtad2", "", &Student::ADD2, Kind::Plain, Clear::Empty, true},
        {"Txtad3", "", &Student::ADD3, Kind::Plain, Clear::Empty, true},
        {"TXTAD4", "Nationality", &Student::ADD4, Kind::Plain, Clear::Empty, true},
        {"TXTTEL", "Tel. No.", &Student::DTEL, Kind::Plain, Clear::Empty, true},
        {"TXTFAX", "Fax", &Student::DFAX, Kind::Plain, Clear::Empty, true},
        {"TXTMOBILE", "Mobile No", &Student::DMBN, Kind::Plain, Clear::Empty, true},
        {"TXTEMAIL", "E-Mail", &Student::DEMAIL, Kind::Plain, Clear::Empty, true},
        {"TXTCP", "Contact person", &Student::DCP, Kind::Plain, Clear::Keep, true},
        {"txtfocu", "Father's Ocupation", &Student::DFOCU, Kind::Plain, Clear::Keep, true},
        {"txtmocu", "Mathors's  Ocupation", &Student::DMOCU, Kind::Plain, Clear::Keep, true},
        {"txtbs", "Brothers/Sisters if Studing", &Student::DBRS, Kind::Plain, Clear::Keep, true},
        {"txtrem", "Remarks", &Student::DREM, Kind::Plain, Clear::Keep, true},
        {"TXTCLA", "Class(Admitted)", &Student::CLASSP, Kind::Hidden},
        {"TXTPI", "", &Student::DPTH, Kind::Hidden, Clear::Keep},
    };
    return list;
}

// A date box with nothing typed still returns its blank pattern as text; this turns that pattern
// into an empty string and passes any other text on unchanged, valid date or not.
QString blankIsEmpty(const QString& dateText)
{
    return dateText == QLatin1String(years::kBlankDateText) ? QString() : dateText;
}

// A box's own check tells its fault under the window's caption.
void tellBox(const char* text)
{
    tell(QString::fromLatin1(text), QString::fromLatin1(kCaption), Messages::Icon::Information);
}

// Up counts because eventFilter() moves the focus with BacktabFocusReason. The window's other
// moves call setFocus() without a reason, which Qt reports as OtherFocusReason, so they run no
// leave check.
bool leftByTabClickOrUp(const QFocusEvent* event)
{
    // Tab, a click or Up; not a message box over the window nor the window's own moves.
    const Qt::FocusReason r = event->reason();
    return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason;
}

}  // namespace

StudentWindow::StudentWindow(const StudentOpening& opening, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMAC"));
    setWindowTitle(QString::fromLatin1(kCaption));
    // Must come first, as the later steps look their boxes up in m_boxes, which is filled here.
    build();
    // The Enter chain comes before the pick boxes' own keys, which take their Enter first and
    // move on only after a pick.
    wireKeys();
    wirePicks();
    // Comes last because filling or clearing the boxes goes through m_course, m_caste and
    // m_feeCategory, which exist only after wirePicks().
    load(opening);
}

void StudentWindow::build()
{
    auto* layout = new QVBoxLayout(this);
    auto* frames = new QHBoxLayout;
    auto* general = m_general = new QGroupBox(QStringLiteral("General Info"), this);
    auto* address = m_address = new QGroupBox(QStringLiteral("Address Info"), this);
    // The general boxes in two columns side by side, so the window fits a 1366 x 768 screen.
    auto* generalColumns = new QHBoxLayout(general);
    QFormLayout* generalForms[2] = {new QFormLayout, new QFormLayout};
    for (QFormLayout* form : generalForms)
        generalColumns->addLayout(form);
    auto* addressForm = new QFormLayout(address);
    // "General Info" also holds the empty "Roll Status" frame and, beside it, the photo's frame.
    auto* rollStatus = m_rollStatus = new QGroupBox(QStringLiteral("Roll Status"), general);
    rollStatus->setObjectName(QStringLiteral("FrameRoll"));
    auto* photoFrame = new QGroupBox(general);
    auto* photo = m_photo = new QLabel(photoFrame);
    photo->setObjectName(QStringLiteral("Picture1"));
    photo->setFixedSize(120, 140);
    auto* photoColumn = new QVBoxLayout(photoFrame);
    photoColumn->addWidget(photo);
    auto* choosePhoto = m_choosePhoto = namedButton(photoFrame, "cmdphoto", "PHOTO...");
    photoColumn->addWidget(choosePhoto);
    photoColumn->addStretch();
    auto* sideColumn = new QVBoxLayout;
    sideColumn->addWidget(rollStatus, 1);
    sideColumn->addWidget(photoFrame);
    generalColumns->addLayout(sideColumn);
    frames->addWidget(general, 2);
    frames->addWidget(address, 1);
    layout->addLayout(frames);
    int generalBoxes = 0;
    // Counted ahead of the building loop, which needs the total to know where the second column
    // starts. The condition adds 1 for each visible box outside the address frame.
    for (const Field& f : fields())
        generalBoxes += f.kind != Kind::Hidden && !f.address;

    int generalAt = 0;
    for (const Field& f : fields()) {
        QLineEdit* edit = f.kind == Kind::Date ? new DateBox(this) : new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(f.name));
        // The box is in the map before this window filters its events, since eventFilter() begins
        // with box("TXTCODE") and that lookup throws for a name not yet entered. For the same
        // reason TXTCODE has to stay the first row of fields().
        m_boxes[QString::fromLatin1(f.name)] = edit;
        edit->installEventFilter(this);
        if (f.kind == Kind::Hidden) {
            edit->hide();
            continue;
        }
        FocusPaint::install(edit);
        auto* label = new QLabel(QString::fromLatin1(f.caption), this);
        label->setBuddy(edit);
        if (f.address) {
            // Wide enough for what an address line holds.
            edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kAddressChars);
            addressForm->addRow(label, edit);
        } else {
            // The first half of the boxes goes left, the rest right. With the 28 general boxes of
            // the table, positions 0 to 13 give at most 26 and stay left; position 14 gives 28 and
            // opens the right column with txtfree. An odd total would put the extra box on the
            // left.
            generalForms[2 * generalAt++ >= generalBoxes ? 1 : 0]->addRow(label, edit);
        }
    }
    connect(choosePhoto, &QPushButton::clicked, this, [this] {
        // The dialog is given the present path to start from. Cancelling returns an empty string,
        // which leaves that path and the picture as they are.
        const QString chosen =
            DesktopFiles::chooseToOpen(QStringLiteral("STUDENT PHOTO"), box("TXTPI")->text(),
                                       QStringLiteral("Pictures (*.jpg *.jpeg *.png *.bmp *.gif)"));
        if (!chosen.isEmpty())
            box("TXTPI")->setText(chosen);
    });
    // The cast holds only while the table marks txtdtA, and TXTBDT below, as Kind::Date; nothing
    // checks it at run time.
    m_admitted = static_cast<DateBox*>(box("txtdtA"));
    m_born = static_cast<DateBox*>(box("TXTBDT"));
    // The hidden path box is the one way to the picture: choosing a file and recalling a student
    // both just set its text. The picture is scaled into the fixed 120 x 140 label with its
    // proportions kept, so one of 1200 x 700 is shown as 120 x 70.
    connect(box("TXTPI"), &QLineEdit::textChanged, this, [photo](const QString& path) {
        if (path.isEmpty()) {
            photo->clear();
            return;
        }
        QPixmap picture;
        if (picture.load(path))
            photo->setPixmap(picture.scaled(photo->size(), Qt::KeepAspectRatio));
    });

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const char* text, auto slot) {
        auto* b = namedButton(this, name, text);
        connect(b, &QPushButton::clicked, this, slot);
        // With the filter on the buttons too, Escape closes the window from them just as it does
        // from the boxes.
        b->installEventFilter(this);
        buttons->addWidget(b);
        return b;
    };
    m_save = button("Command1", "SAVE", [this] { save(); });
    m_quit = button("Command3", "QUIT", [this] { close(); });
    m_remove = button("Command7", "DELETE", [this] { deleteStudent(); });
    buttons->addStretch();
    layout->addLayout(buttons);

    // Tab takes the boxes in their Enter order, the admission taken in last, after the
    // buttons and the photo; the window opens in the admission number.
    QWidget* tabbed = nullptr;
    // Each call links the widget to the one passed before it, so the order of the calls is the Tab
    // order. The first call has no predecessor and only records its widget.
    auto tabTo = [&tabbed](QWidget* w) {
        if (tabbed)
            setTabOrder(tabbed, w);
        tabbed = w;
    };
    for (const Field& f : fields())
        if (f.kind != Kind::Hidden && f.member != &Student::SUB_TAKEN)
            tabTo(box(f.name));
    for (QPushButton* b : {m_save, m_quit, m_remove, choosePhoto})
        tabTo(b);
    tabTo(box("TXTADM_SUB"));
    box("TXTCODE")->setFocus();
}

// The references stay valid only as long as the window does. The designated initialisers must keep
// the order in which Controls declares its members, or the code does not compile.
StudentWindow::Controls StudentWindow::controls() const
{
    return {.general = *m_general,
            .address = *m_address,
            .rollStatus = *m_rollStatus,
            .photo = *m_photo,
            .choosePhoto = *m_choosePhoto,
            .admitted = *m_admitted,
            .born = *m_born,
            .course = *m_course,
            .caste = *m_caste,
            .feeCategory = *m_feeCategory,
            .save = *m_save,
            .quit = *m_quit,
            .remove = *m_remove,
            .number = *box("TXTCODE"),
            .admissionType = *box("txtadty"),
            .section = *box("TXTSECTION"),
            .roll = *box("TXTROLL"),
            .name = *box("txtname"),
            .bus = *box("txtbus"),
            .stopage = *box("txtstpg"),
            .honours = *box("txthsub"),
            .honoursMarks = *box("txthper"),
            .contact = *box("TXTCP"),
            .admittedClass = *box("TXTCLA"),
            .photoPath = *box("TXTPI")};
}

void StudentWindow::wireKeys()
{
    // Enter walks the boxes from the admission date on; Up goes to each box's own target
    // (eventFilter), not along the Enter chain.
    auto* chain = new EnterChain(this, /*upGoesBack=*/false);
    for (const Field& f : fields()) {
        // TXTCODE is left out because eventFilter() handles its Enter itself. The string_view
        // compares the characters; comparing the two pointers would not reliably find equal text.
        if (f.kind == Kind::Hidden || f.name == std::string_view("TXTCODE"))
            continue;
        QLineEdit* edit = box(f.name);
        if (edit == m_admitted)
            chain->add(edit, [this] {
                // True lets Enter move on and false holds it in the box. The admission date has no
                // exception for a blank date, whereas the date of birth below may be left blank.
                if (years::readDate(m_admitted->dateText()))
                    return true;
                tellBox(school::kAdmissionDateInvalid);
                return false;
            });
        else if (edit == m_born)
            chain->add(edit, [this] {
                if (blankIsEmpty(m_born->dateText()).isEmpty() ||
                    years::readDate(m_born->dateText()))
                    return true;
                tell(QString::fromLatin1(school::kBirthDateInvalid));
                return false;
            });
        else if (f.member == &Student::NAME)
            chain->add(edit, [edit] {
                // Enter is held on an empty name, while leaving the box by Tab, a click or Up only
                // brings a message from eventFilter().
                if (!edit->text().isEmpty())
                    return true;
                tell(QString::fromLatin1(school::kStudentNameBlank), {}, Messages::Icon::Critical);
                return false;
            });
        else
            chain->add(edit);
    }
    // Ends the chain, so Enter in the last visible row, txtrem, leads to SAVE.
    chain->add(m_save);
}

void StudentWindow::wirePicks()
{
    // Each box remembers its own typed text and matched prefix.
    auto pick = [this](const char* name, const char* list, const QStringList& entries) {
        // The PickBox works on the line edit made by build(), so the same widget is still found
        // through box() and read by student().
        auto* p = new PickBox(box(name), QString::fromLatin1(list), 550, nullptr,
                              TextRestore::OnFocusAndChange);
        p->setParent(this);
        p->setListOver(this);
        p->setMiss(PickBox::Miss::CutTrimmed);
        p->setBackspace(PickBox::Backspace::CutTrimmedOrPrefix);
        // Down moves the highlight; a hidden list stays hidden and the focus in the box.
        p->setDownStepsIn(true);
        p->setDownLeavesHiddenList(true);
        p->setUpAtFirst(PickBox::UpAtFirst::StaysInList);
        p->setItems(entries);
        p->list()->setStyleSheet(QStringLiteral("background: rgb(255,192,255)"));
        return p;
    };
    // Typing shows the course list 550 below its box's top without moving it sideways; the
    // list offered by Enter stands lower and further right. The category lists stand 300 right
    // of their box's left either way.
    m_course = pick("txtclp", "LIST2",
                    valueOrTold(school::courseNames(currentBooks()), school::kCoursesUnreadable,
                                QStringList()));
    m_course->setTypingListTop(550);
    m_course->setEnterListTop(700);
    m_course->setEnterListLeft(300);
    m_course->setListSize(1335, 1620);
    m_course->setEmptyText(QString::fromLatin1(school::kNoCourses));
    m_caste = pick("txtccateg", "LIST3",
                   valueOrTold(school::casteCategoryNames(currentBooks()),
                               school::kCasteCategoriesUnreadable, QStringList()));
    m_caste->setListSize(1095, 1944);
    m_caste->setEmptyText(QString::fromLatin1(school::kNoCasteCategories));
    m_feeCategory = pick("txtfcateg", "LIST4",
                         valueOrTold(school::feeCategoryNames(currentBooks()),
                                     school::kFeeCategoriesUnreadable, QStringList()));
    m_feeCategory->setListSize(1335, 1620);
    m_feeCategory->setEmptyText(QString::fromLatin1(school::kNoFeeCategories));
    for (PickBox* category : {m_caste, m_feeCategory}) {
        category->setTypingListLeft(300);
        category->setEnterListLeft(300);
    }
    // One row for each pick box: the flag kept for its offered list, the lookup for a typed name,
    // the message for a failed read, and the box that follows. The flags are pointers to members
    // of the window, so they outlive this loop.
    struct PickWiring {
        PickBox* pick;
        bool* offered;
        school::FoundName (*find)(const QString&);
        const char* unreadable;
        const char* next;
    };
    for (const PickWiring& w :
         {PickWiring{m_course, &m_courseOffered,
                     [](const QString& name) { return school::findCourse(currentBooks(), name); },
                     school::kCoursesUnreadable, "TXTSECTION"},
          PickWiring{
              m_caste, &m_casteOffered,
              [](const QString& name) { return school::findCasteCategory(currentBooks(), name); },
              school::kCasteCategoriesUnreadable, "txtfcateg"},
          PickWiring{
              m_feeCategory, &m_feeCategoryOffered,
              [](const QString& name) { return school::findFeeCategory(currentBooks(), name); },
              school::kFeeCategoriesUnreadable, "txtfree"}}) {
        QWidget* next = box(w.next);
        // w is captured by copy because the list of wirings is gone once the loop ends, long
        // before a key is pressed. In the box, Enter moves on only if pickEnter() gets a name.
        connect(w.pick, &PickBox::enterInBox, this,
                [this, w, next] { pickEnter(w.pick, w.offered, w.find, w.unreadable, next); });
        connect(w.pick, &PickBox::escapeInBox, this, [this] { close(); });
        // A highlighted entry needs no lookup, so it is taken and the focus moves on at once.
        connect(w.pick, &PickBox::enterInList, this, [w, next] {
            w.pick->take(w.pick->highlightedText());
            next->setFocus();
        });
    }
}

void StudentWindow::load(const StudentOpening& opening)
{
    // The configured place and size, back at every activation; a size of none is passed over.
    auto place = [this] {
        const auto& g = settings();
        QSize size = frameGeometry().size();
        // A configured size of 0 or less keeps the frame's present measure. Width and height are
        // judged separately, so one may be configured without the other.
        if (g.s_WIDTH > 0)
            size.setWidth(px(g.s_WIDTH));
        if (g.s_height > 0)
            size.setHeight(px(g.s_height));
        placeFrame(this, QRect(QPoint(px(g.s_LEFT), px(g.s_TOP)), size));
    };
    place();
    onActivation(this, place);

    // Kept for the life of the window, and empty in one opened to add; recall() compares the
    // number box with it.
    m_openedOn = opening.admissionNo;
    if (!opening.admissionNo.isEmpty()) {
        const auto read = school::storedStudent(currentBooks(), opening.admissionNo);
        if (!read) {
            // A number that cannot be read: the boxes start empty.
            tellUnreadable(school::kStudentUnreadable, read.failure());
            clearFields(true);
            // Has to follow clearFields(true), which puts the focus in the admission number.
            m_admitted->setFocus();
        } else if (read->admitted) {
            showStudent(read->student);
        } else {
            showNewAdmission(*read, true);
            m_admitted->setFocus();
        }
    }
    if (opening.nextNumber)
        nextNumber();
}

StudentWindow* StudentWindow::open()
{
    // Opens on no stored student and with the next free number filled in.
    return Windows::show<StudentWindow>(StudentOpening{QString(), true});
}

StudentWindow* StudentWindow::open(const QString& admissionNo)
{
    // No next number is offered here. An empty admissionNo, as an empty row of the student list
    // would give, reads nothing and leaves the boxes as built.
    return Windows::show<StudentWindow>(StudentOpening{admissionNo, false});
}

QLineEdit* StudentWindow::box(const char* name) const
{
    // The name must be one from fields(); at() throws std::out_of_range for any other.
    return m_boxes.at(QString::fromLatin1(name));
}

// Handles what the boxes and buttons have in common: recall on leaving the number, the leave
// checks, Escape, Up, and Enter in the number box. Focus events are only watched and go on to the
// box itself, while a key acted on here returns true and goes no further.
bool StudentWindow::eventFilter(QObject* watched, QEvent* event)
{
    QLineEdit* code = box("TXTCODE");
    if (watched == code && leftWithinWindow(event))
        recall();
    if (event->type() == QEvent::FocusOut && leftByTabClickOrUp(static_cast<QFocusEvent*>(event))) {
        if (watched == m_admitted && !years::readDate(m_admitted->dateText())) {
            tellBox(school::kAdmissionDateInvalid);
            m_admitted->setFocus();
        } else if (watched == box("txtname") && box("txtname")->text().isEmpty()) {
            // Said on the way out; the focus goes where the user sent it.
            tellBox(school::kNameInvalid);
        }
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isEntryKey(key, entry::EntryKey::Escape)) {
            close();
            return true;
        }
        if (key->key() == Qt::Key_Up) {
            // Checked before the move: a stop in the number box would recall the student.
            if (watched == m_admitted && !years::readDate(m_admitted->dateText())) {
                tellBox(school::kAdmissionDateInvalid);
                return true;
            }
            // Without a target, as in the admission number or on a button, the key is passed on to
            // the widget.
            if (QLineEdit* back = upTarget(watched)) {
                back->setFocus(Qt::BacktabFocusReason);
                back->selectAll();
                return true;
            }
        }
        // Enter does not read the student itself: moving the focus to the admission date makes the
        // number box lose it, and that brings recall().
        if (watched == code && (isEntryKey(key, entry::EntryKey::Enter))) {
            if (code->text().isEmpty())
                tellBox(school::kAdmissionNoInvalid);
            else
                m_admitted->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QLineEdit* StudentWindow::upTarget(const QObject* from) const
{
    // Each box's Up goes to the box before it in the Enter order, the pick boxes and the
    // admission number included; the admission number's Up goes nowhere.
    QLineEdit* before = nullptr;
    // Remembers the last visible row until it meets the asking widget, so hidden rows are skipped.
    // From TXTAD1, Up therefore goes to TXTADM_SUB, although Tab visits that box last. A widget
    // that is not in the table ends in nullptr.
    for (const Field& f : fields()) {
        if (f.kind == Kind::Hidden)
            continue;
        QLineEdit* edit = box(f.name);
        if (edit == from)
            return before;
        before = edit;
    }
    return nullptr;
}

void StudentWindow::recall()
{
    QLineEdit* code = box("TXTCODE");
    FocusPaint::paint(code, Qt::white);
    const QString number = code->text();
    if (number.isEmpty()) {
        tell(QString::fromLatin1(school::kRecallNoBlank), {}, Messages::Icon::Critical);
        code->setFocus();
        return;
    }
    // Opened on 12 and still showing 12, the boxes keep what was typed into them. After 15 has
    // been recalled, going back to 12 reads it again, because m_shownNumber is then 15. In a
    // window opened to add, m_openedOn is empty, so a filled number is read at every leave.
    if (number == m_openedOn && number == m_shownNumber)
        return;
    const auto read = school::storedStudent(currentBooks(), number);
    if (!read) {
        // Nothing of a student read in part stays to be saved over it.
        tellUnreadable(school::kStudentUnreadable, read.failure());
        m_loaded = false;
        clearFields(false);
        // Must come after clearFields(false), which moves the focus to the admission date.
        code->setFocus();
        return;
    }
    if (read->admitted)
        showStudent(read->student);
    else
        showNewAdmission(*read, false);
    // Set for a stored student and a new admission alike, and to the text in the box, since that
    // is what the next recall compares.
    m_shownNumber = code->text();
}

// Serves a number with no admission. Further details may be stored for it all the same; then only
// the members listed by furtherDetails() are filled in, after the clearing that would otherwise
// wipe them.
void StudentWindow::showNewAdmission(const school::StoredStudent& found, bool withNumber)
{
    m_loaded = false;
    clearFields(withNumber);
    if (!found.further)
        return;
    const auto& further = school::furtherDetails();
    for (const Field& f : fields())
        if (std::find(further.begin(), further.end(), f.member) != further.end())
            box(f.name)->setText(found.student.*f.member);
}

void StudentWindow::showStudent(const Student& s)
{
    // A pick box shows its buffer: the buffer is set first.
    m_course->setText(s.CLASS);
    m_caste->setText(s.DCAST_CATEG);
    m_feeCategory->setText(s.DFCATEG);
    for (const Field& f : fields()) {
        if (f.kind == Kind::Pick)
            continue;
        QLineEdit* edit = box(f.name);
        if (f.kind == Kind::Date)
            static_cast<DateBox*>(edit)->setDateText(s.*f.member);
        else
            edit->setText(s.*f.member);
    }
    // From here save() passes false for a new student, until a save, a delete, a failed read or a
    // new admission resets the flag.
    m_loaded = true;
    m_shownNumber = s.ADNO;
}

// Reads every row, the hidden ones included, so the admitted class and photo path of a recalled
// student go back into the record even though their boxes are never seen.
Student StudentWindow::student() const
{
    Student s;
    for (const Field& f : fields()) {
        QLineEdit* edit = box(f.name);
        s.*f.member = f.kind == Kind::Date ? static_cast<DateBox*>(edit)->dateText() : edit->text();
    }
    s.ADATE = blankIsEmpty(s.ADATE);
    return s;
}

// Boxes marked Keep carry their text over to the next student, except the number when withNumber
// is set. The focus ends in the number box or, if the number was kept, in the admission date.
// m_loaded is not touched, so callers reset it themselves.
void StudentWindow::clearFields(bool withNumber)
{
    for (const Field& f : fields()) {
        QLineEdit* edit = box(f.name);
        if (f.kind == Kind::Pick)
            continue;
        if (f.clear == Clear::Keep && !(withNumber && f.name == std::string_view("TXTCODE")))
            continue;
        if (f.kind == Kind::Date)
            static_cast<DateBox*>(edit)->clearDate();
        else
            edit->setText(f.clear == Clear::New ? QStringLiteral("N") : QString());
    }
    // The pick boxes keep their buffers: the next admission starts with the last one's picks.
    for (PickBox* p : {m_course, m_caste, m_feeCategory})
        p->box()->setText(QString());
    (withNumber ? static_cast<QWidget*>(box("TXTCODE")) : m_admitted)->setFocus();
}

void StudentWindow::nextNumber()
{
    // A number read from part of the admissions could be a stored student's.
    const db::Result<qint64> next = school::nextAdmissionNumber(currentBooks());
    if (!next)
        tell(next.error());
    box("TXTCODE")->setText(next ? QString::number(*next) : QString());
}

// The focus moves only when enterTakesName() reports success; otherwise the user stays with the
// box or its list.
void StudentWindow::pickEnter(PickBox* pick, bool* listOffered,
                              db::Result<std::optional<QString>> (*find)(const QString&),
                              const char* unreadable, QWidget* next)
{
    if (enterTakesName(pick, listOffered, find, unreadable))
        next->setFocus();
}

void StudentWindow::save()
{
    Student s = student();
    const school::StudentCheck check = school::prepareStudent(s);
    QWidget* last = nullptr;
    // Every warning is told, even when the student is ready and the save goes on. If it is not
    // ready, the focus goes to the box of the last warning that names a known one. The map is
    // searched with find() because box() would throw for an unknown name.
    for (const school::StudentWarning& w : check.warnings) {
        tell(w.text);
        if (auto it = m_boxes.find(QString::fromLatin1(w.box)); it != m_boxes.end())
            last = it->second;
    }
    if (!check.ready) {
        if (last)
            last->setFocus();
        return;
    }
    // The boxes are read afresh for the store. The last argument is true for a new admission and
    // false when a stored student was recalled.
    const school::StudentSave saved = school::saveStudent(currentBooks(), student(), !m_loaded);
    if (!saved.saved) {
        tell(saved.message);
        return;
    }
    m_loaded = false;
    clearFields(true);
    nextNumber();
    // Taken after nextNumber() has filled the box. A window opened on 12 that has just saved it
    // will thus read 12 again if it is typed once more.
    m_shownNumber = box("TXTCODE")->text();
}

void StudentWindow::deleteStudent()
{
    // The right is checked before the question, so a user without it is never asked to confirm.
    if (!shell::isSuperAdmin(session().USER_TYPE)) {
        tell(QString::fromLatin1(kNotAuthorised));
        return;
    }
    if (!ask(QString::fromLatin1(kDeleteQuestion)))
        return;
    const school::StudentDelete done =
        school::deleteStudent(currentBooks(), box("TXTCODE")->text());
    // The message is told whether or not the student was deleted; the boxes are cleared only after
    // a deletion.
    tell(done.message);
    if (done.deleted) {
        m_loaded = false;
        clearFields(true);
        // Without this, typing the deleted number again in a window opened on it would pass for
        // the student still on show, and recall() would skip the read.
        m_shownNumber.clear();
    }
}

}  // namespace lekha::ui
// NOLINTEND(readability-identifier-naming)
