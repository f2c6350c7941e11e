#pragma once

#include "engine/entry/bill_notes.h"

#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

// The nine extra header values of a sale bill, captioned by the settings. The window that
// opens it passes the values it keeps for its bill. The first four boxes keep an edit however
// they are left, the cheque box on Enter or leaving, the last four only on Enter; Enter in the
// place box, or Esc in the first box, closes the dialog and hands the focus back.
class BillInformationDialog : public QWidget {
    Q_OBJECT
public:
    using HandBack = std::function<void()>;
    using Boxes = std::array<QLineEdit*, entry::BillInformation::kValues>;
    using Captions = std::array<QLabel*, entry::BillInformation::kValues>;
    struct Controls {
        const Boxes& boxes;        // TXTCHALLAN on, in the values' order
        const Captions& captions;  // LBL_BL_HD1 on
        QPushButton& clear;        // Command7
    };

    // `owner` is the window that keeps `info`: the dialog closes with it.
    BillInformationDialog(entry::BillInformation& info, QWidget* owner, HandBack handBack);
    ~BillInformationDialog() override;

    // Shows the dialog for these values; an open one for the same values only comes forward.
    static BillInformationDialog* open(entry::BillInformation& info, QWidget* owner,
                                       HandBack handBack);

    bool isFor(const entry::BillInformation& info) const { return &m_info == &info; }
    QLineEdit* box(int value) const { return m_boxes[size_t(value - 1)]; }  // 1 .. 9
    Controls controls() const { return {m_boxes, m_captions, *m_clear}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void store(int index);
    void finish();
    void showCaptions();
    void clearBoxes();

    entry::BillInformation& m_info;
    HandBack m_handBack;
    Boxes m_boxes{};
    Captions m_captions{};
    QPushButton* m_clear = nullptr;
};

}  // namespace lekha::ui
