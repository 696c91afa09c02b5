// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The command table against what the user sees: the two menus in order with their texts, the
// toolbar's buttons in order with their tooltips, and the prompts.
#include "shell_fixture.h"

#include "command_ids.h"
#include "shell/command_table.h"
#include "shell/main_frame.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>

#include <map>
#include <tuple>

namespace shell_test {
namespace {

// Compares the finished menus, toolbar and status tips of a running main frame with lists written
// out in full, so a command that is added, moved or renamed has to be changed here too. The
// fixture starts the shell without a file, and Menus flattens a whole menu bar into one string per
// popup. The last test needs no window: it goes through cmd::Commands() and looks for two entries
// with the same key.
class CommandTableTest : public ShellTest {
protected:
    void SetUp() override {
        // Started without a file, the shell opens a modal dialog. Its answer, Cancel, has to be
        // queued before Start, because the seam takes it from the queue while Start is running.
        m_seam.ExpectModalCancel();
        ASSERT_EQ(Start({}), 1);
    }

    // Each popup of `resource` as "Title: item|item|...".
    QStringList Menus(int resource) {
        QStringList menus;
        for (QMenu* menu : Frame().GetMenus(resource)) {
            // The title keeps its & mnemonic, and MenuTexts supplies the items, so mnemonics and
            // the key after the tab are part of the comparison.
            menus.append(menu->title() + QStringLiteral(": ") +
                         MenuTexts(menu->actions()).join(QLatin1Char('|')));
            // A submenu gets a line of its own straight after the popup that holds it: "&Walk>"
            // within the Btree line is followed by "&Walk: &Up|&Down|&Left|&Right". This goes one
            // level deep; a menu inside a submenu would not get a line.
            for (QAction* action : menu->actions())
                if (action->menu())
                    menus.append(action->text() + QStringLiteral(": ") +
                                 MenuTexts(action->menu()->actions()).join(QLatin1Char('|')));
        }
        return menus;
    }
};

TEST_F(CommandTableTest, MainMenuHasItsItemsInOrder) {
    const QStringList expected{
        "&File: &New\tCtrl+N|&Open...\tCtrl+O|Open &Lesson...|-|P&rint Setup...|-|Recent File|-|"
        "E&xit",
        "&View: &Toolbar|&Status Bar",
        "E&xercise: &Predict Mode|Find the &Fault\u2026|-|&Score",
        "&Help: Korvel &Handbook\tF1|-|&About Korvel...",
    };
    // The number selects the menu: 228 is the main one, 229 the one for documents.
    EXPECT_EQ(Menus(228), expected);
}

TEST_F(CommandTableTest, DocumentMenuHasItsItemsInOrder) {
    const QStringList expected{
        "&File: &New\tCtrl+N|&Open...\tCtrl+O|Open &Lesson...|&Close|&Save\tCtrl+S|Save &As...|"
        "Export Pic&ture...|-|&Print...\tCtrl+P|Print Pre&view|P&rint Setup...|-|Recent File|-|"
        "E&xit",
        "&Edit: &Undo\tCtrl+Z|&Redo\tCtrl+Y|-|&History...",
        "&View: &Toolbar|&Status Bar|&Minimap|&Heap Map|Ste&ps|-|&Presentation\tF11",
        "&Btree: &Insert\t+|&Extract\t-|&Search\t*|-|&Walk>|-||S&tatistic\t/|E&xperiment\u2026|"
        "&Compare\u2026|&Properties\t\\",
        "&Walk: &Up|&Down|&Left|&Right",
        "&Draw: Zoom &In\tCtrl++|Zoom &Out\tCtrl+-|Zoom to &Fit\tCtrl+*|Fit to &Window\tCtrl+0|"
        "Ro&tate by 90\u00B0\tCtrl+R|-|&Root\tEnter|Re&draw\tEsc|-|&Customize\tCtrl+/",
        "&Playback: &Play/Pause\tSpace|-|Step &Forward\tPage Down|Step &Back\tPage Up|"
        "&Next Operation\tCtrl+Right|P&revious Operation\tCtrl+Left|F&irst Step\tHome|"
        "&Last Step\tEnd|-|Fast&er\t]|&Slower\t[|-|Play &Operations|E&xport Film\u2026\tCtrl+E",
        "&Window: &New Window|&Cascade|&Tile",
        "E&xercise: &Predict Mode|Find the &Fault\u2026|-|&Score",
        "&Help: Korvel &Handbook\tF1|-|&About Korvel...",
    };
    // The document menu can be read here although SetUp opened no document, since GetMenus is
    // asked for it by number. Popups are compared in order, with Walk listed as a line after
    // Btree.
    EXPECT_EQ(Menus(229), expected);
}

TEST_F(CommandTableTest, ToolbarHasItsButtonsInOrderWithTooltips) {
    const QStringList expected{
        "New",      "Open",       "Save",     "Undo",      "Redo",       "|",         "Print",
        "|",        "About",      "|",        "Insert",    "Extract",
        "Search",   "|",          "Info",     "(Un)Lock",  "Statistic",
        "|",        "Zoom in (Ctrl+=)", "Zoom Out (Ctrl+-)", "Zoom Fit", "Fit to Window (Ctrl+0)",
        "Rotate by 90\u00B0",
        "|",        "Customize",  "|",        "Left Page", "Right Page",
        "Up level", "Down level", "|",        "Root",      "Redraw",
    };
    // The toolbar is found by its object name, so renaming the object would stop the test at the
    // next line.
    auto* toolbar = Frame().findChild<QToolBar*>(QStringLiteral("toolbar"));
    ASSERT_TRUE(toolbar);
    QStringList shown;
    for (QAction* action : toolbar->actions()) {
        // Separators become "|", which ties the grouping of the buttons to the expected list as
        // well as their order.
        shown.append(action->isSeparator() ? QStringLiteral("|") : action->toolTip());
        if (!action->isSeparator()) {
            // Icons are checked apart from the texts, because a button without its picture would
            // still have the right tooltip.
            EXPECT_FALSE(action->icon().isNull()) << action->toolTip().toStdString();
        }
    }
    EXPECT_EQ(shown, expected);
}

TEST_F(CommandTableTest, PromptsGoToTheStatusBar) {
    // A sample of exact prompts, compared letter by letter as they stand. The loop over both menus
    // then only asks that a prompt is there.
    const struct {
        int id;
        const char* prompt;
    } rows[] = {
        {cmd::ID_FILE_NEW, "Create a new document"},
        {cmd::ID_FILE_MRU_FILE1, "Open this document"},
        {cmd::ID_APP_EXIT, "Quit the application; prompts to save documents"},
        {cmd::ID_WALK_UP, "Remember your mam & dad?"},
        {cmd::ID_BTREE_LOCK, "Turns ON/OFF permission to operate on the tree"},
        {cmd::ID_DRAW_CUSTOMIZE, "U can configurate display features"},
        {cmd::ID_WINDOW_TILE_HORZ, "Arrange windows as non-overlapping tiles"},
        {cmd::ID_PREV_PANE, "Switch back to the previous window pane"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(Frame().GetAction(row.id)->statusTip(), QString::fromUtf8(row.prompt)) << row.id;
    // Every item of both menus has its prompt.
    for (int resource : {228, 229})
        for (QMenu* menu : Frame().GetMenus(resource))
            for (QAction* action : menu->actions())
                if (!action->isSeparator() && !action->menu()) {
                    // Separators and entries that open a submenu are passed over, and the loop
                    // does not go down into the submenus.
                    EXPECT_FALSE(action->statusTip().isEmpty()) << action->text().toStdString();
                }
}


// Commands added by different features must not take one key twice: the second would never
// run, or would run in place of the first.
TEST(CommandKeys, NoTwoCommandsShareAKey) {
    // Maps each key in use to the first command that claimed it. A key is identified by four
    // parts: key code, modifiers, keypad flag and character.
    std::map<std::tuple<int, int, bool, char>, int> owner;
    for (const cmd::CommandInfo& command : cmd::Commands())
        for (const cmd::AccelKey& key : {command.accel, command.secondKey}) {
            // Many commands leave one or both keys unset. Without this line all the unset ones
            // would land on the same place and be reported as clashes.
            if (key.IsNone()) continue;
            // Two entries clash only when all four parts are equal, so the same key with and
            // without the keypad flag takes two places.
            const auto place = std::make_tuple(key.key, int(key.modifiers), key.keypad,
                                               key.character);
            // emplace leaves an existing entry as it is and returns false in `fresh`; `at` then
            // points to the earlier owner, which lets the message name both commands. A command
            // whose two keys are equal fails too, named twice.
            const auto [at, fresh] = owner.emplace(place, command.id);
            EXPECT_TRUE(fresh) << "commands " << at->second << " and " << command.id
                               << " share a key";
        }
}

} // namespace
} // namespace shell_test
