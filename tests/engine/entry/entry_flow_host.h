// An entry window as the flow sees it, without widgets: boxes that hold what the flow writes,
// questions answered from a queue, prints recorded; and the trading, bill edit and order windows'
// flows on the real data file.
#pragma once

#include "engine/entry/doc_kinds.h"
#include "engine/entry/edit_mode.h"
#include "engine/entry/entry_flow.h"
#include "engine/entry/entry_lists.h"
#include "engine/entry/order_kind.h"
#include "engine/masters/account.h"
#include "support/found.h"
#include "support/qt_printers.h"
#include "support/saved_bills.h"
#include "support/stored_orders.h"
#include "support/test_settings.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lekha::entry::flow_test {

// What the flow asked and told, in order: "? " before a question, "! " before a message.
struct FakeQuestions : Questions {
    std::deque<bool> answers;  // Yes when none is left
    QStringList said;

    bool ask(const QString& question) override
    {
        said << QStringLiteral("? ") + question;
        if (answers.empty())
            return true;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void tell(const QString& message) override { said << QStringLiteral("! ") + message; }
    void tellFailure(const QString& message) override { tell(message); }
    // The questions alone, each by its first line.
    QStringList questions() const
    {
        QStringList asked;
        for (const QString& s : said)
            if (s.startsWith(u'?'))
                asked << s.mid(2).section(u'\n', 0, 0);
        return asked;
    }
};

struct FakePrinter : EntryPrinter {
    std::vector<qint64> printed;
    QString error;  // what every print says went wrong; empty: they print
    EntryPrinted print(qint64 number, Why) override
    {
        printed.push_back(number);
        return {.error = error};
    }
    QString notStored() const override { return QStringLiteral("NOT STORED"); }
};

// A window's boxes as the flow writes them, whatever its document.
struct FakeBoxes {
    QString number;
    QString date = QStringLiteral("15/06/2024");
    bool numberEnabled = false;
    EntryField focused = EntryField::None;
    int focusedLine = 0;
    bool shown = true;
    bool closed = false;
    int listsHidden = 0;
    int drawn = 0;
    QList<EntryField> lookedUp;
    // What the window's boxes hold that its document does not yet: taken in at takeScreen.
    std::function<void()> screen;
};

template <class Doc>
struct FakeHostOf : EntryHostOf<Doc>, FakeBoxes {
    std::optional<Doc> handedOver;  // what a hand-over showed before the box read it

    QString text(EntryField box) const override
    {
        return box == EntryField::Number ? number : box == EntryField::Date ? date : QString();
    }
    void setText(EntryField box, const QString& text) override
    {
        if (box == EntryField::Number)
            number = text;
        else if (box == EntryField::Date)
            date = text;
    }
    bool isEnabled(EntryField box) const override
    {
        return box != EntryField::Number || numberEnabled;
    }
    void setEnabled(EntryField box, bool enabled) override
    {
        if (box == EntryField::Number)
            numberEnabled = enabled;
    }
    void focus(EntryField box, int line) override
    {
        if (box == EntryField::Number && !numberEnabled)
            return;
        focused = box;
        focusedLine = line;
    }
    void focusBack(EntryField box) override { focus(box, 0); }
    bool isShown() const override { return shown; }
    int addressLines() const override { return 3; }
    void takeScreen() override
    {
        if (screen)
            screen();
    }
    void showDocument(bool) override { ++drawn; }
    void showHandedOver(const Doc& stored) override { handedOver = stored; }
    void clearForNext(std::span<const EntryField>) override {}
    void clearForRecall() override {}
    void hideOpenList() override { ++listsHidden; }
    void close() override { closed = true; }
    void lookUp(EntryField box) override { lookedUp << box; }
    void openMaster(EntryField) override {}
    bool opensBillInformation() override { return false; }
    SavedMessage messageSaved(const Doc&) override { return SavedMessage::GoesOn; }

    // The number box enabled, `text` in it, the focus there, and the key to `flow`.
    bool typedInto(EntryFlowOf<Doc>& flow, const QString& text, EntryKey::Kind key)
    {
        numberEnabled = true;
        number = text;
        focused = EntryField::Number;
        return flow.key(EntryField::Number, {key});
    }
    // `text` in the box, then the box left by Tab or a click for `to`.
    void leftFor(EntryFlowOf<Doc>& flow, const QString& text, EntryField to)
    {
        numberEnabled = true;
        number = text;
        focused = to;
        flow.left(EntryField::Number);
    }
};
using FakeHost = FakeHostOf<Document>;

// How the number box is left once a number is typed in it.
enum class LeftBy { Enter, Tab, Click, Esc };

// The number box as a window's user works it, on a fixture that holds `host` and `flow`.
template <class Self>
struct NumberBoxUser {
    // The number box enabled, `text` in it, and the key.
    bool typed(const QString& text, EntryKey::Kind key)
    {
        Self& self = static_cast<Self&>(*this);
        self.host.numberEnabled = true;
        self.host.number = text;
        self.host.focused = EntryField::Number;
        return self.flow.key(EntryField::Number, {key});
    }
    // `text` in the box, then the box left by Tab or a click for `to`.
    void leftFor(const QString& text, EntryField to)
    {
        Self& self = static_cast<Self&>(*this);
        self.host.numberEnabled = true;
        self.host.number = text;
        self.host.focused = to;
        self.flow.left(EntryField::Number);
    }
    // `text` in the box, then the box left `way`: Tab on to the party, a click on the items.
    void typedThenLeft(const QString& text, LeftBy way)
    {
        switch (way) {
            case LeftBy::Enter:
                typed(text, EntryKey::Enter);
                break;
            case LeftBy::Tab:
                leftFor(text, EntryField::Party);
                break;
            case LeftBy::Click:
                leftFor(text, EntryField::Items);
                break;
            case LeftBy::Esc:
                typed(text, EntryKey::Escape);
                break;
        }
    }
};

// One trading window's row, and what its window says and does.
struct Window {
    const char* name;
    const DocKind& kind;
    const EntryChoices& choices;
    const char* notFound;
    const char* handedOverNotFound;
    const char* print;  // the print question after a save; nullptr: none
    const char* remove;
    EntryField afterHandOver;  // where a document handed over leaves the focus
};

inline const Window kWindows[] = {
    {"sale", kSaleKind, kSaleChoices, "SALE BILL_NO NOT FOUND  ", "SALE BILL_NO NOT FOUND  ",
     "PRINT INVOICE", "ARE YOU SURE TO DELETE INVOICE", EntryField::Date},
    {"purchase", kPurchaseKind, kPurchaseChoices, "PURCHASE BILL_NO NOT FOUND  ",
     "PURCHASE BILL_NO NOT FOUND  ", nullptr, "ARE YOU SURE TO DELETE PURCHASE INVOICE",
     EntryField::Number},
    {"sales return", kSalesReturnKind, kSalesReturnChoices, "SALE RETURN BILL_NO NOT FOUND  ",
     "SALES RETURN BILL_NO NOT FOUND  ", "PRINT INVOICE",
     "ARE YOU SURE TO DELETE SALES RETURN INVOICE", EntryField::Number},
    {"purchase return", kPurchaseReturnKind, kPurchaseReturnChoices,
     "PURCHASE RETURN BILL_NO NOT FOUND  ", "PURCASE RETURN BILL_NO NOT FOUND  ", "PRINT INVOICE",
     "ARE YOU SURE TO DELETE PURCHASE RETURN INVOICE", EntryField::Number},
    {"stock journal in", kStockInKind, kStockInChoices, "STOCK JOURNAL ENTRY NOT FOUND  ",
     "STOCK JOURNAL ENTRY NOT FOUND  ", "PRINT INVOICE",
     "ARE YOU SURE TO DELETE STOCK JOURNAL ENTRY", EntryField::Number},
    {"breakage and expiry", kStockOutKind, kStockOutChoices, "STOCK JOURNAL ENTRY NOT FOUND  ",
     "STOCK JOURNAL ENTRY NOT FOUND  ", "PRINT INVOICE",
     "ARE YOU SURE TO DELETE STOCK JOURNAL ENTRY", EntryField::Number},
};

// One bill edit window's row, and what its window says and does.
struct EditWindow {
    const char* name;
    const EditMode& mode;
    const EntryChoices& choices;
    const char* notFound;
    const char* save;
    EntryField afterDateUp;  // where Up, F2 and F11 in the date box leave the focus
};

inline const EditWindow kEditWindows[] = {
    {"purchase edit", kPurchaseEdit, kPurchaseEditChoices, "PURCHASE BILL_NO NOT FOUND  ",
     "SAVE PURCHASE INVOICE", EntryField::Number},
    {"sales return edit", kSalesReturnEdit, kSalesReturnEditChoices,
     "SALE RETURN BILL_NO NOT FOUND ", "SAVE SALES RETURN INVOICE", EntryField::Number},
    {"purchase return edit", kPurchaseReturnEdit, kPurchaseReturnEditChoices,
     "PURCHASE RETURN BILL_NO NOT FOUND  ", "SAVE PURCHASE RETURN INVOICE", EntryField::Code},
};

// A window's flow on its store over the working year, its fakes beside it.
struct Flow : NumberBoxUser<Flow> {
    FakeHost host;
    FakeQuestions questions;
    FakePrinter printer;
    std::unique_ptr<EntryStore> store;
    EntryFlow flow;
    Document& doc;  // the flow's: what the window's grids and boxes edit

    // `context`: the program's unless the case brings its own.
    explicit Flow(const Window& w, const Context& context = test::programContext())
        : store(std::make_unique<KindEntryStore>(w.kind, context)),
          flow(w.choices, &w.kind, host, questions, *store, printer, context),
          doc(flow.document())
    {
        doc.header.date = QDate(2024, 6, 15);
        flow.newDocument();
    }
    // A bill edit window's, on the edit's recall and rewrite.
    explicit Flow(const EditWindow& w)
        : store(std::make_unique<EditEntryStore>(w.mode, test::programContext())),
          flow(w.choices, nullptr, host, questions, *store, printer, test::programContext()),
          doc(flow.document())
    {
        doc.header.date = QDate(2024, 6, 15);
        flow.newDocument();
    }
    // A line typed on the screen and not saved, `qty` of it.
    void typeALine(const DocKind& kind, double qty = 1)
    {
        doc.lines =
            test::typedDocument(kind, {doc.header.number, doc.header.date, test::partyOf(kind)},
                                {{"Book", qty, 50}})
                .lines;
        // The kind's party as its account gives it, so that the dues have an account.
        const auto account = masters::loadAccount(test::workingBooks(), test::partyOf(kind));
        ASSERT_TRUE(account && *account);
        doc.party = partyOf((*account)->row);
    }
};

// Documents 1 and 2 of every trading kind, saved through their stores.
struct StoredKinds : test::SavedBills {
    StoredKinds()
    {
        test::session().USER_TYPE = QStringLiteral("ADM");
        for (const Window& w : kWindows)
            for (qint64 n : {1, 2})
                save(w.kind, n, test::kSaleDate, {{"Pen", double(n), 100}}, saleTypeOf(w.kind));
    }

    static QString saleTypeOf(const DocKind& kind) { return test::saleTypeOf(kind); }

    static bool stored(const DocKind& kind, qint64 number)
    {
        return DocumentStore(kind, test::programContext()).exists(number);
    }
};

// One order window's row, and what its window asks and does.
struct OrderWindowRow {
    const char* name;
    const OrderKind& kind;
    const OrderKind& stores;  // whose documents its number box reads
    const EntryChoices& choices;
    bool cancels;
    const char* recall;    // asked once a stored document is on the screen
    const char* print;     // asked after a save with an amount; nullptr: the window saves nothing
    EntryField nextFocus;  // where a new document leaves the focus
};

inline const OrderWindowRow kOrderWindows[] = {
    {"order", kOrderKind, kOrderKind, kOrderChoices, false, "PRINT ORDER", "PRINT ORDER",
     EntryField::Date},
    {"order cancel", kOrderCancelKind, kOrderKind, kOrderCancelChoices, true, "CANCEL ORDER",
     nullptr, EntryField::Number},
    {"claim", kClaimKind, kClaimKind, kClaimChoices, false, "PRINT WARRANTY INVOICE",
     "PRINT WARRANTY RECEIPT", EntryField::Date},
};

// A window's flow on its store over the working year, its fakes beside it.
struct OrderFlow : NumberBoxUser<OrderFlow> {
    FakeHostOf<Order> host;
    FakeQuestions questions;
    FakePrinter printer;
    OrderEntryStore store;
    OrderEntryFlow flow;
    Order& doc;  // the flow's: what the window's boxes and grid edit

    explicit OrderFlow(const OrderWindowRow& w)
        : store(w.kind, test::programContext(), w.cancels),
          flow(w.choices, nullptr, host, questions, store, printer, test::programContext()),
          doc(flow.document())
    {
        doc.date = QDate(2024, 6, 15);
        flow.newDocument();
    }
    // A line typed on the screen and not saved; `rate` 0 leaves it unpriced.
    void typeALine(double rate = 50)
    {
        doc.lines = test::typedOrder({doc.number, doc.date, QStringLiteral("Ravi Stores")},
                                     {{"Crown", 2, rate}})
                        .lines;
    }
};

// Orders 1 and 2 and claims 1 and 2, saved through their stores (on a data file set up before).
struct StoredOrders {
    StoredOrders()
    {
        for (const OrderKind* kind : {&kOrderKind, &kClaimKind})
            for (qint64 n : {1, 2})
                test::storeOrder(*kind, {n, QDate(2024, 6, 15), QStringLiteral("Ravi Stores")},
                                 {{"Pen", double(n), 100}});
    }

    static std::optional<StoredOrder> stored(const OrderKind& kind, qint64 number)
    {
        return test::found(OrderStore(kind, test::workingBooks()).load(number));
    }
};

}  // namespace lekha::entry::flow_test
