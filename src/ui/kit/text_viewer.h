#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;

namespace lekha::ui {

// The program's own viewer of a text printout (LEDGER.txt ...): the file as written, in a fixed
// font, with a Print button that sends it to the current printer. Opening a file that is
// already shown brings its viewer forward with the file read afresh.
class TextViewer : public QWidget {
    Q_OBJECT
public:
    explicit TextViewer(const QString& path, QWidget* parent = nullptr);

    // False (and nothing shown) when the file cannot be read; `error` gets the reason.
    static TextViewer* open(const QString& path, QString* error);

    QString text() const;
    bool reload(QString* error);
    void print();

private:
    QString m_path;
    QPlainTextEdit* m_text;
};

}  // namespace lekha::ui
