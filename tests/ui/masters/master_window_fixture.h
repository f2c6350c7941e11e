#pragma once

#include "support/code_masters.h"
#include "support/pick_lists.h"
#include "support/qt_print.h"
#include "support/test_data_file.h"
#include "ui/kit/messages.h"
#include "ui/kit/windows.h"
#include "ui/masters/code_master_window.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace lekha::test {

// A data file with two districts and two product groups, scripted messages, and key helpers
// that type into whatever box has the focus, as a user does.
class MasterWindowTest : public ::testing::Test {
protected:
    TestDataFile file;
    ui::ScriptedMessagesScope messages;
    QWidget* window = nullptr;

    MasterWindowTest()
    {
        EXPECT_TRUE(file.ok()) << file.error().toStdString();
        addDistrict(1, "Mysuru", "29", "Karnataka");
        addDistrict(2, "Mandya", "29", "Karnataka");
        addDistrict(3, "Salem", "33", "Tamil Nadu");
        addProductGroup("Rice", {}, 1);
        addProductGroup("Oil", {}, 2);
    }
    ~MasterWindowTest() override
    {
        ui::Windows::closeAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Makes the window the active one, as the user sees it.
    void activate(QWidget* w)
    {
        window = w;
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    }

    template <class T = QLineEdit>
    T* find(const char* name) const
    {
        return window->findChild<T*>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) const { return find<QLineEdit>(name); }
    QAbstractItemView* list(const char* name) const { return find<QAbstractItemView>(name); }
    QPushButton* button(const char* name) const { return find<QPushButton>(name); }

    static QWidget* focus() { return QApplication::focusWidget(); }
    static QString focusName() { return focus() ? focus()->objectName() : QString(); }
    static void type(const QString& keys) { QTest::keyClicks(focus(), keys); }
    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(focus(), k, m);
    }
    static void enter() { key(Qt::Key_Return); }
    // Each key goes to whichever control has the focus when it is pressed; "\n" is Enter.
    static void keys(const QString& text)
    {
        for (QChar c : text) {
            if (c == u'\n')
                enter();
            else
                QTest::keyClicks(focus(), QString(c));
        }
    }
    // Enter n times, each into the box that has the focus then.
    static void enters(int n)
    {
        for (int i = 0; i < n; ++i)
            enter();
    }
    // Selects what the box holds and types over it.
    static void retype(const QString& keys)
    {
        key(Qt::Key_A, Qt::ControlModifier);
        type(keys);
    }
    // Backspace until the focused box stands empty, as the user empties a box.
    static void eraseBox()
    {
        auto* box = qobject_cast<QLineEdit*>(focus());
        ASSERT_NE(box, nullptr);
        for (int i = 0; i < 60 && !box->text().isEmpty(); ++i)
            key(Qt::Key_Backspace);
        ASSERT_EQ(box->text(), "");
    }
    void click(const char* name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // What the named boxes hold, to compare a window before and after an action that keeps it.
    template <class Names>
    QStringList boxTexts(const Names& names) const
    {
        QStringList out;
        for (const char* b : names)
            out << box(b)->text();
        return out;
    }
    // F3 in the district box of the window with the focus: a new district of state 29 typed
    // into the district master and saved there. The district master, or none when F3 opened
    // none.
    ui::CodeMasterWindow* saveNewDistrictByF3(const QString& name)
    {
        key(Qt::Key_F3);
        auto* district = ui::CodeMasterWindow::find(masters::CodeMaster::District);
        if (!district)
            return nullptr;
        activate(district);
        district->nameBox()->setFocus();
        type(name);
        box("TXT_STATE")->setFocus();
        type("K");
        box("TXT_ST_C")->setText("29");
        district->saveButton()->setFocus(Qt::TabFocusReason);
        enter();
        return district;
    }

    QStringList shown() { return messages->texts(); }
    QVariant stored(const char* column, const QString& name)
    {
        return file.scalar(QStringLiteral("SELECT %1 FROM \"4ACCOUNT\" WHERE NAME = ?").arg(column),
                           {name});
    }
};

}  // namespace lekha::test
