/*
 * Adds the type, effect and default value to a code master window and steers the keys between
 * them. build() creates the widgets and puts this object's event filter on them and on the
 * window's code and name boxes. The type comes from a list that opens on demand, and the effect is
 * held in m_effect, which the option buttons and a picked row both write. collect() copies the
 * three values into the entry, and showChecked() writes the amount back if it has changed.
 */
#include "ui/masters/sundry_fields.h"

#include "ui/kit/keys.h"
#include "ui/kit/twips.h"
#include "ui/masters/code_master_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace lekha::ui {

namespace {

const QString kAbsolute = QStringLiteral("Absolute");
const QString kPercentage = QStringLiteral("Percentage");

QLabel* boldLabel(const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    QFont f = label->font();
    f.setBold(true);
    label->setFont(f);
    return label;
}

}  // namespace

SundryFields::SundryFields(CodeMasterWindow& window) : m_window(window)
{
}

// Takes four grid rows from `row` on and leaves it at the next free one: starting at 2, the type
// is in row 2, the amount in 3, the list in 4, the options in 5, and the caller goes on at 6. The
// window's code and name boxes must exist already, as the filter is installed on them.
void SundryFields::build(QGridLayout* grid, int& row)
{
    QWidget* w = &m_window;
    auto* typeLabel = boldLabel("SUNDRY TYPE", w);
    m_type = new QLineEdit(w);
    m_type->setObjectName(QStringLiteral("txtsnd_ty"));
    typeLabel->setBuddy(m_type);
    auto* amountLabel = boldLabel("SUNDRY DEFAULT VALUE", w);
    m_amount = new QLineEdit(w);
    m_amount->setObjectName(QStringLiteral("TXTSNDAMT"));
    amountLabel->setBuddy(m_amount);
    m_types = new QListWidget(w);
    m_types->setObjectName(QStringLiteral("LISTSUND"));
    m_types->addItems({QStringLiteral("Additive"), QStringLiteral("Substractive")});
    m_types->setFixedHeight(px(1560));
    QFont big = m_types->font();
    big.setPointSize(12);
    m_types->setFont(big);
    m_types->hide();

    auto* frame = new QGroupBox(QStringLiteral("BILL SUNDRY TYPE"), w);
    m_absolute = new QRadioButton(kAbsolute, frame);
    m_absolute->setObjectName(QStringLiteral("Option1"));
    m_percentage = new QRadioButton(kPercentage, frame);
    m_percentage->setObjectName(QStringLiteral("Option2"));
    // Matches the starting value of m_effect. It is set before the toggled signals are connected,
    // so nothing is written by it.
    m_percentage->setChecked(true);
    auto* options = new QHBoxLayout(frame);
    options->addWidget(m_absolute);
    options->addWidget(m_percentage);

    paintBox(m_type);
    paintBox(m_amount);
    paintList(m_types);

    grid->addWidget(typeLabel, row, 0);
    grid->addWidget(m_type, row++, 1);
    grid->addWidget(amountLabel, row, 0);
    grid->addWidget(m_amount, row++, 1);
    grid->addWidget(m_types, row++, 1);
    grid->addWidget(frame, row++, 0, 1, 2);

    // Choosing one option also toggles the other one off, so only the button going on writes
    // m_effect. m_showing keeps out changes that showEffect() makes.
    auto follow = [this](QRadioButton* option, const QString& effect) {
        QObject::connect(option, &QRadioButton::toggled, this, [this, effect](bool on) {
            if (on && !m_showing)
                m_effect = effect;
        });
    };
    follow(m_absolute, kAbsolute);
    follow(m_percentage, kPercentage);
    for (QWidget* box : std::initializer_list<QWidget*>{m_type, m_types, m_amount,
                                                        m_window.codeBox(), m_window.nameBox()})
        box->installEventFilter(this);
}

// The argument is not used. m_effect and the option buttons are left alone, so the next entry
// starts with the effect last in force.
void SundryFields::clear(bool)
{
    m_type->clear();
    m_amount->clear();
}

void SundryFields::fillFromPick(const masters::PickedRow& picked)
{
    m_type->setText(picked.PICKED_FIELD3);
    m_amount->setText(masters::plainNumber(picked.PICKED_AMOUNT));
    // The stored text is kept as it is, even if neither option matches it, so collect() gives back
    // the same text until an option is toggled on.
    m_effect = picked.PICKED_FIELD4;
    showEffect(m_effect);
}

void SundryFields::showEffect(const QString& effect)
{
    // Any other stored text leaves both options as they were.
    m_showing = true;
    if (effect == kAbsolute)
        m_absolute->setChecked(true);
    else if (effect == kPercentage)
        m_percentage->setChecked(true);
    m_showing = false;
}

void SundryFields::collect(masters::CodeEntry& entry) const
{
    entry.type = m_type->text();
    // Read from m_effect and not from the buttons, which cannot show a stored text other than
    // their own two.
    entry.effect = m_effect;
    entry.amount = m_amount->text();
}

void SundryFields::showChecked(const masters::CodeEntry& entry)
{
    // Equal text is not set again, since setText() would move the cursor to the end and drop a
    // selection.
    if (m_amount->text() != entry.amount)
        m_amount->setText(entry.amount);
}

QWidget* SundryFields::box(masters::Field field) const
{
    switch (field) {
        case masters::Field::Type:
            return m_type;
        case masters::Field::Amount:
            return m_amount;
        default:
            return nullptr;
    }
}

QWidget* SundryFields::afterName() const
{
    return m_type;
}

QList<QWidget*> SundryFields::quitWidgets() const
{
    return {m_type, m_types, m_amount};
}

// The list has to be visible before it can take the focus. With row 0 current, Enter straight away
// takes "Additive".
void SundryFields::openList()
{
    m_types->show();
    m_types->setCurrentRow(0);
    m_types->setFocus();
}

// False lets the key through to the widget, true swallows it. The list's branch has to stand
// before the Up and Down test, or the arrows could not move within the list.
bool SundryFields::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Escape)
        return false;  // the window's quit question
    if (watched == m_types) {
        if (!isEnterKey(k))
            return false;
        if (const QListWidgetItem* current = m_types->currentItem())
            m_type->setText(current->text());
        m_types->hide();
        // Hiding the focused list would let Qt pass the focus on to some other widget, so it is
        // put back on the type box explicitly. A further Enter there finds text and goes on to the
        // amount.
        m_type->setFocus();
        return true;
    }
    // Up and Down do nothing in the boxes.
    if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)
        return true;
    if (watched == m_type) {
        if (isEnterKey(k)) {
            if (m_type->text().isEmpty())
                openList();
            else
                m_amount->setFocus();
            return true;
        }
        // The type is taken from the list, not typed.
        const bool tab = k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
        // Tab carries a text of its own, so without the exception it would open the list and not
        // leave the box. Backspace has text too and opens the list; Delete has none and is named.
        // Left and Right carry no text and pass through.
        if (!tab && (!k->text().isEmpty() || k->key() == Qt::Key_Delete)) {
            openList();
            return true;
        }
        return false;
    }
    if (watched == m_amount && isEnterKey(k)) {
        m_window.saveButton()->setFocus();
        return true;
    }
    return false;
}

}  // namespace lekha::ui
