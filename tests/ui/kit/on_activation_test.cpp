/*
 * Checks that onActivation() runs its callback when a window is activated, and neither at
 * construction nor when the activation is lost. PlacedWindow registers a callback that counts and
 * sets the geometry, while its event() counts what still reaches the window itself.
 */
#include "ui/kit/on_activation.h"

#include <gtest/gtest.h>

#include <QEvent>
#include <QTest>
#include <QWidget>

using namespace lekha::ui;

namespace {

const QRect kPlace(40, 60, 320, 240);

// A window that keeps its place and counts the activations its own event() still sees.
struct PlacedWindow : QWidget {
    int placings = 0;
    int ownActivations = 0;
    PlacedWindow()
    {
        onActivation(this, [this] {
            ++placings;
            setGeometry(kPlace);
        });
    }
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate)
            ++ownActivations;
        // Passed on after counting, so that QWidget still does its own work for the event.
        return QWidget::event(e);
    }
};

bool activate(QWidget& w)
{
    w.show();
    w.activateWindow();
    // The two calls above only ask for activation; this waits for it and returns false on a
    // timeout.
    return QTest::qWaitForWindowActive(&w);
}

}  // namespace

TEST(OnActivation, AMovedWindowReturnsToItsPlaceEachTimeItIsActivated)
{
    PlacedWindow w;
    QWidget other;
    ASSERT_TRUE(activate(w));
    EXPECT_EQ(w.geometry(), kPlace);
    for (int round = 1; round <= 2; ++round) {
        w.setGeometry(200, 220, 150, 100);  // the user moves and shrinks it
        ASSERT_TRUE(activate(other));
        EXPECT_EQ(w.geometry(), QRect(200, 220, 150, 100)) << "losing the activation is no return";
        ASSERT_TRUE(activate(w));
        EXPECT_EQ(w.geometry(), kPlace) << "round " << round;
    }
    // The first activation and one in each of the two rounds.
    EXPECT_EQ(w.placings, 3);
}

TEST(OnActivation, RunsOnlyOnActivationAndLeavesTheEventToTheWindow)
{
    PlacedWindow w;
    w.setGeometry(10, 10, 100, 80);
    EXPECT_EQ(w.placings, 0) << "nothing at construction";
    EXPECT_EQ(w.geometry(), QRect(10, 10, 100, 80));
    ASSERT_TRUE(activate(w));
    EXPECT_EQ(w.placings, 1);
    EXPECT_EQ(w.ownActivations, 1) << "the window still handles its activation";
}
