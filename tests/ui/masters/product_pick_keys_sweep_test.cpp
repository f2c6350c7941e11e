// Each key of the product master's unit, brand and group boxes and their lists: what the list
// shows and highlights, what the box holds and where the cursor is after the key.
#include "engine/shell/session.h"
#include "support/pick_keys.h"
#include "ui/masters/master_window_fixture.h"
#include "ui/masters/product_master_window.h"

namespace lekha::test {
namespace {

enum class Pick {
    EnterEmpty,       // Enter on the empty box
    EnterEmptyTwice,  // and a second Enter
    Letter,           // a name's first letter
    Refused,          // and "x"
    Backspace,        // a name's first two letters, Backspace
    TypedEnter,       // a name's first letters and Enter
    EscNo,            // a letter, Esc answered No
    EscYes,           // a letter, Esc answered Yes
    Up,               // Up
    Down,             // Down
    ListEnter,        // in the list on its second entry, Enter
    ListEscNo,        // in the list, Esc answered No
    ListUpAtFirst,    // in the list on its first entry, Up
    ListDownAtLast,   // in the list on its last entry, Down
    ListLetter,       // in the list, "z"
    ListBackspace,    // in the list, Backspace
    Click,            // the list opened by Down, a click on its first entry
};

struct Box {
    const char* box;
    const char* list;
    const char* letter;  // begins one name only
    const char* two;     // that name's first two letters
    const char* found;   // that name
};

const Box kUnit{"TXTUN", "ULIST", "l", "lt", "LTR"};
const Box kBrand{"TXTBRAND", "BLIST", "s", "su", "Sunrise"};
const Box kGroup{"TXTGROUP", "GLIST", "r", "ri", "Rice"};

struct PickRow {
    const Box* box;
    Pick key;
    Seen seen;
};

class ProductPickKeys : public PickKeysTest<MasterWindowTest> {
protected:
    ProductPickKeys()
    {
        file.exec(
            "INSERT INTO \"4SAMPS\" (UN_NO, UN_NAME) VALUES "
            "(1, 'PCS'), (2, 'BOX'), (3, 'KG'), (4, 'KGS'), (5, 'LTR')");
        file.exec("INSERT INTO \"4FCAT\" (FC_NO, FC_NAME) VALUES (1, 'Sunrise'), (2, 'MOTHER''S')");
        messages->setDefaultAnswer(false);
    }
};

TEST_F(ProductPickKeys, EachKeyOfTheUnitBrandAndGroupListsInTheProductMaster)
{
    std::vector<PickRow> rows;
    auto all = [&](Pick k, Seen seen) {
        for (const Box* b : {&kUnit, &kBrand, &kGroup})
            rows.push_back({b, k, seen});
    };
    // The first Enter on the empty box shows the list on its first name; the second takes it
    // and goes on: the unit to the second-unit switch, the brand to the group, the group to
    // the reorder level.
    all(Pick::EnterEmpty, {true, "#0", "", nullptr});
    rows.push_back({&kUnit, Pick::EnterEmptyTwice, {false, nullptr, "#0", "TXTAL_YN"}});
    rows.push_back({&kBrand, Pick::EnterEmptyTwice, {false, nullptr, "#0", "TXTGROUP"}});
    rows.push_back({&kGroup, Pick::EnterEmptyTwice, {false, nullptr, "#0", "TXTREOD"}});
    // Typing finds the first name that begins with the text and refuses a letter none
    // continues; Backspace makes no search.
    rows.push_back({&kUnit, Pick::Letter, {true, "LTR", "l", nullptr}});
    rows.push_back({&kBrand, Pick::Letter, {true, "Sunrise", "s", nullptr}});
    rows.push_back({&kGroup, Pick::Letter, {true, "Rice", "r", nullptr}});
    rows.push_back({&kUnit, Pick::Refused, {true, "LTR", "l", nullptr}});
    rows.push_back({&kBrand, Pick::Refused, {true, "Sunrise", "s", nullptr}});
    rows.push_back({&kGroup, Pick::Refused, {true, "Rice", "r", nullptr}});
    rows.push_back({&kUnit, Pick::Backspace, {true, "LTR", "l", nullptr}});
    rows.push_back({&kBrand, Pick::Backspace, {true, "Sunrise", "s", nullptr}});
    rows.push_back({&kGroup, Pick::Backspace, {true, "Rice", "r", nullptr}});
    rows.push_back({&kUnit, Pick::TypedEnter, {false, nullptr, "LTR", "TXTAL_YN"}});
    rows.push_back({&kBrand, Pick::TypedEnter, {false, nullptr, "Sunrise", "TXTGROUP"}});
    rows.push_back({&kGroup, Pick::TypedEnter, {false, nullptr, "Rice", "TXTREOD"}});
    // Esc hides the list and asks; after No the list shows again on the name found last,
    // the text as it was.
    rows.push_back({&kUnit, Pick::EscNo, {true, "LTR", "l", nullptr, true}});
    rows.push_back({&kBrand, Pick::EscNo, {true, "Sunrise", "s", nullptr, true}});
    rows.push_back({&kGroup, Pick::EscNo, {true, "Rice", "r", nullptr, true}});
    all(Pick::EscYes, {std::nullopt, nullptr, nullptr, "closed", true});
    rows.push_back({&kUnit, Pick::Up, {false, nullptr, "", "TXTDISP"}});
    rows.push_back({&kBrand, Pick::Up, {false, nullptr, "", "TXTAL_YN"}});
    rows.push_back({&kGroup, Pick::Up, {false, nullptr, "", "TXTBRAND"}});
    // Down shows the list and steps into it on its second name.
    rows.push_back({&kUnit, Pick::Down, {true, "#1", "", "ULIST"}});
    rows.push_back({&kBrand, Pick::Down, {true, "#1", "", "BLIST"}});
    rows.push_back({&kGroup, Pick::Down, {true, "#1", "", "GLIST"}});
    // Up on the list's first entry hides it and goes back to its box.
    rows.push_back({&kUnit, Pick::ListUpAtFirst, {false, nullptr, "", "TXTUN"}});
    rows.push_back({&kBrand, Pick::ListUpAtFirst, {false, nullptr, "", "TXTBRAND"}});
    rows.push_back({&kGroup, Pick::ListUpAtFirst, {false, nullptr, "", "TXTGROUP"}});
    rows.push_back({&kUnit, Pick::ListDownAtLast, {true, "#last", "", "ULIST"}});
    rows.push_back({&kBrand, Pick::ListDownAtLast, {true, "#last", "", "BLIST"}});
    rows.push_back({&kGroup, Pick::ListDownAtLast, {true, "#last", "", "GLIST"}});
    // The unit list's own keys: Enter takes its name, on to the second-unit switch; Esc
    // answered No and any other character go there too, the list left shown after a
    // character.
    rows.push_back({&kUnit, Pick::ListEnter, {false, nullptr, "#1", "TXTAL_YN"}});
    rows.push_back({&kUnit, Pick::ListEscNo, {false, nullptr, "", "TXTAL_YN", true}});
    rows.push_back({&kUnit, Pick::ListLetter, {true, nullptr, "", "TXTAL_YN"}});
    rows.push_back({&kUnit, Pick::ListBackspace, {true, nullptr, "", "TXTAL_YN"}});
    rows.push_back({&kUnit, Pick::Click, {true, "#0", "", "ULIST"}});

    for (const PickRow& r : rows) {
        const Box& b = *r.box;
        SCOPED_TRACE(std::string(b.box) + " key " + std::to_string(static_cast<int>(r.key)));
        shell::pickListOpen() = false;  // as the program starts
        ui::ProductMasterWindow::forgetListsOpened();
        QPointer<QWidget> w = ui::ProductMasterWindow::open();
        activate(w);
        box(b.box)->setFocus();
        const QStringList before = entries(list(b.list));
        ASSERT_GE(before.size(), 2) << before.join(u',').toStdString();
        messages->clear();
        switch (r.key) {
            case Pick::EnterEmpty:
                enter();
                break;
            case Pick::EnterEmptyTwice:
                enters(2);
                break;
            case Pick::Letter:
                keys(b.letter);
                break;
            case Pick::Refused:
                keys(QString::fromLatin1(b.letter) + u'x');
                break;
            case Pick::Backspace:
                keys(b.two);
                key(Qt::Key_Backspace);
                break;
            case Pick::TypedEnter:
                keys(QString::fromLatin1(b.two) + u'\n');
                break;
            case Pick::EscNo:
            case Pick::EscYes:
                keys(b.letter);
                messages->answer(r.key == Pick::EscYes);
                key(Qt::Key_Escape);
                break;
            case Pick::Up:
                key(Qt::Key_Up);
                break;
            case Pick::Down:
                key(Qt::Key_Down);
                break;
            case Pick::ListEnter:
                key(Qt::Key_Down);
                enter();
                break;
            case Pick::ListEscNo:
                key(Qt::Key_Down);
                messages->answer(false);
                key(Qt::Key_Escape);
                break;
            case Pick::ListUpAtFirst:
                key(Qt::Key_Down);
                key(Qt::Key_Up);  // onto the first entry
                key(Qt::Key_Up);
                break;
            case Pick::ListDownAtLast:
                key(Qt::Key_Down);
                while (focusName() == b.list && highlightedRow(list(b.list)) < before.size() - 1)
                    key(Qt::Key_Down);  // onto the last entry
                key(Qt::Key_Down);
                break;
            case Pick::ListLetter:
                key(Qt::Key_Down);
                keys("z");
                break;
            case Pick::ListBackspace:
                key(Qt::Key_Down);
                key(Qt::Key_Backspace);
                break;
            case Pick::Click:
                key(Qt::Key_Down);
                clickEntry(b.list, 0);
                break;
        }
        QCoreApplication::processEvents();
        Seen seen = r.seen;
        if (!seen.focus)
            seen.focus = b.box;  // the cursor stays in the box
        expectSeen(w, b.box, b.list, seen, before, shown());
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace lekha::test
