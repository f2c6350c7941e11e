/*
 * Shows a UTF-8 text file read-only and unwrapped, and prints it. open() first tests that the file
 * can be read, then gets one viewer per path from Windows and fills it through reload(). The
 * constructor only keeps the path and leaves the text empty.
 */
#include "ui/kit/text_viewer.h"

#include "ui/kit/windows.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace lekha::ui {

TextViewer::TextViewer(const QString& path, QWidget* parent)
    : QWidget(parent), m_path(path), m_text(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("TEXTVIEW"));
    setWindowTitle(QFileInfo(path).fileName());
    m_text->setObjectName(QStringLiteral("TEXT"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* print = new QPushButton(QStringLiteral("Print"), this);
    print->setObjectName(QStringLiteral("PRINT"));
    connect(print, &QPushButton::clicked, this, &TextViewer::print);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(print, 0, Qt::AlignLeft);
    resize(1000, 700);
}

TextViewer* TextViewer::open(const QString& path, QString* error)
{
    QFile probe(path);
    if (!probe.open(QIODevice::ReadOnly)) {
        if (error)
            *error = probe.errorString();
        return nullptr;
    }
    probe.close();
    // The path as spelled is part of the name, so two spellings of one file get two viewers. When
    // a viewer is already open the constructor argument goes unused, and the reload() below brings
    // in the new contents.
    TextViewer* viewer = Windows::showNamed<TextViewer>(QStringLiteral("TEXTVIEW ") + path, path);
    viewer->reload(error);
    return viewer;
}

QString TextViewer::text() const
{
    return m_text->toPlainText();
}

bool TextViewer::reload(QString* error)
{
    // A failed open returns before m_text is touched, so the text read earlier stays on screen.
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    m_text->setPlainText(QString::fromUtf8(file.readAll()).replace(QStringLiteral("\r\n"), "\n"));
    return true;
}

void TextViewer::print()
{
    QPrinter printer;
    m_text->print(&printer);
}

}  // namespace lekha::ui
