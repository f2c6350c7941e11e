// The product list's import from a workbook, swept as the clerk meets it: the frame of the row
// boxes hidden at the load and shown by its button, and START IMPORTING refusing row numbers
// that are missing or out of order before any workbook is asked for.
#include "master_window_fixture.h"
#include "support/control_states.h"
#include "ui/masters/product_list_window.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

namespace lekha::test {
namespace {

class ProductImportSweep : public MasterWindowTest {};

}  // namespace

TEST_F(ProductImportSweep, TheImportFrameAfterTheLoadItsButtonAndEachRefusedStart)
{
    ui::ProductListWindow* products = ui::ProductListWindow::open();
    activate(products);
    expectShows(products, "the load",
                {{"Command4", "PRODUCT IMPORT FROM EXCE4L"}, {"Frame1", nullptr, kOn, kHidden}});
    auto* frame = &products->controls().excelRows;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->title(), QStringLiteral("EXCEL ROW  INFO"));

    QTest::mouseClick(&products->controls().import, Qt::LeftButton);
    expectShows(products, "the import button",
                {{"Frame1", nullptr, kOn, kShown},
                 {"TXT_S_ROW", ""},
                 {"TXT_E_ROW", ""},
                 {"Command5", "START IMPORTING"},
                 {"Command6", "VIEW ECEL FILE "}});

    struct Start {
        const char* from;
        const char* to;
        const char* message;
    };
    const Start starts[] = {
        {"", "", "STARTING AND ENDING MUST BE NUMERICAL VALUE"},
        {"0", "5", "STARTING AND ENDING MUST BE NUMERICAL VALUE"},
        {"2", "abc", "STARTING AND ENDING MUST BE NUMERICAL VALUE"},
        {"5", "5", "ENDING MUST BE GREATER THAN STARTING ROW"},
        {"9 rows", "3", "ENDING MUST BE GREATER THAN STARTING ROW"},
    };
    for (const Start& s : starts) {
        SCOPED_TRACE(testing::Message() << '"' << s.from << "\" to \"" << s.to << '"');
        const qsizetype said = shown().size();
        products->controls().startRow.setText(QString::fromLatin1(s.from));
        products->controls().endRow.setText(QString::fromLatin1(s.to));
        QTest::mouseClick(&products->controls().start, Qt::LeftButton);
        EXPECT_EQ(shown().mid(said), QStringList{QString::fromLatin1(s.message)});
        EXPECT_TRUE(frame->isVisible()) << "the frame stays";
    }
}

}  // namespace lekha::test
