#include "ui/kit/year_follower.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace lekha::ui {

namespace {

// The open windows that follow the year; a closed one on its way out is not asked.
std::vector<QPointer<QWidget>> followers()
{
    std::vector<QPointer<QWidget>> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && dynamic_cast<YearFollower*>(w))
            out.emplace_back(w);
    return out;
}

// The system's own words, the window's caption in them.
constexpr const char* kLeaveQuestion = "THE ENTRY IN %1 IS NOT SAVED. DROP IT?";

}  // namespace

QString leaveQuestion(const QWidget& window)
{
    return QString::fromLatin1(kLeaveQuestion).arg(window.windowTitle());
}

bool openWindowsMayLeaveYear()
{
    for (const QPointer<QWidget>& w : followers())
        if (w && !dynamic_cast<YearFollower*>(w.data())->mayLeaveYear())
            return false;
    return true;
}

void moveOpenWindowsToYear()
{
    for (const QPointer<QWidget>& w : followers())
        if (w)
            dynamic_cast<YearFollower*>(w.data())->followYear();
}

}  // namespace lekha::ui
