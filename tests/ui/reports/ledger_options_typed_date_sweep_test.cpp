// The typed-date box of the ledger's report options and of the sale's party-ledger options, a
// table over what is typed into it while it lies over a date box and Enter: the date boxes'
// texts, whether the typed-date box still shows, where the focus stands and what is said.
#include "engine/base/typed_date.h"
#include "support/test_settings.h"
#include "support/typed_controls.h"
#include "ui/kit/date_box.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/reports/ledger_options_window.h"

namespace lekha::test {
namespace {

using Ledger = ui::LedgerOptionsWindow;

// Where the typed-date box lies when Enter is pressed. Apart leaves it at the place the window
// gave it, over neither date box.
enum class Over { Start, End, Apart };

// One row of the table. It gives both date boxes' texts, so that a date landing in the wrong box,
// or changing the other one, fails too.
struct TypedCase {
    Over over;
    const char* typed;
    QString start;    // txtdt1 afterwards
    QString end;      // TXTDT2 afterwards
    bool stillShown;  // TXTRDTW
    const char* focus;
    QStringList said;
};

class LedgerOptionsTypedDateSweep : public MasterWindowTest {
protected:
    // Looked up from the current `window` at each call, since each case opens a new one. What it
    // returns must not be kept past the closeAll() that ends a case.
    Ledger::Controls controls() const { return controlsOf<Ledger>(window); }
    LedgerOptionsTypedDateSweep()
    {
        test::session().FDATE1 = QDate(2024, 4, 1);
        test::session().FDATE2 = QDate(2025, 3, 31);
    }
};

// The text expected when only a day is typed: that day in today's month and year, so in March 2025
// a 5 stands for 5 March 2025. The day has to exist in every month, as 5 does; 31 would make an
// invalid QDate in April.
QString thisMonths(int day)
{
    const QDate today = QDate::currentDate();
    return years::shortDateText(QDate(today.year(), today.month(), day));
}

}  // namespace

// The rows go from short to full entry: two digits are a day, four a day and month, and dashes
// come back as slashes. A date that is accepted hides the typed-date box and moves the focus to
// the box beneath. One that is refused, such as 31/02/2024, changes neither date box and keeps the
// typed-date box open with the focus.
TEST_F(LedgerOptionsTypedDateSweep, EnterInTheTypedDateBoxFillsTheBoxBeneathOrSaysWhyNot)
{
    // Four digits take the current year, not the session's: "0104" typed in 2026 gives 01/04/2026.
    // That lies past the session's end of 31/03/2025, yet the row expects it to be accepted with
    // no message.
    const QString year = QString::number(QDate::currentDate().year());
    const TypedCase cases[] = {
        {Over::Start, "05", thisMonths(5), "31/03/2025", false, "txtdt1", {}},
        {Over::Start, "0104", "01/04/" + year, "31/03/2025", false, "txtdt1", {}},
        {Over::Start, "01-04-2024", "01/04/2024", "31/03/2025", false, "txtdt1", {}},
        {Over::End, "01/04/2024", "01/04/2024", "01/04/2024", false, "TXTDT2", {}},
        {Over::Start,
         "31/02/2024",
         "01/04/2024",
         "31/03/2025",
         true,
         "TXTRDTW",
         {"DATE IS NOT CORRECT"}},
        {Over::End,
         "31/02/2024",
         "01/04/2024",
         "31/03/2025",
         true,
         "TXTRDTW",
         {"DATE IS NOT CORRECT"}},
        {Over::Start, "", "01/04/2024", "31/03/2025", true, "TXTRDTW", {"DATE IS NOT CORRECT"}},
        // Over neither date box Enter does nothing.
        {Over::Apart, "05", "01/04/2024", "31/03/2025", true, "TXTRDTW", {}},
    };
    for (const Ledger::Mode mode : {Ledger::Mode::Report, Ledger::Mode::Party}) {
        for (const TypedCase& c : cases) {
            SCOPED_TRACE(Ledger::windowName(mode).toStdString() + " typed \"" + c.typed + "\" " +
                         (c.over == Over::Start ? "over txtdt1"
                          : c.over == Over::End ? "over TXTDT2"
                                                : "apart"));
            activate(Ledger::open(mode, dialogs::ReportCaller::AccountLedger));
            auto* start = &controls().start;
            auto* end = &controls().end;
            QLineEdit* overlay = &controls().typedDate;
            ASSERT_NE(overlay, nullptr);
            // Taking over the date box's geometry is all that tells the window which box is meant;
            // nothing else differs between the Start and End rows for 31/02/2024.
            if (c.over != Over::Apart)
                overlay->setGeometry((c.over == Over::Start ? start : end)->geometry());
            // Shown before it is focused, because a hidden widget cannot hold the keyboard focus,
            // and raised so that it lies above the date box whose place it shares.
            overlay->show();
            overlay->raise();
            overlay->setFocus();
            for (int i = 0; i < 12; ++i)  // whatever an earlier box left in the typed digits
                key(Qt::Key_Backspace);
            // Cleared after the set-up, so that `said` is compared only with what the typing and
            // Enter bring up.
            messages->clear();
            type(QString::fromLatin1(c.typed));
            enter();
            EXPECT_EQ(start->dateText(), c.start);
            EXPECT_EQ(end->dateText(), c.end);
            EXPECT_EQ(overlay->isVisible(), c.stillShown);
            EXPECT_EQ(focusName(), c.focus);
            EXPECT_EQ(shown(), c.said);
            // Qt holds back a deleteLater() until the event loop runs again, so pending deletions
            // are delivered by hand here, before the next case opens the same kind of window.
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

// Only digits, "/" and "-" reach the typed-date box; Backspace takes the last one off and
// leaves an empty box empty.
TEST_F(LedgerOptionsTypedDateSweep, TheTypedDateBoxShowsOnlyDigitsAndSeparators)
{
    // In the first row the letters a, b and c are dropped and "12/-" stays. In the second x is
    // dropped, so the one Backspace takes off the 2 and leaves "1".
    const struct {
        const char* keys;
        int backspaces;
        const char* shows;
    } cases[] = {
        {"a1b2/c-", 0, "12/-"},
        {"12x", 1, "1"},
        {"", 3, ""},
    };
    for (const Ledger::Mode mode : {Ledger::Mode::Report, Ledger::Mode::Party}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(Ledger::windowName(mode).toStdString() + " " + c.keys);
            activate(Ledger::open(mode, dialogs::ReportCaller::AccountLedger));
            QLineEdit* overlay = &controls().typedDate;
            ASSERT_NE(overlay, nullptr);
            overlay->setGeometry(controls().start.geometry());
            overlay->show();
            overlay->setFocus();
            // Twelve is more than the ten characters of a full date, and the extra presses do
            // nothing on an empty box. The exact text compared below needs this empty start.
            for (int i = 0; i < 12; ++i)
                key(Qt::Key_Backspace);
            type(QString::fromLatin1(c.keys));
            for (int i = 0; i < c.backspaces; ++i)
                key(Qt::Key_Backspace);
            EXPECT_EQ(overlay->text(), c.shows);
            // The caret has to follow the text's length, 4 for "12/-" and 0 for the empty box.
            EXPECT_EQ(overlay->cursorPosition(), overlay->text().size()) << "the caret at its end";
            EXPECT_EQ(focusName(), "TXTRDTW");
            ui::Windows::closeAll();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

}  // namespace lekha::test
