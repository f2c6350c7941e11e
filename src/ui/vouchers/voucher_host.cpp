#include "ui/vouchers/voucher_host.h"

#include "ui/kit/shell_context.h"

namespace lekha::ui {

namespace {

const char kNotSavedForReprint[] = "VOUCHER IS NOT SAVED FIRST SAVE THE VOUCHER THEN REPRINT";

}  // namespace

VoucherHost::VoucherHost(QWidget* window, vouchers::VoucherKindId kind)
    : BoxHostOf(window),
      m_store(kind, ui::shellContext()),
      m_flow(vouchers::voucherChoices(kind), nullptr, *this, *this, m_store, *this,
             ui::shellContext())
{
    m_flow.document().kind = kind;
}

void VoucherHost::attach(Boxes boxes, WindowSide side, Own own)
{
    m_side = std::move(side);
    attachBoxes(std::move(boxes), std::move(own), m_flow, std::nullopt);
}

QString VoucherHost::notStored() const
{
    return QString::fromLatin1(kNotSavedForReprint);
}

}  // namespace lekha::ui
