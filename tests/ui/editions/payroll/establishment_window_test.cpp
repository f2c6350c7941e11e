// The establishment window as the clerk meets it inside the main frame: the six boxes typed,
// SAVE, OK on the message box, then EXIT.

#include "ui/editions/payroll/establishment_window.h"

#include "engine/editions/payroll/establishment.h"
#include "support/test_data_file.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace lekha;

namespace {

// The message boxes the program shows, each answered by a click on its OK button.
struct ClickedBoxes {
    QStringList texts;
    QTimer timer;

    ClickedBoxes()
    {
        ui::Messages::install(nullptr);  // the program's own boxes
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            texts << box->text();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        timer.start();
    }
};

}  // namespace

TEST(EstablishmentWindow, ExitAfterASaveAndItsOkClosesTheWindowWithItsFrame)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    QMainWindow main;
    auto* area = new QMdiArea;
    main.setCentralWidget(area);
    main.resize(1200, 800);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    ui::Windows::setFrame(area);
    ClickedBoxes boxes;

    ui::EstablishmentWindow* w = ui::EstablishmentWindow::open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(area->subWindowList().size(), 1);
    QApplication::processEvents();
    const auto& c = w->controls();
    for (const auto& [box, text] :
         {std::pair{c.name, "Vidya Trust"}, std::pair{c.code, "KN/1"}, std::pair{c.group, "GRP7"},
          std::pair{c.esiCode, "ESI-5"}, std::pair{c.epf, "3.67"}, std::pair{c.ins, "0.5"}}) {
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, QString::fromLatin1(text));
    }
    // Where the clerk sees EXIT, in the main window.
    QPushButton* exit = c.exit;
    const QPoint onExit = exit->mapTo(&main, exit->rect().center());
    ASSERT_EQ(main.childAt(onExit), exit);

    QTest::mouseClick(c.save, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(boxes.texts, QStringList{payroll::kEstablishmentSaved});
    // The desktop gives the main window the keys back once the box has gone.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    QApplication::processEvents();

    QPointer<QMdiSubWindow> frame = area->subWindowList().value(0);
    ASSERT_FALSE(frame.isNull());
    EXPECT_TRUE(frame->rect().contains(exit->mapTo(frame.data(), exit->rect().bottomRight())))
        << "EXIT stands inside the window's frame";
    QWidget* clicked = main.childAt(onExit);
    ASSERT_NE(clicked, nullptr);
    EXPECT_EQ(clicked, exit) << "EXIT is where the clerk saw it";
    QTest::mouseClick(clicked, Qt::LeftButton, {}, clicked->mapFrom(&main, onExit));
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area->subWindowList().isEmpty()) << "the window and its frame are gone";
    EXPECT_TRUE(frame.isNull());
    EXPECT_EQ(ui::Windows::find<ui::EstablishmentWindow>(), nullptr);
    ui::Windows::setFrame(nullptr);
}
