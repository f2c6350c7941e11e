// Each key of the code masters' own lists, the product group master's under-group box TXTEXUND
// with its group list List2 and the district master's state box TXT_STATE with ST_LIST: what the
// list shows and highlights, what the box holds and where the cursor is after the key.
#include "engine/base/session.h"
#include "engine/base/program_values.h"
#include "support/master_windows.h"
#include "support/next_entry.h"
#include "support/pick_drive.h"
#include "support/pick_keys.h"
#include "support/typed_controls.h"
#include "ui/kit/pick_box.h"
#include "ui/masters/code_master_window.h"
#include "ui/masters/master_window_fixture.h"

namespace lekha::test {
namespace {

using masters::CodeMaster;
using ui::CodeMasterWindow;

struct UnderRow {
    PickKey key;
    Seen seen;
};

class GroupUnderKeys : public PickKeysTest<MasterWindowTest> {
protected:
    GroupUnderKeys()
    {
        messages->setDefaultAnswer(false);
        // Bakery and Beverages join the shop's Oil and Rice; Bakery stands first in the list.
        CodeMasterWindow* w = CodeMasterWindow::open(CodeMaster::ProductGroup);
        activate(w);
        for (const char* name : {"Bakery", "Beverages"}) {
            w->nameBox()->setFocus();
            w->nameBox()->setText(QString::fromLatin1(name));
            lekha::test::press(w->controls().save);
        }
        w->close();
        messages->clear();
        // Oil as an older file holds a group under none: no under group at all, where the
        // master's save stores one blank.
        file.exec("UPDATE \"4FEEN\" SET DPNAME = NULL WHERE FEENAME = 'Oil'");
    }
};

TEST_F(GroupUnderKeys, EachKeyOfTheUnderGroupListInTheProductGroupMaster)
{
    const UnderRow rows[] = {
        // The first Enter on the empty box shows the list on its first group; the second takes
        // it, on to SAVE.
        {PickKey::EnterEmpty, {true, "#0", "", "TXTEXUND"}},
        {PickKey::EnterEmptyTwice, {false, nullptr, "#0", "Command1"}},
        // Typing finds the first group after the first one that begins with the text, and the
        // box keeps what was typed; Backspace makes no search.
        {PickKey::Letters, {true, "Beverages", "be", "TXTEXUND"}},
        {PickKey::Refused, {true, "Beverages", "bex", "TXTEXUND"}},
        {PickKey::Backspace, {true, "Beverages", "be", "TXTEXUND"}},
        {PickKey::TypedEnter, {false, nullptr, "Beverages", "Command1"}},
        // Esc asks and hides nothing; after No all stays as it was.
        {PickKey::EscNo, {true, "Beverages", "be", "TXTEXUND", true}},
        {PickKey::EscYes, {std::nullopt, nullptr, nullptr, "closed", true}},
        // Up does nothing; Down shows the list on its second group and steps into it.
        {PickKey::Up, {false, nullptr, "", "TXTEXUND"}},
        {PickKey::DownHidden, {true, "#1", "", "List2"}},
        {PickKey::DownShown, {true, "#1", "be", "List2"}},
        {PickKey::ListEnter, {false, nullptr, "#1", "Command1"}},
        // In the list only Enter acts; the arrows are the list's own.
        {PickKey::ListLetter, {true, "#1", "be", "List2"}},
        {PickKey::ListBackspace, {true, "#1", "be", "List2"}},
        {PickKey::ListUpAtFirst, {true, "#0", "be", "List2"}},
        {PickKey::ListDownAtLast, {true, "#last", "be", "List2"}},
        {PickKey::Click, {true, "#2", "", "List2"}},
    };
    for (const UnderRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)));
        shell::pickListOpen() = false;  // as the program starts
        CodeMasterWindow* opened = CodeMasterWindow::open(CodeMaster::ProductGroup);
        QPointer<QWidget> w = opened;
        activate(opened);
        // FIND on a group that stands under none shows the under-group box empty.
        findAndPick(opened, "Oil");
        activate(opened);
        controlsOf<ui::CodeMasterWindow>(window).fields.under->setFocus();
        ASSERT_EQ(focusName(), "TXTEXUND");
        ASSERT_TRUE(controlsOf<ui::CodeMasterWindow>(window).fields.under->text().isEmpty());
        const QStringList before =
            entries(controlsOf<ui::CodeMasterWindow>(window).fields.groups->list());
        ASSERT_GE(before.size(), 3) << before.join(u',').toStdString();
        messages->clear();
        pressPickKey(r.key, PickTexts{"be", "bev", "be", "be"},
                     controlsOf<ui::CodeMasterWindow>(window).fields.groups->list(),
                     [this](bool yes) { messages->answer(yes); });
        QCoreApplication::processEvents();
        QByteArray texts[2];
        const Seen seen = resolvedAfterNames(r.seen, before, texts);
        expectSeen(w, "TXTEXUND", "List2", seen, before, shown());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Karnataka, Kerala and Tamil Nadu, saved through the state master.
class DistrictStateKeys : public PickKeysTest<MasterWindowTest> {
protected:
    DistrictStateKeys()
    {
        messages->setDefaultAnswer(false);
        CodeMasterWindow* w = CodeMasterWindow::open(CodeMaster::State);
        activate(w);
        for (const auto& [code, name] :
             {std::pair{"29", "Karnataka"}, {"32", "Kerala"}, {"33", "Tamil Nadu"}}) {
            w->codeBox()->setFocus();
            w->codeBox()->clear();
            type(QString::fromLatin1(code) + u'\r');
            type(QString::fromLatin1(name));
            lekha::test::press(w->controls().save);
        }
        w->close();
        messages->clear();
    }

    // A fresh district window, the cursor in its empty state box.
    QPointer<QWidget> openDistrict()
    {
        CodeMasterWindow* opened = CodeMasterWindow::open(CodeMaster::District);
        activate(opened);
        controlsOf<ui::CodeMasterWindow>(window).fields.state->setFocus();
        return opened;
    }
};

TEST_F(DistrictStateKeys, EachKeyOfTheStateListInTheDistrictMaster)
{
    const UnderRow rows[] = {
        {PickKey::EnterEmpty, {true, "#0", "", "TXT_STATE"}},
        {PickKey::EnterEmptyTwice, {false, nullptr, "#0", "Command1"}},
        // The box always shows the prefix the list accepted; a refused letter is dropped.
        {PickKey::Letters, {true, "Kerala", "ke", "TXT_STATE"}},
        {PickKey::Refused, {true, "Kerala", "ke", "TXT_STATE"}},
        {PickKey::Backspace, {true, "Kerala", "ke", "TXT_STATE"}},
        {PickKey::TypedEnter, {false, nullptr, "Kerala", "Command1"}},
        // No quit question: Esc is a character no state continues.
        {PickKey::Esc, {true, "Kerala", "ke", "TXT_STATE"}},
        // The arrows do nothing in the box.
        {PickKey::Up, {false, nullptr, "", "TXT_STATE"}},
        {PickKey::DownHidden, {false, nullptr, "", "TXT_STATE"}},
        {PickKey::DownShown, {true, "Kerala", "ke", "TXT_STATE"}},
        {PickKey::Click, {true, "#2", "", "ST_LIST"}},
    };
    for (const UnderRow& r : rows) {
        SCOPED_TRACE("key " + std::to_string(static_cast<int>(r.key)));
        QPointer<QWidget> w = openDistrict();
        ASSERT_EQ(focusName(), "TXT_STATE");
        const QStringList before =
            entries(controlsOf<ui::CodeMasterWindow>(window).fields.states->list());
        ASSERT_EQ(before, QStringList({"Karnataka", "Kerala", "Tamil Nadu"}));
        pressPickKey(r.key, PickTexts{"ke", "ker", "ke", "ke"},
                     controlsOf<ui::CodeMasterWindow>(window).fields.states->list());
        QCoreApplication::processEvents();
        expectSeen(w, "TXT_STATE", "ST_LIST", r.seen, before, shown());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// In the state list, reached by Tab from the box: Enter takes the state, Up on the first leaves
// for the box, any other character key leaves for SAVE, the arrows are the list's own.
TEST_F(DistrictStateKeys, EachKeyInTheStateListReachedByTab)
{
    const struct {
        const char* typed;
        Qt::Key key;
        Seen seen;
    } rows[] = {
        {"ke", Qt::Key_Return, {false, nullptr, "Kerala", "Command1"}},
        {"ke", Qt::Key_Z, {false, nullptr, "ke", "Command1"}},
        {"ke", Qt::Key_Escape, {false, nullptr, "ke", "Command1"}},
        {"ke", Qt::Key_Backspace, {false, nullptr, "ke", "Command1"}},
        {"k", Qt::Key_Up, {false, nullptr, "k", "TXT_STATE"}},
        {"t", Qt::Key_Down, {true, "#last", "t", "ST_LIST"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.typed) + " key " + std::to_string(r.key));
        QPointer<QWidget> w = openDistrict();
        const QStringList before =
            entries(controlsOf<ui::CodeMasterWindow>(window).fields.states->list());
        type(QString::fromLatin1(r.typed));
        QTest::keyClick(focus(), Qt::Key_Tab);
        ASSERT_EQ(focusName(), "ST_LIST");
        QTest::keyClick(focus(), r.key);
        QCoreApplication::processEvents();
        expectSeen(w, "TXT_STATE", "ST_LIST", r.seen, before, shown());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
