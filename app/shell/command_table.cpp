#include "shell/command_table.h"

#include "command_ids.h"

#include <algorithm>
#include <array>

namespace cmd {

namespace {

constexpr AccelKey key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {k, modifiers, false, 0};
}
constexpr AccelKey ctrl(int k) {
    return key(k, Qt::ControlModifier);
}
constexpr AccelKey pad(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return {k, modifiers, true, 0};
}
constexpr AccelKey character(char c) {
    return {0, Qt::NoModifier, false, c};
}
constexpr AccelKey none() {
    return {};
}

// clang-format off
const std::array kCommands{
    // id                 menu text                     key                        bar  prompt / tooltip / icon
    CommandInfo{ID_FILE_NEW, "&New\tCtrl+N", ctrl(Qt::Key_N), 11,
                "Create a new document", "New", "document-new"},
    CommandInfo{ID_FILE_OPEN, "&Open...\tCtrl+O", ctrl(Qt::Key_O), 12,
                "Open an existing document", "Open", "document-open"},
    CommandInfo{ID_FILE_OPEN_LESSON, "Open &Lesson...", none(), 0,
                "Opens a lesson and plays it in the Steps panel", "Open Lesson", nullptr},
    CommandInfo{ID_FILE_CLOSE, "&Close", ctrl(Qt::Key_W), 0,
                "Close the active document", "Close", nullptr},
    CommandInfo{ID_FILE_SAVE, "&Save\tCtrl+S", ctrl(Qt::Key_S), 13,
                "Save the active document", "Save", "document-save"},
    // Undo's and Redo's texts come from their update handler: they name the step.
    CommandInfo{ID_EDIT_UNDO, "&Undo\tCtrl+Z", ctrl(Qt::Key_Z), 14,
                "Takes the last step on the tree back", "Undo", "edit-undo"},
    CommandInfo{ID_EDIT_REDO, "&Redo\tCtrl+Y", ctrl(Qt::Key_Y), 15,
                "Does the step taken back again", "Redo", "edit-redo"},
    CommandInfo{ID_EDIT_REDO_SECOND_KEY, nullptr,
                key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier), 0,
                "Does the step taken back again", "Redo", nullptr},
    CommandInfo{ID_EDIT_HISTORY, "&History...", none(), 0,
                "Shows what was done to the tree, step by step", "History", nullptr},
    CommandInfo{ID_FILE_SAVE_AS, "Save &As...", none(), 0,
                "Save the active document with a new name", "Save As", nullptr},
    CommandInfo{ID_FILE_EXPORT_PICTURE, "Export Pic&ture...", none(), 0,
                "Saves the picture as a PNG, SVG or PDF file", "Export Picture",
                "document-export"},
    CommandInfo{ID_FILE_PRINT, "&Print...\tCtrl+P", ctrl(Qt::Key_P), 21,
                "Print the active document", "Print", "document-print"},
    CommandInfo{ID_FILE_PRINT_PREVIEW, "Print Pre&view", none(), 0,
                "Display full pages", "Print Preview", nullptr},
    CommandInfo{ID_FILE_PRINT_DIRECT, nullptr, none(), 0, nullptr, nullptr, nullptr},
    CommandInfo{ID_FILE_PRINT_SETUP, "P&rint Setup...", none(), 0,
                "Change the printer and printing options", "Print Setup", nullptr},
    CommandInfo{ID_FILE_MRU_FILE1, kRecentFilePlaceholder, none(), 0,
                "Open this document", nullptr, nullptr},
    CommandInfo{ID_FILE_MRU_FILE1 + 1, nullptr, none(), 0, "Open this document", nullptr, nullptr},
    CommandInfo{ID_FILE_MRU_FILE1 + 2, nullptr, none(), 0, "Open this document", nullptr, nullptr},
    CommandInfo{ID_FILE_MRU_FILE1 + 3, nullptr, none(), 0, "Open this document", nullptr, nullptr},
    CommandInfo{ID_APP_EXIT, "E&xit", ctrl(Qt::Key_Q), 0,
                "Quit the application; prompts to save documents", "Exit", nullptr},
    CommandInfo{ID_VIEW_TOOLBAR, "&Toolbar", none(), 0,
                "Show or hide the toolbar", "Toggle ToolBar", nullptr, true},
    CommandInfo{ID_VIEW_STATUS_BAR, "&Status Bar", none(), 0,
                "Show or hide the status bar", "Toggle StatusBar", nullptr, true},
    CommandInfo{ID_VIEW_MINIMAP, "&Minimap", none(), 0,
                "Show or hide the overview of the whole tree", "Minimap", nullptr, true},
    CommandInfo{ID_VIEW_HEAP_MAP, "&Heap Map", none(), 0,
                "Show or hide the cells of the page heaps", "Heap Map", nullptr, true},
    CommandInfo{ID_BTREE_INSERT, "&Insert\t+", pad(Qt::Key_Plus), 41,
                "Inserts nodes in the tree", "Insert", "list-add"},
    CommandInfo{ID_BTREE_EXTRACT, "&Extract\t-", pad(Qt::Key_Minus), 42,
                "Extracts nodes out of the tree", "Extract", "list-remove"},
    CommandInfo{ID_BTREE_SEARCH, "&Search\t*", pad(Qt::Key_Asterisk), 43,
                "Looks for a node in the tree", "Search", "edit-find"},
    CommandInfo{ID_WALK_UP, "&Up", key(Qt::Key_Up), 83,
                "Remember your mam & dad?", "Up level", "go-up"},
    CommandInfo{ID_WALK_DOWN, "&Down", key(Qt::Key_Down), 84,
                "Hey! There's your first kid!", "Down level", "go-down"},
    CommandInfo{ID_WALK_LEFT, "&Left", key(Qt::Key_Left), 81,
                "Your elder sister", "Left Page", "go-previous"},
    CommandInfo{ID_WALK_RIGHT, "&Right", key(Qt::Key_Right), 82,
                "Your older brother", "Right Page", "go-next"},
    // The lock's text comes from its update handler: "&Lock\tTab" or "Un&lock\tTab".
    CommandInfo{ID_BTREE_LOCK, "", key(Qt::Key_Tab), 52,
                "Turns ON/OFF permission to operate on the tree", "(Un)Lock",
                "btree-lock"},
    CommandInfo{ID_BTREE_STATISTIC, "S&tatistic\t/", pad(Qt::Key_Slash), 53,
                "Lets u see a statistic", "Statistic", "btree-statistic"},
    CommandInfo{ID_BTREE_EXPERIMENT, "E&xperiment\u2026", none(), 0,
                "Measures how height, fill and cost grow with the number of keys", "Experiment",
                nullptr},
    CommandInfo{ID_BTREE_COMPARE, "&Compare\u2026", none(), 0,
                "Opens a twin of the tree in another store or form: every key command goes to both",
                "Compare", nullptr},
    CommandInfo{ID_BTREE_PROPERTIES, "&Properties\t\\", character('\\'), 51,
                "A short view of the tree properties", "Info", "document-properties"},
    // Zoom In and Zoom Out also answer the main keyboard's Ctrl+= and Ctrl+-, for keyboards
    // without a keypad.
    CommandInfo{ID_DRAW_ZOOMIN, "Zoom &In\tCtrl++", pad(Qt::Key_Plus, Qt::ControlModifier), 61,
                "Increases the size of a node box", "Zoom in", "zoom-in", false,
                ctrl(Qt::Key_Equal)},
    CommandInfo{ID_DRAW_ZOOMOUT, "Zoom &Out\tCtrl+-", pad(Qt::Key_Minus, Qt::ControlModifier), 62,
                "Decreases the size of a node box", "Zoom Out", "zoom-out", false,
                ctrl(Qt::Key_Minus)},
    CommandInfo{ID_DRAW_ZOOMFIT, "Zoom to &Fit\tCtrl+*", pad(Qt::Key_Asterisk, Qt::ControlModifier),
                63, "Tries to grep the whole tree in the window", "Zoom Fit",
                "zoom-fit-best"},
    // Zoom to Fit already shows zoom-fit-best; this button keeps a picture of its own (a tree
    // inside a window) so that the two stay apart on the toolbar.
    CommandInfo{ID_DRAW_FIT_WINDOW, "Fit to &Window\tCtrl+0", ctrl(Qt::Key_0), 64,
                "Fits the whole picture into the window, keys still readable",
                "Fit to Window (Ctrl+0)", "btree-fit-window"},
    CommandInfo{ID_DRAW_ROTATE, "Ro&tate by 90\u00B0\tCtrl+R", ctrl(Qt::Key_R), 65,
                "Vertical(justice)/Horizontal(love) orientation", "Rotate by 90\u00B0",
                "object-rotate-right"},
    CommandInfo{ID_DRAW_ROOT, "&Root\tEnter", key(Qt::Key_Return), 91,
                "Grand grand... parent", "Root", "go-home"},
    CommandInfo{ID_DRAW_REDRAW, "Re&draw\tEsc", key(Qt::Key_Escape), 92,
                "Is the tree dirty?", "Redraw", "view-refresh"},
    CommandInfo{ID_DRAW_CUSTOMIZE, "&Customize\tCtrl+/", pad(Qt::Key_Slash, Qt::ControlModifier),
                71, "U can configurate display features", "Customize",
                "btree-customize"},
    CommandInfo{ID_WINDOW_NEW, "&New Window", none(), 0,
                "Open another window for the active document", "New Window", nullptr},
    CommandInfo{ID_WINDOW_CASCADE, "&Cascade", none(), 0,
                "Arrange windows so they overlap", "Cascade Windows", nullptr},
    CommandInfo{ID_WINDOW_TILE_HORZ, "&Tile", none(), 0,
                "Arrange windows as non-overlapping tiles", "Tile Windows", nullptr},
    CommandInfo{ID_EXERCISE_PREDICT, "&Predict Mode", none(), 0,
                "Asks what each Insert or Extract will do before its film plays", "Predict Mode",
                nullptr, true},
    CommandInfo{ID_EXERCISE_FIND_FAULT, "Find the &Fault\u2026", none(), 0,
                "Draws a tree that breaks one rule: find the page and the rule", "Find the Fault",
                nullptr},
    CommandInfo{ID_EXERCISE_SCORE, "&Score", none(), 0,
                "Shows or hides how many of your answers were right", "Score", nullptr, true},
    CommandInfo{ID_HELP_HANDBOOK, "Korvel &Handbook\tF1", key(Qt::Key_F1), 0,
                "Opens the handbook: every command, the two stores, playback and the exercises",
                "Handbook", "help-contents"},
    CommandInfo{ID_APP_ABOUT, "&About Korvel...", none(), 31,
                "Display program information, version number and copyright", "About",
                "help-about"},
    // Playback: the View menu's Steps and Presentation, and the Playback menu. The Steps panel
    // handles them (Presentation the main frame) and names their keys in its tooltips.
    CommandInfo{ID_PLAYBACK_RECORD, "Play &Operations", none(), 0,
                "Play each Insert, Extract and Search step by step in the Steps panel", nullptr,
                nullptr, true},
    CommandInfo{ID_VIEW_STEPS, "Ste&ps", none(), 0, "Show or hide the Steps panel", nullptr,
                nullptr, true},
    CommandInfo{ID_VIEW_PRESENTATION, "&Presentation\tF11", key(Qt::Key_F11), 0,
                "Full screen for a class: only the picture and the Steps panel, large keys and "
                "captions (F11 again to leave)", nullptr, nullptr, true},
    CommandInfo{ID_STEPS_PLAY, "&Play/Pause\tSpace", key(Qt::Key_Space), 0,
                "Play or pause the steps", nullptr, nullptr},
    CommandInfo{ID_STEPS_FIRST, "F&irst Step\tHome", key(Qt::Key_Home), 0,
                "Go to the first step", nullptr, nullptr},
    CommandInfo{ID_STEPS_LAST, "&Last Step\tEnd", key(Qt::Key_End), 0, "Show the end at once",
                nullptr, nullptr},
    CommandInfo{ID_STEPS_BACK, "Step &Back\tPage Up", key(Qt::Key_PageUp), 0,
                "Go one step back", nullptr, nullptr},
    CommandInfo{ID_STEPS_FORWARD, "Step &Forward\tPage Down", key(Qt::Key_PageDown), 0,
                "Go one step forward", nullptr, nullptr},
    CommandInfo{ID_STEPS_PREV_OPERATION, "P&revious Operation\tCtrl+Left", ctrl(Qt::Key_Left),
                0, "Go to the previous operation of the run", nullptr, nullptr},
    CommandInfo{ID_STEPS_NEXT_OPERATION, "&Next Operation\tCtrl+Right", ctrl(Qt::Key_Right), 0,
                "Go to the next operation of the run", nullptr, nullptr},
    CommandInfo{ID_STEPS_FASTER, "Fast&er\t]", character(']'), 0, "Play the steps faster",
                nullptr, nullptr},
    CommandInfo{ID_STEPS_SLOWER, "&Slower\t[", character('['), 0, "Play the steps slower",
                nullptr, nullptr},
    CommandInfo{ID_STEPS_EXPORT_FILM, "E&xport Film\u2026\tCtrl+E", ctrl(Qt::Key_E), 0,
                "Saves the film shown as a GIF animation, a PDF handout or SVG frames",
                "Export Film", "document-export"},
    // Lessons: keys only; the lesson's outline in the Steps panel has their buttons.
    CommandInfo{ID_LESSON_NEXT, nullptr, key(Qt::Key_Right, Qt::AltModifier), 0,
                "Plays the lesson's next operation, and on from there to its next pause", nullptr,
                nullptr},
    CommandInfo{ID_LESSON_PREVIOUS, nullptr, key(Qt::Key_Left, Qt::AltModifier), 0,
                "Goes back to the lesson's operation before", nullptr, nullptr},
    CommandInfo{ID_LESSON_END, nullptr, none(), 0, "Ends the lesson; its windows stay", nullptr,
                nullptr},
    CommandInfo{ID_NEXT_PANE, nullptr, key(Qt::Key_F6), 0,
                "Switch to the next window pane", "Next Pane", nullptr},
    CommandInfo{ID_PREV_PANE, nullptr, key(Qt::Key_F6, Qt::ShiftModifier), 0,
                "Switch back to the previous window pane", "Previous Pane", nullptr},
    CommandInfo{ID_NEXT_WINDOW, nullptr, ctrl(Qt::Key_F6), 0,
                "Switch to the next document window", "Next Window", nullptr},
    CommandInfo{ID_PREV_WINDOW, nullptr, key(Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier),
                0, "Switch back to the previous document window", "Previous Window", nullptr},
};
// clang-format on

MenuItem item(int id) {
    return {MenuItem::Command, id, nullptr, {}};
}
MenuItem separator() {
    return {MenuItem::Separator, 0, nullptr, {}};
}
MenuItem popup(const char* text, std::vector<MenuItem> items) {
    return {MenuItem::Popup, 0, text, std::move(items)};
}
MenuItem recentFiles() {
    return {MenuItem::RecentFiles, ID_FILE_MRU_FILE1, nullptr, {}};
}
MenuItem windowList() {
    return {MenuItem::WindowList, 0, nullptr, {}};
}

MenuItem viewPopup() {
    return popup("&View", {item(ID_VIEW_TOOLBAR), item(ID_VIEW_STATUS_BAR)});
}
MenuItem exercisePopup() {
    return popup("E&xercise", {item(ID_EXERCISE_PREDICT), item(ID_EXERCISE_FIND_FAULT),
                               separator(), item(ID_EXERCISE_SCORE)});
}
MenuItem playbackPopup() {
    return popup("&Playback",
                 {item(ID_STEPS_PLAY), separator(), item(ID_STEPS_FORWARD), item(ID_STEPS_BACK),
                  item(ID_STEPS_NEXT_OPERATION), item(ID_STEPS_PREV_OPERATION),
                  item(ID_STEPS_FIRST), item(ID_STEPS_LAST), separator(), item(ID_STEPS_FASTER),
                  item(ID_STEPS_SLOWER), separator(), item(ID_PLAYBACK_RECORD),
                  item(ID_STEPS_EXPORT_FILM)});
}
MenuItem helpPopup() {
    return popup("&Help", {item(ID_HELP_HANDBOOK), separator(), item(ID_APP_ABOUT)});
}

} // namespace

QString PlainName(const QString& menuText) {
    QString name = menuText.section(QLatin1Char('\t'), 0, 0);
    for (int i = 0; i < name.size(); ++i)
        if (name.at(i) == QLatin1Char('&')) name.remove(i, 1); // "&&" leaves one "&"
    if (name.endsWith(QStringLiteral("..."))) name.chop(3);
    if (name.endsWith(QChar(0x2026))) name.chop(1);
    return name;
}

std::span<const CommandInfo> Commands() {
    return kCommands;
}

std::vector<int> ToolbarLayout() {
    std::vector<const CommandInfo*> buttons;
    for (const CommandInfo& info : kCommands)
        if (info.toolbarPlace != 0) buttons.push_back(&info);
    std::sort(buttons.begin(), buttons.end(), [](const CommandInfo* a, const CommandInfo* b) {
        return a->toolbarPlace < b->toolbarPlace;
    });
    std::vector<int> layout;
    int group = 0;
    for (const CommandInfo* info : buttons) {
        if (group != 0 && info->toolbarPlace / 10 != group) layout.push_back(0);
        group = info->toolbarPlace / 10;
        layout.push_back(info->id);
    }
    return layout;
}

std::vector<MenuItem> MainMenu() {
    return {
        popup("&File",
              {item(ID_FILE_NEW), item(ID_FILE_OPEN), item(ID_FILE_OPEN_LESSON), separator(),
               item(ID_FILE_PRINT_SETUP),
               separator(), recentFiles(), separator(), item(ID_APP_EXIT)}),
        viewPopup(),
        exercisePopup(),
        helpPopup(),
    };
}

std::vector<MenuItem> DocumentMenu() {
    return {
        popup("&File", {item(ID_FILE_NEW), item(ID_FILE_OPEN), item(ID_FILE_OPEN_LESSON),
                        item(ID_FILE_CLOSE),
                        item(ID_FILE_SAVE), item(ID_FILE_SAVE_AS), item(ID_FILE_EXPORT_PICTURE),
                        separator(), item(ID_FILE_PRINT),
                        item(ID_FILE_PRINT_PREVIEW), item(ID_FILE_PRINT_SETUP), separator(),
                        recentFiles(), separator(), item(ID_APP_EXIT)}),
        popup("&Edit", {item(ID_EDIT_UNDO), item(ID_EDIT_REDO), separator(),
                        item(ID_EDIT_HISTORY)}),
        popup("&View",
              {item(ID_VIEW_TOOLBAR), item(ID_VIEW_STATUS_BAR), item(ID_VIEW_MINIMAP),
               item(ID_VIEW_HEAP_MAP), item(ID_VIEW_STEPS), separator(),
               item(ID_VIEW_PRESENTATION)}),
        popup("&Btree",
              {item(ID_BTREE_INSERT), item(ID_BTREE_EXTRACT), item(ID_BTREE_SEARCH), separator(),
               popup("&Walk", {item(ID_WALK_UP), item(ID_WALK_DOWN), item(ID_WALK_LEFT),
                               item(ID_WALK_RIGHT)}),
               separator(), item(ID_BTREE_LOCK), item(ID_BTREE_STATISTIC),
               item(ID_BTREE_EXPERIMENT), item(ID_BTREE_COMPARE), item(ID_BTREE_PROPERTIES)}),
        popup("&Draw", {item(ID_DRAW_ZOOMIN), item(ID_DRAW_ZOOMOUT), item(ID_DRAW_ZOOMFIT),
                        item(ID_DRAW_FIT_WINDOW), item(ID_DRAW_ROTATE), separator(), item(ID_DRAW_ROOT), item(ID_DRAW_REDRAW),
                        separator(), item(ID_DRAW_CUSTOMIZE)}),
        playbackPopup(),
        popup("&Window", {item(ID_WINDOW_NEW), item(ID_WINDOW_CASCADE), item(ID_WINDOW_TILE_HORZ),
                          windowList()}),
        exercisePopup(),
        helpPopup(),
    };
}

} // namespace cmd
