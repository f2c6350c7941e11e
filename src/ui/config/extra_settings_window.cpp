#include "ui/config/extra_settings_window.h"

#include "engine/config/extra_settings.h"
#include "ui/kit/current_books.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lekha::ui {

namespace {

struct Box {
    const char* column;
    const char* box;
    const char* label;      // nullptr: no label of its own
    const char* labelName;  // objectName of the label, where the window sets its caption
    int left, top, width;   // twips inside the frame
    int labelLeft;
};

// The panel's arrangement: rows 480 twips apart, item fields on the left, bill-header
// captions on the right.
std::vector<Box> layoutTable()
{
    std::vector<Box> boxes{
        {"D_REMI", "TXT_REMI", "REMINDER", nullptr, 2280, 600, 3015, 240},
        {"D_REMI_AUTO", "TXT_REMI_A", "REMINDER AUTO", nullptr, 2280, 1080, 3015, 240},
        {"DMSDR", "TXT_DMSDR", "DMSDR", nullptr, 7560, 1680, 1215, 6240},
        {"D_bl_OTH_FLD1", "TXT_OTH_FLD1_BL", "OTH1_BL", nullptr, 7560, 2160, 2775, 6240},
        {"D_bl_OTH_FLD2", "TXT_OTH_FLD2_BL", "OTH2_BL", nullptr, 7560, 2640, 2775, 6240},
        {"D_INDS", "TXT_IND", "FMCG/OTHERS", nullptr, 2040, 6480, 1815, 240},
        {"D_bl_OTH_FLD10", "TXT_OTH_FLD10_BL", "OTH10_BL", nullptr, 7560, 6480, 2775, 6240},
    };
    static const char* const kItemColumns[] = {"D_OTH_FLD1", "D_OTH_FLD2", "D_OTH_FLD3",
                                               "D_OTH_FLD4", "D_OTH_FLD5", "D_OTH_FLD6",
                                               "D_OTH_FLD7"};
    static const char* const kItemBoxes[] = {"TXT_OTH_FLD1", "TXT_OTH_FLD2", "TXT_OTH_FLD3",
                                             "TXT_OTH_FLD4", "TXT_OTH_FLD5", "TXT_OTH_FLD6",
                                             "TXT_OTH_FLD7"};
    static const char* const kItemLabels[] = {"LBL_OTH_CP1", "LBL_OTH_CP2", "LBL_OTH_CP3",
                                              "LBL_OTH_CP4", "LBL_OTH_CP5", "LBL_OTH_CP6",
                                              "LBL_OTH_CP7"};
    static const char* const kPrintColumns[] = {"D_OTH_FLD1_P", "D_OTH_FLD2_P", "D_OTH_FLD3_P",
                                                "D_OTH_FLD4_P", "D_OTH_FLD5_P", "D_OTH_FLD6_P",
                                                "D_OTH_FLD7_P"};
    static const char* const kPrintBoxes[] = {"TXT_OTH_FLD1_P", "TXT_OTH_FLD2_P", "TXT_OTH_FLD3_P",
                                              "TXT_OTH_FLD4_P", "TXT_OTH_FLD5_P", "TXT_OTH_FLD6_P",
                                              "TXT_OTH_FLD7_P"};
    static const char* const kBillColumns[] = {"D_bl_OTH_FLD3", "D_bl_OTH_FLD4", "D_bl_OTH_FLD5",
                                               "D_bl_OTH_FLD6", "D_bl_OTH_FLD7", "D_bl_OTH_FLD8",
                                               "D_bl_OTH_FLD9"};
    static const char* const kBillBoxes[] = {
        "TXT_OTH_FLD3_BL", "TXT_OTH_FLD4_BL", "TXT_OTH_FLD5_BL", "TXT_OTH_FLD6_BL",
        "TXT_OTH_FLD7_BL", "TXT_OTH_FLD8_BL", "TXT_OTH_FLD9_BL"};
    static const char* const kBillLabels[] = {"OTH3_BL", "OTH4_BL", "OTH5_BL", "OTH6_BL",
                                              "OTH7_BL", "OTH8_BL", "OTH9_BL"};
    for (int i = 0; i < 7; ++i) {
        const int top = 3120 + 480 * i;
        boxes.push_back({kItemColumns[i], kItemBoxes[i], "", kItemLabels[i], 2040, top, 2535, 240});
        boxes.push_back({kPrintColumns[i], kPrintBoxes[i], nullptr, nullptr, 5040, top, 615, 0});
        boxes.push_back(
            {kBillColumns[i], kBillBoxes[i], kBillLabels[i], nullptr, 7560, top, 2775, 6240});
    }
    return boxes;
}

}  // namespace

ExtraSettingsWindow::ExtraSettingsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FRMSADM"));
    setWindowTitle(QStringLiteral("Form3"));
    auto* update = new QPushButton(QStringLiteral("UPDATE"), this);
    update->setObjectName(QStringLiteral("Command7"));
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    frame->setMinimumSize(pxSize(11000, 7200));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(update, 0, Qt::AlignLeft);
    layout->addWidget(frame, 1);

    for (const Box& b : layoutTable()) {
        auto* box = new QLineEdit(frame);
        box->setObjectName(QString::fromLatin1(b.box));
        box->setGeometry(pxRect(b.left, b.top, b.width, 375));
        if (b.label) {
            auto* label = new QLabel(QString::fromLatin1(b.label), frame);
            if (b.labelName) {
                label->setObjectName(QString::fromLatin1(b.labelName));
                m_itemCaptions.push_back(label);
            }
            label->setGeometry(pxRect(b.labelLeft, b.top, b.left - b.labelLeft - 60, 375));
            label->setBuddy(box);
        }
        m_boxes[QString::fromLatin1(b.column)] = box;
    }
    connect(update, &QPushButton::clicked, this, &ExtraSettingsWindow::update);
    placeAndCaption();
    onActivation(this, [this] { placeAndCaption(); });
    const auto stored = config::loadExtraSettings(ui::currentBooks(), &m_readError);
    if (!stored) {
        // Empty boxes saved over the real settings would blank them all.
        update->setEnabled(false);
        tell(m_readError);
        return;
    }
    for (auto it = stored->begin(); it != stored->end(); ++it)
        if (QLineEdit* box = m_boxes.value(it.key()))
            box->setText(it.value());
}

ExtraSettingsWindow* ExtraSettingsWindow::open()
{
    return Windows::show<ExtraSettingsWindow>();
}

void ExtraSettingsWindow::placeAndCaption()
{
    placeFrame(this, pxRect(2000, 100, 13000, 10500));
    for (size_t i = 0; i < m_itemCaptions.size(); ++i)
        m_itemCaptions[i]->setText(QStringLiteral("OTHER FIELDS%1").arg(i + 1));
}

void ExtraSettingsWindow::update()
{
    if (!m_readError.isEmpty()) {
        tell(m_readError);
        return;
    }
    QMap<QString, QString> typed;
    for (auto it = m_boxes.begin(); it != m_boxes.end(); ++it)
        typed[it.key()] = it.value()->text();
    const db::Result<QMap<QString, QString>> stored =
        config::saveExtraSettings(ui::currentBooks(), typed);
    if (!stored) {
        tell(stored.error());
        return;
    }
    for (auto it = stored->begin(); it != stored->end(); ++it)
        m_boxes.value(it.key())->setText(it.value());
    tell(QStringLiteral("DATA UPDATED SUCESSFULLY"));
}

}  // namespace lekha::ui
