// Each key of the year box txtfr and its year list FLIST in the year selection and the balance
// transfer: what the list shows and highlights, what the box holds and where the cursor is.
#include "engine/base/session.h"
#include "engine/db/database.h"
#include "engine/years/year_creation.h"
#include "support/found.h"
#include "support/pick_keys.h"
#include "support/test_settings.h"
#include "support/typed_controls.h"
#include "support/working_books.h"
#include "ui/kit/windows.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/years/balance_transfer_window.h"
#include "ui/years/select_year_window.h"
#include "ui/years/year_list_box.h"

namespace lekha::test {
namespace {

enum class Year {
    EnterEmpty,       // Enter on the empty box
    EnterEmptyTwice,  // and a second Enter
    Letter,           // "x" in the empty box
    Backspace,        // Backspace in the empty box
    Up,               // Up in the empty box
    Down,             // Down in the empty box
    Esc,              // Esc in the empty box
    ListEnter,        // in the list on its second entry, Enter
    ListEsc,          // in the list, Esc
    ListUpAtFirst,    // in the list on its first entry, Up
    ListDownAtLast,   // in the list on its last entry, Down
    ListLetter,       // in the list, "x"
    ListBackspace,    // in the list, Backspace
    Click,            // a click on the list's last entry
    PickedBackspace,  // a year taken, Backspace in the box
    PickedEnter,      // a year taken, Enter in the box
};

struct YearRow {
    const char* window;
    Year key;
    Seen seen;
};

class YearListKeys : public PickKeysTest<MasterWindowTest> {
protected:
    YearListKeys()
    {
        const db::Books books = test::workingBooks();
        const years::CompanyLines company =
            test::readValue(years::companyForNewYear(books, test::session()));
        EXPECT_TRUE(years::createYear(
                        books.inYear(4),
                        {QStringLiteral("01/04/2027"), QStringLiteral("31/03/2028"), QString()},
                        company)
                        .created);
        const years::CreateYearResult next = years::createYear(
            books.inYear(5),
            {QStringLiteral("01/04/2028"), QStringLiteral("31/03/2029"), QString()}, company);
        EXPECT_TRUE(next.created) << next.message.toStdString();
        messages->setDefaultAnswer(false);
    }
};

TEST_F(YearListKeys, EachKeyOfTheYearListInTheYearSelectionAndTheBalanceTransfer)
{
    const char* select = "select";
    const char* transfer = "transfer";
    const YearRow rows[] = {
        // The first Enter on the empty box shows the list on its first year; the selection's
        // second closes the window with no year taken, the transfer's goes on to Transfer.
        {select, Year::EnterEmpty, {true, "#0", "", nullptr}},
        {transfer, Year::EnterEmpty, {true, "#0", "", "txtfr"}},
        {select, Year::EnterEmptyTwice, {std::nullopt, nullptr, nullptr, "closed"}},
        {transfer, Year::EnterEmptyTwice, {std::nullopt, nullptr, "", "Command1"}},
        // In the selection any key in the empty box steps into the list on its first year;
        // the transfer's box takes the letters as typed and its arrows do nothing.
        {select, Year::Letter, {true, "#0", "", "FLIST"}},
        {transfer, Year::Letter, {std::nullopt, nullptr, "x", "txtfr"}},
        {select, Year::Backspace, {true, "#0", "", "FLIST"}},
        {select, Year::Up, {true, "#0", "", "FLIST"}},
        {transfer, Year::Up, {std::nullopt, nullptr, "", "txtfr"}},
        {select, Year::Down, {true, "#0", "", "FLIST"}},
        {transfer, Year::Down, {std::nullopt, nullptr, "", "txtfr"}},
        // Neither window asks anything.
        {select, Year::Esc, {true, "#0", "", "FLIST"}},
        // Enter in the list takes the year: the list hides, the box shows its label.
        {select, Year::ListEnter, {false, nullptr, "#1", "txtfr"}},
        {transfer, Year::ListEnter, {false, nullptr, "#1", "txtfr"}},
        // The list's other keys are its own.
        {select, Year::ListEsc, {true, "#0", "", "FLIST"}},
        {transfer, Year::ListEsc, {true, "#0", "", "FLIST"}},
        {select, Year::ListUpAtFirst, {true, "#0", "", "FLIST"}},
        {transfer, Year::ListUpAtFirst, {true, "#0", "", "FLIST"}},
        {select, Year::ListDownAtLast, {true, "#last", "", "FLIST"}},
        {transfer, Year::ListDownAtLast, {true, "#last", "", "FLIST"}},
        {select, Year::ListLetter, {true, nullptr, "", "FLIST"}},
        {transfer, Year::ListLetter, {true, nullptr, "", "FLIST"}},
        {select, Year::ListBackspace, {true, "#0", "", "FLIST"}},
        {transfer, Year::ListBackspace, {true, "#0", "", "FLIST"}},
        // A click highlights and takes nothing.
        {select, Year::Click, {true, "#last", "", "FLIST"}},
        {transfer, Year::Click, {true, "#last", "", "FLIST"}},
        // With a year taken the box is a plain box: Backspace edits it, Enter closes the
        // selection and goes on to Transfer in the transfer.
        {select, Year::PickedBackspace, {false, nullptr, nullptr, "txtfr"}},
        {transfer, Year::PickedBackspace, {false, nullptr, nullptr, "txtfr"}},
        {select, Year::PickedEnter, {std::nullopt, nullptr, nullptr, "closed"}},
        {transfer, Year::PickedEnter, {false, nullptr, "#0", "Command1"}},
    };
    for (const YearRow& r : rows) {
        SCOPED_TRACE(std::string(r.window) + " key " + std::to_string(static_cast<int>(r.key)));
        shell::pickListOpen() = false;  // as the program starts
        const bool selecting = QByteArray(r.window) == select;
        QPointer<QWidget> w;
        if (selecting)
            w = ui::Windows::show<ui::SelectYearWindow>();
        else
            w = ui::Windows::show<ui::BalanceTransferWindow>();
        activate(w);
        // The two windows' year box and list.
        auto yearBox = [&]() -> QLineEdit* {
            return selecting ? &controlsOf<ui::SelectYearWindow>(w).yearBox
                             : &controlsOf<ui::BalanceTransferWindow>(w).yearBox;
        };
        auto years = [&]() -> QListWidget* {
            return selecting ? static_cast<QListWidget*>(&controlsOf<ui::SelectYearWindow>(w).years)
                             : &controlsOf<ui::BalanceTransferWindow>(w).years;
        };
        yearBox()->setFocus();
        const QStringList before = entries(years());
        ASSERT_GE(before.size(), 2) << before.join(u',').toStdString();
        // Into the list on its first year: any key in the selection's empty box, Tab in the
        // transfer's.
        auto intoList = [&] {
            if (selecting)
                key(Qt::Key_Down);
            else
                key(Qt::Key_Tab);
            years()->setCurrentIndex(years()->model()->index(0, 0));
            ASSERT_EQ(focusName(), "FLIST");
        };
        auto pickFirst = [&] {
            intoList();
            enter();
            ASSERT_EQ(yearBox()->text(), before.value(0));
        };
        messages->clear();
        QString pickedText;
        switch (r.key) {
            case Year::EnterEmpty:
                enter();
                break;
            case Year::EnterEmptyTwice:
                enters(2);
                break;
            case Year::Letter:
                keys("x");
                break;
            case Year::Backspace:
                key(Qt::Key_Backspace);
                break;
            case Year::Up:
                key(Qt::Key_Up);
                break;
            case Year::Down:
                key(Qt::Key_Down);
                break;
            case Year::Esc:
                key(Qt::Key_Escape);
                break;
            case Year::ListEnter:
                intoList();
                key(Qt::Key_Down);
                enter();
                break;
            case Year::ListEsc:
                intoList();
                key(Qt::Key_Escape);
                break;
            case Year::ListUpAtFirst:
                intoList();
                key(Qt::Key_Up);
                break;
            case Year::ListDownAtLast:
                intoList();
                for (qsizetype i = 0; i < before.size(); ++i)
                    key(Qt::Key_Down);
                break;
            case Year::ListLetter:
                intoList();
                keys("x");
                break;
            case Year::ListBackspace:
                intoList();
                key(Qt::Key_Backspace);
                break;
            case Year::Click:
                if (!years()->isVisible())
                    enter();  // the selection shows its list on the first Enter
                clickEntry("FLIST", static_cast<int>(before.size() - 1));
                break;
            case Year::PickedBackspace:
                pickFirst();
                key(Qt::Key_Backspace);
                pickedText = before.value(0).chopped(1);
                break;
            case Year::PickedEnter:
                pickFirst();
                enter();
                break;
        }
        QCoreApplication::processEvents();
        expectSeen(w, "txtfr", "FLIST", r.seen, before, shown());
        if (!pickedText.isEmpty() && !w.isNull() && w->isVisible()) {
            EXPECT_EQ(yearBox()->text(), pickedText) << "Backspace edits the label";
        }
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
