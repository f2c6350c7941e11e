#pragma once

#include <QPushButton>
#include <QString>

namespace lekha::ui {

// A push button with its caption, found by tests and wiring under `name` (its objectName).
inline QPushButton* namedButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

inline QPushButton* namedButton(QWidget* parent, const char* name, const char* caption)
{
    return namedButton(parent, name, QString::fromLatin1(caption));
}

}  // namespace lekha::ui
