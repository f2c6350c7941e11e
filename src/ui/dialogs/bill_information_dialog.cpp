#include "ui/dialogs/bill_information_dialog.h"
#include "engine/base/program_values.h"

#include "engine/config/settings.h"
#include "ui/dialogs/line_dialog_parts.h"
#include "ui/kit/enter_chain.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lekha::ui {

namespace {

using config::Settings;

struct Field {
    const char* box;
    QString Settings::*caption;
    bool keptOnLeave;  // an edit counts when the box is left (else only on Enter)
    bool keptOnEnter;
};

// In the order Enter goes through them.
const Field kFields[entry::BillInformation::kValues] = {
    {"TXTCHALLAN", &Settings::D_bl_OTH_FLD1, true, false},
    {"TXTCH_DT", &Settings::D_bl_OTH_FLD2, true, false},
    {"TXTSALES_PER", &Settings::D_bl_OTH_FLD3, true, false},
    {"TXTPAY_MODE", &Settings::D_bl_OTH_FLD4, true, false},
    {"TXTCHQ", &Settings::D_bl_OTH_FLD5, true, true},
    {"TXT_TRPT", &Settings::D_bl_OTH_FLD6, false, true},
    {"TXTDOCKET", &Settings::D_bl_OTH_FLD7, false, true},
    {"TXT_GR_DT", &Settings::D_bl_OTH_FLD8, false, true},
    {"TXT_PLACE", &Settings::D_bl_OTH_FLD9, false, true},
};

constexpr int kFirstTop = 240;
constexpr int kRowStep = 600;

}  // namespace

BillInformationDialog::BillInformationDialog(entry::BillInformation& info, QWidget* owner,
                                             HandBack handBack)
    : QWidget(owner, Qt::Window), m_info(info), m_handBack(std::move(handBack))
{
    setObjectName(QStringLiteral("FRMBILL_INFO"));
    setWindowTitle(QStringLiteral("V"));
    auto* chain = new EnterChain(this);
    const int last = entry::BillInformation::kValues - 1;
    for (int i = 0; i <= last; ++i) {
        const Field& f = kFields[i];
        auto* caption = new QLabel(this);
        caption->setObjectName(QStringLiteral("LBL_BL_HD%1").arg(i + 1));
        caption->setGeometry(pxRect(240, kFirstTop + i * kRowStep, 2400, 285));
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(f.box));
        box->setGeometry(pxRect(2760, kFirstTop + i * kRowStep - 60, 3855, 405));
        box->setText(m_info.values[size_t(i)]);
        box->installEventFilter(this);
        caption->setBuddy(box);
        FocusPaint::install(box);
        m_boxes[size_t(i)] = box;
        m_captions[size_t(i)] = caption;
        chain->add(box, [this, i, last] {
            if (kFields[i].keptOnEnter)
                store(i);
            if (i == last) {
                finish();
                return false;
            }
            return true;
        });
    }
    m_clear = new QPushButton(QStringLiteral("CLEAR"), this);
    m_clear->setObjectName(QStringLiteral("Command7"));
    m_clear->setGeometry(pxRect(2760, kFirstTop + 9 * kRowStep, 1215, 375));
    connect(m_clear, &QPushButton::clicked, this, &BillInformationDialog::clearBoxes);
    showCaptions();
    m_boxes.front()->setFocus();
    sizeFrame(this, pxSize(7000, 7000));
    onActivation(this, [this] {
        placeFrame(this, pxRect(6000, 100, 7000, 7000));
        showCaptions();
    });
}

BillInformationDialog::~BillInformationDialog()
{
    // The owner's values may already be gone while the boxes are taken down.
    for (QLineEdit* box : m_boxes)
        box->removeEventFilter(this);
}

BillInformationDialog* BillInformationDialog::open(entry::BillInformation& info, QWidget* owner,
                                                   HandBack handBack)
{
    if (auto* open = Windows::find<BillInformationDialog>(); open && !open->isFor(info))
        open->close();
    return Windows::show<BillInformationDialog>(info, owner, std::move(handBack));
}

void BillInformationDialog::store(int index)
{
    m_info.values[size_t(index)] = m_boxes[size_t(index)]->text();
}

void BillInformationDialog::clearBoxes()
{
    // Only the boxes: a value goes empty when its box is stored afterwards.
    for (QLineEdit* box : m_boxes)
        box->clear();
}

void BillInformationDialog::showCaptions()
{
    for (int i = 0; i < entry::BillInformation::kValues; ++i)
        m_captions[size_t(i)]->setText(settings().*kFields[i].caption);
}

void BillInformationDialog::finish()
{
    store(entry::BillInformation::kValues - 1);
    closeAndHandBack(this, m_handBack);
}

bool BillInformationDialog::eventFilter(QObject* watched, QEvent* event)
{
    for (int i = 0; i < entry::BillInformation::kValues; ++i) {
        if (watched != m_boxes[size_t(i)])
            continue;
        if (event->type() == QEvent::FocusOut && kFields[i].keptOnLeave) {
            store(i);
        } else if (event->type() == QEvent::KeyPress && i == 0 &&
                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            finish();
            return true;
        }
        break;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lekha::ui
