/*
 * Masks a line edit's text with character code 42, the asterisk.
 */
#include "ui/kit/password_echo.h"

#include <QLineEdit>

namespace lekha::ui {

void setStarEcho(QLineEdit* box)
{
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
}

}  // namespace lekha::ui
