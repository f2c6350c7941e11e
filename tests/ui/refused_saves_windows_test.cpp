// A window whose save by keys the store refuses: a document changed by another window or counter
// since it was recalled, or one that names a master the data file no longer holds. Each window
// tells the store's own words, stores nothing, and keeps what was typed on the screen.
#include "engine/db/data_folder.h"
#include "engine/entry/bill_edit.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "support/changed_masters.h"
#include "support/found.h"
#include "support/other_counter.h"
#include "support/settled_books.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/working_books.h"
#include "ui/entry/bill_edit_mode.h"
#include "ui/entry/entry_window_fixture.h"
#include "ui/entry/entry_windows.h"
#include "ui/entry/open_document.h"

#include <functional>
#include <optional>

namespace lekha::test {
namespace {

constexpr qint64 kStored = 1;
const QString kMine = QStringLiteral("MY STREET");

QString changedRefusal(const char* number)
{
    return QStringLiteral(
               "%1 %2 WAS CHANGED BY ANOTHER WINDOW OR COUNTER SINCE IT WAS RECALLED, "
               "NOTHING IS SAVED")
        .arg(QLatin1String(number))
        .arg(kStored);
}

// One of the windows that hold a stored document of an entry kind: its own entry window, or the
// kind's bill edit window.
struct DocumentWindow {
    const char* name;
    const entry::DocKind& kind;
    const char* number;           // how the refusal names the document's number
    const entry::EditMode* edit;  // the bill edit window; nullptr: the entry window
    const char* entryWindow;      // of kEntryWindows
    const DocumentWindow* other;  // the window that changes it meanwhile; nullptr: a counter
};

class RefusedSaves : public EntryWindowTest {
protected:
    RefusedSaves()
    {
        adminTypesLines();
        addSaleMasters(file);
        addPurchaseAccounts(file);
        masterOpeningsInBatchRows();
    }

    // Document kStored of the kind, two Pens, once.
    static void storeOnce(const entry::DocKind& kind)
    {
        if (entry::DocumentStore(kind, test::programContext()).exists(kStored))
            return;
        // Taken from the product master: its code goes with it.
        entry::Line pen = kindLine(kind, 2, 100);
        pen.ICODE = QStringLiteral("PEN");
        const entry::SaveResult r = entry::DocumentStore(kind, test::programContext())
                                        .save(kindBill(kind, kStored, {pen}), kSaleTime);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    }
    static std::optional<entry::Document> stored(const entry::DocKind& kind)
    {
        return found(entry::DocumentStore(kind, test::workingBooks()).load(kStored));
    }

    // The window shown with the stored document recalled as its users recall it: the entry
    // window by its number box, the bill edit window by a register's hand-over.
    QWidget* recall(const DocumentWindow& w)
    {
        if (w.edit) {
            QWidget* shown = ui::openEditDocument(*w.edit, kStored);
            activate(shown);
            return shown;
        }
        QWidget* shown = openEntryWindow(w.entryWindow);
        activate(shown);
        key(Qt::Key_Up);
        retype(QString::number(kStored));
        enter();
        return shown;
    }
    QLineEdit* street() const
    {
        if (qobject_cast<ui::BillEditWindow*>(window))
            return editCtl().address[1];
        return ctl().party.address[1];
    }
    QString firstItem() const { return cell(1, 1); }
    void typeStreet(const QString& text)
    {
        street()->setFocus();
        retype(text);
    }
    // The save by its keys, SAVE asked and answered yes, the print no.
    void saveByKeys()
    {
        messages->clear();
        if (qobject_cast<ui::BillEditWindow*>(window)) {
            // F2 from the grid to the footer, Enter through it to the paid amount.
            onItems(1, 2);
            key(Qt::Key_F2);
            enters(6);
            enters(2);
            ASSERT_EQ(focusName(), "TXTPAYMENT");
            messages->answer(true);
            messages->answer(false);
            enter();
            return;
        }
        if (qobject_cast<ui::SaleWindow*>(window)) {
            onCell(saleCtl().payments, 1, 1);
            messages->answer(true);
            messages->answer(false);
            key(Qt::Key_F2);
            return;
        }
        saveFromPayment(false);
    }
    // The refusal told as the last message, and nothing asked after it.
    void expectTold(const QString& refusal)
    {
        ASSERT_FALSE(shown().isEmpty());
        EXPECT_EQ(shown().last().toStdString(), refusal.toStdString())
            << shown().join(u'|').toStdString();
    }
    void closeAll()
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

const DocumentWindow kSaleWindow{"sale", entry::kSaleKind, "SALE NO", nullptr, "sale", nullptr};
extern const DocumentWindow kPurchaseEditWindow, kSalesReturnEditWindow, kPurchaseReturnEditWindow;
const DocumentWindow kPurchaseWindow{"purchase", entry::kPurchaseKind, "PURCHASE NO",
                                     nullptr,    "purchase",           &kPurchaseEditWindow};
const DocumentWindow kSalesReturnWindow{"sales return",   entry::kSalesReturnKind,
                                        "SALE RETURN NO", nullptr,
                                        "sales return",   &kSalesReturnEditWindow};
const DocumentWindow kPurchaseReturnWindow{"purchase return",    entry::kPurchaseReturnKind,
                                           "PURCHASE RETURN NO", nullptr,
                                           "purchase return",    &kPurchaseReturnEditWindow};
const DocumentWindow kStockInWindow{"stock in", entry::kStockInKind, "STOCK JOURNAL NO",
                                    nullptr,    "stock in",          nullptr};
const DocumentWindow kStockOutWindow{"stock out", entry::kStockOutKind, "BREAKAGE/EXPIRY NO",
                                     nullptr,     "stock out",          nullptr};
const DocumentWindow kPurchaseEditWindow{"purchase edit", entry::kPurchaseKind,
                                         "PURCHASE NO",   &entry::kPurchaseEdit,
                                         nullptr,         &kPurchaseWindow};
const DocumentWindow kSalesReturnEditWindow{"sales return edit",
                                            entry::kSalesReturnKind,
                                            "SALE RETURN NO",
                                            &entry::kSalesReturnEdit,
                                            nullptr,
                                            &kSalesReturnWindow};
const DocumentWindow kPurchaseReturnEditWindow{"purchase return edit",
                                               entry::kPurchaseReturnKind,
                                               "PURCHASE RETURN NO",
                                               &entry::kPurchaseReturnEdit,
                                               nullptr,
                                               &kPurchaseReturnWindow};

const DocumentWindow* const kDocumentWindows[] = {
    &kSaleWindow,           &kPurchaseWindow,        &kSalesReturnWindow,
    &kPurchaseReturnWindow, &kStockInWindow,         &kStockOutWindow,
    &kPurchaseEditWindow,   &kSalesReturnEditWindow, &kPurchaseReturnEditWindow,
};

TEST_F(RefusedSaves, ADocumentChangedSinceItsRecallIsToldStoresNothingAndStaysTyped)
{
    for (const DocumentWindow* w : kDocumentWindows) {
        SCOPED_TRACE(testing::Message()
                     << w->name << " after " << (w->other ? w->other->name : "another counter"));
        storeOnce(w->kind);
        // Each change its own, so that it changes the rows whichever change came before.
        const QString theirs =
            QStringLiteral("STREET OF THE ") + QString::fromLatin1(w->name).toUpper();
        QWidget* mine = recall(*w);
        ASSERT_EQ(firstItem(), "Pen");
        typeStreet(kMine);
        if (w->other) {
            // The other window recalls it too, and saves its change first.
            recall(*w->other);
            typeStreet(theirs);
            saveByKeys();
            ASSERT_EQ(stored(w->kind)->party.address[1], theirs)
                << shown().join(u'|').toStdString();
            activate(mine);
        } else {
            OtherCounter other(db::dataFilePath());
            ASSERT_TRUE(other.ok());
            std::optional<entry::Document> doc =
                found(entry::DocumentStore(w->kind, other.books()).load(kStored));
            ASSERT_TRUE(doc.has_value());
            doc->party.address[1] = theirs;
            ASSERT_TRUE(entry::DocumentStore(w->kind, programContextOn(other.books()))
                            .save(*doc, kSaleTime)
                            .saved);
        }
        const QStringList before = everyTableRows(file);

        saveByKeys();
        expectTold(changedRefusal(w->number));
        EXPECT_EQ(everyTableRows(file), before) << "nothing of the second saved";
        EXPECT_EQ(stored(w->kind)->party.address[1], theirs);
        EXPECT_EQ(street()->text(), kMine) << "the typed work stays on the screen";
        EXPECT_EQ(firstItem(), "Pen");
        closeAll();
    }
}

// A master the document names renamed meanwhile in its master, then put back.
struct Renamed {
    const char* master;
    std::function<QString(const entry::DocKind&)> name;
    std::function<void(const QString& from, const QString& to)> rename;
    const char* refusal;  // before the name it was
    // The bill edit windows store a purchase-side row without its product's code: recalled, it
    // is a row described in words, which names no product. The rename rewrote it, and that is
    // what the save meets.
    bool namedByEditRows;
};

TEST_F(RefusedSaves, AMasterRenamedUnderADocumentOnScreenIsToldStoresNothingAndStaysTyped)
{
    const Renamed masters[] = {
        {"the product", [](const entry::DocKind&) { return QStringLiteral("Pen"); },
         [](const QString& from, const QString& to) {
             changeProduct(from, [&](masters::ProductEntry& e) { e.name = to; });
         },
         "ROW 1: THE PRODUCT ", false},
        {"the party's account", [](const entry::DocKind& kind) { return partyOf(kind); },
         [](const QString& from, const QString& to) {
             changeAccount(from, [&](masters::Account& a) { a.NAME = to; });
         },
         "THE ACCOUNT ", true},
    };
    for (const Renamed& m : masters)
        for (const DocumentWindow* w : kDocumentWindows) {
            SCOPED_TRACE(testing::Message() << m.master << " under the " << w->name);
            storeOnce(w->kind);
            recall(*w);
            ASSERT_EQ(firstItem(), "Pen");
            typeStreet(kMine);
            const QString name = m.name(w->kind);
            const QString renamed = name + QStringLiteral(" Old");
            m.rename(name, renamed);
            const QStringList before = everyTableRows(file);

            saveByKeys();
            expectTold(w->edit && !m.namedByEditRows
                           ? changedRefusal(w->number)
                           : QString::fromLatin1(m.refusal) + name +
                                 QStringLiteral(" IS NOT IN THIS DATA FILE"));
            EXPECT_EQ(everyTableRows(file), before);
            EXPECT_NE(stored(w->kind)->party.address[1], kMine);
            EXPECT_EQ(street()->text(), kMine);
            EXPECT_EQ(firstItem(), "Pen");
            closeAll();
            m.rename(renamed, name);
        }
}

}  // namespace
}  // namespace lekha::test
