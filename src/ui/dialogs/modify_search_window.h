#pragma once

#include "ui/kit/activation_watch.h"
#include "ui/kit/opening.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lekha::ui {

class PickBox;
class PickList;

// The way to change one stored account or product: type any part of its name (or of a
// product's code), and Enter opens its master with it loaded. The command that opens it says
// which of the two; every return to the window refills the list from the table.
class ModifySearchWindow : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        QLabel& caption;      // LBLSHD
        QPushButton& select;  // Command1
        QPushButton& quit;    // Command2
        QLineEdit& name;      // TXTNAME
        PickList& names;      // its list, wlist
    };

    explicit ModifySearchWindow(std::optional<SearchScope> scope = {}, QWidget* parent = nullptr);
    // Shows the window on that scope (none: an empty list); an open one takes the scope and
    // shows it at its return.
    static ModifySearchWindow* open(std::optional<SearchScope> scope);

    Controls controls() const;
    PickBox* pick() const { return m_pick; }
    void fill();
    void pickHighlighted();
    void quit();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_caption;
    QPushButton* m_select = nullptr;
    QPushButton* m_quit = nullptr;
    QLineEdit* m_name;
    PickBox* m_pick;
    ActivationWatch m_activation;
    std::optional<SearchScope> m_scope;
};

}  // namespace lekha::ui
