// The header the payment, journal and contra windows keep from the table-billing design: the
// counter box, the discount and VAT boxes and the bill-total labels. Nothing shows them and the
// vouchers store none of them; the clearing empties them and puts the settings' VAT per cent
// back. The receipt keeps a Net Amount box that Tab reaches, which takes typing and nothing else.
#include "ui/kit/current_books.h"
#include "ui/vouchers/voucher_window.h"

#include "engine/base/money.h"
#include "engine/registers/register_admin.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/twips.h"

#include <QLabel>
#include <QLineEdit>

namespace lekha::ui {

void VoucherWindow::buildHeaderBoxes()
{
    for (const char* name : {"TXTTBL", "TXTDISP", "TXTTXP"}) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setFocusPolicy(Qt::NoFocus);
        box->hide();
        m_headerBoxes.push_back(box);
    }
    for (const char* name : {"lbltot", "LBLDISAMT", "LBLSVAMT", "LBLNETAMT"}) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(name));
        label->hide();
        m_headerLabels.push_back(label);
    }
    // Unshown and unstored: a VAT per cent that cannot be read is nothing to tell here.
    m_vatPercent = registers::defaultVatPercent(currentBooks()).value_or(0.0);
}

void VoucherWindow::clearHeaderBoxes()
{
    if (m_headerBoxes.empty())
        return;
    for (QLineEdit* box : m_headerBoxes)
        box->clear();
    for (QLabel* label : m_headerLabels)
        label->clear();
    m_headerBoxes[2]->setText(money::plainText(m_vatPercent));  // TXTTXP
}

// Nothing fills, reads or empties it; its caption stands to its left.
QLineEdit* VoucherWindow::buildNetBox(QPoint topLeftTwips)
{
    const int left = topLeftTwips.x();
    const int top = topLeftTwips.y();
    auto* net = m_net = new QLineEdit(this);
    net->setObjectName(QStringLiteral("txtnet"));
    net->setGeometry(pxRect(left, top, 1092, 420));
    QFont bold = net->font();
    bold.setBold(true);
    net->setFont(bold);
    FocusPaint::paint(net, QColor(255, 224, 192));
    auto* caption = m_netCaption = new QLabel(QStringLiteral("Net Amount"), this);
    caption->setObjectName(QStringLiteral("Label8"));
    caption->setGeometry(pxRect(left - 2520, top + 120, 1455, 255));
    caption->setBuddy(net);
    return net;
}

}  // namespace lekha::ui
