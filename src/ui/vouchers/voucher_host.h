#pragma once

#include "engine/vouchers/voucher_flow.h"
#include "ui/entry_parts/sink_questions.h"

#include <QObject>

#include <functional>
#include <optional>
#include <span>

class QLineEdit;
class QWidget;

namespace lekha::ui {

class DateBox;

// A voucher window as its flow (vouchers::VoucherEntryFlow) sees it: the number and date boxes,
// the window's drawing of a voucher and its clearing, its messages through the message sink and
// its prints; the vouchers themselves in the kind's store over the books of the moment. The
// window keeps its boxes' keys and hands them to the flow.
class VoucherHost : public QObject,
                    public vouchers::VoucherEntryHost,
                    public SinkQuestions,
                    public entry::EntryPrinter {
    Q_OBJECT
public:
    struct Boxes {
        QLineEdit& number;  // txtkot
        DateBox& date;      // txtdt
    };
    struct WindowSide {
        // The voucher drawn into the boxes and grid: a stored one, or one emptied under a number.
        std::function<void(bool stored)> showDocument;
        // The boxes emptied for the next voucher, the voucher already cleared.
        std::function<void()> clearForNext;
        // The focus into a box other than the number and the date.
        std::function<void(entry::EntryField box)> focus;
        std::function<void()> hideLists;
        // The stored voucher `number` printed; the hand-shake read where the print says so.
        std::function<entry::EntryPrinted(qint64 number, Why why)> print;
        // A voucher just stored, as it was saved.
        std::function<void(const vouchers::Voucher& saved)> saved;
    };

    // The flow and the voucher on the screen it holds, made with the window before its boxes
    // and grid, which edit that voucher.
    VoucherHost(QWidget* window, vouchers::VoucherKindId kind);
    // The window's boxes and its side, once built.
    void attach(Boxes boxes, WindowSide side);

    vouchers::VoucherEntryFlow& flow() { return m_flow; }
    const vouchers::VoucherEntryFlow& flow() const { return m_flow; }
    vouchers::VoucherEntryStore& store() { return m_store; }

private:
    // vouchers::VoucherEntryHost
    QString text(entry::EntryField box) const override;
    void setText(entry::EntryField box, const QString& text) override;
    bool isEnabled(entry::EntryField box) const override;
    void setEnabled(entry::EntryField box, bool enabled) override;
    void focus(entry::EntryField box, int line) override;
    void focusBack(entry::EntryField box) override;
    bool isShown() const override;
    int addressLines() const override { return 3; }
    void showDocument(bool stored) override { m_side.showDocument(stored); }
    void clearForNext(std::span<const entry::EntryField>) override { m_side.clearForNext(); }
    void clearForRecall() override {}  // a recalled voucher is drawn whole
    void hideOpenList() override { m_side.hideLists(); }
    void close() override;
    void lookUp(entry::EntryField) override {}
    void openMaster(entry::EntryField) override {}
    bool opensBillInformation() override { return false; }
    entry::SavedMessage messageSaved(const vouchers::Voucher& saved) override;
    // entry::EntryPrinter
    entry::EntryPrinted print(qint64 number, Why why) override { return m_side.print(number, why); }
    QString notStored() const override;

    QWidget* m_window;
    std::optional<Boxes> m_boxes;  // from attach on
    WindowSide m_side;
    vouchers::VoucherEntryStore m_store;
    vouchers::VoucherEntryFlow m_flow;
};

}  // namespace lekha::ui
