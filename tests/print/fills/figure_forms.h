#pragma once

// The tables of the figures' forms on the prints: documents saved through their kinds' stores
// with figures that tell the forms apart (a lakh and more, below a rupee, paise, whole numbers,
// nothing paid), printed to PDF, and each label read back against the form its form names:
// amount text (1,25,000.00), the printout mask grouped in threes (125,000.00, .50), plain
// number text (20, 12.5), a blank and the plain number (" 12"), or empty.

#include "engine/entry/doc_kinds.h"
#include "invoice_checks.h"
#include "print/engine/paginator.h"
#include "print/fills/bill_print.h"
#include "print/fills/sale_bill_print.h"
#include "print/fills/stored_bill_input.h"
#include "printed_labels.h"
#include "support/sale_books.h"
#include "support/stored_source.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

namespace lekha::print::forms {

using Labels = std::map<QString, QString>;
using Route = std::function<std::optional<BillPrint>(const PrintInput&)>;

// A line of a bill: `qty` of an item at `price`, its tax and discount in per cent.
struct BillLine {
    const char* item;
    double qty, price, tax, discount = 0;
};

// A bill of the lines to the shop's customer, `paid` of it at the counter, and an additive
// sundry of `sundry` when above 0.
struct Bill {
    std::vector<BillLine> lines;
    double paid = 0;
    double sundry = 0;
    bool igst = false;
};

struct Row {
    const char* what;
    const entry::DocKind* kind;
    qint16 format;
    Bill bill;
    Route route;
    const char* layout;
    Labels labels;  // every label named: its text, as the instance holds it and as the PDF reads
    qint16 layout1 = 0;  // D_ST_AD_SALE
};

// The save's print and REPRINT: the stored bill by its print format.
inline Route viaSaleBill()
{
    return [](const PrintInput& in) { return saleBillPrint(in); };
}

// The labels of the parts, a later part's over an earlier one's.
inline Labels joined(std::initializer_list<Labels> parts)
{
    Labels all;
    for (const Labels& part : parts)
        for (const auto& [name, text] : part)
            all[name] = text;
    return all;
}

class FigureForms : public ::testing::Test {
protected:
    test::SaleBooks books;

    void SetUp() override
    {
        ASSERT_TRUE(books.file.ok()) << books.file.error().toStdString();
        for (const char* item : {"Pen", "Book"})  // stock for every row's sale
            books.batch(QString::fromLatin1(item), QStringLiteral("B9"), 1000000);
    }

    // The bill saved as document `number` of `kind` through its store, read back as the prints
    // read it.
    PrintInput stored(const Row& r, qint64 number)
    {
        const QString type = r.bill.igst ? QStringLiteral("IGST") : QStringLiteral("SGST");
        std::vector<entry::Line> lines;
        for (const BillLine& l : r.bill.lines) {
            lines.push_back(test::saleLine(QString::fromLatin1(l.item), l.qty, l.price, l.tax,
                                           l.discount, "B9", type));
        }
        entry::Document doc = test::saleBill(number, std::move(lines), type);
        if (r.bill.sundry > 0) {
            entry::SundryRow s;
            s.sun_name = QStringLiteral("FREIGHT");
            s.sun_amt = r.bill.sundry;
            s.sun_type = QString::fromLatin1(entry::kAdditive);
            doc.sundries.push_back(s);
        }
        if (r.bill.paid > 0)
            doc.payments = {{QStringLiteral("CASH"), r.bill.paid, QStringLiteral("Cash in Hands")}};
        const entry::SaveResult saved = test::storeAs(*r.kind, doc);
        EXPECT_TRUE(saved.saved) << r.what << " " << saved.message.toStdString();
        StoredBillInput read = storedBillInput(test::storedSource(), *r.kind, number);
        EXPECT_TRUE(read.input) << r.what;
        PrintInput in = read.input.value_or(PrintInput{});
        in.pictureFolder = books.file.folder();
        in.company.comp_N = QStringLiteral("GANESH TRADERS");
        in.company.CMP_DIST_STATE = QStringLiteral("KERALA");
        in.settings.RPT_NO = r.format;
        in.settings.D_ST_AD_SALE = r.layout1;
        in.settings.dbDl = 20;
        in.settings.DTCU = 60;
        in.settings.D_PG_BT_AD = 0;
        in.settings.d_rpt_due_pt = 1;
        return in;
    }

    // Each row printed as a document of its own, every label it names read back.
    void checkAll(const std::vector<Row>& rows)
    {
        qint64 number = 100;
        for (const Row& r : rows)
            check(r, ++number);
    }

    void check(const Row& r, qint64 number)
    {
        SCOPED_TRACE(std::string(r.what) + " on " + r.layout + ", format " +
                     std::to_string(r.format));
        const PrintInput in = stored(r, number);
        const std::optional<BillPrint> p = r.route(in);
        ASSERT_TRUE(p && p->ok()) << (p ? p->error.toStdString() : "no print");
        ASSERT_EQ(p->layout.layout().name, QString::fromLatin1(r.layout));
        const std::map<QString, QString> printed =
            test::printedLabels(paginate(p->layout, p->lines));
        for (const auto& [name, text] : r.labels) {
            const Control* c = p->layout.control(name);
            ASSERT_NE(c, nullptr) << name.toStdString();
            EXPECT_EQ(c->caption, text) << name.toStdString();
            const auto read = printed.find(c->name);
            // A hidden label prints nothing, whatever it holds.
            EXPECT_EQ(read != printed.end() ? read->second : QString(),
                      c->visible ? text.simplified() : QString())
                << name.toStdString() << " as printed";
        }
    }
};

}  // namespace lekha::print::forms
