#pragma once

// The report windows and their dialogs opened as a user opens them, for the tables of their
// controls' places, sizes, colours and shown states (support/control_places.h), and the checks
// those tables share.

#include "support/control_places.h"
#include "support/report_windows.h"
#include "ui/kit/opening.h"
#include "ui/kit/window_openers.h"

#include <QLabel>
#include <QTest>

#include <optional>

namespace lekha::test {

constexpr int kLists = rgb(230, 230, 249);

// The inside of a dialog, where its design gives the inner area.
inline void innerArea(PlaceCheck& check, QWidget* w, int width, int height)
{
    check.compare("window", QStringLiteral("inner width"), nearTwips(w->width(), width),
                  twipsText(width), pixelsText(w->width()));
    check.compare("window", QStringLiteral("inner height"), nearTwips(w->height(), height),
                  twipsText(height), pixelsText(w->height()));
}

inline void bold(PlaceCheck& check, const char* name, bool isBold)
{
    if (QWidget* w = check.control(name))
        check.compare(name, QStringLiteral("bold"), w->font().bold() == isBold,
                      isBold ? QStringLiteral("bold") : QStringLiteral("regular"),
                      w->font().bold() ? QStringLiteral("bold") : QStringLiteral("regular"));
}

// The control found by its name is the one the window's own accessor gives.
inline void sameAsTyped(PlaceCheck& check, const char* name, const QWidget* typed)
{
    bool exact = true;
    QWidget* named = check.lookUp(name, &exact);
    check.compare(name, QStringLiteral("the window's own"), named == typed && typed,
                  QStringLiteral("the accessor's control"),
                  typed ? QStringLiteral("another control") : QStringLiteral("no accessor"));
}

inline void aligned(PlaceCheck& check, const char* name, Qt::Alignment side)
{
    auto* l = qobject_cast<QLabel*>(check.control(name));
    if (!l)
        return;
    check.compare(name, QStringLiteral("aligned"), (l->alignment() & side) == side,
                  side == Qt::AlignRight     ? QStringLiteral("right")
                  : side == Qt::AlignHCenter ? QStringLiteral("centred")
                                             : QStringLiteral("left"),
                  QStringLiteral("alignment 0x%1").arg(int(l->alignment()), 0, 16));
}

struct ReportPlaces : ::testing::Test {
    ReportYear year;

    // The report window made active, as its opener leaves it.
    static ui::ReportWindow* active(ui::ReportWindow* w)
    {
        if (w) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }

    template <class W>
    W* dialog(const char* name, std::optional<dialogs::ReportCaller> caller = std::nullopt)
    {
        ui::Opening opening;
        opening.report = caller;
        ui::WindowOpeners::open(name, opening);
        W* w = ui::Windows::find<W>();
        EXPECT_NE(w, nullptr) << name;
        if (w) {
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        }
        return w;
    }
};

}  // namespace lekha::test
