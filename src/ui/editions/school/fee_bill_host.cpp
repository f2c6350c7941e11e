#include "ui/editions/school/fee_bill_host.h"
#include "ui/kit/shell_context.h"

#include "engine/editions/school/fee_bill_choices.h"
#include "print/fills/sale_bill_print.h"
#include "ui/kit/current_books.h"

#include <QLineEdit>

namespace lekha::ui {

using entry::EntryField;

FeeBillHost::FeeBillHost(QWidget* window)
    : BoxHostOf(window),
      m_store(&ui::currentBooks),
      m_flow(school::kFeeBillChoices, nullptr, *this, *this, m_store, *this, ui::shellContext())
{
}

void FeeBillHost::attach(Boxes boxes, std::vector<QLineEdit*> footer, WindowSide side)
{
    m_side = std::move(side);
    KeyRoute keys{.whitened = true};
    // The payment boxes' Esc is the number box's; their other keys stay the window's.
    for (QLineEdit* box : footer)
        keys.more.push_back({box, EntryField::Footer, 0, false});
    attachBoxes(std::move(boxes), {}, m_flow, std::move(keys));
}

entry::EntryPrinted FeeBillHost::print(qint64 number, Why)
{
    // The bill as stored now: what was not saved does not print.
    return {.error = print::previewStoredFeeBill(ui::currentBooks(), number,
                                                 m_output ? *m_output : print::programOutput()),
            .readsHandShake = false};
}

QString FeeBillHost::notStored() const
{
    return QString::fromLatin1(entry::kFeeBillNotFound);
}

}  // namespace lekha::ui
