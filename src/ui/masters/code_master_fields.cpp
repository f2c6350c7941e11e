/*
 * Chooses the further boxes that suit a code master and gives the masters' boxes and lists their
 * shared focus colours.
 */
#include "ui/masters/code_master_fields.h"

#include "ui/kit/focus_paint.h"
#include "ui/masters/district_fields.h"
#include "ui/masters/group_fields.h"
#include "ui/masters/sundry_fields.h"

namespace lekha::ui {

std::unique_ptr<CodeMasterFields> makeFields(masters::CodeMaster kind, CodeMasterWindow& window)
{
    switch (kind) {
        case masters::CodeMaster::ProductGroup:
            return std::make_unique<GroupFields>(window);
        case masters::CodeMaster::BillSundry:
            return std::make_unique<SundryFields>(window);
        case masters::CodeMaster::District:
            return std::make_unique<DistrictFields>(window);
        // Brand, Unit, State and the like end here, so the caller must test the pointer before
        // calling through it.
        default:
            return nullptr;
    }
}

void paintBox(QWidget* box)
{
    FocusPaint::paint(box, QColor(192, 192, 255));
}

void paintList(QWidget* list)
{
    FocusPaint::paint(list, QColor(255, 192, 255));
}

}  // namespace lekha::ui
