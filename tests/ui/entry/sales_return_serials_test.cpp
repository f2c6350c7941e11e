// The serial frame working for a sales return: the serials a line takes back, at most 999, the
// line's quantity their count, also after F7.

#include "engine/entry/doc_kind.h"
#include "engine/entry/doc_serials.h"
#include "engine/entry/document_store.h"
#include "support/sale_books.h"
#include "support/stocked_serials.h"
#include "support/store_rows.h"
#include "support/test_settings.h"
#include "support/working_books.h"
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
    // Declared first because the frame is built with it as parent, and the other three are built
    // inside the frame. Qt's parent ownership then deletes all four with the window, so the raw
    // pointers need no cleanup.
    QWidget window;
    QGroupBox* frame = new QGroupBox(&window);
    QLineEdit* box = new QLineEdit(frame);
    ui::Grid* list = new ui::Grid(1000, 2, frame);
    QPushButton* save = new QPushButton(QStringLiteral("SAVE"), frame);

    ReturnWindow()
    {
        frame->setObjectName(QStringLiteral("FRAME15"));
        box->setObjectName(QStringLiteral("TXT_SL"));
        list->setObjectName(QStringLiteral("MF15"));
        save->setObjectName(QStringLiteral("CMD_SL"));
        // The frame starts hidden inside a shown window, so a later isVisible can only be true
        // once SerialFrame::open has shown it. A Qt child never counts as visible while its window
        // is hidden.
        frame->hide();
        window.show();
    }
    // Handed to the frame as an entry window hands it the controls it made.
    ui::SerialFrame::Controls controls()
    {
        // The lambda keeps a pointer to this object, so a ReturnWindow has to be declared before
        // the SerialFrame that uses it and must not be moved.
        return {[this] { return ui::SerialControls{frame, box, list, save}; }};
    }
};

}  // namespace

TEST(SalesReturnSerialFrame, TakesBack999SerialsAndTheQuantityFollowsTheirCount)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::addSaleMasters(file);
    test::addPurchaseAccounts(file);
    test::buySerials(QStringLiteral("Pen"), test::numberedSerials(1000));
    // A thousand units go out again, one more than a line can take back, so what stops the last
    // one is the limit and not a lack of units to return.
    test::sellSerials(QStringLiteral("Pen"), test::numberedSerials(1000), 4);
    ui::ScriptedMessagesScope messages;
    entry::Document doc = test::saleBill(3, {test::saleLine("Pen", 1, 10, 5)});
    ReturnWindow w;
    int drawn = 0;
    // The frame works on doc itself: the checks below read doc.lines[0] after each step without
    // fetching anything back from the frame.
    ui::SerialFrame serials(&w.window, w.controls(), doc, entry::kSalesReturnKind,
                            {[&] { ++drawn; }, [](int, int) {}});
    serials.open(1, QChar(u'S'));
    ASSERT_TRUE(w.frame->isVisible());

    // Setting the text replaces whatever a refused serial left in the box, so each call starts
    // from its own serial alone.
    auto type = [&](const QString& serial) {
        w.box->setText(serial);
        QTest::keyClick(w.box, Qt::Key_Return);
    };
    for (int i = 1; i <= 999; ++i)
        type(QStringLiteral("S%1").arg(i));
    // Serials fill the list from row 1, in column 1, so 1000 rows hold 999 of them.
    EXPECT_EQ(w.list->text(999, 1), "S999") << "the 999th is taken";
    EXPECT_EQ(doc.lines[0].QTY, 999);
    type(QStringLiteral("S1000"));
    EXPECT_EQ(w.box->text(), "S1000") << "no 1000th: it stays in the box";
    EXPECT_EQ(doc.lines[0].QTY, 999);
    // Reaching the limit is silent; the only sign of it is the text still in the box.
    EXPECT_TRUE(messages->texts().isEmpty());

    w.list->setFocus();
    w.list->setCurrentCell(2, 1);
    // F7 on row 2 takes out S2 and the rows below move up: S3 lands on row 2 and row 999 falls
    // empty, leaving 998 serials against a quantity of 999.
    QTest::keyClick(w.list, Qt::Key_F7);
    EXPECT_EQ(w.list->text(2, 1), "S3");
    EXPECT_EQ(w.list->text(999, 1), "");
    EXPECT_EQ(doc.lines[0].QTY, 999) << "F7 leaves the quantity until the next serial counts";

    type(QStringLiteral("S1"));
    EXPECT_EQ(messages->texts(),
              QStringList{QString::fromLatin1(entry::kSalesReturnKind.serials.heldMessage) + "3"})
        << "listed already";
    // The answer is set before the click so that it is ready if saving asks a question.
    messages->answer(true);
    QTest::mouseClick(w.save, Qt::LeftButton);
    // 999 taken less the one removed by F7; the refused S1000 and the repeated S1 add nothing.
    EXPECT_EQ(doc.lines[0].serials.size(), 998);
    EXPECT_TRUE(doc.lines[0].P_SL_NO);
    EXPECT_GT(drawn, 0);
}

// Typed into the frame of a return: a unit not in stock is taken, one the file never saw with
// the warning where the setting asks for it; one in stock, or listed already, is refused.
TEST(SalesReturnSerialFrame, TakesEveryUnitNotInStockAndWarnsOfAnUnseenOneAsTheSettingAsks)
{
    test::TestDataFile file;
    ASSERT_TRUE(file.ok());
    test::addSaleMasters(file);
    test::addPurchaseAccounts(file);
    // The purchase has to be saved before the sale. Together they leave P1 in stock and P2 known
    // to the file but sold, the two states the cases below rely on.
    for (const auto& [kind, serials] : {std::pair{&entry::kPurchaseKind, QStringList{"P1", "P2"}},
                                        std::pair{&entry::kSaleKind, QStringList{"P2"}}}) {
        entry::Line l = test::saleLine("Pen", double(serials.size()), 10, 5);
        l.serials = serials;
        l.P_SL_NO = true;
        entry::Document d = test::saleBill(1, {l});
        if (kind->serials.move == entry::SerialMove::Recorded)
            d.party.name = QStringLiteral("Gupta Traders");
        const entry::SaveResult r =
            entry::DocumentStore(*kind, test::programContext()).save(d, test::kSaleTime);
        ASSERT_TRUE(r.saved) << r.message.toStdString();
    }
    ui::ScriptedMessagesScope messages;
    entry::Document doc = test::saleBill(3, {test::saleLine("Pen", 1, 10, 5)});
    ReturnWindow w;
    ui::SerialFrame serials(&w.window, w.controls(), doc, entry::kSalesReturnKind,
                            {[] {}, [](int, int) {}});
    serials.open(1, QChar(u'N'));

    const QString unseen = QString::fromLatin1(entry::kSerialNotInStock);
    const QString inStock = QString::fromLatin1(entry::kSerialRecorded) + "1";
    const QString listed = QString::fromLatin1(entry::kSalesReturnKind.serials.heldMessage) + "3";
    // The cases share one open frame, so their order matters: NEW2 is refused the second time only
    // because the second case listed it. The running count goes 1, 2, 3, 3, 3, 3, 4.
    const struct {
        int warn;  // D_serial_war
        const char* typed;
        QStringList told;
        bool taken;
    } cases[] = {
        {0, "NEW1", {}, true},       {1, "NEW2", {unseen}, true}, {1, "P2", {}, true},
        {0, "P1", {inStock}, false}, {1, "P1", {inStock}, false}, {0, "NEW2", {listed}, false},
        {1, "NEW3", {unseen}, true},
    };
    int count = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.typed << " D_serial_war " << c.warn);
        // Changed while the frame is open, so the cases hold only if the setting is looked up for
        // each serial typed.
        test::settings().D_serial_war = qint16(c.warn);
        messages->clear();
        w.box->setText(QString::fromLatin1(c.typed));
        QTest::keyClick(w.box, Qt::Key_Return);
        EXPECT_EQ(messages->texts(), c.told);
        count += c.taken ? 1 : 0;
        if (c.taken) {
            EXPECT_EQ(w.list->text(count, 1), c.typed);
        }
        // The row after the last taken serial stays empty, which shows that a refused one left
        // nothing behind.
        EXPECT_EQ(w.list->text(count + 1, 1), "");
        EXPECT_EQ(doc.lines[0].QTY, count) << "the quantity is the count";
    }
    test::settings().D_serial_war = 0;
    messages->answer(true);
    QTest::mouseClick(w.save, Qt::LeftButton);
    EXPECT_EQ(doc.lines[0].serials, (QStringList{"NEW1", "NEW2", "P2", "NEW3"}));
}
