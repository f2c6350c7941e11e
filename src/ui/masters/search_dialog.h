#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>

class QLineEdit;
class QListWidget;

namespace lekha::ui {

// A master window that FIND serves: after a pick the search dialog has put the picked row into
// the pick result and calls FILLFIELDS, which puts it into the master's boxes.
class SearchClient {
public:
    virtual ~SearchClient() = default;
    virtual void FILLFIELDS() = 0;
};

// The SEARCH dialog (FRMFIND): lists every name of the table that CALLER_FORM's tag names;
// choosing one hands the row back to the master that asked and hides the dialog.
class SearchDialog : public QWidget {
    Q_OBJECT
public:
    // FIND of a master, with CALLER_FORM already holding the master's tag: shows the dialog
    // beside the master with a fresh list; a pick goes back to `client`.
    static SearchDialog* present(QWidget* master, SearchClient* client);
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
    QString m_tag;  // the tag the list was built for
    bool m_listOpen = false;
    bool m_quiet = false;  // the highlight moves for typed text: no pick
    bool m_rebuildOnReturn = false;
    std::map<QString, Client> m_clients;
};

}  // namespace lekha::ui
