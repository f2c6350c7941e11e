#pragma once

#include "engine/books/balance.h"
#include "engine/books/document_kind.h"
#include "engine/books/period.h"
#include "engine/db/books.h"
#include "engine/db/rows.h"

#include <QDate>
#include <QString>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace lekha::books {

// The group whose accounts the bank book lists.
inline constexpr char kBankAccounts[] = "Bank Accounts";

// Which postings the account ledger counts, as the options' "CALCULATION  ON" box names them.
enum class ChallanChoice { Both, ChallanOnly, WithoutChallan };
// "CHALLAN" and "WITHOUT CHALLAN" exactly; anything else is "BOTH".
ChallanChoice challanChoiceOf(const QString& text);

// One LEDGER row as the statements read it.
struct PostedRow {
    QDate date;
    QString type;  // ETYPE as stored
    qint64 voucher = 0;
    QString account;   // NAME, the account posted
    QString opposite;  // ac_name1
    double debit = 0;
    double credit = 0;
    QString narration;  // DESCRIPTION
};

// A statement's postings as read, a row's values kept typed: a text that recurs (a type, an
// account, a narration) is held once for every row that carries it.
class Postings {
public:
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    PostedRow operator[](size_t row) const;

    const QDate& date(size_t row) const { return at(row).date; }
    const QString& type(size_t row) const { return m_texts[at(row).type]; }
    qint64 voucher(size_t row) const { return at(row).voucher; }
    const QString& account(size_t row) const { return m_texts[at(row).account]; }
    const QString& opposite(size_t row) const { return m_texts[at(row).opposite]; }
    double debit(size_t row) const { return at(row).debit; }
    double credit(size_t row) const { return at(row).credit; }
    const QString& narration(size_t row) const { return m_texts[at(row).narration]; }
    // Every row's sides summed in row order from zero.
    const Sides& sum() const { return m_sum; }

    // The next row of a statement's read, its columns in PostedRow's order.
    void read(db::Rows& r);
    // The rows read put in `order` (their numbers in the order read), the rows not named left
    // out and the sum taken again in the new order; nothing changes for an empty order.
    void arrange(const std::vector<quint32>& order);

private:
    struct Row {
        QDate date;
        qint64 voucher;
        double debit;
        double credit;
        quint32 type;
        quint32 account;
        quint32 opposite;
        quint32 narration;
    };
    // In blocks of a fixed size, so that a year's rows are never moved as they grow. A block let
    // go is kept for the next read: handed back, a year's blocks left the heap's top to the
    // system at every read, and came back at the next a page fault at a time.
    static constexpr size_t kBlock = 2048;
    class Blocks {
    public:
        Blocks() = default;
        Blocks(const Blocks& other);
        Blocks(Blocks&& other) noexcept : m_blocks(std::move(other.m_blocks))
        {
            other.m_blocks.clear();
        }
        Blocks& operator=(Blocks other) noexcept
        {
            std::swap(m_blocks, other.m_blocks);
            return *this;
        }
        ~Blocks();
        const Row& operator[](size_t row) const { return m_blocks[row / kBlock][row % kBlock]; }
        // At the end of the `size` rows held.
        const Row& add(const Row& row, size_t size);

    private:
        static std::vector<std::vector<Row>>& spare();
        std::vector<std::vector<Row>> m_blocks;
    };
    const Row& at(size_t row) const { return m_blocks[row]; }
    Blocks m_blocks;
    size_t m_size = 0;
    Sides m_sum;  // while the row is at hand, not in a second pass over a year's rows
    db::TextPool m_texts;
};

// An account's (or a group's) statement over a period. When `error` is set a statement failed
// and nothing else is to be shown.
struct Statement {
    QString error;
    Sides opening;      // the account master's openings and every counted posting before the period
    Postings postings;  // the period's, by date and then voucher number

    Sides period() const;
    Sides closing() const { return opening + period(); }
};

// The account ledger (and the sale's party ledger, which counts every posting).
Statement accountLedger(const db::Books& books, const QString& account, const Period& period,
                        ChallanChoice choice = ChallanChoice::Both);

// The postings of every account of the group together, the opening being the accounts'
// openings and their postings before the period. The accounts are those the account master
// files under the group now, whatever the postings' own group column says.
Statement groupBook(const db::Books& books, const QString& group, const Period& period);

// A bill behind a posting: its lines in line order and its header, as far as they are stored.
struct BillLine {
    QDate date;
    qint64 billNo = 0;
    QString item;
    double qty = 0;
    double rate = 0;
    double amount = 0;
    std::optional<QString> site;  // SITE_LOCATION and VECH_NO where the line table has them
};
struct BillHeader {
    double gross = 0;
    double net = 0;
    // Where the header table has them.
    double discountPercent = 0;
    double discount = 0;
    double vat = 0;
    QString freightRate;
    double freight = 0;
};
struct Bill {
    std::vector<BillLine> lines;
    std::optional<BillHeader> header;
};
using BillKey = std::pair<DocumentKind, qint64>;

// The account ledger over every posting, with the bill of every sale, purchase and return
// posting; the bills' lines and headers are read in one statement per table.
struct ItemStatement {
    Statement statement;
    std::map<BillKey, Bill> bills;
};
ItemStatement ledgerWithItems(const db::Books& books, const QString& account, const Period& period);

}  // namespace lekha::books
