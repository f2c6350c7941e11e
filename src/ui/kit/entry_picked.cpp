#include "ui/kit/entry_picked.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

namespace lekha::ui {

void onEntryPicked(QComboBox* list, QObject* context, std::function<void(int index)> picked)
{
    list->setInsertPolicy(QComboBox::NoInsert);
    // Qt takes the entry that the text names as activated when the text's editing ends, from
    // within the text box's editingFinished: that is no pick. A window being destroyed ends it
    // too, as the focus leaves the box, when the window's own parts are already gone. The mark
    // is set before the list's own handler runs and cleared after it.
    auto* text = new QLineEdit;  // the list takes it, and with it a text of its own
    auto leaving = std::make_shared<bool>(false);
    QObject::connect(text, &QLineEdit::editingFinished, list, [leaving] { *leaving = true; });
    list->setLineEdit(text);
    QObject::connect(text, &QLineEdit::editingFinished, list, [leaving] { *leaving = false; });
    QObject::connect(list, &QComboBox::activated, context, [leaving, picked](int index) {
        if (!*leaving)
            picked(index);
    });
}

}  // namespace lekha::ui
