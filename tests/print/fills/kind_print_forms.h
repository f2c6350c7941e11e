#pragma once
// The six trading kinds' print forms: a document saved by its kind's store, printed from the
// stored document and read back from the print.
#include "engine/entry/doc_kinds.h"
#include "invoice_checks.h"
#include "print/fills/foot_lines.h"
#include "print/fills/page_by_page_bill.h"
#include "print/fills/print_lines.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "support/settled_books.h"
#include "support/stored_source.h"
#include "support/test_settings.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <span>
#include <utility>

namespace lekha::print::test_forms {

class KindPrintForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(books.file.ok());
        test::session().COMP_N = QStringLiteral("SHREE GANESH TRADERS");
        test::settings().D_RPT_PV = 1;
        test::settings().D_PG_BT_AD = 0;
        test::settings().DLIPID = 30;
    }

    // Document `number` of the kind and sale type (none: the kind's own): `lines` lines of Pen
    // (code P-01) taxed 5 %, `note` as its first note, `paid` in CASH; saved by its store.
    void store(const entry::DocKind& kind, qint64 number, int lines, const QString& note = {},
               const QString& saleType = {}, double paid = 0)
    {
        const QString type = saleType.isEmpty() ? test::saleTypeOf(kind) : saleType;
        std::vector<entry::Line> typed;
        for (int n = 0; n < lines; ++n) {
            typed.push_back(test::saleLine(QStringLiteral("Pen"), 1, 10, 5, 0, "B1", type));
            typed.back().ICODE = QStringLiteral("P-01");
        }
        entry::Document doc = test::kindBill(kind, number, std::move(typed), paid);
        doc.header.saleType = type;
        doc.notes.lines[0] = note;
        const entry::SaveResult saved = test::storeAs(kind, doc);
        ASSERT_TRUE(saved.saved) << entry::kindWindowName(kind) << ": "
                                 << saved.message.toStdString();
    }

    // The ITEM texts of the stored document's print line set.
    static QStringList printedItems(const entry::DocKind& kind, qint64 number)
    {
        const StoredBillInput stored = storedBillInput(test::storedSource(), kind, number);
        if (!stored.input) {
            ADD_FAILURE() << stored.message.toStdString();
            return {};
        }
        const PrintLines p = PRINTDATA(*stored.input);
        QStringList items;
        for (int r = 0; r < p.rows.rowCount(); ++r)
            items << p.rows.value(r, QStringLiteral("ITEM")).toString();
        return items;
    }

    // The stored document printed on format `format` of family 1 (D_ST_AD_SALE 1), or of
    // layout G, by the route, `dbDl` lines a page; none when the format prints nothing of it.
    static std::optional<BillPrint> printedOn(const entry::DocKind& kind, qint64 number,
                                              qint16 format, PrintRoute route, float dbDl = 20,
                                              bool layoutG = false)
    {
        test::settings().RPT_NO = format;
        test::settings().D_ST_AD_SALE = layoutG ? 0 : 1;
        test::settings().dbDl = dbDl;
        test::settings().DHECA = 0;
        const StoredBillInput stored = storedBillInput(test::storedSource(), kind, number);
        if (!stored.input) {
            ADD_FAILURE() << stored.message.toStdString();
            return std::nullopt;
        }
        std::optional<BillPrint> p = saleBillPrint(*stored.input, route);
        if (p && !p->ok())
            ADD_FAILURE() << p->error.toStdString();
        return p;
    }
    static QString layoutName(const std::optional<BillPrint>& p)
    {
        return p ? p->layout.layout().name : QString();
    }
    // The caption of the print's label `name`; "(none)" when its layout has no such label.
    static QString captionOf(const BillPrint& p, const char* name)
    {
        const Control* c = p.layout.control(QString::fromLatin1(name));
        return c ? c->caption : QStringLiteral("(none)");
    }

    // The print's labels `names` hold `expected`: kOwn the caption its layout stores, null not
    // checked.
    static constexpr const char* kOwn = "own";
    static void expectLabels(const BillPrint& p, std::span<const char* const> names,
                             std::span<const char* const> expected)
    {
        const BillPrint stock = openBillPrint(p.layout.layout().name);
        for (std::size_t n = 0; n < names.size(); ++n) {
            if (!expected[n])
                continue;
            const QString want = QString::fromLatin1(expected[n]) == QLatin1String(kOwn)
                                     ? captionOf(stock, names[n])
                                     : QString::fromLatin1(expected[n]);
            EXPECT_EQ(captionOf(p, names[n]), want) << names[n];
        }
    }

    test::SettledBooks books;
};

}  // namespace lekha::print::test_forms
