#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace lekha::ui {

// The message box with its language choice, CLEAR MESSAGE BOX, SEND, SELECT ALL and the list
// of recipients to choose from, shared by the SEND SMS window and the debtor list. The language
// decides only the font the message shows in; what is sent is the text as typed.
class MessagePanel : public QWidget {
    Q_OBJECT
public:
    MessagePanel(const QString& startText, QWidget* parent);

    struct Controls {
        QLineEdit& language;      // TXT_FNT
        QListWidget& languages;   // its list, FN_LIST
        QLineEdit& message;       // TXT_MSG
        QPushButton& clear;       // Command3 "CLEAR MESSAGE BOX"
        QPushButton& send;        // Command1 "SEND"
        QPushButton& all;         // Command4 "SELECT ALL"
        QListWidget& recipients;  // List1
    };
    Controls controls() const
    {
        return {*m_language, *m_languages, *m_message, *m_clear, *m_send, *m_all, *m_recipients};
    }

    QLineEdit* message() const { return m_message; }
    QListWidget* recipients() const { return m_recipients; }
    // The rows of the chosen recipients, in list order.
    std::vector<int> chosenRows() const;
    // Each control at its own place on the panel (twips) instead of the panel's own grid.
    void placeControls();
    // The panel as a band of two rows (the language and MESSAGE over SELECT ALL, the message,
    // CLEAR MESSAGE BOX and SEND) with the list of names taken out of it to `namesPlace`
    // (twips) of `window`.
    void arrangeAsBand(QWidget* window, const QRect& namesPlace);

signals:
    void sendClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyLanguage();
    void invertChoice();

    QLabel* m_languageLabel;    // LanguageLabel
    QLineEdit* m_language;      // TXT_FNT
    QListWidget* m_languages;   // FN_LIST
    QLabel* m_messageLabel;     // MessageLabel
    QLineEdit* m_message;       // TXT_MSG
    QPushButton* m_clear;       // Command3
    QPushButton* m_send;        // Command1
    QPushButton* m_all;         // Command4
    QListWidget* m_recipients;  // List1
};

// The font the message box takes for a language: "TIMES NEW ROMAN" for exactly "ENGLISH",
// "KUNDLI" for any other.
QString languageFont(const QString& language);

}  // namespace lekha::ui
