#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>

class QLineEdit;
class QListWidget;

namespace lekha::masters {
struct PickedRow;
struct SearchTag;
}  // namespace lekha::masters

namespace lekha::ui {

// A master window that FIND serves: after a pick the search dialog calls FILLFIELDS with the
// picked row, which puts it into the master's boxes.
class SearchClient {
public:
    virtual ~SearchClient() = default;
    virtual void FILLFIELDS(const masters::PickedRow& picked) = 0;
};

// The SEARCH dialog (FRMFIND): lists every name of the table its master's tag names; choosing
// one hands the row back to the master that asked and hides the dialog.
class SearchDialog : public QWidget {
    Q_OBJECT
public:
    // FIND of a master: shows the dialog beside the master with a fresh list of the tag's
    // table; a pick goes back to `client`. The list stays the tag's until the next FIND.
    static SearchDialog* present(QWidget* master, SearchClient* client,
                                 const masters::SearchTag& tag);
    static SearchDialog* find();

    SearchDialog();

    QLineEdit* editLine() const { return m_edit; }
    QListWidget* list() const { return m_list; }
    // Whether a choice in the list picks anything (the list was built with rows).
    bool listOpen() const { return m_listOpen; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildList();
    void highlightTyped(const QString& text);
    void pick(int row);
    void closeSearch();
    void moveSelection(int step);

    struct Client {
        QPointer<QWidget> window;
        SearchClient* client = nullptr;
    };

    QLineEdit* m_edit;
    QListWidget* m_list;
    QString m_tag;  // the tag of the last FIND, which the list is built for
    bool m_listOpen = false;
    bool m_quiet = false;  // the highlight moves for typed text: no pick
    bool m_rebuildOnReturn = false;
    std::map<QString, Client> m_clients;
};

}  // namespace lekha::ui
