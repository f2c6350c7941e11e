// A year picked in the year window moves every open window to it: a sale window and a purchase
// window opened in the old year both read the picked year's documents and save into its tables
// from then on, and the old year's rows stay as they were.
#include "engine/entry/document_store.h"
#include "engine/years/year_creation.h"
#include "support/found.h"
#include "support/ledger_fixture.h"
#include "support/working_books.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/purchase_window.h"
#include "ui/entry/sale_window.h"
#include "ui/kit/date_box.h"
#include "ui/kit/windows.h"
#include "ui/years/select_year_window.h"
#include "ui/years/year_list_box.h"

#include <QLineEdit>
#include <QPointer>

namespace lekha::test {
namespace {

const QString kNewYearLabel = QStringLiteral("01/04/2025 - 31/03/2026");

class PickedYearWindows : public EntryWindowTest {
protected:
    PickedYearWindows()
    {
        startAsNewShop();
        // Two of each in the old year, so that its next number (3) is not the picked year's.
        for (const qint64 number : {1, 2}) {
            storeDocument(entry::kPurchaseKind,
                          todays(number, QStringLiteral("AAA SUPPLIERS"),
                                 {typedLine(QStringLiteral("SOAP BAR"), 20, 30)}));
            storeDocument(entry::kSaleKind, todays(number, QStringLiteral("RAVI STORES"),
                                                   {typedLine(QStringLiteral("SOAP BAR"), 2, 50)}));
        }
        const db::Books books = workingBooks();
        const years::CreateYearResult made = years::createYear(
            books, {QStringLiteral("01/04/2025"), QStringLiteral("31/03/2026"), QString()},
            readValue(years::companyForNewYear(books, session())));
        EXPECT_TRUE(made.created) << made.message.toStdString();
    }

    // The year of `label` taken with Enter in its list, as the user picks it.
    void pickYear(const QString& label)
    {
        QPointer<ui::SelectYearWindow> years = ui::Windows::show<ui::SelectYearWindow>();
        activate(years);
        auto* list = years->findChild<ui::YearListBox*>();
        auto* box = years->findChild<QLineEdit*>();
        box->setFocus();
        key(Qt::Key_Down);
        ASSERT_TRUE(list->hasFocus());
        for (int i = 0; i < list->count() && list->highlighted() != label; ++i)
            key(Qt::Key_Down);
        ASSERT_EQ(list->highlighted(), label);
        enter();
        ASSERT_EQ(session().YEAR_CODE, 5);
        enter();  // the year box: the window closes
        QCoreApplication::processEvents();
    }

    // Up from the date box into the number box, `number` typed, Enter: the stored one loaded.
    void recall(QWidget* window, qint64 number)
    {
        activate(window);
        find<ui::DateBox>("txtdt")->setFocus();
        key(Qt::Key_Up);
        retype(QString::number(number));
        messages->clear();
        messages->setDefaultAnswer(true);
        enter();
    }

    // SAVE INVOICE answered Yes from where the window saves, every later question No.
    void save(bool byF2)
    {
        if (byF2)
            onCell("MF10", 1, 1);
        else
            box("TXTPAYMENT")->setFocus();
        messages->clear();
        messages->setDefaultAnswer(false);
        messages->answer(true);
        if (byF2)
            key(Qt::Key_F2);
        else
            enter();
    }

    int rowsWithStreet(const QString& yearTable, const QString& street)
    {
        return file
            .scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE DAD1 = ? OR DFNAME = ?")
                        .arg(yearTable),
                    {street, street})
            .toInt();
    }
};

TEST_F(PickedYearWindows, BothOpenWindowsReadAndSaveThePickedYearsDocuments)
{
    struct Window {
        const entry::DocKind& kind;
        QWidget* window;
        const char* oldParty;  // document 1 of the old year
        const char* newParty;  // document 1 of the picked year
        bool savesByF2;
    };
    QWidget* sale = openEntry<ui::SaleWindow>();
    QWidget* purchase = openEntry<ui::PurchaseWindow>();
    const Window windows[] = {
        {entry::kPurchaseKind, purchase, "AAA SUPPLIERS", "BHARAT TRADERS", false},
        {entry::kSaleKind, sale, "RAVI STORES", "KUMAR AGENCIES", true},
    };

    pickYear(kNewYearLabel);
    // The picked year's own parties and documents, stored as its windows store them.
    test::addAccount(file, QStringLiteral("KUMAR AGENCIES"), 0, 0);
    test::addAccount(file, QStringLiteral("BHARAT TRADERS"), 0, 0,
                     QStringLiteral("Sundry Creditors"), QStringLiteral("C"));
    for (const Window& w : windows) {
        entry::Document d = todays(1, QString::fromLatin1(w.newParty),
                                   {typedLine(QStringLiteral("SOAP BAR"), 4, 50)});
        d.header.date = QDate(2025, 6, 16);
        storeDocument(w.kind, d);
    }

    for (const Window& w : windows) {
        SCOPED_TRACE(w.kind.lineTable);
        recall(w.window, 1);
        EXPECT_EQ(box("TXTNAME")->text(), w.newParty) << "the picked year's document is read";
        box("TXtad2")->setFocus();
        retype(QStringLiteral("NEW STREET"));
        save(w.savesByF2);
        const QString table = QString::fromLatin1(w.kind.lineTable);
        EXPECT_GT(rowsWithStreet(QStringLiteral("5") + table, QStringLiteral("NEW STREET")), 0)
            << "saved into the picked year";
        EXPECT_EQ(rowsWithStreet(QStringLiteral("4") + table, QStringLiteral("NEW STREET")), 0)
            << "the old year's tables are not written";
        EXPECT_EQ(box("txtkot")->text(), QStringLiteral("2"))
            << "the next bill is numbered on from the picked year's bill 1";
        const entry::LoadResult stored = entry::DocumentStore(w.kind, test::workingBooks()).load(1);
        ASSERT_TRUE(stored.found);
        EXPECT_EQ(stored.document.party.name, w.newParty);
    }
}

}  // namespace
}  // namespace lekha::test
