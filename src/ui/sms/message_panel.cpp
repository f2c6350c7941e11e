/*
 * Builds the message box, its language choice and the list of recipients, and offers two other
 * arrangements of the same controls. SEND only raises sendClicked(); the owner reads the message
 * and chosenRows() and does the sending. Enter in the language box either applies the matching
 * font or, when the box is empty, shows the language list, whose own Enter writes the choice back.
 * The recipients are filled by the owner, and rows are reported by their position in that list.
 */
#include "ui/sms/message_panel.h"

#include "ui/kit/enter_chain.h"
#include "ui/kit/focus_paint.h"
#include "ui/kit/named_button.h"
#include "ui/kit/twips.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <array>
#include <initializer_list>

namespace lekha::ui {

// The comparison is exact, so "English" or "ENGLISH " with a trailing space gives KUNDLI.
QString languageFont(const QString& language)
{
    return language == QLatin1String("ENGLISH") ? QStringLiteral("TIMES NEW ROMAN")
                                                : QStringLiteral("KUNDLI");
}

MessagePanel::MessagePanel(const QString& startText, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MessagePanel"));
    m_language = new QLineEdit(QStringLiteral("ENGLISH"), this);
    m_language->setObjectName(QStringLiteral("TXT_FNT"));
    m_languages = new QListWidget(this);
    m_languages->setObjectName(QStringLiteral("FN_LIST"));
    m_languages->addItems({QStringLiteral("ENGLISH"), QStringLiteral("HINDI")});
    m_languages->hide();
    m_message = new QLineEdit(startText, this);
    m_message->setObjectName(QStringLiteral("TXT_MSG"));
    m_clear = namedButton(this, "Command3", "CLEAR MESSAGE BOX");
    m_send = namedButton(this, "Command1", "SEND");
    m_all = namedButton(this, "Command4", "SELECT ALL");
    m_recipients = new QListWidget(this);
    m_recipients->setObjectName(QStringLiteral("List1"));
    m_recipients->setSelectionMode(QAbstractItemView::MultiSelection);

    // The two boxes and the two lists in the form's bold 9.75-point face.
    QFont bold = font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_language, m_languages, m_message, m_recipients})
        w->setFont(bold);
    for (QListWidget* list : {m_languages, m_recipients})
        list->setStyleSheet(QStringLiteral("QListWidget { background: rgb(255,192,255) }"));
    for (QPushButton* button : {m_clear, m_send, m_all})
        button->setStyleSheet(QStringLiteral("background: rgb(224,224,224)"));

    m_languageLabel = new QLabel(QStringLiteral("LANGWAGE"), this);
    m_languageLabel->setObjectName(QStringLiteral("LanguageLabel"));
    m_languageLabel->setBuddy(m_language);
    m_messageLabel = new QLabel(QStringLiteral("MESSAGE"), this);
    m_messageLabel->setObjectName(QStringLiteral("MessageLabel"));
    m_messageLabel->setBuddy(m_message);
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_all, 0, 2);
    grid->addWidget(m_languageLabel, 1, 0);
    grid->addWidget(m_language, 1, 1);
    grid->addWidget(m_languages, 2, 1);
    grid->addWidget(m_messageLabel, 3, 0);
    grid->addWidget(m_message, 3, 1);
    grid->addWidget(m_clear, 4, 0);
    grid->addWidget(m_send, 4, 1);
    grid->addWidget(m_recipients, 1, 2, 4, 1);

    FocusPaint::install({m_message, m_send, m_clear});
    // Only the language box and its list are filtered here; Enter in the message box is left to
    // the chain below.
    for (QWidget* w : {static_cast<QWidget*>(m_language), static_cast<QWidget*>(m_languages)})
        w->installEventFilter(this);
    (new EnterChain(this))->add(m_message).add(m_send);
    connect(m_clear, &QPushButton::clicked, this, [this] {
        m_message->clear();
        m_message->setFocus(Qt::OtherFocusReason);
    });
    connect(m_all, &QPushButton::clicked, this, &MessagePanel::invertChoice);
    // Signal joined to signal: the panel passes the click on and knows nothing of gateways or
    // amounts.
    connect(m_send, &QPushButton::clicked, this, &MessagePanel::sendClicked);
    const std::array<QWidget*, 7> tabs = {m_message,   m_clear,      m_send, m_language,
                                          m_languages, m_recipients, m_all};
    // Links each control to the one before it, so the order of the array is the Tab order; seven
    // controls make six links.
    for (size_t i = 1; i < tabs.size(); ++i)
        setTabOrder(tabs[i - 1], tabs[i]);
}

void MessagePanel::arrangeAsBand(QWidget* window, const QRect& namesPlace)
{
    // A widget takes a new layout only when it has none, so the old one goes first. Deleting a
    // layout leaves its controls alive, as they belong to the panel.
    delete layout();
    auto* band = new QGridLayout(this);
    band->addWidget(m_languageLabel, 0, 0);
    band->addWidget(m_language, 0, 1);
    band->addWidget(m_messageLabel, 0, 2);
    band->addWidget(m_languages, 1, 1);
    band->addWidget(m_all, 2, 0);
    band->addWidget(m_message, 2, 1, 1, 3);
    band->addWidget(m_clear, 2, 4);
    band->addWidget(m_send, 2, 5);
    band->setColumnStretch(3, 1);
    // The list now belongs to the window and is placed in the window's coordinates. The panel
    // keeps its pointer, so chosenRows() and SELECT ALL work as before.
    m_recipients->setParent(window);
    m_recipients->setGeometry(
        pxRect(namesPlace.x(), namesPlace.y(), namesPlace.width(), namesPlace.height()));
    // Changing the parent hides a widget, so the list has to be shown again.
    m_recipients->show();
}

void MessagePanel::placeControls()
{
    // With the layout gone nothing moves the controls afterwards, so the places below hold when
    // the panel is resized.
    delete layout();
    const struct {
        QWidget* control;
        QRect twips;
    } places[] = {
        {m_languageLabel, {600, 2520, 2535, 375}}, {m_language, {3360, 2400, 2415, 495}},
        {m_languages, {3360, 3000, 2415, 1740}},   {m_messageLabel, {600, 3240, 2535, 495}},
        {m_message, {3360, 3120, 4455, 2535}},     {m_clear, {1440, 6480, 2295, 495}},
        {m_send, {4080, 6480, 1215, 495}},         {m_recipients, {8040, 960, 4815, 6810}},
        {m_all, {12120, 120, 1575, 495}},
    };
    for (const auto& p : places)
        p.control->setGeometry(pxRect(p.twips.x(), p.twips.y(), p.twips.width(), p.twips.height()));
    // The two places overlap: the language list covers 3000 to 4740 twips downwards and the
    // message box starts at 3120, both from 3360 across. Without the raise the box, created later,
    // would cover the list.
    m_languages->raise();  // shown over the message box
}

std::vector<int> MessagePanel::chosenRows() const
{
    std::vector<int> rows;
    for (int i = 0; i < m_recipients->count(); ++i)
        if (m_recipients->item(i)->isSelected())
            rows.push_back(i);
    return rows;
}

// Turns each row's choice over instead of choosing all: with none chosen every name becomes
// chosen, but with 2 of 5 chosen the other 3 are left chosen.
void MessagePanel::invertChoice()
{
    for (int i = 0; i < m_recipients->count(); ++i) {
        QListWidgetItem* item = m_recipients->item(i);
        // NoUpdate moves the current row without touching the selection, so the toggle on the next
        // line is the only change to it.
        m_recipients->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        item->setSelected(!item->isSelected());
    }
}

void MessagePanel::applyLanguage()
{
    // An empty box means the user wants to pick. The list opens on ENGLISH while the focus stays
    // in the box; Tab goes to the list next. A single space is not empty and is taken as a
    // language.
    if (m_language->text().isEmpty()) {
        m_languages->show();
        m_languages->setCurrentRow(0);
        return;
    }
    QFont font = m_message->font();
    font.setFamily(languageFont(m_language->text()));
    m_message->setFont(font);
    m_message->setFocus(Qt::OtherFocusReason);
}

bool MessagePanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QWidget::eventFilter(watched, event);
    if (watched == m_language) {
        applyLanguage();
        return true;
    }
    // Picking a language only fills the box and returns there; the font changes at the next Enter,
    // through applyLanguage().
    if (watched == m_languages) {
        if (QListWidgetItem* item = m_languages->currentItem())
            m_language->setText(item->text());
        m_languages->hide();
        m_language->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace lekha::ui
