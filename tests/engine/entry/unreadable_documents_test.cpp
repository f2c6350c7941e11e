// A stored document is read whole or not at all: a part whose read fails is told, nothing of
// the document comes back to be saved over it, and a save whose own read fails stops with every
// row as it was.
#include "engine/db/database.h"
#include "engine/entry/doc_kind.h"
#include "engine/entry/document_store.h"
#include "engine/entry/pricing.h"
#include "support/found.h"
#include "support/test_settings.h"
#include "support/hidden_table.h"
#include "support/settled_books.h"
#include "support/store_rows.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace lekha;
using namespace lekha::entry;

namespace {

// The names are the data file's own tables.
struct KindTables {
    const DocKind* kind;
    const char* lines;
    const char* header;
    const char* sundries;
    const char* notes;
    const char* settling;  // the voucher lines that settle its bills; nullptr: none do
    bool information;
    bool outward;  // it takes its serials out of stock
};

const KindTables kKinds[] = {
    {&kSaleKind, "SALES", "DSALE", "SUND", "DNOTE_SALE", "RECEIVE", true, true},
    {&kPurchaseKind, "PUR", "DPUR", "PSUND", "DNOTE_PUR", "PAYMENT", false, false},
    {&kSalesReturnKind, "SRR", "DSRR", "SRSUND", "DNOTE_SRR", nullptr, false, false},
    {&kPurchaseReturnKind, "PRR", "DPRR", "PRSUND", "DNOTE_PRR", nullptr, false, true},
    {&kStockInKind, "ST_PUR", "ST_DPUR", "ST_PSUND", "DNOTE_ST_PUR", nullptr, false, false},
    {&kStockOutKind, "ST_RET", "ST_DRET", "ST_retsund", "DNOTE_ST_RET", nullptr, false, true},
};

// A part of the document, as the message names it, and the table it is read from.
struct Part {
    const char* words;
    const char* table;
};

std::vector<Part> recalledParts(const KindTables& k)
{
    std::vector<Part> parts = {{"The item lines", k.lines},
                               {"The header", k.header},
                               {"The party's account", "ACCOUNT"},
                               {"The notes", k.notes},
                               {"The bill sundries", k.sundries},
                               {"The serial numbers", "SL_MOVE"},
                               {"The postings", "LEDGER"}};
    if (k.information)
        parts.push_back({"The bill information", "BILL_INFO"});
    if (k.settling)
        parts.push_back({"What vouchers settled on the bill", k.settling});
    return parts;
}

// What a re-save reads before it writes; `words` nullptr where the reading step is a write
// step's own, which says only that it failed.
std::vector<Part> savedParts(const KindTables& k)
{
    std::vector<Part> parts = {{"The party's account", "ACCOUNT"},
                               {"The batch stock", "SCHEEMS"},
                               {"The stored lines", k.lines},
                               {nullptr, "SL_MOVE"}};
    if (k.settling)
        parts.push_back({"What vouchers settled on the bill", k.settling});
    return parts;
}

// Two serial-numbered Pens, a freight, a note, a bill information value and, where vouchers
// settle the kind's bills, 10 settled by one: every part a document of the kind can hold.
struct Books : test::SettledBooks {
    explicit Books(const KindTables& k) : kind(*k.kind), store(kind, test::workingBooks())
    {
        if (k.outward && !DocumentStore(kPurchaseKind, test::programContext())
                              .save(documentOf(kPurchaseKind, 90), test::kSaleTime)
                              .saved)
            return;
        Document doc = documentOf(kind, 1);
        doc.sundries = {test::freight(20)};
        doc.notes.lines[0] = QStringLiteral("Deliver by noon");
        if (k.information)
            doc.information.values[0] = QStringLiteral("CH-12");
        if (!store.save(doc, test::kSaleTime).saved)
            return;
        stored = !k.settling || settle(kind, 1, {{1, 10}}).ok;
    }

    static Document documentOf(const DocKind& kind, qint64 number)
    {
        Line pen = test::kindLine(kind, 2, 100);
        pen.serials = {QStringLiteral("SN1"), QStringLiteral("SN2")};
        pen.P_SL_NO = true;
        return test::kindBill(kind, number, {pen});
    }

    const DocKind& kind;
    DocumentStore store;
    bool stored = false;
};

}  // namespace

TEST(UnreadableDocuments, APartThatCannotBeReadIsToldAndNothingOfTheDocumentIsKeptToSave)
{
    for (const KindTables& k : kKinds) {
        Books b(k);
        ASSERT_TRUE(b.stored) << k.lines;
        ASSERT_TRUE(test::found(b.store.load(1)).has_value()) << k.lines;
        for (const Part& part : recalledParts(k)) {
            const std::string what = std::string(k.lines) + ", " + part.table;
            const QStringList before = test::everyTableRows(b.file);
            const db::Result<std::optional<Document>> loaded = [&] {
                test::HiddenTable hidden(b.file, part.table);
                return b.store.load(1);
            }();
            // A failure, never "nothing stored": no document comes back to be saved over it.
            EXPECT_FALSE(loaded.ok()) << what;
            const QString told = QString::fromLatin1(k.kind->texts.unreadableMessage) + u'\n' +
                                 QString::fromLatin1(part.words) +
                                 QStringLiteral(" could not be read: ");
            EXPECT_TRUE(loaded.error().startsWith(told))
                << what << ": " << loaded.error().toStdString();
            EXPECT_FALSE(loaded.error().contains(QStringLiteral("SELECT"))) << what;
            EXPECT_EQ(test::everyTableRows(b.file), before) << what;
        }
        EXPECT_TRUE(test::found(b.store.load(1)).has_value()) << k.lines << ": read whole again";
    }
}

TEST(UnreadableDocuments, ASaveWhoseOwnReadFailsStopsWithEveryRowAsItWas)
{
    for (const KindTables& k : kKinds) {
        Books b(k);
        ASSERT_TRUE(b.stored) << k.lines;
        const db::Result<std::optional<Document>> stored = b.store.load(1);
        ASSERT_TRUE(stored && *stored) << k.lines << ": " << stored.error().toStdString();
        Document again = **stored;
        again.notes.lines[1] = QStringLiteral("and call first");
        Document anew = **stored;
        anew.state = DocState::New;
        std::vector<std::pair<Part, const Document*>> cases;
        for (const Part& part : savedParts(k))
            cases.push_back({part, &again});
        // A new document's number is looked for among the stored ones first.
        cases.push_back({{"The stored numbers", k.lines}, &anew});
        for (const auto& [part, doc] : cases) {
            const std::string what = std::string(k.lines) + ", " + part.table;
            const QStringList before = test::everyTableRows(b.file);
            SaveResult saved;
            {
                test::HiddenTable hidden(b.file, part.table);
                saved = b.store.save(*doc, test::kSaleTime);
            }
            EXPECT_FALSE(saved.saved) << what;
            const QString told = part.words ? QStringLiteral("ERROR ") +
                                                  QString::fromLatin1(part.words) +
                                                  QStringLiteral(" could not be read: ")
                                            : QStringLiteral("ERROR ");
            EXPECT_TRUE(saved.message.startsWith(told)) << what << ": " << saved.message.toStdString();
            EXPECT_EQ(test::everyTableRows(b.file), before) << what;
        }
        EXPECT_TRUE(b.store.save(again, test::kSaleTime).saved) << k.lines << ": saved once readable";
    }
}
