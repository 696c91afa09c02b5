// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The numbered commands of Korvel: the platform's standard commands and the program's own, the
// status panes, and the commands of the Statistic dialog. Every menu item, accelerator and
// toolbar button is one of these ids (app/shell/command_table.cpp gives their texts). The shell,
// the document, the view and the Statistic dialog all take their ids from here.
#pragma once

namespace cmd {

// File
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_CLOSE = 57602;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_PRINT_DIRECT = 57608;
inline constexpr int ID_FILE_PRINT_PREVIEW = 57609;
inline constexpr int ID_FILE_MRU_FILE1 = 57616; // the recent files are 57616 to 57619
inline constexpr int ID_FILE_MRU_COUNT = 4;
inline constexpr int ID_APP_EXIT = 57665;

// View, Window, Help and pane switching
inline constexpr int ID_VIEW_TOOLBAR = 59392;
inline constexpr int ID_VIEW_STATUS_BAR = 59393;
inline constexpr int ID_WINDOW_NEW = 57648;
inline constexpr int ID_WINDOW_CASCADE = 57650;
inline constexpr int ID_WINDOW_TILE_HORZ = 57651;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_NEXT_PANE = 57680;
inline constexpr int ID_PREV_PANE = 57681;
// The Window menu's list of open windows: the n-th window (from 0) in creation order.
inline constexpr int ID_WINDOW_FIRST_CHILD = 0xFF00;
inline constexpr int ID_WINDOW_LAST_CHILD = 0xFFFF;

// Btree and Draw: the program's own commands
inline constexpr int ID_BTREE_INSERT = 32771;
inline constexpr int ID_BTREE_EXTRACT = 32772;
inline constexpr int ID_BTREE_SEARCH = 32773;
inline constexpr int ID_DRAW_ZOOMIN = 32774;
inline constexpr int ID_DRAW_ZOOMOUT = 32775;
inline constexpr int ID_DRAW_ZOOMFIT = 32776;
inline constexpr int ID_BTREE_STATISTIC = 32778;
inline constexpr int ID_BTREE_PROPERTIES = 32779;
inline constexpr int ID_DRAW_CUSTOMIZE = 32780;
inline constexpr int ID_WALK_UP = 32782;
inline constexpr int ID_WALK_RIGHT = 32783;
inline constexpr int ID_WALK_LEFT = 32784;
inline constexpr int ID_WALK_DOWN = 32785;
inline constexpr int ID_DRAW_REDRAW = 32786;
inline constexpr int ID_DRAW_ROTATE = 32788;
inline constexpr int ID_DRAW_ROOT = 32789;
inline constexpr int ID_BTREE_LOCK = 32790;
// Pictures: the tree view's own commands beyond the table above (33060 to 33079).
inline constexpr int ID_DRAW_FIT_WINDOW = 33060;
inline constexpr int ID_FILE_EXPORT_PICTURE = 33061;
inline constexpr int ID_VIEW_MINIMAP = 33062;

// Edit: undo, redo and the history of a tree (33020 to 33039 are this menu's).
inline constexpr int ID_EDIT_UNDO = 33020;
inline constexpr int ID_EDIT_REDO = 33021;
inline constexpr int ID_EDIT_REDO_SECOND_KEY = 33022; // Redo's second accelerator, no menu item
inline constexpr int ID_EDIT_HISTORY = 33023;

// Playback: recording on or off, the Steps panel and its controls (ids 33000 to 33019).
inline constexpr int ID_PLAYBACK_RECORD = 33000;
inline constexpr int ID_VIEW_STEPS = 33001;
inline constexpr int ID_STEPS_PLAY = 33002;
inline constexpr int ID_STEPS_FIRST = 33003;
inline constexpr int ID_STEPS_LAST = 33004;
inline constexpr int ID_STEPS_BACK = 33005;
inline constexpr int ID_STEPS_FORWARD = 33006;
inline constexpr int ID_STEPS_PREV_OPERATION = 33007;
inline constexpr int ID_STEPS_NEXT_OPERATION = 33008;
inline constexpr int ID_STEPS_EXPORT_FILM = 33009; // the film shown, as a GIF, PDF or SVG frames
inline constexpr int ID_VIEW_PRESENTATION = 33010; // full screen: the picture and the Steps panel
inline constexpr int ID_STEPS_FASTER = 33011;
inline constexpr int ID_STEPS_SLOWER = 33012;

// Experiments: 33040 to 33059
inline constexpr int ID_BTREE_EXPERIMENT = 33040; // the Experiment window

// Exercises: 33080 to 33099
inline constexpr int ID_EXERCISE_PREDICT = 33080;    // Predict mode on or off
inline constexpr int ID_EXERCISE_FIND_FAULT = 33081; // the Find the Fault window
inline constexpr int ID_EXERCISE_SCORE = 33082;      // the Score panel shown or hidden

// Heaps: 33100 to 33119
inline constexpr int ID_VIEW_HEAP_MAP = 33100; // the Heap map dock

// Help: 33120 to 33139
inline constexpr int ID_HELP_HANDBOOK = 33120; // the Korvel Handbook window

// Lessons: 33140 to 33149
inline constexpr int ID_FILE_OPEN_LESSON = 33140; // File > Open Lesson...
inline constexpr int ID_LESSON_NEXT = 33141;      // the lesson's next operation, and on from there
inline constexpr int ID_LESSON_PREVIOUS = 33142;  // back to the lesson's operation before
inline constexpr int ID_LESSON_END = 33143;       // the lesson ends; its windows stay

// Twins: 33150 to 33159
inline constexpr int ID_BTREE_COMPARE = 33150; // a twin of the active tree in another store

// Keyboard and accessibility: 33160 to 33179
inline constexpr int ID_NEXT_WINDOW = 33160; // Ctrl+F6: the next document window
inline constexpr int ID_PREV_WINDOW = 33161; // Ctrl+Shift+F6: the previous one

// Status panes 101 to 105; the pane update handler covers 101 to 107.
inline constexpr int ID_INDICATOR_ORDER = 101;
inline constexpr int ID_INDICATOR_NODES = 102;
inline constexpr int ID_INDICATOR_PAGES = 103;
inline constexpr int ID_INDICATOR_LEVELS = 104;
inline constexpr int ID_INDICATOR_LEVEL = 105;
inline constexpr int ID_INDICATOR_LAST = 107;

// The Statistic dialog's commands, handled by the application object.
inline constexpr int ID_STATISTIC_RUN = 106; // run toggle, posted by Start and by the worker
inline constexpr int IDC_STATISTIC_CLOSE = 1070;

} // namespace cmd
