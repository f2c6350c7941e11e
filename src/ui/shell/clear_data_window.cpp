/*
 * Builds the window that empties tables of one typed year and runs the clearing. A click on the
 * button leads to clearData(), which first turns the typed text into a year code and then hands
 * that year's books and the three ticks to clearYear(). Either step can fail; its error is then
 * shown and the window stays open for another try.
 */
#include "ui/shell/clear_data_window.h"

#include "engine/shell/clear_data.h"
#include "ui/kit/current_books.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/kit/windows.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace lekha::ui {

ClearDataWindow::ClearDataWindow(QWidget* parent)
    : QWidget(parent),
      m_year(new QLineEdit(this)),
      m_accounts(new QCheckBox(QStringLiteral("ACCOUNT"))),
      m_products(new QCheckBox(QStringLiteral("PRODUCT"))),
      m_transactions(new QCheckBox(QStringLiteral("ALL TRANSACTION")))
{
    setObjectName(QStringLiteral("FRMCLEAR"));
    setWindowTitle(QStringLiteral("CLEAR DATA"));
    m_year->setObjectName(QStringLiteral("TEXTB"));
    m_year->setPlaceholderText(QStringLiteral("year code"));
    m_accounts->setObjectName(QStringLiteral("Check1"));
    m_products->setObjectName(QStringLiteral("Check2"));
    m_transactions->setObjectName(QStringLiteral("Check3"));
    auto* frame = new QGroupBox(QStringLiteral("OPTION"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* button = m_clear = new QPushButton(QStringLiteral("CLEAR DATA"), frame);
    button->setObjectName(QStringLiteral("Command1"));
    // The three check boxes were made without a parent. Adding them to the frame's layout gives
    // them the frame as parent, so Qt deletes them with the window. This has to come before
    // setTabOrder(), which links only widgets of the same window.
    auto* options = new QVBoxLayout(frame);
    options->addWidget(m_accounts);
    options->addWidget(m_products);
    options->addWidget(m_transactions);
    options->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_year);
    layout->addWidget(frame);
    connect(button, &QPushButton::clicked, this, &ClearDataWindow::clearData);
    // The options come first and the year box last, so the window opens on ACCOUNT.
    setTabOrder(m_accounts, m_products);
    setTabOrder(m_products, m_transactions);
    setTabOrder(m_transactions, button);
    setTabOrder(button, m_year);
    m_accounts->setFocus();
    placeOnActivation(this, {.at = QPoint(1, 1), .size = QSize(6000, 6000)});
}

ClearDataWindow* ClearDataWindow::open()
{
    return Windows::show<ClearDataWindow>();
}

void ClearDataWindow::clearData()
{
    QString error;
    const std::optional<int> year =
        shell::clearYearCode(ui::currentBooks(), m_year->text(), &error);
    if (!year) {
        tell(error);
        m_year->setFocus();
        return;
    }
    // Clears at once: the typed year, a tick and the click are the user's whole say.
    const shell::ClearChoice choice{m_accounts->isChecked(), m_products->isChecked(),
                                    m_transactions->isChecked()};
    // inYear() gets the typed code, so with 3 in the box the clearing works on year 3, whichever
    // year is current. A failure comes back as a value, and the success message is reached only
    // when there was none.
    if (const db::Result<void> cleared =
            shell::clearYear(ui::currentBooks().inYear(qint16(*year)), choice);
        !cleared) {
        tell(QStringLiteral("Nothing was cleared: %1").arg(cleared.error()));
        return;
    }
    tell(QStringLiteral("DATA IS CLEARED"));
}

}  // namespace lekha::ui
