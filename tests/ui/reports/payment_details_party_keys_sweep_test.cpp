// Each key of the bill-wise payment details' party box TXTNAME and its list wlist: what the
// list shows and highlights, what the box holds and where the cursor is after the key. The box
// finds a name by any part of it; nothing in the box or the list asks.
#include "engine/base/session.h"
#include "engine/db/database.h"
#include "support/ledger_fixture.h"
#include "support/next_entry.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "support/report_windows.h"
#include "support/test_settings.h"
#include "ui/kit/pick_list.h"
#include "ui/kit/window_openers.h"

namespace lekha::test {
namespace {

struct PartyRow {
    PickKey key;
    Seen seen;
};

class PaymentDetailsWindow : public ::testing::Test {
protected:
    ReportYear year;
    QPointer<ui::ReportWindow> window;

    PaymentDetailsWindow()
    {
        year.messages->setDefaultAnswer(false);
        test::session().USER_TYPE = QStringLiteral("SADM");
        for (const char* name : {"AMAR STORES", "BHARAT TRADERS", "CHETAN AGENCIES", "DEEPAK & CO"})
            addAccount(year.file, QString::fromLatin1(name), 0, 0,
                       QStringLiteral("Sundry Debtors"));
    }
    QLineEdit* box(const char*) const { return window->controls().nameBox; }
    QAbstractItemView* list(const char*) const { return window->controls().names; }
    static QString focusName()
    {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QString();
    }
};

class PaymentDetailsPartyKeys : public PickKeysTest<PaymentDetailsWindow> {};

TEST_F(PaymentDetailsPartyKeys, EachKeyOfThePartyListInTheBillWisePaymentDetails)
{
    const PartyRow rows[] = {
        {PickKey::EnterEmpty, {true, "#0", "", "TXTNAME"}},
        // The second Enter lists the first name's bills.
        {PickKey::EnterEmptyTwice, {std::nullopt, nullptr, "#0", nullptr}},
        {PickKey::Letters, {true, "BHARAT TRADERS", "tra", "TXTNAME"}},
        // A refused letter lights the name found last again.
        {PickKey::Refused, {true, "BHARAT TRADERS", "tra", "TXTNAME"}},
        // Backspace searches nothing again.
        {PickKey::Backspace, {true, "CHETAN AGENCIES", "che", "TXTNAME"}},
        {PickKey::TypedEnter, {std::nullopt, nullptr, "CHETAN AGENCIES", nullptr}},
        // Esc in the box is a character no name holds: refused, nothing asked.
        {PickKey::Esc, {true, "BHARAT TRADERS", "tra", "TXTNAME"}},
        // Down shows the list and steps into it; which entry it lights is the program's own.
        {PickKey::DownHidden, {true, nullptr, "", "wlist"}},
        {PickKey::DownShown, {true, nullptr, "chet", "wlist"}},
        {PickKey::ListEnter, {false, nullptr, nullptr, nullptr}},
        // Enter is the list's only key of its own; the others are the list box's.
        {PickKey::ListEsc, {true, nullptr, "chet", "wlist"}},
        {PickKey::ListLetter, {true, nullptr, "chet", "wlist"}},
        {PickKey::ListBackspace, {true, nullptr, "chet", "wlist"}},
        // Up on the first entry stays in the list.
        {PickKey::ListUpAtFirst, {true, "#0", "chet", "wlist"}},
        {PickKey::ListDownAtLast, {true, "#last", "chet", "wlist"}},
        {PickKey::Click, {true, "#2", "", "wlist"}},
    };
    for (const PartyRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)));
        shell::pickListOpen() = false;  // as the program starts
        ASSERT_TRUE(ui::WindowOpeners::open(QStringLiteral("FRMPAY_SALE"), ui::Opening{}));
        window = report("FRMPAY_SALE");
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QPointer<QWidget> w = window.data();
        box("")->setFocus();
        ASSERT_EQ(box("")->text(), "");
        const QStringList before = entries(list(""));
        ASSERT_GE(before.size(), 4);
        year.messages->clear();
        pressPickKey(r.key, PickTexts{"tra", "chet", "chet", "chet"}, list(""));
        QCoreApplication::processEvents();
        QByteArray texts[2];
        const Seen seen = resolvedAfterNames(r.seen, before, texts);
        expectSeen(w, "TXTNAME", "wlist", seen, before, year.messages->texts());
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
