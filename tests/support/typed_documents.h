#pragma once

// Documents of every entry kind typed with every box filled, as their windows fill them: the
// party with its address and numbers, a remark (or the supplier's bill number), two lines (the
// first with a discount, a free quantity, a second unit, a batch with its dates and a serial),
// a bill sundry, payments, notes and bill information, worked out and ready for the kind's
// store.

#include "engine/entry/document_store.h"
#include "engine/entry/order_store.h"
#include "engine/entry/pricing.h"
#include "engine/entry/totals.h"
#include "support/ledger_fixture.h"
#include "support/settled_books.h"
#include "support/working_books.h"

#include <gtest/gtest.h>

namespace lekha::test {

inline constexpr const char* kBank = "SBI";

// The customer's and the supplier's details as their account rows hold them.
inline void fillPartyDetails(entry::Party& p)
{
    p.address = {QStringLiteral("12 Market Road"), QStringLiteral("Near Bus Stand"),
                 QStringLiteral("Mysuru")};
    p.PARTY_TEL = QStringLiteral("0821-2345678");
    p.PARTY_MOBILE = p.smsMobile = QStringLiteral("9876543210");
    p.PARTY_FAX = QStringLiteral("0821-2345679");
    p.PARTY_EMAIL = QStringLiteral("ravi@example.in");
    p.PARTY_GSTIN = QStringLiteral("29ABCDE1234F1Z5");
    p.PARTY_DL_NO = QStringLiteral("DL-77");
    p.PARTY_TIN = QStringLiteral("TIN-55");
    p.previousBalance = 250;
    p.previousBalanceSide = QStringLiteral("Dr.");
}

struct TypedBooks : SettledBooks {
    // The products' codes their whole names: PEN, BOOK, INK.
    TypedBooks() : SettledBooks(SaleMasters{.opening = kLongRunStock, .codeLetters = 4})
    {
        addAccount(file, QString::fromLatin1(kBank), 0, 0, QStringLiteral("Bank Accounts"));
    }

    // An order typed for the customer with every box filled: staff, the customer's address,
    // mobile, e-mail and GSTIN, a line of Pen with its M R P and SERIAL NO cells, one of Book.
    static entry::Order typedOrder(qint64 number)
    {
        entry::Order o;
        o.number = number;
        o.date = QDate(2024, 6, 14);
        o.staff = QStringLiteral("Mohan");
        o.party.name = QString::fromLatin1(kCustomer);
        o.party.address = {QStringLiteral("12 Market Road"), QStringLiteral("Near Bus Stand"),
                           QStringLiteral("Mysuru")};
        o.party.smsMobile = o.party.PARTY_MOBILE = QStringLiteral("9876543210");
        o.party.PARTY_EMAIL = QStringLiteral("ravi@example.in");
        o.party.PARTY_TIN = QStringLiteral("29ABCDE1234F1Z5");
        entry::OrderLine pen;
        pen.ITEM = QStringLiteral("Pen");
        pen.ICODE = QStringLiteral("PEN");
        pen.toothNo = QStringLiteral("M1");
        pen.shade = QStringLiteral("S1");
        pen.QTY = 2;
        pen.RATE = 10.4;
        pen.AMOUNT = entry::orderLineAmount(pen.QTY, pen.RATE);
        pen.TAX = 5;
        pen.unit = QStringLiteral("PCS");
        pen.hsn = QStringLiteral("9608");
        pen.productType = QStringLiteral("Y");
        entry::OrderLine book = pen;
        book.ITEM = QStringLiteral("Book");
        book.ICODE = QStringLiteral("BOOK");
        book.toothNo.clear();
        book.shade.clear();
        book.QTY = 1;
        book.RATE = 50;
        book.AMOUNT = entry::orderLineAmount(book.QTY, book.RATE);
        book.TAX = 12;
        book.hsn = QStringLiteral("4820");
        o.lines = {pen, book};
        return o;
    }

    void saveOrder(qint64 number)
    {
        const entry::OrderSaveResult r =
            entry::OrderStore(entry::kOrderKind, test::workingBooks())
                .save(typedOrder(number), QStringLiteral("ADM"), kSaleTime);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    }

    // The unit SN1 of Pen bought on purchase 9 (and, with `sold`, sold on sale 9), saved
    // through their stores.
    void bringSerial(bool sold)
    {
        entry::Line pen = saleLine(QStringLiteral("Pen"), 1, 80, 5, 0, "B1");
        pen.serials = {QStringLiteral("SN1")};
        pen.P_SL_NO = true;
        entry::Document bought = kindBill(entry::kPurchaseKind, 9, {pen});
        entry::priceLine(bought.lines[0], entry::pricingRules(entry::kPurchaseKind, "SGST", 0));
        ASSERT_EQ(entry::calculate(bought, entry::kPurchaseKind), std::nullopt);
        ASSERT_TRUE(saveBill(entry::kPurchaseKind, bought).saved);
        if (!sold)
            return;
        entry::Document sale = kindBill(entry::kSaleKind, 9, {pen});
        entry::priceLine(sale.lines[0], entry::pricingRules(entry::kSaleKind, "SGST", 0));
        ASSERT_EQ(entry::calculate(sale, entry::kSaleKind), std::nullopt);
        ASSERT_TRUE(saveBill(entry::kSaleKind, sale).saved);
    }

    // Pen: 2 at 100 less 10 %, 1 free, 5 % tax, in boxes of 10, batch B1 with its dates and
    // prices, serial SN1 (when `serial`), the grid's M R P and SERIAL NO cells typed. Book: 3 at
    // 50, 12 % tax, batch B1.
    static std::vector<entry::Line> typedLines(const entry::DocKind& kind, const QString& saleType,
                                               bool serial)
    {
        entry::Line pen = saleLine(QStringLiteral("Pen"), 2, 100, 5, 10, "B1", saleType);
        pen.ICODE = QStringLiteral("PEN");
        pen.FREE_QTY = 1;
        pen.UNIT_2ND = QStringLiteral("BOX");
        pen.CNVF = 10;
        pen.CNVF_TY = QStringLiteral("main/alternate");
        pen.QTY_2ND = 0.2;
        pen.RATE_2ND_UN = 1000;
        pen.EXP_DT = QStringLiteral("12/2026");
        pen.MFG_DT = QStringLiteral("01/2024");
        pen.MRP = 150;
        pen.sale_price = 120;
        pen.PACKING = QStringLiteral("1X10 PCS");
        pen.MFG = QStringLiteral("Camlin");
        pen.tooth_no = QStringLiteral("M1");
        pen.shade = QStringLiteral("S1");
        if (serial) {
            pen.serials = {QStringLiteral("SN1")};
            pen.P_SL_NO = true;
        }
        entry::Line book = saleLine(QStringLiteral("Book"), 3, 50, 12, 0, "B1", saleType);
        book.ICODE = QStringLiteral("BOOK");
        book.HSN_CODE = QStringLiteral("4820");
        book.MRP = 60;
        book.sale_price = 55;
        std::vector<entry::Line> lines{pen, book};
        for (entry::Line& l : lines)
            entry::priceLine(l, entry::pricingRules(kind, saleType, 0));
        return lines;
    }

    // The document of the kind, number 1 on kSaleDate, every box filled and worked out.
    static entry::Document typed(const entry::DocKind& kind, const QString& saleType,
                                 bool serial = true)
    {
        entry::Document d = kindBill(kind, 1, typedLines(kind, saleType, serial));
        d.header.saleType = saleType;
        fillPartyDetails(d.party);
        d.header.partyBill = QStringLiteral("R-17");
        d.sundries = {freight(10)};
        if (kind.payment.grid)
            d.payments = {{QStringLiteral("CASH"), 100, QStringLiteral("Cash in Hands")},
                          {QString::fromLatin1(kBank), 50, QStringLiteral("Bank Accounts")}};
        else
            d.payments = {{QStringLiteral("CASH"), 100, QStringLiteral("Cash in Hands")}};
        d.notes.lines[0] = QStringLiteral("Deliver by noon");
        d.notes.lines[1] = QStringLiteral("Fragile");
        for (int i = 0; i < entry::BillInformation::kValues; ++i)
            d.information.values[size_t(i)] = QStringLiteral("INFO %1").arg(i + 1);
        EXPECT_EQ(entry::calculate(d, kind), std::nullopt);
        return d;
    }
};

}  // namespace lekha::test
