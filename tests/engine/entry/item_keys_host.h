// The item grid's keys without a window: a stand-in for the window around a real document
// worked by the kind's own rules (ItemLines), and keys written as a user presses them.
#pragma once

#include "engine/entry/item_keys.h"
#include "support/own_context.h"

#include <QStringList>

#include <set>
#include <vector>

namespace lekha::entry::item_keys_test {

// A window stand-in: a product list with begins-with and contains search, a document whose
// lines are described or not, the stock every line may take, and a log of what the keys asked
// for.
class FakeHost : public ItemGridHost, public ItemStock {
public:
    explicit FakeHost(const DocKind& kind = kSaleKind) : lines(doc, kind, *this, own.context())
    {
        doc.lines.resize(104);
    }

    test::OwnContext own;
    Document doc;
    ItemLines lines;
    QStringList entries{"Apple", "Abacus", "Bread"};
    QStringList products{"Apple", "Abacus", "Bread"};  // names a lookup finds
    QStringList codes;                                 // codes a lookup finds
    double stock = 10;
    bool quitCloses = false;
    bool priced = false;  // the lines filled came back from the data file with a price
    QStringList log;
    std::vector<ItemPlace> fills;  // where each product was taken from
    QString text;
    int highlight = 0;
    int matched = 0;

    // A product on the line of `row`.
    void fill(int row)
    {
        Line& l = doc.lines[size_t(row - 1)];
        l.ITEM = QStringLiteral("Apple");
        l.BFD_RATE = priced ? 10 : 0;
    }
    void fill(const std::set<int>& rows)
    {
        for (int row : rows)
            fill(row);
    }

    std::optional<double> available(const Document&, const DocKind&, const Line&, int) override
    {
        return stock;
    }
    bool batchToName(const DocKind&, const Line&) override { return false; }

    bool searchType(QChar c, bool contains) override
    {
        const QString sought = (text + c).trimmed();
        for (int i = 0; i < entries.size(); ++i) {
            const bool hit = contains ? entries[i].contains(sought, Qt::CaseInsensitive)
                                      : entries[i].startsWith(sought, Qt::CaseInsensitive);
            if (hit) {
                text += c;
                highlight = matched = i;
                return true;
            }
        }
        highlight = matched;
        return false;
    }
    void searchBackspace() override { text.chop(1); }
    void searchReset(const QString& t) override
    {
        text = t;
        highlight = matched = 0;
    }
    bool searchStart(QChar c) override
    {
        searchReset(QString());
        const bool matched = searchType(c, false);
        text = c;
        return matched;
    }
    QString searchText() const override { return text; }
    QString highlightedEntry() const override { return entries.value(highlight); }
    bool searchContains() const override { return false; }
    void highlightNext() override { highlight = matched + 1; }
    lekha::db::Result<bool> takeProduct(int row, ItemPlace from, ProductLookup how,
                                        const QString& typed) override
    {
        fills.push_back(from);
        // keys that name no entry are tried as a code alone
        const bool highlighted = how == ProductLookup::HighlightedCodeThenName;
        QString entry = highlighted ? entries.value(highlight) : typed;
        if (!typed.isEmpty() && codes.contains(typed))
            entry = typed;
        log << QStringLiteral("take %1 %2").arg(row).arg(entry);
        const bool found = (highlighted && products.contains(entry)) || codes.contains(entry);
        if (found)
            fill(row);
        return found;
    }
    // The window's adapter: the kind's own rule, then the row drawn.
    std::optional<QString> takeCell(int row, int col, const QString& t) override
    {
        log << QStringLiteral("cell %1,%2 %3").arg(row).arg(col).arg(t);
        return lines.takeCell(row, col, t).refusal;
    }
    void recalculate() override { log << QStringLiteral("totals"); }
    void openLineDialog(LineDialog d, int row) override
    {
        log << QStringLiteral("%1 %2")
                   .arg(d == LineDialog::PriceAndDiscount ? "FRMDIS" : "FRMITMRP")
                   .arg(row);
    }
    void openProductMaster(int row, bool clearFirst) override
    {
        log << QStringLiteral("master %1%2").arg(row).arg(clearFirst ? " cleared" : "");
    }
    void showHistory() override { log << QStringLiteral("history"); }
    // The lines below move up; every line left has an amount, so the totals stop after them.
    int deleteLine(int row) override
    {
        log << QStringLiteral("delete %1").arg(row);
        int described = 0;
        while (described < 104 && lines.described(described + 1))
            ++described;
        if (described > 0)
            doc.lines[size_t(described - 1)] = Line();
        return std::max(described, 1);
    }
    void leaveItems() override { log << QStringLiteral("sundries"); }
    void openNotes(int row) override { log << QStringLiteral("notes %1").arg(row); }
    void openSerials(int row, QChar c) override
    {
        log << QStringLiteral("serials %1 %2").arg(row).arg(c);
    }
    bool quit() override
    {
        log << QStringLiteral("quit?");
        return quitCloses;
    }
    void leaveUp() override { log << QStringLiteral("Txtad3"); }
    void tell(const QString& m) override { log << m; }
};

// Keys written as the user presses them: a word in angle brackets is a key, anything else is
// typed character by character.
inline std::vector<ItemKey> keysOf(const QString& keyText)
{
    static const std::pair<const char*, ItemKey::Kind> named[] = {
        {"<Enter>", ItemKey::Enter}, {"<Bksp>", ItemKey::Backspace}, {"<Esc>", ItemKey::Escape},
        {"<Down>", ItemKey::Down},   {"<Up>", ItemKey::UpReleased},  {"<F2>", ItemKey::F2},
        {"<F3>", ItemKey::F3},       {"<F6>", ItemKey::F6},          {"<F7>", ItemKey::F7},
        {"<F9>", ItemKey::F9},       {"<F12>", ItemKey::F12},
    };
    std::vector<ItemKey> keys;
    for (const QString& word : keyText.split(u' ', Qt::SkipEmptyParts)) {
        bool found = false;
        for (const auto& [name, kind] : named)
            if (word == QLatin1String(name)) {
                keys.push_back({kind, QChar()});
                found = true;
            }
        if (!found)
            for (QChar c : word)
                keys.push_back(ItemKey::character(c));
    }
    return keys;
}

inline const char* placeName(ItemPlace p)
{
    switch (p) {
        case ItemPlace::Grid:
            return "grid";
        case ItemPlace::Editor:
            return "editor";
        case ItemPlace::ProductBox:
            return "box";
        case ItemPlace::ProductList:
            return "list";
    }
    return "";
}

struct Case {
    const char* name;
    int row, col;
    std::set<int> filled;
    ItemSettings settings;
    const char* keys;
    int endRow, endCol;
    const char* endFocus;
    QStringList log;
};

inline void run(const Case& c, FakeHost& host, ItemKeys& keys)
{
    host.fill(c.filled);
    keys.setCell(c.row, c.col);
    for (const ItemKey& k : keysOf(QString::fromLatin1(c.keys))) {
        const bool handled = keys.key(keys.focus(), k, c.settings);
        // what a text box does with a key left to it
        if (!handled && k.kind == ItemKey::Character && keys.focus() == ItemPlace::Editor)
            keys.setEditorText(keys.editorText() + k.ch);
        if (!handled && k.kind == ItemKey::Character && keys.focus() == ItemPlace::ProductBox)
            host.searchType(k.ch, false);
    }
}

inline const ItemSettings kManual{.D_flex = 4, .D_batch_w_s = 0, .barcode = false};
inline const ItemSettings kBarcode{.D_flex = 4, .D_batch_w_s = 0, .barcode = true};
inline const ItemSettings kBatches{.D_flex = 4, .D_batch_w_s = 1, .barcode = true};

// An editor left open (opened on M R P) takes the focus from the mouse on the product cell of
// line 1, and `text` is typed into it.
inline void typeInEditorOnProduct(ItemKeys& keys, const QString& text)
{
    keys.setCell(1, 2);
    keys.key(ItemPlace::Grid, ItemKey::character('x'), kBarcode);
    keys.setCell(1, 1);
    keys.setEditorText(QString());
    keys.focusEditor();
    for (QChar c : text)
        keys.key(ItemPlace::Editor, ItemKey::character(c), kBarcode);
}

}  // namespace lekha::entry::item_keys_test
