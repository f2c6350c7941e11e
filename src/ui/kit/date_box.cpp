#include "ui/kit/date_box.h"

namespace lekha::ui {

DateBox::DateBox(QWidget* parent) : QLineEdit(parent)
{
    setInputMask(QStringLiteral("99/99/9999; "));
    clearDate();
}

void DateBox::setDateText(const QString& text)
{
    setText(text);
    setCursorPosition(0);
}

void DateBox::clearDate()
{
    setText(QString());
    setCursorPosition(0);
}

}  // namespace lekha::ui
