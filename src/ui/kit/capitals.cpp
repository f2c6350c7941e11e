#include "ui/kit/capitals.h"

#include <QLineEdit>
#include <QValidator>

namespace lekha::ui {

namespace {

class CapitalsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& /*pos*/) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

}  // namespace

void typeCapitals(QLineEdit* box)
{
    box->setValidator(new CapitalsValidator(box));
}

}  // namespace lekha::ui
