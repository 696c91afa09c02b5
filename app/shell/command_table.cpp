// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/command_table.h"

#include "command_ids.h"

#include <algorithm>
#include <array>

namespace cmd {

namespace {

// Holds the commands as one constant table and builds the toolbar order and the menus around it.
// The small key functions write the key of an entry, and the matching in accelerators.cpp reads it
// back through Commands(). ToolbarLayout picks and sorts the entries that have a toolbar place,
// while MainMenu and DocumentMenu list ids by hand. A new entry therefore gets its key and its
// place in the toolbar order from the table alone, but a menu line only when its id is added to a
// menu.
constexpr AccelKey key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The modifiers have to match exactly, the keypad flag aside: Shift+Up does not answer to
    // key(Qt::Key_Up). The false lets the key come from either part of the keyboard, so an arrow
    // on the keypad works as well.
    return {k, modifiers, false, 0};
}
constexpr AccelKey ctrl(int k) {
    // Control and nothing else: Ctrl+Z matches Undo, and with Shift added it matches only
    // ID_EDIT_REDO_SECOND_KEY, which names both modifiers. That is how two entries can share
    // Qt::Key_Z.
    return key(k, Qt::ControlModifier);
}
// A key that counts only when Qt reports it with the keypad flag. The keypad's + is Insert, while
// + on the main keyboard is not; with Ctrl held the same keypad key is Zoom In, because the
// modifiers differ.
constexpr AccelKey pad(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {k, modifiers, true, 0};
}
constexpr AccelKey character(char c) {
    return {0, Qt::NoModifier, false, c};
}
// For a command without a key. With code 0 and no character the matching gives up before it
// compares codes, so such an entry does not catch an event whose own key code is 0.
constexpr AccelKey none() {
    return {};
}

// clang-format off
const std::array kCommands{
    // id                 menu text                     key                        bar  prompt / tooltip / icon
    CommandInfo{ID_FILE_NEW, QT_TRANSLATE_NOOP("cmd", "&New\tCtrl+N"), ctrl(Qt::Key_N), 11,
                QT_TRANSLATE_NOOP("cmd", "Create a new document"), QT_TRANSLATE_NOOP("cmd", "New"), "document-new"},
    CommandInfo{ID_FILE_OPEN, QT_TRANSLATE_NOOP("cmd", "&Open...\tCtrl+O"), ctrl(Qt::Key_O), 12,
                QT_TRANSLATE_NOOP("cmd", "Open an existing document"), QT_TRANSLATE_NOOP("cmd", "Open"), "document-open"},
    CommandInfo{ID_FILE_OPEN_LESSON, QT_TRANSLATE_NOOP("cmd", "Open &Lesson..."), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Opens a lesson and plays it in the Steps panel"), QT_TRANSLATE_NOOP("cmd", "Open Lesson"), nullptr},
    CommandInfo{ID_FILE_CLOSE, QT_TRANSLATE_NOOP("cmd", "&Close"), ctrl(Qt::Key_W), 0,
                QT_TRANSLATE_NOOP("cmd", "Close the active document"), QT_TRANSLATE_NOOP("cmd", "Close"), nullptr},
    CommandInfo{ID_FILE_SAVE, QT_TRANSLATE_NOOP("cmd", "&Save\tCtrl+S"), ctrl(Qt::Key_S), 13,
                QT_TRANSLATE_NOOP("cmd", "Save the active document"), QT_TRANSLATE_NOOP("cmd", "Save"), "document-save"},
    // Undo's and Redo's texts come from their update handler: they name the step.
    CommandInfo{ID_EDIT_UNDO, QT_TRANSLATE_NOOP("cmd", "&Undo\tCtrl+Z"), ctrl(Qt::Key_Z), 14,
                QT_TRANSLATE_NOOP("cmd", "Takes the last step on the tree back"), QT_TRANSLATE_NOOP("cmd", "Undo"), "edit-undo"},
    CommandInfo{ID_EDIT_REDO, QT_TRANSLATE_NOOP("cmd", "&Redo\tCtrl+Y"), ctrl(Qt::Key_Y), 15,
                QT_TRANSLATE_NOOP("cmd", "Does the step taken back again"), QT_TRANSLATE_NOOP("cmd", "Redo"), "edit-redo"},
    CommandInfo{ID_EDIT_REDO_SECOND_KEY, nullptr,
                key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier), 0,
                QT_TRANSLATE_NOOP("cmd", "Does the step taken back again"), QT_TRANSLATE_NOOP("cmd", "Redo"), nullptr},
    CommandInfo{ID_EDIT_HISTORY, QT_TRANSLATE_NOOP("cmd", "&History..."), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Shows what was done to the tree, step by step"), QT_TRANSLATE_NOOP("cmd", "History"), nullptr},
    CommandInfo{ID_FILE_SAVE_AS, QT_TRANSLATE_NOOP("cmd", "Save &As..."), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Save the active document with a new name"), QT_TRANSLATE_NOOP("cmd", "Save As"), nullptr},
    CommandInfo{ID_FILE_EXPORT_PICTURE, QT_TRANSLATE_NOOP("cmd", "Export Pic&ture..."), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Saves the picture as a PNG, SVG or PDF file"), QT_TRANSLATE_NOOP("cmd", "Export Picture"),
                "document-export"},
    CommandInfo{ID_FILE_PRINT, QT_TRANSLATE_NOOP("cmd", "&Print...\tCtrl+P"), ctrl(Qt::Key_P), 21,
                QT_TRANSLATE_NOOP("cmd", "Print the active document"), QT_TRANSLATE_NOOP("cmd", "Print"), "document-print"},
    CommandInfo{ID_FILE_PRINT_PREVIEW, QT_TRANSLATE_NOOP("cmd", "Print Pre&view"), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Display full pages"), QT_TRANSLATE_NOOP("cmd", "Print Preview"), nullptr},
    CommandInfo{ID_FILE_PRINT_DIRECT, nullptr, none(), 0, nullptr, nullptr, nullptr},
    CommandInfo{ID_FILE_PRINT_SETUP, QT_TRANSLATE_NOOP("cmd", "P&rint Setup..."), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Change the printer and printing options"), QT_TRANSLATE_NOOP("cmd", "Print Setup"), nullptr},
    CommandInfo{ID_FILE_MRU_FILE1, kRecentFilePlaceholder, none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Open this document"), nullptr, nullptr},
    CommandInfo{ID_FILE_MRU_FILE1 + 1, nullptr, none(), 0, QT_TRANSLATE_NOOP("cmd", "Open this document"), nullptr, nullptr},
    CommandInfo{ID_FILE_MRU_FILE1 + 2, nullptr, none(), 0, QT_TRANSLATE_NOOP("cmd", "Open this document"), nullptr, nullptr},
    CommandInfo{ID_FILE_MRU_FILE1 + 3, nullptr, none(), 0, QT_TRANSLATE_NOOP("cmd", "Open this document"), nullptr, nullptr},
    CommandInfo{ID_APP_EXIT, QT_TRANSLATE_NOOP("cmd", "E&xit"), ctrl(Qt::Key_Q), 0,
                QT_TRANSLATE_NOOP("cmd", "Quit the application; prompts to save documents"), QT_TRANSLATE_NOOP("cmd", "Exit"), nullptr},
    CommandInfo{ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("cmd", "&Toolbar"), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Show or hide the toolbar"), QT_TRANSLATE_NOOP("cmd", "Toggle ToolBar"), nullptr, true},
    CommandInfo{ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("cmd", "&Status Bar"), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Show or hide the status bar"), QT_TRANSLATE_NOOP("cmd", "Toggle StatusBar"), nullptr, true},
    CommandInfo{ID_VIEW_MINIMAP, QT_TRANSLATE_NOOP("cmd", "&Minimap"), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Show or hide the overview of the whole tree"), QT_TRANSLATE_NOOP("cmd", "Minimap"), nullptr, true},
    CommandInfo{ID_VIEW_HEAP_MAP, QT_TRANSLATE_NOOP("cmd", "&Heap Map"), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Show or hide the cells of the page heaps"), QT_TRANSLATE_NOOP("cmd", "Heap Map"), nullptr, true},
    CommandInfo{ID_BTREE_INSERT, QT_TRANSLATE_NOOP("cmd", "&Insert\t+"), pad(Qt::Key_Plus), 41,
                QT_TRANSLATE_NOOP("cmd", "Inserts nodes in the tree"), QT_TRANSLATE_NOOP("cmd", "Insert"), "list-add"},
    CommandInfo{ID_BTREE_EXTRACT, QT_TRANSLATE_NOOP("cmd", "&Extract\t-"), pad(Qt::Key_Minus), 42,
                QT_TRANSLATE_NOOP("cmd", "Extracts nodes out of the tree"), QT_TRANSLATE_NOOP("cmd", "Extract"), "list-remove"},
    CommandInfo{ID_BTREE_SEARCH, QT_TRANSLATE_NOOP("cmd", "&Search\t*"), pad(Qt::Key_Asterisk), 43,
                QT_TRANSLATE_NOOP("cmd", "Looks for a node in the tree"), QT_TRANSLATE_NOOP("cmd", "Search"), "edit-find"},
    CommandInfo{ID_WALK_UP, QT_TRANSLATE_NOOP("cmd", "&Up"), key(Qt::Key_Up), 83,
                QT_TRANSLATE_NOOP("cmd", "Remember your mam & dad?"), QT_TRANSLATE_NOOP("cmd", "Up level"), "go-up"},
    CommandInfo{ID_WALK_DOWN, QT_TRANSLATE_NOOP("cmd", "&Down"), key(Qt::Key_Down), 84,
                QT_TRANSLATE_NOOP("cmd", "Hey! There's your first kid!"), QT_TRANSLATE_NOOP("cmd", "Down level"), "go-down"},
    CommandInfo{ID_WALK_LEFT, QT_TRANSLATE_NOOP("cmd", "&Left"), key(Qt::Key_Left), 81,
                QT_TRANSLATE_NOOP("cmd", "Your elder sister"), QT_TRANSLATE_NOOP("cmd", "Left Page"), "go-previous"},
    CommandInfo{ID_WALK_RIGHT, QT_TRANSLATE_NOOP("cmd", "&Right"), key(Qt::Key_Right), 82,
                QT_TRANSLATE_NOOP("cmd", "Your older brother"), QT_TRANSLATE_NOOP("cmd", "Right Page"), "go-next"},
    // The lock's text comes from its update handler: "&Lock\tTab" or "Un&lock\tTab".
    CommandInfo{ID_BTREE_LOCK, "", key(Qt::Key_Tab), 52,
                QT_TRANSLATE_NOOP("cmd", "Turns ON/OFF permission to operate on the tree"), QT_TRANSLATE_NOOP("cmd", "(Un)Lock"),
                "btree-lock"},
    CommandInfo{ID_BTREE_STATISTIC, QT_TRANSLATE_NOOP("cmd", "S&tatistic\t/"), pad(Qt::Key_Slash), 53,
                QT_TRANSLATE_NOOP("cmd", "Lets u see a statistic"), QT_TRANSLATE_NOOP("cmd", "Statistic"), "btree-statistic"},
    CommandInfo{ID_BTREE_EXPERIMENT, QT_TRANSLATE_NOOP("cmd", "E&xperiment\u2026"), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Measures how height, fill and cost grow with the number of keys"), QT_TRANSLATE_NOOP("cmd", "Experiment"),
                nullptr},
    CommandInfo{ID_BTREE_COMPARE, QT_TRANSLATE_NOOP("cmd", "&Compare\u2026"), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Opens a twin of the tree in another store or form: every key command goes to both"),
                QT_TRANSLATE_NOOP("cmd", "Compare"), nullptr},
    CommandInfo{ID_BTREE_PROPERTIES, QT_TRANSLATE_NOOP("cmd", "&Properties\t\\"), character('\\'), 51,
                QT_TRANSLATE_NOOP("cmd", "A short view of the tree properties"), QT_TRANSLATE_NOOP("cmd", "Info"), "document-properties"},
    // Zoom In and Zoom Out also answer the main keyboard's Ctrl+= and Ctrl+-, for keyboards
    // without a keypad.
    CommandInfo{ID_DRAW_ZOOMIN, QT_TRANSLATE_NOOP("cmd", "Zoom &In\tCtrl++"), pad(Qt::Key_Plus, Qt::ControlModifier), 61,
                QT_TRANSLATE_NOOP("cmd", "Increases the size of a node box"), QT_TRANSLATE_NOOP("cmd", "Zoom in"), "zoom-in", false,
                ctrl(Qt::Key_Equal)},
    CommandInfo{ID_DRAW_ZOOMOUT, QT_TRANSLATE_NOOP("cmd", "Zoom &Out\tCtrl+-"), pad(Qt::Key_Minus, Qt::ControlModifier), 62,
                QT_TRANSLATE_NOOP("cmd", "Decreases the size of a node box"), QT_TRANSLATE_NOOP("cmd", "Zoom Out"), "zoom-out", false,
                ctrl(Qt::Key_Minus)},
    CommandInfo{ID_DRAW_ZOOMFIT, QT_TRANSLATE_NOOP("cmd", "Zoom to &Fit\tCtrl+*"), pad(Qt::Key_Asterisk, Qt::ControlModifier),
                63, QT_TRANSLATE_NOOP("cmd", "Tries to grep the whole tree in the window"), QT_TRANSLATE_NOOP("cmd", "Zoom Fit"),
                "zoom-fit-best"},
    // Zoom to Fit already shows zoom-fit-best; this button keeps a picture of its own (a tree
    // inside a window) so that the two stay apart on the toolbar.
    CommandInfo{ID_DRAW_FIT_WINDOW, QT_TRANSLATE_NOOP("cmd", "Fit to &Window\tCtrl+0"), ctrl(Qt::Key_0), 64,
                QT_TRANSLATE_NOOP("cmd", "Fits the whole picture into the window, keys still readable"),
                QT_TRANSLATE_NOOP("cmd", "Fit to Window (Ctrl+0)"), "btree-fit-window"},
    CommandInfo{ID_DRAW_ROTATE, QT_TRANSLATE_NOOP("cmd", "Ro&tate by 90\u00B0\tCtrl+R"), ctrl(Qt::Key_R), 65,
                QT_TRANSLATE_NOOP("cmd", "Vertical(justice)/Horizontal(love) orientation"), QT_TRANSLATE_NOOP("cmd", "Rotate by 90\u00B0"),
                "object-rotate-right"},
    CommandInfo{ID_DRAW_ROOT, QT_TRANSLATE_NOOP("cmd", "&Root\tEnter"), key(Qt::Key_Return), 91,
                QT_TRANSLATE_NOOP("cmd", "Grand grand... parent"), QT_TRANSLATE_NOOP("cmd", "Root"), "go-home"},
    CommandInfo{ID_DRAW_REDRAW, QT_TRANSLATE_NOOP("cmd", "Re&draw\tEsc"), key(Qt::Key_Escape), 92,
                QT_TRANSLATE_NOOP("cmd", "Is the tree dirty?"), QT_TRANSLATE_NOOP("cmd", "Redraw"), "view-refresh"},
    CommandInfo{ID_DRAW_CUSTOMIZE, QT_TRANSLATE_NOOP("cmd", "&Customize\tCtrl+/"), pad(Qt::Key_Slash, Qt::ControlModifier),
                71, QT_TRANSLATE_NOOP("cmd", "U can configurate display features"), QT_TRANSLATE_NOOP("cmd", "Customize"),
                "btree-customize"},
    CommandInfo{ID_WINDOW_NEW, QT_TRANSLATE_NOOP("cmd", "&New Window"), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Open another window for the active document"), QT_TRANSLATE_NOOP("cmd", "New Window"), nullptr},
    CommandInfo{ID_WINDOW_CASCADE, QT_TRANSLATE_NOOP("cmd", "&Cascade"), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Arrange windows so they overlap"), QT_TRANSLATE_NOOP("cmd", "Cascade Windows"), nullptr},
    CommandInfo{ID_WINDOW_TILE_HORZ, QT_TRANSLATE_NOOP("cmd", "&Tile"), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Arrange windows as non-overlapping tiles"), QT_TRANSLATE_NOOP("cmd", "Tile Windows"), nullptr},
    CommandInfo{ID_EXERCISE_PREDICT, QT_TRANSLATE_NOOP("cmd", "&Predict Mode"), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Asks what each Insert or Extract will do before its film plays"), QT_TRANSLATE_NOOP("cmd", "Predict Mode"),
                nullptr, true},
    CommandInfo{ID_EXERCISE_FIND_FAULT, QT_TRANSLATE_NOOP("cmd", "Find the &Fault\u2026"), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Draws a tree that breaks one rule: find the page and the rule"), QT_TRANSLATE_NOOP("cmd", "Find the Fault"),
                nullptr},
    CommandInfo{ID_EXERCISE_SCORE, QT_TRANSLATE_NOOP("cmd", "&Score"), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Shows or hides how many of your answers were right"), QT_TRANSLATE_NOOP("cmd", "Score"), nullptr, true},
    CommandInfo{ID_HELP_HANDBOOK, QT_TRANSLATE_NOOP("cmd", "Korvel &Handbook\tF1"), key(Qt::Key_F1), 0,
                QT_TRANSLATE_NOOP("cmd", "Opens the handbook: every command, the two stores, playback and the exercises"),
                QT_TRANSLATE_NOOP("cmd", "Handbook"), "help-contents"},
    CommandInfo{ID_APP_ABOUT, QT_TRANSLATE_NOOP("cmd", "&About Korvel..."), none(), 31,
                QT_TRANSLATE_NOOP("cmd", "Display program information, version number and copyright"), QT_TRANSLATE_NOOP("cmd", "About"),
                "help-about"},
    // Playback: the View menu's Steps and Presentation, and the Playback menu. The Steps panel
    // handles them (Presentation the main frame) and names their keys in its tooltips.
    CommandInfo{ID_PLAYBACK_RECORD, QT_TRANSLATE_NOOP("cmd", "Play &Operations"), none(), 0,
                QT_TRANSLATE_NOOP("cmd", "Play each Insert, Extract and Search step by step in the Steps panel"), nullptr,
                nullptr, true},
    CommandInfo{ID_VIEW_STEPS, QT_TRANSLATE_NOOP("cmd", "Ste&ps"), none(), 0, QT_TRANSLATE_NOOP("cmd", "Show or hide the Steps panel"), nullptr,
                nullptr, true},
    CommandInfo{ID_VIEW_PRESENTATION, QT_TRANSLATE_NOOP("cmd", "&Presentation\tF11"), key(Qt::Key_F11), 0,
                QT_TRANSLATE_NOOP("cmd", "Full screen for a class: only the picture and the Steps panel, large keys and "
                "captions (F11 again to leave)"), nullptr, nullptr, true},
    CommandInfo{ID_STEPS_PLAY, QT_TRANSLATE_NOOP("cmd", "&Play/Pause\tSpace"), key(Qt::Key_Space), 0,
                QT_TRANSLATE_NOOP("cmd", "Play or pause the steps"), nullptr, nullptr},
    CommandInfo{ID_STEPS_FIRST, QT_TRANSLATE_NOOP("cmd", "F&irst Step\tHome"), key(Qt::Key_Home), 0,
                QT_TRANSLATE_NOOP("cmd", "Go to the first step"), nullptr, nullptr},
    CommandInfo{ID_STEPS_LAST, QT_TRANSLATE_NOOP("cmd", "&Last Step\tEnd"), key(Qt::Key_End), 0, QT_TRANSLATE_NOOP("cmd", "Show the end at once"),
                nullptr, nullptr},
    CommandInfo{ID_STEPS_BACK, QT_TRANSLATE_NOOP("cmd", "Step &Back\tPage Up"), key(Qt::Key_PageUp), 0,
                QT_TRANSLATE_NOOP("cmd", "Go one step back"), nullptr, nullptr},
    CommandInfo{ID_STEPS_FORWARD, QT_TRANSLATE_NOOP("cmd", "Step &Forward\tPage Down"), key(Qt::Key_PageDown), 0,
                QT_TRANSLATE_NOOP("cmd", "Go one step forward"), nullptr, nullptr},
    CommandInfo{ID_STEPS_PREV_OPERATION, QT_TRANSLATE_NOOP("cmd", "P&revious Operation\tCtrl+Left"), ctrl(Qt::Key_Left),
                0, QT_TRANSLATE_NOOP("cmd", "Go to the previous operation of the run"), nullptr, nullptr},
    CommandInfo{ID_STEPS_NEXT_OPERATION, QT_TRANSLATE_NOOP("cmd", "&Next Operation\tCtrl+Right"), ctrl(Qt::Key_Right), 0,
                QT_TRANSLATE_NOOP("cmd", "Go to the next operation of the run"), nullptr, nullptr},
    CommandInfo{ID_STEPS_FASTER, QT_TRANSLATE_NOOP("cmd", "Fast&er\t]"), character(']'), 0,
                QT_TRANSLATE_NOOP("cmd", "Play the steps faster"), nullptr, nullptr},
    CommandInfo{ID_STEPS_SLOWER, QT_TRANSLATE_NOOP("cmd", "&Slower\t["), character('['), 0,
                QT_TRANSLATE_NOOP("cmd", "Play the steps slower"), nullptr, nullptr},
    CommandInfo{ID_STEPS_EXPORT_FILM, QT_TRANSLATE_NOOP("cmd", "E&xport Film\u2026\tCtrl+E"), ctrl(Qt::Key_E), 0,
                QT_TRANSLATE_NOOP("cmd", "Saves the film shown as a GIF animation, a PDF handout or SVG frames"),
                QT_TRANSLATE_NOOP("cmd", "Export Film"), "document-export"},
    // Lessons: keys only; the lesson's outline in the Steps panel has their buttons.
    CommandInfo{ID_LESSON_NEXT, nullptr, key(Qt::Key_Right, Qt::AltModifier), 0,
                QT_TRANSLATE_NOOP("cmd", "Plays the lesson's next operation, and on from there to its next pause"), nullptr,
                nullptr},
    CommandInfo{ID_LESSON_PREVIOUS, nullptr, key(Qt::Key_Left, Qt::AltModifier), 0,
                QT_TRANSLATE_NOOP("cmd", "Goes back to the lesson's operation before"), nullptr, nullptr},
    CommandInfo{ID_LESSON_END, nullptr, none(), 0, QT_TRANSLATE_NOOP("cmd", "Ends the lesson; its windows stay"), nullptr,
                nullptr},
    CommandInfo{ID_NEXT_PANE, nullptr, key(Qt::Key_F6), 0,
                QT_TRANSLATE_NOOP("cmd", "Switch to the next window pane"), QT_TRANSLATE_NOOP("cmd", "Next Pane"), nullptr},
    CommandInfo{ID_PREV_PANE, nullptr, key(Qt::Key_F6, Qt::ShiftModifier), 0,
                QT_TRANSLATE_NOOP("cmd", "Switch back to the previous window pane"), QT_TRANSLATE_NOOP("cmd", "Previous Pane"), nullptr},
    CommandInfo{ID_NEXT_WINDOW, nullptr, ctrl(Qt::Key_F6), 0,
                QT_TRANSLATE_NOOP("cmd", "Switch to the next document window"), QT_TRANSLATE_NOOP("cmd", "Next Window"), nullptr},
    CommandInfo{ID_PREV_WINDOW, nullptr, key(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier),
                0, QT_TRANSLATE_NOOP("cmd", "Switch back to the previous document window"), QT_TRANSLATE_NOOP("cmd", "Previous Window"), nullptr},
};
// clang-format on

MenuItem item(int id) {
    // The text stays null here; it stands in the kCommands entry with the same id. Commands whose
    // menu text is null there, such as ID_NEXT_PANE, are in neither menu and are reached by key or
    // from other code.
    return {MenuItem::Command, id, nullptr, {}};
}
MenuItem separator() {
    // Id 0 is no command, just as in ToolbarLayout's list and in MatchAccelerator's answer for no
    // match.
    return {MenuItem::Separator, 0, nullptr, {}};
}
// The text is still the source literal: QT_TRANSLATE_NOOP only marks it for translation in the
// context "cmd", and the lookup has to happen where the menu is shown. The items are taken by
// value and moved in, so a popup holds its whole subtree, as Btree does with Walk inside it.
MenuItem popup(const char* text, std::vector<MenuItem> items) {
    return {MenuItem::Popup, 0, text, std::move(items)};
}
// One item marks the spot for all recent files. Its id is the first of four in a row, up to
// ID_FILE_MRU_FILE1 + 3, each with its own entry in kCommands. Only the first entry has a menu
// text, the placeholder.
MenuItem recentFiles() {
    return {MenuItem::RecentFiles, ID_FILE_MRU_FILE1, nullptr, {}};
}
// Marks a place in the menu and names no command, hence id 0 and no text. Only DocumentMenu uses
// it, as the last item of its Window popup.
MenuItem windowList() {
    return {MenuItem::WindowList, 0, nullptr, {}};
}

// The short View popup, used by MainMenu alone. DocumentMenu writes out a longer one that begins
// with the same two ids, so a view command meant for both has to be added in both places.
MenuItem viewPopup() {
    return popup(QT_TRANSLATE_NOOP("cmd", "&View"), {item(ID_VIEW_TOOLBAR), item(ID_VIEW_STATUS_BAR)});
}
// Shared by MainMenu and DocumentMenu, so a change here shows in both. The mnemonic is x, as Edit,
// in the same bar in DocumentMenu, has E.
MenuItem exercisePopup() {
    return popup(QT_TRANSLATE_NOOP("cmd", "E&xercise"), {item(ID_EXERCISE_PREDICT), item(ID_EXERCISE_FIND_FAULT),
                               separator(), item(ID_EXERCISE_SCORE)});
}
// Used by DocumentMenu only. The mnemonics of the items differ from each other, for example i for
// First Step beside F for Step Forward; a new item needs a letter that is still free.
MenuItem playbackPopup() {
    return popup(QT_TRANSLATE_NOOP("cmd", "&Playback"),
                 {item(ID_STEPS_PLAY), separator(), item(ID_STEPS_FORWARD), item(ID_STEPS_BACK),
                  item(ID_STEPS_NEXT_OPERATION), item(ID_STEPS_PREV_OPERATION),
                  item(ID_STEPS_FIRST), item(ID_STEPS_LAST), separator(), item(ID_STEPS_FASTER),
                  item(ID_STEPS_SLOWER), separator(), item(ID_PLAYBACK_RECORD),
                  item(ID_STEPS_EXPORT_FILM)});
}
// The last popup of both menus. F1 does not depend on it, since the key is matched from the table.
MenuItem helpPopup() {
    return popup(QT_TRANSLATE_NOOP("cmd", "&Help"), {item(ID_HELP_HANDBOOK), separator(), item(ID_APP_ABOUT)});
}

} // namespace

// Strips a menu text down to the bare name: "&Open...", a tab and "Ctrl+O" become "Open". The
// order of the steps matters: the ellipsis is looked for at the end of the text, and it stands
// there only once the tab and the key behind it are cut off. A text without a tab passes the first
// step whole, and an empty one stays empty.
QString PlainName(const QString& menuText) {
    QString name = menuText.section(QLatin1Char('\t'), 0, 0);
    // Removing the & at i moves the next character to i, and ++i then steps over it. "A&&B" loses
    // the & at 1 and becomes "A&B"; the one now at 1 is not looked at again and stays. The size is
    // read in each round because the text shrinks.
    for (int i = 0; i < name.size(); ++i)
        if (name.at(i) == QLatin1Char('&')) name.remove(i, 1); // "&&" leaves one "&"
    // The table writes the ellipsis in two ways, as three dots in "Save &As..." and as the single
    // character U+2026 in the text for Compare. Each form needs its own test and its own number of
    // characters to cut.
    if (name.endsWith(QStringLiteral("..."))) name.chop(3);
    if (name.endsWith(QChar(0x2026))) name.chop(1);
    return name;
}

// The span refers to the constant array itself, so pointers to its entries stay good while the
// program runs. The order counts for MatchAccelerator, which returns the first entry whose key or
// second key fits: of two entries with the same key it would never return the later one.
std::span<const CommandInfo> Commands() {
    return kCommands;
}

// Gives the ids in toolbar order, with 0 between two groups. A place reads as two digits, the tens
// for the group and the units for the position in it: 11 to 15 are New, Open, Save, Undo and Redo,
// and 21 is Print. The order of the table has no say: Up, Down, Left and Right stand there with
// 83, 84, 81 and 82 and come out as Left, Right, Up, Down.
std::vector<int> ToolbarLayout() {
    // Pointers are sorted instead of entries, so the constant table keeps its order.
    std::vector<const CommandInfo*> buttons;
    for (const CommandInfo& info : kCommands)
        if (info.toolbarPlace != 0) buttons.push_back(&info);
    // std::sort promises no order between equal elements, so each place may be given only once;
    // the places in the table all differ.
    std::sort(buttons.begin(), buttons.end(), [](const CommandInfo* a, const CommandInfo* b) {
        return a->toolbarPlace < b->toolbarPlace;
    });
    std::vector<int> layout;
    // 0 means no group yet and keeps a separator from coming before the first button. Places have
    // to start at 10 for this: one from 1 to 9 would also give group 0, and the group after it
    // would get no separator.
    int group = 0;
    for (const CommandInfo* info : buttons) {
        // Integer division gives the group. From New to Open, 11 / 10 and 12 / 10 are both 1 and
        // nothing is added; from Redo to Print, 15 / 10 is 1 and 21 / 10 is 2, so a 0 goes in
        // between. A separator is added only right before a button, so none ends the list and no
        // two meet, even if a group number is skipped.
        if (group != 0 && info->toolbarPlace / 10 != group) layout.push_back(0);
        group = info->toolbarPlace / 10;
        layout.push_back(info->id);
    }
    return layout;
}

// The smaller of the two menus, without the items that save, edit or draw a tree. Leaving an item
// out removes only its menu line: MatchAccelerator searches the whole table, so Ctrl+S still
// yields ID_FILE_SAVE, and whoever receives the id has to cope with that.
std::vector<MenuItem> MainMenu() {
    return {
        popup(QT_TRANSLATE_NOOP("cmd", "&File"),
              {item(ID_FILE_NEW), item(ID_FILE_OPEN), item(ID_FILE_OPEN_LESSON), separator(),
               item(ID_FILE_PRINT_SETUP),
               separator(), recentFiles(), separator(), item(ID_APP_EXIT)}),
        viewPopup(),
        exercisePopup(),
        helpPopup(),
    };
}

// The full menu. Its nine popups use the mnemonics F, E, V, B, D, P, W, x and H, each once, so
// another popup needs a free letter. The File popup repeats the items of MainMenu's by hand and
// adds Close, Save, Save As, Export Picture, Print and Print Preview; a file command meant for
// both menus has to be added to both lists.
std::vector<MenuItem> DocumentMenu() {
    // Built anew on each call, so a caller may change its copy without touching what a later call
    // returns.
    return {
        popup(QT_TRANSLATE_NOOP("cmd", "&File"), {item(ID_FILE_NEW), item(ID_FILE_OPEN), item(ID_FILE_OPEN_LESSON),
                        item(ID_FILE_CLOSE),
                        item(ID_FILE_SAVE), item(ID_FILE_SAVE_AS), item(ID_FILE_EXPORT_PICTURE),
                        separator(), item(ID_FILE_PRINT),
                        item(ID_FILE_PRINT_PREVIEW), item(ID_FILE_PRINT_SETUP), separator(),
                        recentFiles(), separator(), item(ID_APP_EXIT)}),
        popup(QT_TRANSLATE_NOOP("cmd", "&Edit"), {item(ID_EDIT_UNDO), item(ID_EDIT_REDO), separator(),
                        item(ID_EDIT_HISTORY)}),
        popup(QT_TRANSLATE_NOOP("cmd", "&View"),
              {item(ID_VIEW_TOOLBAR), item(ID_VIEW_STATUS_BAR), item(ID_VIEW_MINIMAP),
               item(ID_VIEW_HEAP_MAP), item(ID_VIEW_STEPS), separator(),
               item(ID_VIEW_PRESENTATION)}),
        popup(QT_TRANSLATE_NOOP("cmd", "&Btree"),
              {item(ID_BTREE_INSERT), item(ID_BTREE_EXTRACT), item(ID_BTREE_SEARCH), separator(),
               popup(QT_TRANSLATE_NOOP("cmd", "&Walk"), {item(ID_WALK_UP), item(ID_WALK_DOWN), item(ID_WALK_LEFT),
                               item(ID_WALK_RIGHT)}),
               separator(), item(ID_BTREE_LOCK), item(ID_BTREE_STATISTIC),
               item(ID_BTREE_EXPERIMENT), item(ID_BTREE_COMPARE), item(ID_BTREE_PROPERTIES)}),
        popup(QT_TRANSLATE_NOOP("cmd", "&Draw"), {item(ID_DRAW_ZOOMIN), item(ID_DRAW_ZOOMOUT), item(ID_DRAW_ZOOMFIT),
                        item(ID_DRAW_FIT_WINDOW), item(ID_DRAW_ROTATE), separator(), item(ID_DRAW_ROOT), item(ID_DRAW_REDRAW),
                        separator(), item(ID_DRAW_CUSTOMIZE)}),
        playbackPopup(),
        popup(QT_TRANSLATE_NOOP("cmd", "&Window"), {item(ID_WINDOW_NEW), item(ID_WINDOW_CASCADE), item(ID_WINDOW_TILE_HORZ),
                          windowList()}),
        exercisePopup(),
        helpPopup(),
    };
}

} // namespace cmd
