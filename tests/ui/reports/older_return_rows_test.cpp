// Ledger rows of returns open the return in its own window where the ledger's family knows
// their type: the account ledger today's "PUR. RET." and "SALE RET", the ledger with items the
// older windows' "PURC RET" and "SALES RET". A type only the other family knows opens nothing.

#include "support/ledger_fixture.h"
#include "support/process_books.h"
#include "support/report_windows.h"
#include "support/sale_books.h"
#include "support/test_settings.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/kit/window_openers.h"
#include "ui/reports/ledger_options_window.h"
#include "ui/reports/ledger_windows.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace lekha::test {
namespace {

// Stores purchase and sales returns, rewrites the type on their ledger postings, and presses Enter
// on those rows in two ledgers to see whether an entry window opens. The fixture sets up masters,
// session and financial year; storeReturn writes the books, and ledger or ledgerWithItems opens a
// report over them. The returns must be stored before a ledger is opened, and rowOf then finds the
// row to drill into. The cases share one set of books, so windows are closed between them.
class OlderReturnRows : public EntryWindowTest {
protected:
    OlderReturnRows()
    {
        addSaleMasters(file);
        test::session().USER_TYPE = QStringLiteral("SADM");
        test::settings().D_FNY_DT = 1;
        const QDate today = QDate::currentDate();
        // The year runs from 1 April to 31 March: 15 February 2025 gives 1 April 2024 to 31 March
        // 2025, so a document dated today falls inside it.
        test::session().FDATE1 = QDate(today.month() >= 4 ? today.year() : today.year() - 1, 4, 1);
        test::session().FDATE2 = test::session().FDATE1.addYears(1).addDays(-1);
    }
    ~OlderReturnRows() override
    {
        // This body runs before the base fixture is torn down, so the windows go while the members
        // they may use still exist.
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A stored return of Ravi Stores whose postings carry `type`.
    void storeReturn(const entry::DocKind& kind, qint64 number, const char* type,
                     const char* keyColumn)
    {
        entry::Line l = typedLine(QStringLiteral("Pen"), 1, 10);
        l.BATCH = QStringLiteral("B1");
        ASSERT_NO_FATAL_FAILURE(storeDocument(kind, todays(number, "Ravi Stores", {l})));
        // The document is stored as its kind writes it, then only ETYPE is overwritten. The key
        // column goes in as text because a column name cannot be bound; the type and number are
        // bound.
        file.exec(QStringLiteral("UPDATE %1 SET ETYPE = ? WHERE %2 = ?")
                      .arg(db::yt("LEDGER"), QString::fromLatin1(keyColumn)),
                  {QString::fromLatin1(type), number});
    }
    // Ravi Stores' ledger with items over the year.
    ui::ReportWindow* ledgerWithItems()
    {
        const QString form = QStringLiteral("dd/MM/yyyy");
        ui::openLedgerWithItems(QStringLiteral("Ravi Stores"),
                                test::session().FDATE1.toString(form),
                                test::session().FDATE2.toString(form));
        return report("FRMLEDGER");
    }

    // Ravi Stores' account ledger over the year, as the ledger options open it.
    ui::ReportWindow* ledger()
    {
        ui::Opening accountLedger;
        accountLedger.report = dialogs::ReportCaller::AccountLedger;
        EXPECT_TRUE(ui::WindowOpeners::open(QStringLiteral("FRMRPL"), accountLedger));
        auto* options = qobject_cast<ui::LedgerOptionsWindow*>(shownWindow("FRMRPL"));
        EXPECT_NE(options, nullptr);
        // ASSERT macros need a void function, so the check above is an EXPECT and the null return
        // leaves the caller's ASSERT_NE to stop the test.
        if (!options)
            return nullptr;
        activate(options);
        options->controls().account.setFocus();
        type(QStringLiteral("Ravi"));
        enter();
        options->controls().ok.click();
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join(u'|').toStdString();
        return report("FRMOLED");
    }
    static int rowOf(ui::ReportWindow* w, const QString& type)
    {
        // Starts past the heading row and the number column, which makes 0 free to mean not found.
        // The match is on the whole trimmed cell, so "PURC RET" never finds "PUR. RET.".
        for (int r = 1; r < w->grid()->rows(); ++r)
            for (int c = 1; c < w->grid()->cols(); ++c)
                if (w->grid()->text(r, c).trimmed() == type)
                    return r;
        return 0;
    }
};

}  // namespace

TEST_F(OlderReturnRows, EachLedgerFamilyOpensTheReturnTypesOfItsOwnTable)
{
    // Each return has its own number, so the number in the opened window tells which one was
    // drilled into.
    storeReturn(entry::kPurchaseReturnKind, 5, "PURC RET", "PRBILL_NO");
    storeReturn(entry::kSalesReturnKind, 6, "SALES RET", "SRBILL_NO");
    storeReturn(entry::kPurchaseReturnKind, 7, "PUR. RET.", "PRBILL_NO");
    storeReturn(entry::kSalesReturnKind, 8, "SALE RET", "SRBILL_NO");
    const struct {
        bool itemsLedger;
        const char* type;
        const char* window;  // nullptr: nothing opens
        const char* number;
    } cases[] = {
        {false, "PUR. RET.", "FRMPRR2", "7"}, {false, "SALE RET", "FRMSRR2", "8"},
        {false, "PURC RET", nullptr, ""},     {false, "SALES RET", nullptr, ""},
        {true, "PURC RET", "FRMPRR2", "5"},   {true, "SALES RET", "FRMSRR2", "6"},
        {true, "PUR. RET.", nullptr, ""},     {true, "SALE RET", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.itemsLedger ? "ledger with items, " : "account ledger, ") +
                     c.type);
        ui::ReportWindow* w = c.itemsLedger ? ledgerWithItems() : ledger();
        ASSERT_NE(w, nullptr);
        const int row = rowOf(w, QString::fromLatin1(c.type));
        // The row must be listed even where nothing should open; otherwise a missing row would
        // pass as a refused one.
        ASSERT_GT(row, 0);
        enterOnRow(w, row);
        if (!c.window) {
            // Both return windows are checked, so a type opening the wrong kind fails too.
            EXPECT_EQ(shownWindow("FRMPRR2"), nullptr);
            EXPECT_EQ(shownWindow("FRMSRR2"), nullptr);
        } else {
            QWidget* shown = shownWindow(c.window);
            ASSERT_NE(shown, nullptr);
            activate(shown);
            EXPECT_EQ(box("txtkot")->text(), c.number) << "the drilled number, never a drawn one";
            EXPECT_EQ(cell(1, 1), "Pen");
        }
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
        ui::Windows::closeAll();
        // Deferred deletes wait for an event loop this test never returns to; a return window left
        // from the first two cases could otherwise be found by the third, which expects none.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace lekha::test
