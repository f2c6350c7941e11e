// The sale bill cancellation window: a stored sale bill recalled by its number, cancelled,
// deleted and printed again as a receipt, by keys and clicks.
#include "ui/entry/cancellation_window.h"
#include "ui/entry/cancellation_fixture.h"

#include "engine/base/session.h"
#include "engine/entry/doc_kinds.h"
#include "engine/entry/document_store.h"
#include "engine/shell/rights.h"
#include "print/engine/preview_window.h"
#include "print/pdf_words.h"
#include "support/found.h"
#include "support/made_masters.h"
#include "support/process_books.h"
#include "support/sale_books.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/kit/date_box.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/grid.h"
#include "ui/kit/pick_list.h"
#include "ui/shell/menu_tree.h"

#include <QLabel>
#include <QPushButton>

#include <functional>

namespace lekha::test {
namespace {

using ui::CancellationWindow;

// How a question names bill 5 of the fixture.
const QString kBill5 = QStringLiteral("BILL NO 5  DATE 05/03/2025  PARTY Ravi Stores  NET 400.00");

TEST_F(CancellationEntry, RecallShowsTheStoredBillReadOnly)
{
    openWindow();
    EXPECT_EQ(window->windowTitle(), "OTHER CHARGES  CANCELLATION");
    EXPECT_EQ(focus(), &controls().number);
    EXPECT_EQ(cell(0, 1), "DESCRIPTION");
    recall("5");
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    const char* rows[][4] = {
        {"Pen", "1", "100", "100"}, {"Book", "1", "250.5", "250.5"}, {"Ink", "1", "49.5", "49.5"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(cell(r + 1, c + 1), rows[r][c]) << r << c;
    EXPECT_EQ(cell(4, 1), "");
    EXPECT_EQ(controls().total.text(), "400.00");
    EXPECT_EQ(controls().date.dateText(), "05/03/2025");
    EXPECT_EQ(controls().name.text(), "Ravi Stores");
    EXPECT_EQ(controls().address1.text(), "12 Market Road");
    EXPECT_EQ(controls().payMode.text(), "CASH");
    EXPECT_EQ(controls().payment.text(), "150");
    EXPECT_EQ(controls().dues.text(), "250");
    EXPECT_EQ(controls().bank.text(), " ");
    EXPECT_EQ(controls().bankDate.text(), " ");
    EXPECT_TRUE(controls().name.isReadOnly());
    EXPECT_EQ(focus(), &controls().number);

    file.exec(
        QStringLiteral("INSERT INTO %1 (BILL_NO, GROSS) VALUES (9, 75)").arg(db::yt("DSALE")));
    recall("9");
    EXPECT_EQ(shown(), QStringList{"OTHER CHARGES BILL_NO NOT FOUND IT MAY BE IN FEE COLLECTION"})
        << "a header without lines is no bill";
    EXPECT_EQ(cell(1, 1), "") << "the earlier bill is not left on screen";
    messages->clear();
    controls().number.clear();
    enter();
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(CancellationEntry, OnlyTheAdministratorTypesAreAskedAndNothingElseChanges)
{
    openWindow();
    recall("5");
    for (const char* type : {"ADM", "sadm", ""}) {
        test::session().USER_TYPE = QString::fromLatin1(type);
        for (QPushButton* b : {&controls().cancel, &controls().remove}) {
            messages->clear();
            press(*b);
            ASSERT_EQ(messages->entries().size(), 1u) << type << b->text().toStdString();
            EXPECT_EQ(messages->entries()[0].text, "YOU ARE NOT AUTHORISED");
            EXPECT_FALSE(messages->entries()[0].question);
        }
    }
    EXPECT_EQ(count("SALES"), 3);
    test::session().USER_TYPE = QStringLiteral("SADM");
    messages->clear();
    controls().number.clear();
    press(controls().cancel);
    EXPECT_TRUE(shown().isEmpty()) << "an empty box does nothing";
}

TEST_F(CancellationEntry, CancelledKeepsTheBillAtZeroAndClearsTheWindow)
{
    openWindow();
    recall("5");
    messages->answer(false);
    press(controls().cancel);
    EXPECT_EQ(shown(), QStringList{"CANCEL OTHER CHARGES\n" + kBill5});
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT GROSS FROM %1").arg(db::yt("DSALE"))).toDouble(),
              400);

    messages->clear();
    press(controls().cancel);
    EXPECT_EQ(shown(), (QStringList{"CANCEL OTHER CHARGES\n" + kBill5,
                                    "OTHER CHARGES IS CANCELLED SUCCESSFULY"}));
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT BREMARK || GROSS FROM %1").arg(db::yt("DSALE")))
                  .toString(),
              "CANCEL0.0");
    EXPECT_EQ(controls().number.text(), "0");
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(controls().total.text(), "");
    EXPECT_EQ(controls().grid.cellColour(4, 1), QColor(255, 255, 200));
    EXPECT_EQ(controls().payMode.text(), "CASH") << "the payment boxes keep the bill's values";

    messages->clear();
    press(controls().cancel);
    EXPECT_EQ(shown(), QStringList{"BILL NO MUST BE A WHOLE NUMBER ABOVE 0"})
        << "the 0 left after a cancel is no bill";
}

TEST_F(CancellationEntry, DeleteRemovesTheBillAndSaysSoOnlyWhenThereWasOne)
{
    test::session().USER_TYPE = QStringLiteral("SUADM");
    openWindow();
    recall("5");
    press(controls().remove);
    EXPECT_EQ(shown(), (QStringList{"DELETE OTHER CHARGES\n" + kBill5,
                                    "OTHER CHARGES IS DELETED SUCCESSFULY"}));
    EXPECT_EQ(count("SALES") + count("DSALE"), 0);
    EXPECT_EQ(file.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ETYPE = 'SALES'")
                              .arg(db::yt("LEDGER")))
                  .toInt(),
              0);

    messages->clear();
    recall("5");
    messages->clear();
    controls().number.setText("5");
    press(controls().remove);
    EXPECT_EQ(shown(), QStringList{"OTHER CHARGES BILL_NO NOT FOUND IT MAY BE IN FEE COLLECTION"})
        << "no bill, nothing asked";
}

TEST_F(CancellationEntry, ANumberTypedAfterTheRecallIsShownAndNamedBeforeAnythingChanges)
{
    entry::Document other = saleBill(6, {saleLine("Pen", 2, 100, 0)});
    other.header.date = QDate(2025, 3, 6);
    ASSERT_TRUE(entry::DocumentStore(entry::kSaleKind, test::programContext()).save(other).saved);
    openWindow();
    recall("5");
    for (QPushButton* b : {&controls().remove, &controls().cancel}) {
        SCOPED_TRACE(b->text().toStdString());
        controls().number.setFocus();
        retype("6");  // typed over, no Enter
        messages->clear();
        messages->answer(false);
        press(*b);
        EXPECT_EQ(
            shown(),
            QStringList{QString::fromLatin1(b == &controls().remove ? "DELETE OTHER CHARGES\n"
                                                                    : "CANCEL OTHER CHARGES\n") +
                        "BILL NO 6  DATE 06/03/2025  PARTY Ravi Stores  NET 200.00"});
        EXPECT_EQ(cell(1, 1), "Pen");
        EXPECT_EQ(cell(1, 2), "2") << "bill 6 on the screen";
        EXPECT_EQ(controls().total.text(), "200.00");
        EXPECT_EQ(count("DSALE"), 2);
        EXPECT_EQ(count("SALES", "BL_REM = 'CANCEL'"), 0);
    }
}

// A cancelled bill cancelled again runs the same steps: asked, done, said, and nothing more
// changes; typed into the cleared window or recalled first, and at the store.
TEST_F(CancellationEntry, ASecondCancelRunsAgainAndChangesNothingMore)
{
    openWindow();
    recall("5");
    press(controls().cancel);
    ASSERT_EQ(shown().last(), "OTHER CHARGES IS CANCELLED SUCCESSFULY");
    const QStringList rows = tableRows(file, {"SALES", "DSALE", "LEDGER", "SCHEEMS", "KOT"});

    controls().number.setFocus();
    retype("5");
    messages->clear();
    press(controls().cancel);
    EXPECT_EQ(shown(), (QStringList{"CANCEL OTHER CHARGES\n" +
                                        QString(kBill5).replace("NET 400.00", "NET 0.00"),
                                    "OTHER CHARGES IS CANCELLED SUCCESSFULY"}));
    EXPECT_EQ(controls().number.text(), "0");
    messages->clear();
    recall("5");
    EXPECT_EQ(shown(), QStringList{}) << "a cancelled bill comes back at nought, unannounced";
    EXPECT_EQ(cell(1, 4), "0");
    messages->clear();
    press(controls().cancel);
    EXPECT_EQ(shown().last(), "OTHER CHARGES IS CANCELLED SUCCESSFULY");
    const entry::StoreResult again =
        entry::DocumentStore(entry::kSaleKind, test::programContext())
            .cancel(5, QStringLiteral("SADM"), shell::mayCancelSaleBills,
                    entry::CancelledPostings::Removed);
    EXPECT_TRUE(again.done);
    EXPECT_EQ(tableRows(file, {"SALES", "DSALE", "LEDGER", "SCHEEMS", "KOT"}), rows);
}

TEST_F(CancellationEntry, ReprintPreviewsTheRecalledBillAsAReceipt)
{
    openWindow();
    press(controls().reprint);
    EXPECT_EQ(shown(), QStringList{"RECALL A BILL FIRST, THEN REPRINT"});
    EXPECT_EQ(preview(), nullptr);

    messages->clear();
    recall("5");
    press(controls().reprint);
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    print::PreviewWindow* p = preview();
    ASSERT_NE(p, nullptr);
    const auto words = printedWords(p->document());
    for (const char* word :
         {"Pen", "Book", "250.50", "400.00", "150.00", "Ravi", "05/03/2025", "Four", "Hundred"})
        EXPECT_NE(findWord(words, word), nullptr) << word;
    EXPECT_EQ(controls().name.text(), "Ravi Stores") << "a reprint leaves the window as it was";
    p->close();
}

// The print hand-shake another window's save left up: REPRINT previews, then clears the window
// and puts the flag down, so the next REPRINT leaves the window as it is.
TEST_F(CancellationEntry, ReprintAfterAnotherWindowLeftThePrintFlagUpClearsTheWindowOnce)
{
    openWindow();
    static_cast<CancellationWindow*>(window)->setPrintOutput(&printer);
    const struct {
        bool flagUp;
        const char* nameAfter;
        const char* numberAfter;
    } cases[] = {{true, "", "0"}, {false, "Ravi Stores", "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flagUp ? "flag up" : "flag down");
        if (c.flagUp)
            test::marks().BILL_PRINT_STATE = true;
        recall("5");
        printer.previewed.clear();
        press(controls().reprint);
        EXPECT_EQ(printer.previewed.size(), 1u);
        EXPECT_EQ(controls().name.text(), c.nameAfter);
        EXPECT_EQ(controls().number.text(), c.numberAfter);
        EXPECT_FALSE(test::marks().BILL_PRINT_STATE);
    }
}

TEST_F(CancellationEntry, ReprintPrintsTheBillAsStoredNowThroughTheOnePrint)
{
    openWindow();
    static_cast<CancellationWindow*>(window)->setPrintOutput(&printer);
    recall("5");
    // Changed by the sale window after the recall: the slip shows the stored bill.
    entry::Document changed =
        test::loaded(entry::DocumentStore(entry::kSaleKind, test::programContext()).load(5));
    changed.lines[0].ITEM = QStringLiteral("Marker");
    changed.payments = {{"CASH", 400, "Cash in Hands"}};
    test::holdProductsOf(changed);
    ASSERT_TRUE(entry::DocumentStore(entry::kSaleKind, test::programContext()).save(changed).saved);
    press(controls().reprint);
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    ASSERT_EQ(printer.previewed.size(), 1u) << "the slip always opens in the preview";
    EXPECT_TRUE(printer.printed.empty());
    const auto words = printedWords(printer.previewed[0]);
    for (const char* word : {"Marker", "Book", "250.50", "400.00", "Ravi", "05/03/2025", "Four"})
        EXPECT_NE(findWord(words, word), nullptr) << word;
    EXPECT_EQ(findWord(words, "Pen"), nullptr);

    // Deleted meanwhile: nothing prints, and the user is told.
    ASSERT_TRUE(entry::DocumentStore(entry::kSaleKind, test::programContext())
                    .remove(5, QStringLiteral("SADM"), shell::mayCancelSaleBills)
                    .done);
    messages->clear();
    press(controls().reprint);
    EXPECT_EQ(shown(), QStringList{"BILL IS NOT SAVED FIRST SAVE THE BILL THEN REPRINT"});
    EXPECT_EQ(printer.previewed.size(), 1u);
}

// REPRINT prints the bill on the screen, as stored: a number typed over it and not recalled
// prints nothing of that other bill, and the window stays as it was.
TEST_F(CancellationEntry, ReprintPrintsTheBillShownWhateverIsTypedOverIt)
{
    entry::Document other = saleBill(6, {saleLine("Marker", 2, 100, 0)});
    other.header.date = QDate(2025, 3, 6);
    test::holdProductsOf(other);
    ASSERT_TRUE(entry::DocumentStore(entry::kSaleKind, test::programContext()).save(other).saved);
    openWindow();
    static_cast<CancellationWindow*>(window)->setPrintOutput(&printer);
    recall("5");
    controls().number.setFocus();
    retype("6");
    press(controls().reprint);
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    ASSERT_EQ(printer.previewed.size(), 1u);
    const auto words = printedWords(printer.previewed[0]);
    EXPECT_NE(findWord(words, "Pen"), nullptr);
    EXPECT_EQ(findWord(words, "Marker"), nullptr);
    EXPECT_EQ(controls().number.text(), "6");
    EXPECT_EQ(cell(1, 1), "Pen");
}

// The window saves nothing it shows: a date typed before a recall is no work to ask about.
TEST_F(CancellationEntry, ADateTypedBeforeARecallIsNoWorkToAskAbout)
{
    openWindow();
    controls().date.setFocus(Qt::TabFocusReason);
    type("01012025");
    key(Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(focus(), &controls().name) << "leaving the date box leads to the name";
    recall("5");
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(cell(1, 1), "Pen");
}

TEST_F(CancellationEntry, TheNeverShownButtonsAskAndRefuseAsTheShownOnes)
{
    openWindow();
    EXPECT_FALSE(controls().hidden.isVisible());
    const auto pressHidden = [](QPushButton& b) {
        EXPECT_FALSE(b.isVisible()) << b.text().toStdString();
        b.click();
    };

    static_cast<CancellationWindow*>(window)->setPrintOutput(&printer);
    recall("5");
    pressHidden(controls().hiddenReprint);
    EXPECT_EQ(printer.previewed.size(), 1u) << "REPRINT prints the stored bill";
    EXPECT_EQ(controls().name.text(), "") << "and then empties the window";

    test::session().USER_TYPE = QStringLiteral("ADM");
    recall("5");
    messages->clear();
    pressHidden(controls().hiddenRemove);
    EXPECT_EQ(shown(), QStringList{"YOU ARE NOT AUTHORISED"});
    EXPECT_EQ(count("DSALE"), 1);

    test::session().USER_TYPE = QStringLiteral("SUADM");
    messages->clear();
    pressHidden(controls().hiddenRemove);
    EXPECT_EQ(shown(), (QStringList{"DELETE OTHER CHARGES\n" + kBill5,
                                    "OTHER CHARGES IS DELETED SUCCESSFULY"}));
    EXPECT_EQ(count("SALES") + count("DSALE"), 0);

    pressHidden(controls().hiddenExit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::Windows::find<CancellationWindow>(), nullptr);
}

TEST_F(CancellationEntry, TheBoxesTakeTheFocusColourAndEnterLeadsOnFromTheChequeAndTheDate)
{
    setBillVat(12.5);
    openWindow();
    const QColor start(255, 224, 192), focused(255, 100, 100), white(Qt::white);
    const ui::CancellationWindow::Controls& k = controls();
    for (QWidget* b :
         std::initializer_list<QWidget*>{&k.bank, &k.bankDate, &k.cheque, &k.discount, &k.dues})
        EXPECT_EQ(ui::FocusPaint::colour(b), start) << b->objectName().toStdString();
    // A box given the focus, then a key (none: the focus only, "7": typed), where the focus
    // lands and the box's colour after it.
    struct Step {
        QWidget* box;
        std::optional<Qt::Key> key;
        QWidget* lands;
        QColor colour;
    };
    const Step steps[] = {
        {&k.cheque, std::nullopt, &k.cheque, focused},
        {&k.cheque, Qt::Key_7, &k.cheque, white},
        {&k.cheque, Qt::Key_Return, &k.payMode, white},
        {&k.date, std::nullopt, &k.date, focused},
        {&k.date, Qt::Key_Return, &k.name, white},
        {&k.date, Qt::Key_Tab, &k.name, white},
        {&k.date, Qt::Key_1, &k.date, white},
        {&k.dues, Qt::Key_Return, &k.dues, focused},
        {&k.bank, Qt::Key_Return, &k.bank, start},
        {&k.bankDate, Qt::Key_Return, &k.bankDate, start},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.box->objectName().toStdString() + " " +
                     (st.key ? std::to_string(*st.key) : "focus"));
        k.number.setFocus();
        st.box->setFocus(Qt::TabFocusReason);
        if (st.key)
            key(*st.key);
        QCoreApplication::processEvents();
        EXPECT_EQ(focus(), st.lands);
        EXPECT_EQ(ui::FocusPaint::colour(st.box), st.colour);
    }
    // The discount and the fine are never shown; once shown, Enter in the discount leads on.
    EXPECT_FALSE(controls().discount.isVisible());
    EXPECT_FALSE(controls().fine.isVisible());
    EXPECT_EQ(controls().fine.text(), "12.5");
    controls().discount.show();
    controls().fine.show();
    controls().discount.setFocus();
    EXPECT_EQ(ui::FocusPaint::colour(&controls().discount), focused);
    enter();
    EXPECT_EQ(focus(), &controls().fine);
    EXPECT_EQ(ui::FocusPaint::colour(&controls().discount), white);

    recall("5");
    for (QWidget* b : std::initializer_list<QWidget*>{&k.date, &k.cheque, &k.dues})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString() << " after a recall";
    for (QWidget* b : {&k.number, &k.bank, &k.bankDate})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

// The discount, fine and net labels stand hidden beside the bill's total. Before any recall
// the discount and fine boxes take typing, and leaving either works the figures out from a
// total of nought; a recall works them out from the lines' total, the discount and fine boxes
// (the fine box holding the shop's VAT per cent, as at the start) and the payment, and shuts
// both boxes; a cancel empties the figures.
TEST_F(CancellationEntry, TheHiddenDiscountFineAndNetFollowTheRecalledBillAndItsBoxes)
{
    setBillVat(12.5);
    openWindow();
    const ui::CancellationWindow::Controls& k = controls();
    const auto labels = [&k] {
        QStringList texts;
        for (const QLabel* label : {&k.total, &k.discountAmount, &k.fineAmount, &k.net})
            texts << label->text();
        return texts;
    };
    for (const QLabel* label : {&k.discountAmount, &k.fineAmount, &k.net})
        EXPECT_FALSE(label->isVisible()) << label->objectName().toStdString();

    // Shown and typed into: a discount of 10 per cent and a fine of 50, each box left.
    k.discount.show();
    k.fine.show();
    const struct {
        QLineEdit* box;
        const char* typed;
        QStringList shows;
    } steps[] = {
        {&k.discount, "10", {".00", ".00", "12.50", "13.00"}},
        {&k.fine, "50", {".00", ".00", "50.00", "50.00"}},
        {&k.fine, "2.45", {".00", ".00", "2.45", "3.00"}},
        {&k.discount, "-5", {".00", ".00", "2.45", "3.00"}},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.box->objectName().toStdString() + " " + st.typed);
        st.box->setFocus();
        retype(QString::fromLatin1(st.typed));
        controls().number.setFocus();
        EXPECT_EQ(labels(), st.shows);
    }
    EXPECT_EQ(controls().discount.text(), "0");
    // Enter in the fine works them out too and leads on to the cheque box.
    controls().fine.setFocus();
    retype("0.5");
    enter();
    EXPECT_EQ(labels(), (QStringList{".00", ".00", ".50", "1.00"}));
    EXPECT_EQ(focus(), &k.cheque);

    recall("5");
    EXPECT_EQ(labels(), (QStringList{"400.00", ".00", "12.50", "413.00"}));
    EXPECT_EQ(controls().discount.text(), "0") << "no discount shows 0";
    EXPECT_EQ(controls().dues.text(), "250") << "the dues stay the stored bill's";
    EXPECT_FALSE(k.discount.isEnabled()) << "after a recall";
    EXPECT_FALSE(k.fine.isEnabled()) << "after a recall";

    // A number without lines: the total is 0 and the net the fine alone.
    file.exec(
        QStringLiteral("INSERT INTO %1 (BILL_NO, GROSS) VALUES (9, 75)").arg(db::yt("DSALE")));
    recall("9");
    EXPECT_EQ(labels(), (QStringList{".00", ".00", "12.50", "13.00"}))
        << "the fine box holds the VAT per cent again";

    recall("5");
    messages->answer(true);
    press(controls().cancel);
    ASSERT_EQ(shown().back(), "OTHER CHARGES IS CANCELLED SUCCESSFULY");
    EXPECT_EQ(labels(), (QStringList{"", "", "", ""}));
    EXPECT_EQ(controls().discount.text(), "");
    EXPECT_EQ(controls().fine.text(), "12.5");
}

// The cursor moving in the grid paints the cell it enters red and the one it leaves pale
// yellow; a recall shuts the grid, so a click moves nothing.
TEST_F(CancellationEntry, TheGridPaintsTheCellTheCursorEntersAndTheOneItLeaves)
{
    openWindow();
    ui::Grid* grid = &controls().grid;
    const auto clickCell = [grid](int row, int col) {
        const QRect r = grid->visualRect(grid->model()->index(row - 1, col));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    };
    clickCell(2, 1);
    EXPECT_EQ(grid->cellColour(2, 1), QColor(255, 100, 100));
    clickCell(3, 4);
    EXPECT_EQ(grid->cellColour(2, 1), QColor(255, 255, 200));
    EXPECT_EQ(grid->cellColour(3, 4), QColor(255, 100, 100));

    recall("5");
    EXPECT_FALSE(grid->isEnabled());
    clickCell(2, 1);
    EXPECT_EQ(grid->cellColour(2, 1), QColor(255, 255, 200));
    EXPECT_EQ(grid->cellColour(3, 4), QColor(255, 100, 100));
}

TEST_F(CancellationEntry, EscClosesTheWindowWithoutAQuestion)
{
    openWindow();
    recall("5");
    key(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ui::Windows::find<CancellationWindow>(), nullptr);
    EXPECT_TRUE(shown().isEmpty());
}

// Esc closes the window from the boxes whose keys name it; the name box and the two address
// boxes take no Esc: there it does nothing, and what they hold stays.
TEST_F(CancellationEntry, EscDoesNothingInTheNameAndAddressBoxes)
{
    // The boxes of a window just opened; the first three take no Esc.
    const auto boxes = [this] {
        const ui::CancellationWindow::Controls& k = controls();
        return std::vector<QWidget*>{&k.name, &k.address1, &k.address2, &k.number,
                                     &k.date, &k.cheque,   &k.payMode,  &k.payment,
                                     &k.dues, &k.bank,     &k.bankDate};
    };
    for (size_t i = 0; i < 11; ++i) {
        openWindow();
        QWidget* b = boxes()[i];
        const bool closes = i >= 3;
        SCOPED_TRACE(b->objectName().toStdString());
        b->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focus(), b);
        auto* edit = qobject_cast<QLineEdit*>(b);
        if (edit && !closes)
            retype("AB");
        key(Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ui::Windows::find<CancellationWindow>() == nullptr, closes);
        EXPECT_TRUE(shown().isEmpty());
        if (closes)
            continue;
        EXPECT_EQ(focus(), b);
        EXPECT_EQ(edit->text(), "AB");
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Before any recall the name box takes typing, in the focus colour until the first change; F3
// there shows the student master and the box keeps its text. A recall disables it.
TEST_F(CancellationEntry, TheNameBoxTakesTypingUntilARecallAndF3ShowsTheStudentMaster)
{
    openWindow();
    QLineEdit* name = &controls().name;
    name->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(ui::FocusPaint::colour(name), QColor(255, 100, 100));
    type("ABC");
    EXPECT_EQ(name->text(), "ABC");
    EXPECT_EQ(name->cursorPosition(), 3);
    EXPECT_EQ(ui::FocusPaint::colour(name), QColor(Qt::white));
    key(Qt::Key_F3);
    QWidget* master = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == "FRMAC")
            master = w;
    ASSERT_NE(master, nullptr) << "the student master is shown";
    EXPECT_EQ(name->text(), "ABC");
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    master->close();
    activate(window);
    recall("5");
    EXPECT_EQ(name->text(), "Ravi Stores");
    EXPECT_FALSE(name->isEnabled());
}

// Before any recall the payment mode types ahead over the cash and bank accounts, under a blank
// first entry that typing never finds: the first Enter in the empty box shows the list on that
// entry, an Enter on it takes nothing, a letter no account goes on with is refused, and Enter
// takes the account and goes on to the payment. The name box shows the payment mode taken
// when it gets the focus. A recall shuts the payment boxes and leaves the bank's open.
TEST_F(CancellationEntry, ThePaymentModeTypesAheadOverTheCashAndBankAccountsUntilARecall)
{
    openWindow();
    const ui::CancellationWindow::Controls& k = controls();
    ui::PickList* list = &k.payModes;
    EXPECT_FALSE(list->isVisible());
    ASSERT_GE(list->count(), 2);
    EXPECT_EQ(list->text(0).trimmed(), "");
    const struct {
        const char* keys;  // typed, or "Enter", "Down", "Esc"
        const char* shows;
        bool listShown;
        const char* highlighted;
        QWidget* focus;
    } steps[] = {
        {"Enter", "", true, "  ", &k.payMode},         {"Enter", "", true, "  ", &k.payMode},
        {"c", "c", true, "CASH", &k.payMode},          {"x", "c", true, "CASH", &k.payMode},
        {"Enter", "CASH", false, nullptr, &k.payment},
    };
    controls().payMode.setFocus();
    for (const auto& st : steps) {
        SCOPED_TRACE(st.keys);
        if (std::string(st.keys) == "Enter")
            enter();
        else
            type(QString::fromLatin1(st.keys));
        EXPECT_EQ(controls().payMode.text(), st.shows);
        EXPECT_EQ(list->isVisible(), st.listShown);
        if (st.highlighted) {
            EXPECT_EQ(list->currentText(), st.highlighted);
        }
        EXPECT_EQ(focus(), st.focus);
    }
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    controls().name.setFocus();
    EXPECT_EQ(controls().name.text(), "CASH");

    // Down steps into the list on its first entry; Esc there closes nothing.
    controls().payMode.setFocus();
    key(Qt::Key_Down);
    EXPECT_EQ(focus(), list);
    EXPECT_EQ(list->currentRow(), 0);
    key(Qt::Key_Escape);
    EXPECT_EQ(ui::Windows::find<CancellationWindow>(), window);

    for (QLineEdit* b : {&k.payment, &k.bank, &k.bankDate, &k.address1, &k.address2}) {
        SCOPED_TRACE(b->objectName().toStdString());
        b->setFocus();
        retype("12");
        EXPECT_EQ(b->text(), "12");
    }
    recall("5");
    for (QLineEdit* b : {&k.payMode, &k.payment, &k.address1, &k.address2})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QLineEdit* b : {&k.bank, &k.bankDate}) {
        SCOPED_TRACE(b->objectName().toStdString());
        b->setFocus();
        retype("SBI");
        enter();
        EXPECT_EQ(b->text(), "SBI");
        EXPECT_EQ(focus(), b);
    }
    messages->answer(true);
    press(controls().cancel);
    EXPECT_FALSE(shell::pickListOpen()) << "the clearing puts the list's mark down";
    controls().bank.setFocus();
    retype("HDFC");
    EXPECT_EQ(controls().bank.text(), "HDFC");
}

// The payment-mode list goes when the list itself loses the focus, whatever takes it, its own
// box included; the box left by Tab or a click keeps the list its typing showed.
TEST_F(CancellationEntry, ThePaymentModeListGoesOnlyWhenTheListItselfLosesTheFocus)
{
    using Controls = ui::CancellationWindow::Controls;
    const struct {
        const char* way;
        bool fromList;  // Down into the list before leaving
        std::function<void(const Controls&)> leave;
        bool shown;
    } cases[] = {
        {"the box left by Tab", false, [this](const Controls&) { key(Qt::Key_Tab); }, true},
        {"the box left by a click on the payment", false,
         [](const Controls& k) { QTest::mouseClick(&k.payment, Qt::LeftButton); }, true},
        {"the list left by Tab", true, [this](const Controls&) { key(Qt::Key_Tab); }, false},
        {"the list left by a click on the cheque", true,
         [](const Controls& k) { QTest::mouseClick(&k.cheque, Qt::LeftButton); }, false},
        {"the list left by a click on its box", true,
         [](const Controls& k) { QTest::mouseClick(&k.payMode, Qt::LeftButton); }, false},
    };
    openWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        const Controls& k = controls();
        k.payMode.setFocus();
        type("c");
        ASSERT_TRUE(k.payModes.isVisible());
        if (c.fromList) {
            key(Qt::Key_Down);
            ASSERT_EQ(focus(), &k.payModes);
        }
        c.leave(k);
        EXPECT_NE(focus(), &k.payModes);
        EXPECT_EQ(k.payModes.isVisible(), c.shown);
        k.payModes.hide();
        k.payMode.clear();
    }
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
}

// A number whose lines are gone but whose header stands: the not-found message, an empty grid,
// and the payment boxes as the header keeps them.
TEST_F(CancellationEntry, AHeaderWithoutLinesShowsItsPayment)
{
    file.exec(QStringLiteral("INSERT INTO %1 (BILL_NO, GROSS, PAY_MODE, PAYMENT, DUES) VALUES "
                             "(9, 75, 'CASH', 60, 15)")
                  .arg(db::yt("DSALE")));
    openWindow();
    recall("9");
    EXPECT_EQ(shown(), QStringList{"OTHER CHARGES BILL_NO NOT FOUND IT MAY BE IN FEE COLLECTION"});
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_EQ(controls().payMode.text(), "CASH");
    EXPECT_EQ(controls().payment.text(), "60");
    EXPECT_EQ(controls().dues.text(), "15");
    messages->clear();
    recall("77");
    EXPECT_EQ(controls().payMode.text(), "") << "no header: nothing of the last one stays";
    EXPECT_EQ(controls().payment.text(), "");
}

}  // namespace
}  // namespace lekha::test
