#pragma once

#include "engine/books/party_list.h"

#include <QWidget>

namespace lekha::ui {

class MessagePanel;

// SEND SMS (FRMSMS): one typed message to the chosen accounts that have a mobile number, in one
// request. The accounts are read once, when the window opens.
class SmsWindow : public QWidget {
    Q_OBJECT
public:
    explicit SmsWindow(QWidget* parent = nullptr);
    static SmsWindow* open();

    MessagePanel* panel() const { return m_panel; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void send();

    MessagePanel* m_panel;
    std::vector<books::PartyContact> m_recipients;
};

}  // namespace lekha::ui
