// The serial frame working for a sales return: the serials a line takes back, at most 999, the
// line's quantity their count, also after F7.

#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_serials.h"
#include "support/sale_books.h"
#include "ui/entry/serial_frame.h"
#include "ui/kit/grid.h"
#include "ui/kit/messages.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

using namespace lekha;

namespace {

// The frame's controls on a window of their own, as an entry window lays them out.
struct ReturnWindow {
    QWidget window;
    QGroupBox* frame = new QGroupBox(&window);
    QLineEdit* box = new QLineEdit(frame);
    ui::Grid* list = new ui::Grid(1000, 2, frame);

    ReturnWindow()
    {
        frame->setObjectName(QStringLiteral("FRAME15"));
        box->setObjectName(QStringLiteral("TXT_SL"));
        list->setObjectName(QStringLiteral("MF15"));
        auto* save = new QPushButton(QStringLiteral("SAVE"), frame);
        save->setObjectName(QStringLiteral("CMD_SL"));
        frame->hide();
        window.show();
    }
};

}  // namespace

TEST(SalesReturnSerialFrame, TakesBack999SerialsAndTheQuantityFollowsTheirCount)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    {
        db::Transaction t(file.db());
        QSqlQuery q(file.db());
        q.prepare(QStringLiteral("INSERT INTO %1 (P_BILL_NO, SG_NAME, SL_NO, S_BILL_NO, S_DT, "
                                 "SR_BILL_NO, SR_DT) VALUES (1, 'Pen', ?, 4, ' ', 0, ' ')")
                      .arg(db::yt("SCHEEM_SL")));
        for (int i = 1; i <= 1000; ++i) {
            q.addBindValue(QStringLiteral("S%1").arg(i));
            ASSERT_TRUE(q.exec());
        }
        ASSERT_TRUE(t.commit());
    }
    ui::ScriptedMessagesScope messages;
    entry::Document doc = test::saleBill(3, {test::saleLine("Pen", 1, 10, 5)});
    ReturnWindow w;
    int drawn = 0;
    ui::SerialFrame serials(&w.window, doc, entry::kSalesReturnKind,
                            {[&] { ++drawn; }, [](int, int) {}});
    serials.open(1, QChar(u'S'));
    ASSERT_TRUE(w.frame->isVisible());

    auto type = [&](const QString& serial) {
        w.box->setText(serial);
        QTest::keyClick(w.box, Qt::Key_Return);
    };
    for (int i = 1; i <= 999; ++i)
        type(QStringLiteral("S%1").arg(i));
    EXPECT_EQ(w.list->text(999, 1), "S999") << "the 999th is taken";
    EXPECT_EQ(doc.lines[0].QTY, 999);
    type(QStringLiteral("S1000"));
    EXPECT_EQ(w.box->text(), "S1000") << "no 1000th: it stays in the box";
    EXPECT_EQ(doc.lines[0].QTY, 999);
    EXPECT_TRUE(messages->texts().isEmpty());

    w.list->setFocus();
    w.list->setCurrentCell(2, 1);
    QTest::keyClick(w.list, Qt::Key_F7);
    EXPECT_EQ(w.list->text(2, 1), "S3");
    EXPECT_EQ(w.list->text(999, 1), "");
    EXPECT_EQ(doc.lines[0].QTY, 998) << "the quantity is the count after F7";

    type(QStringLiteral("S1"));
    EXPECT_EQ(messages->texts(),
              QStringList{QString::fromLatin1(entry::kSalesReturnKind.serialHeldMessage) + "3"})
        << "listed already";
    messages->answer(true);
    QTest::mouseClick(w.frame->findChild<QPushButton*>(QStringLiteral("CMD_SL")), Qt::LeftButton);
    EXPECT_EQ(doc.lines[0].serials.size(), 998);
    EXPECT_TRUE(doc.lines[0].P_SL_NO);
    EXPECT_GT(drawn, 0);
}
