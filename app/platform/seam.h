// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one seam between the program and the user's desk: every modal run, message box, Shift test
// and file or colour chooser of the program goes through these functions. Each has a hook in
// Hooks(); an empty hook means the real platform. Tests install hooks that answer from a script.
#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QDialog;

namespace platform {

// Results of RunModal and MessageBox.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// MessageBox types: one button set or-ed with at most one icon.
inline constexpr unsigned MB_OK = 0x00;
inline constexpr unsigned MB_OKCANCEL = 0x01;
inline constexpr unsigned MB_YESNOCANCEL = 0x03;
inline constexpr unsigned MB_YESNO = 0x04;
inline constexpr unsigned MB_ICONSTOP = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;

struct FileDialogRequest {
    QString caption;         // empty: the platform's default caption
    QStringList nameFilters; // "Bitmap Files ( *.bmp ) (*.bmp)" style entries, first is selected
    QString defaultSuffix;   // appended to a typed name without extension ("BMP")
    QString startFolder;     // empty: the current folder
    QString initialName;     // preselected file name, may be empty
    bool multiple = false;   // several existing files may be chosen
    // A choice shown under the file name ("Colours:" with its items); the chooser writes the
    // index chosen to `*chosen`, which also gives the item shown first. None when null.
    QString choiceLabel;
    QStringList choices;
    int* chosen = nullptr;
};

struct ColorDialogRequest {
    QColor initial = Qt::black;
    // The chooser's 16 custom colours, loaded into it and read back after it closes; may be null.
    QList<QColor>* customColors = nullptr;
};

// Runs `dlg` modally: IDOK when it was accepted, IDCANCEL when it was rejected, otherwise the code
// it was closed with (QDialog::done).
int RunModal(QDialog& dlg);
// A message box without an owner window; IDOK, IDCANCEL, IDYES or IDNO.
int MessageBox(const QString& text, const QString& caption, unsigned type = MB_OK);
bool IsShiftDown();
// Existing files chosen by the user, as absolute paths; empty when cancelled. With
// `multiple` false at most one.
QStringList GetOpenFileNames(const FileDialogRequest& request);
// A file name to save to, absolute; empty when cancelled.
QString GetSaveFileName(const FileDialogRequest& request);
// The colour chosen, or nothing when cancelled.
std::optional<QColor> GetColor(const ColorDialogRequest& request);

// Modal runs, message boxes and choosers of this seam open right now (nested ones counted).
// Work that must not start inside one (files handed over by another start) waits for 0.
int ModalDepth();

// Caption of the program's own message boxes (the framework's validation messages among them).
QString AppTitle();

struct SeamHooks {
    std::function<int(QDialog&)> runModal;
    std::function<int(const QString& text, const QString& caption, unsigned type)> messageBox;
    std::function<bool()> isShiftDown;
    std::function<QStringList(const FileDialogRequest&)> getOpenFileNames;
    std::function<QString(const FileDialogRequest&)> getSaveFileName;
    std::function<std::optional<QColor>(const ColorDialogRequest&)> getColor;
};

// The process-wide hooks (GUI thread only).
SeamHooks& Hooks();

} // namespace platform
