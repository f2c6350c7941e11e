/*
 * Chains named controls into a Tab order; the array and list forms convert their names and end in
 * the QStringList one.
 */
#include "ui/kit/tab_order.h"

#include <QWidget>

namespace lekha::ui {

QWidgetList tabByNames(QWidget* window, const QStringList& names)
{
    QWidgetList found;
    for (const QString& name : names) {
        auto* control = window->findChild<QWidget*>(name);
        if (!control)
            continue;
        // Links to the last control found, not the last name: for A, B, C with no B, C follows A.
        if (!found.isEmpty())
            QWidget::setTabOrder(found.last(), control);
        found << control;
    }
    return found;
}

QWidgetList tabByNames(QWidget* window, std::span<const char* const> names)
{
    QStringList list;
    for (const char* name : names)
        list << QString::fromLatin1(name);
    return tabByNames(window, list);
}

QWidgetList tabByNames(QWidget* window, std::initializer_list<const char*> names)
{
    return tabByNames(window, std::span<const char* const>(names.begin(), names.size()));
}

}  // namespace lekha::ui
