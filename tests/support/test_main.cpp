// The window, print and exchange tests run headless with a QApplication, so windows work.
#include "print/engine/preview_window.h"
#include "support/test_data_file.h"
#include "ui/kit/app_style.h"
#include "ui/kit/platform_keys.h"
#include "ui/masters/product_master_window.h"
#include "ui/shell/opener_table.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

namespace {

// A preview a test left open would be found by the next test's search for "the" preview.
class ClosePreviews : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<lekha::print::PreviewWindow*>(w); p && p->isVisible())
                p->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    }
    // Before the tests are listed: some take their cases from the windows the openers hold.
    lekha::ui::installOpeners();
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lekha"));
    // The windows are tested as the program shows them and takes their keys.
    lekha::ui::useAppStyle();
    lekha::ui::usePlatformKeys();
    lekha::test::setForgetOnNewRun(&lekha::ui::ProductMasterWindow::forgetListsOpened);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ClosePreviews);
    return RUN_ALL_TESTS();
}
