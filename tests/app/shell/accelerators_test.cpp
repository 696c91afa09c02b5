// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The accelerators: each key of the table reaches its command from inside a document window,
// keys that are only alike reach nothing, and keys in dialogs stay with the dialog.
#include "shell_fixture.h"

#include "document/korvel_doc.h"
#include "shell/accelerators.h"
#include "shell/child_frame.h"
#include "command_ids.h"
#include "shell/command_table.h"
#include "shell/main_frame.h"
#include "platform/run_flags.h"
#include "view/korvel_view.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QSignalSpy>
#include <QTest>

namespace shell_test {
namespace {

using namespace cmd;

// Sends key presses to the program and checks which command each one reaches. The tables of KeyRow
// hold a key, its modifiers, the text it types and the command id expected. They are used in two
// ways: MatchAccelerator is asked directly, without a window, and Press sends the same rows as
// real key events to the focus widget of a document window, where signal spies and the
// application's m_received list show what arrived. The later tests let commands run, switch
// between two windows, and type into a modal dialog, where no key may reach a command. The window
// tests share g_bWorkerActive, a global that has to be back at 0 when a test ends.
struct KeyRow {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    int id; // 0: no command
};

// Each row is used by both the matching test and the window test, so its command has to be enabled
// in the state SetUp leaves; a key whose command is disabled there belongs in
// kKeysOfDisabledCommands. The text counts as well as the key: the AltGr row has the key code of
// another character and is found by its "\\" alone. For Ctrl with a letter the text is the control
// character, so N, the 14th letter, gives "\x0e".
const KeyRow kKeys[] = {
    {"Ctrl+N", Qt::Key_N, Qt::ControlModifier, "\x0e", ID_FILE_NEW},
    {"Ctrl+O", Qt::Key_O, Qt::ControlModifier, "\x0f", ID_FILE_OPEN},
    {"Ctrl+S", Qt::Key_S, Qt::ControlModifier, "\x13", ID_FILE_SAVE},
    {"Ctrl+P", Qt::Key_P, Qt::ControlModifier, "\x10", ID_FILE_PRINT},
    {"keypad +", Qt::Key_Plus, Qt::KeypadModifier, "+", ID_BTREE_INSERT},
    {"keypad -", Qt::Key_Minus, Qt::KeypadModifier, "-", ID_BTREE_EXTRACT},
    {"keypad *", Qt::Key_Asterisk, Qt::KeypadModifier, "*", ID_BTREE_SEARCH},
    {"keypad /", Qt::Key_Slash, Qt::KeypadModifier, "/", ID_BTREE_STATISTIC},
    {"Up", Qt::Key_Up, Qt::NoModifier, "", ID_WALK_UP},
    {"Down", Qt::Key_Down, Qt::NoModifier, "", ID_WALK_DOWN},
    {"Left", Qt::Key_Left, Qt::NoModifier, "", ID_WALK_LEFT},
    {"Right", Qt::Key_Right, Qt::NoModifier, "", ID_WALK_RIGHT},
    {"keypad Up", Qt::Key_Up, Qt::KeypadModifier, "", ID_WALK_UP},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", ID_BTREE_LOCK},
    {"\\", Qt::Key_Backslash, Qt::NoModifier, "\\", ID_BTREE_PROPERTIES},
    {"\\ from AltGr", Qt::Key_ssharp, Qt::GroupSwitchModifier, "\\", ID_BTREE_PROPERTIES},
    {"Ctrl+keypad +", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, "+", ID_DRAW_ZOOMIN},
    {"Ctrl+keypad -", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, "-",
     ID_DRAW_ZOOMOUT},
    {"Ctrl+keypad *", Qt::Key_Asterisk, Qt::ControlModifier | Qt::KeypadModifier, "*",
     ID_DRAW_ZOOMFIT},
    {"Ctrl+keypad /", Qt::Key_Slash, Qt::ControlModifier | Qt::KeypadModifier, "/",
     ID_DRAW_CUSTOMIZE},
    {"Ctrl+R", Qt::Key_R, Qt::ControlModifier, "\x12", ID_DRAW_ROTATE},
    {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", ID_DRAW_ROOT},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", ID_DRAW_ROOT},
    {"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b", ID_DRAW_REDRAW},
    {"F6", Qt::Key_F6, Qt::NoModifier, "", ID_NEXT_PANE},
    {"Shift+F6", Qt::Key_F6, Qt::ShiftModifier, "", ID_PREV_PANE},
    {"Ctrl+F6", Qt::Key_F6, Qt::ControlModifier, "", ID_NEXT_WINDOW},
    {"Ctrl+Shift+F6", Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier, "", ID_PREV_WINDOW},
    {"Ctrl+W", Qt::Key_W, Qt::ControlModifier, "\x17", ID_FILE_CLOSE},
    {"Ctrl+Q", Qt::Key_Q, Qt::ControlModifier, "\x11", ID_APP_EXIT},
    // Second keys, for keyboards without a keypad.
    {"Ctrl+=", Qt::Key_Equal, Qt::ControlModifier, "=", ID_DRAW_ZOOMIN},
    {"Ctrl+main keyboard -", Qt::Key_Minus, Qt::ControlModifier, "-", ID_DRAW_ZOOMOUT},
    {"Ctrl+0", Qt::Key_0, Qt::ControlModifier, "0", ID_DRAW_FIT_WINDOW},
    // Alike, but not in the table.
    {"main keyboard +", Qt::Key_Plus, Qt::NoModifier, "+", 0},
    {"main keyboard /", Qt::Key_Slash, Qt::NoModifier, "/", 0},
    {"Ctrl+main keyboard +", Qt::Key_Plus, Qt::ControlModifier, "+", 0},
    {"Ctrl+Shift+N", Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier, "\x0e", 0},
    {"Alt+R", Qt::Key_R, Qt::AltModifier, "r", 0},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, "", 0},
    {"Alt+F6", Qt::Key_F6, Qt::AltModifier, "", 0},
    {"Ctrl+\\", Qt::Key_Backslash, Qt::ControlModifier, "\x1c", 0},
    {"Shift+Space", Qt::Key_Space, Qt::ShiftModifier, " ", 0},
    {"Ctrl+Up", Qt::Key_Up, Qt::ControlModifier, "", 0},
};

// Keys of commands that are disabled in the window tests below (no step to take back, no film to
// play), so that only their matching is tested here.
const KeyRow kKeysOfDisabledCommands[] = {
    {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "\x1a", ID_EDIT_UNDO},
    {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, "\x19", ID_EDIT_REDO},
    {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a",
     ID_EDIT_REDO_SECOND_KEY},
    // The Steps panel's; Ctrl+Left and Ctrl+Right are not the walk's Left and Right.
    {"Space", Qt::Key_Space, Qt::NoModifier, " ", ID_STEPS_PLAY},
    {"Home", Qt::Key_Home, Qt::NoModifier, "", ID_STEPS_FIRST},
    {"End", Qt::Key_End, Qt::NoModifier, "", ID_STEPS_LAST},
    {"PageUp", Qt::Key_PageUp, Qt::NoModifier, "", ID_STEPS_BACK},
    {"PageDown", Qt::Key_PageDown, Qt::NoModifier, "", ID_STEPS_FORWARD},
    {"Ctrl+Left", Qt::Key_Left, Qt::ControlModifier, "", ID_STEPS_PREV_OPERATION},
    {"Ctrl+Right", Qt::Key_Right, Qt::ControlModifier, "", ID_STEPS_NEXT_OPERATION},
};

// Needs no window or document, because MatchAccelerator takes just the key, the modifiers and the
// text. Rows with id 0 must give 0, which shows that near misses such as + without the keypad
// modifier are turned down.
TEST(AcceleratorMatch, EachKeyGivesItsCommand) {
    for (const KeyRow& row : kKeys)
        EXPECT_EQ(MatchAccelerator(row.key, row.modifiers, QString::fromLatin1(row.text)), row.id)
            << row.name;
    // This loop is the one place where the second table is used. Sent to a window, these keys
    // would not fire their actions, as a disabled QAction does not emit triggered.
    for (const KeyRow& row : kKeysOfDisabledCommands)
        EXPECT_EQ(MatchAccelerator(row.key, row.modifiers, QString::fromLatin1(row.text)), row.id)
            << row.name;
}

// Starts the shell with two documents, so that window switching has somewhere to go and a key that
// closes or adds a window shows up in the frame count.
class AcceleratorTest : public ShellTest {
protected:
    void SetUp() override {
        m_a = WriteTree(QStringLiteral("a.btr"), 0, {"1", "2", "3"});
        m_b = WriteTree(QStringLiteral("b.btr"), 0, {"4"});
        ASSERT_EQ(Start({m_a, m_b}), 1);
        ShowActive();
    }

    // The widget that gets the keys: the focus widget inside the active document window.
    QWidget* KeyTarget() {
        // Looked up anew on each call, since a key may have moved the focus or changed the active
        // window. When no widget of the application has the focus, the active document's view
        // takes the keys.
        QWidget* focus = QApplication::focusWidget();
        return focus ? focus : ActiveFrame()->GetActiveView();
    }

    void Press(const KeyRow& row) {
        QTest::sendKeyEvent(QTest::Press, KeyTarget(), Qt::Key(row.key),
                            QString::fromLatin1(row.text), row.modifiers);
        // KeyTarget is asked again for the release: after Ctrl+F6 the press has already changed
        // the active window, and the release goes to wherever the focus is by then. Only the key,
        // text and modifiers of the row are sent; its name and id play no part here.
        QTest::sendKeyEvent(QTest::Release, KeyTarget(), Qt::Key(row.key),
                            QString::fromLatin1(row.text), row.modifiers);
    }

    QString m_a, m_b;
};

// While a run is active every key still reaches its command's action; the filter then drops
// all but Statistic, which reaches the application object. Nothing is carried out meanwhile.
TEST_F(AcceleratorTest, EveryKeyTriggersItsCommandFromTheView) {
    // Kept for the last check, which compares the focus after all the keys with this widget. It
    // has to lie inside the document window, or the test would not show that keys work from there.
    QWidget* const focus = KeyTarget();
    ASSERT_TRUE(ActiveFrame()->isAncestorOf(focus));
    App().m_bRecording = true;
    // Brings the enabled state of each action up to date before the run flag is set. An action
    // left disabled would swallow its key without a signal, and the count below would be 0 instead
    // of 1.
    for (const cmd::CommandInfo& info : cmd::Commands())
        Frame().UpdateCommandUI(info.id);
    g_bWorkerActive = 1;
    for (const KeyRow& row : kKeys) {
        // New spies for each key start counting from zero. They are added in the order of
        // cmd::Commands(), and the loop below relies on that to pair spies[i] with Commands()[i].
        // The pointers let the vector grow without moving a spy.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const cmd::CommandInfo& info : cmd::Commands())
            spies.push_back(
                std::make_unique<QSignalSpy>(Frame().GetAction(info.id), &QAction::triggered));
        // Cleared for each row, so that the comparison below sees what this key alone delivered.
        App().m_received.clear();
        Press(row);
        for (size_t i = 0; i < spies.size(); ++i) {
            const int id = cmd::Commands()[i].id;
            // Checks the commands that must stay silent along with the right one. For keypad + the
            // spy of ID_BTREE_INSERT must show 1 and that of ID_DRAW_ZOOMIN 0; for a row with id 0
            // every spy must show 0.
            EXPECT_EQ(spies[i]->count(), id == row.id ? 1 : 0) << row.name << " -> " << id;
        }
        const std::vector<int> expected = row.id == ID_BTREE_STATISTIC
                                              ? std::vector<int>{ID_BTREE_STATISTIC}
                                              : std::vector<int>{};
        EXPECT_EQ(App().m_received, expected) << row.name;
    }
    // The flag is global and would carry over into the next test. The loop above uses EXPECT and
    // not ASSERT, so a failed check does not return before this line is reached.
    g_bWorkerActive = 0;
    // Ctrl+N, Ctrl+W and Ctrl+Q were among the keys, yet the two windows from SetUp must still be
    // there.
    EXPECT_EQ(Frames().size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), focus); // Tab, the arrows and Esc moved nothing
}

// The counterpart of the test above with g_bWorkerActive left alone: the commands now get through
// to the application object, and m_received must list them in the order the keys were pressed.
TEST_F(AcceleratorTest, KeysRunTheirCommandsWhenNoRunIsActive) {
    App().m_bRecording = true;
    Press({"Ctrl+N", Qt::Key_N, Qt::ControlModifier, "\x0e", ID_FILE_NEW});
    Press({"Ctrl+O", Qt::Key_O, Qt::ControlModifier, "\x0f", ID_FILE_OPEN});
    Press({"keypad /", Qt::Key_Slash, Qt::KeypadModifier, "/", ID_BTREE_STATISTIC});
    EXPECT_EQ(App().m_received, (std::vector<int>{ID_FILE_NEW, ID_FILE_OPEN, ID_BTREE_STATISTIC}));
}

// The document given last to Start is the active one, which the first line makes sure of. With two
// windows each switch lands on the other: b to a, then a to b.
TEST_F(AcceleratorTest, CtrlF6AndCtrlShiftF6SwitchDocumentWindows) {
    ASSERT_EQ(ActiveFrame()->GetDocument()->GetPathName(), m_b);
    Press({"Ctrl+F6", Qt::Key_F6, Qt::ControlModifier, "", ID_NEXT_WINDOW});
    EXPECT_EQ(ActiveFrame()->GetDocument()->GetPathName(), m_a);
    Press({"Ctrl+Shift+F6", Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier, "",
           ID_PREV_WINDOW});
    EXPECT_EQ(ActiveFrame()->GetDocument()->GetPathName(), m_b);
}

TEST_F(AcceleratorTest, KeysInADialogStayWithTheDialog) {
    App().m_bRecording = true;
    // The script has to be queued before RunModal, which takes it from the queue. All three keys
    // sent to the dialog are also in the accelerator table, as Insert, Lock and Redraw, so a leak
    // would show in m_received.
    m_seam.ExpectModal([&](QDialog& dlg) {
        QTest::keyClick(&dlg, Qt::Key_Plus, Qt::KeypadModifier);
        QTest::keyClick(&dlg, Qt::Key_Tab);
        EXPECT_TRUE(App().m_received.empty());
        QTest::keyClick(&dlg, Qt::Key_Escape); // the dialog's own Esc: Cancel
    });
    QDialog dlg(&Frame());
    dlg.setWindowTitle(QStringLiteral("a dialog of the main frame"));
    platform::RunModal(dlg);
    // Checked again after the dialog has ended, because the Esc that closed it came after the
    // check inside the script.
    EXPECT_TRUE(App().m_received.empty());
}

} // namespace
} // namespace shell_test
