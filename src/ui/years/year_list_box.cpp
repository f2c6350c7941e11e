/*
 * Fills a list widget with the year labels and hands back the highlighted one as text; callers
 * turn that label into a year code themselves.
 */
#include "ui/years/year_list_box.h"

#include "engine/db/database.h"
#include "engine/years/working_year.h"
#include "ui/kit/current_books.h"
#include "ui/kit/messages.h"

namespace lekha::ui {

YearListBox::YearListBox(QWidget* parent) : QListWidget(parent)
{
    setObjectName(QStringLiteral("FLIST"));
}

void YearListBox::fill()
{
    clear();
    const db::Books books = currentBooks();
    // On a failed read valueOrTold yields the empty vector given as its last argument, so the loop
    // adds nothing.
    for (const years::YearEntry& year : valueOrTold(years::yearList(books), years::kYearsUnreadable,
                                                    std::vector<years::YearEntry>()))
        addItem(year.label);
}

void YearListBox::showFirst()
{
    if (count() > 0)
        setCurrentRow(0);
    show();
}

QString YearListBox::highlighted() const
{
    const QListWidgetItem* item = currentItem();
    // After clear(), or before a row is chosen, there is no current item and its pointer is null.
    return item ? item->text() : QString();
}

}  // namespace lekha::ui
