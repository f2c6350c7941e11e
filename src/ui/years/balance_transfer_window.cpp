/*
 * Draws the transfer form and leads the keyboard through it: Enter in the empty year box brings up
 * the year list, Enter on an entry stores that year as the target, and Enter in the filled box
 * moves on to the button. The target is kept outside the window, so the text in the year box
 * merely displays it. Pressing the button gathers the two ticks, has the target checked and hands
 * over to years::transferBalances, whose messages are told one by one.
 */
#include "ui/years/balance_transfer_window.h"
#include "engine/base/program_values.h"

#include "engine/base/session.h"
#include "engine/db/database.h"
#include "engine/years/balance_transfer.h"
#include "engine/years/working_year.h"
#include "ui/kit/current_books.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/frame_place.h"
#include "ui/kit/keys.h"
#include "ui/kit/messages.h"
#include "ui/kit/on_activation.h"
#include "ui/kit/twips.h"
#include "ui/years/year_list_box.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace lekha::ui {

BalanceTransferWindow::BalanceTransferWindow(QWidget* parent)
    : QWidget(parent),
      m_caption(new QLabel(QStringLiteral("Transfer To"), this)),
      m_yearBox(new QLineEdit(this)),
      m_list(new YearListBox(this)),
      m_options(new QGroupBox(QStringLiteral("OPTION"), this)),
      m_openingBalance(new QCheckBox(QStringLiteral("OPENING BALANCE"), m_options)),
      m_allMaster(new QCheckBox(QStringLiteral("ALL MASTER"), m_options)),
      m_transfer(new QPushButton(QStringLiteral("Transfer"), m_options))
{
    setObjectName(QStringLiteral("FRMBLTR"));
    setWindowTitle(QStringLiteral("Balance Transfer"));
    m_caption->setObjectName(QStringLiteral("Label4"));
    m_caption->setGeometry(pxRect(480, 840, 1572, 252));
    m_caption->setBuddy(m_yearBox);
    m_yearBox->setObjectName(QStringLiteral("txtfr"));
    m_yearBox->setGeometry(pxRect(2400, 840, 4212, 405));
    m_list->setGeometry(pxRect(2400, 840 + 500, 4212, 1980));
    m_options->setObjectName(QStringLiteral("Frame1"));
    m_options->setGeometry(pxRect(2400, 3600, 4212, 2400));
    m_openingBalance->setObjectName(QStringLiteral("Check2"));
    // Positions from here on are relative to the group box, the parent of the ticks and the
    // button: left 360 inside a frame at 2400 is 2760 on the form.
    m_openingBalance->setGeometry(pxRect(360, 420, 3000, 375));
    m_allMaster->setObjectName(QStringLiteral("Check1"));
    m_allMaster->setGeometry(pxRect(360, 960, 3000, 375));
    m_transfer->setObjectName(QStringLiteral("Command1"));
    m_transfer->setGeometry(pxRect(360, 1560, 1500, 495));
    // Enter clicks a focused push button only with autoDefault on, which Qt leaves off outside a
    // dialog; without it the Enter path from the year box would stop at the button.
    m_transfer->setAutoDefault(true);
    setTabOrder(m_yearBox, m_list);
    setTabOrder(m_list, m_openingBalance);
    setTabOrder(m_openingBalance, m_allMaster);
    setTabOrder(m_allMaster, m_transfer);

    FocusPaint::install(m_yearBox);
    m_yearBox->installEventFilter(this);
    m_list->installEventFilter(this);
    connect(m_transfer, &QPushButton::clicked, this, &BalanceTransferWindow::transfer);

    m_list->fill();
    place();
    onActivation(this, [this] { place(); });
    m_yearBox->setFocus();
}

qint16 BalanceTransferWindow::targetYear()
{
    return transferTargetBooks().yearCode();
}

void BalanceTransferWindow::place()
{
    placeFrame(this, pxRect(100, 600, 8500, 9000));
}

bool BalanceTransferWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!isEnterPress(event))
        return QWidget::eventFilter(watched, event);
    if (watched == m_list) {
        chooseHighlightedYear();
        return true;
    }
    if (watched != m_yearBox)
        return false;
    FocusPaint::paint(m_yearBox, Qt::white);
    // Showing the list leaves the focus in the year box, so a second Enter there, with the box
    // still empty and the flag still set, goes on to the button.
    if (m_yearBox->text().isEmpty() && !shell::pickListOpen()) {
        m_list->showFirst();
        shell::pickListOpen() = true;
    } else {
        m_transfer->setFocus();
    }
    return true;
}

void BalanceTransferWindow::chooseHighlightedYear()
{
    const db::Books books = currentBooks();
    const auto code = years::yearCodeOfLabel(books, m_list->highlighted());
    // The outer result fails when the years cannot be read; the inner optional is empty when no
    // year bears the label. The first is told, the second ends quietly, and both leave the target
    // as it was.
    if (!code) {
        tellUnreadable(years::kYearsUnreadable, code.failure());
        return;
    }
    if (!code->has_value())
        return;
    shell::setTransferTarget(**code);
    m_yearBox->setText(m_list->highlighted());
    m_list->hide();
    m_yearBox->setFocus();
}

void BalanceTransferWindow::transfer()
{
    const db::Books books = currentBooks();
    years::TransferOptions options;
    options.openingBalances = m_openingBalance->isChecked();
    options.masters = m_allMaster->isChecked();
    // A refused target is said before the question, and nothing waits on an open transaction.
    const qint16 target = targetYear();
    const QString refusal = years::refuseTarget(books, target);
    if (!refusal.isEmpty()) {
        tell(refusal);
        return;
    }
    // The stock question belongs to the masters: without that tick it is not put and withStock
    // keeps its default.
    if (options.masters)
        options.withStock = ask(QString::fromLatin1(years::kProductWithStock));
    // The loop takes a data member of the returned temporary, which keeps the whole result alive
    // until the loop ends; a getter returning a reference would not do so before C++23.
    for (const QString& message : years::transferBalances(books, target, options).messages)
        tell(message);
}

}  // namespace lekha::ui
