// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Test double of the platform seam. While a ScriptedSeam lives, every modal run, message box,
// Shift test and chooser of the program is answered from its queues and recorded:
//   - a modal run pops the next dialog script, shows the dialog (not modally) and runs the script,
//     which drives the real widgets and closes the dialog (accept, reject, a button click);
//   - a message box is recorded; it takes the next queued answer, or IDOK when none is queued
//     (a Yes/No box without a queued answer fails the test);
//   - file and colour choosers pop their queued answers (none queued: the test fails, Cancel).
// The destructor restores the previous hooks and fails the test when scripted answers are left.
#pragma once

#include "platform/seam.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace testing_seam {

struct ShownMessage {
    QString text;
    QString caption;
    unsigned type;
};

class ScriptedSeam {
public:
    using DialogScript = std::function<void(QDialog&)>;

    ScriptedSeam();
    ~ScriptedSeam();
    ScriptedSeam(const ScriptedSeam&) = delete;
    ScriptedSeam& operator=(const ScriptedSeam&) = delete;

    void ExpectModal(DialogScript script);
    // Shortcuts: the next modal run ends with OK (through the dialog's validation) or Cancel.
    void ExpectModalOk();
    void ExpectModalCancel();
    void AnswerMessage(int answer);
    void SetShift(bool down) { m_bShift = down; }
    void AnswerFiles(const QStringList& files); // empty list: Cancel
    void AnswerSaveFile(const QString& file);   // empty: Cancel
    // The same, with item `choice` of the dialog's choice taken (the request must have one).
    void AnswerSaveFile(const QString& file, int choice);
    void AnswerColor(std::optional<QColor> color);

    const std::vector<ShownMessage>& Messages() const { return m_messages; }
    const std::vector<platform::FileDialogRequest>& FileRequests() const { return m_fileRequests; }
    const std::vector<platform::ColorDialogRequest>& ColorRequests() const {
        return m_colorRequests;
    }
    int ModalRuns() const { return m_nModalRuns; }

private:
    platform::SeamHooks m_saved;
    std::deque<DialogScript> m_dialogs;
    std::deque<int> m_answers;
    std::deque<QStringList> m_files;
    std::deque<QString> m_saveFiles;
    std::deque<int> m_saveChoices; // -1: leave the choice as it is
    std::deque<std::optional<QColor>> m_colors;
    std::vector<ShownMessage> m_messages;
    std::vector<platform::FileDialogRequest> m_fileRequests;
    std::vector<platform::ColorDialogRequest> m_colorRequests;
    bool m_bShift = false;
    int m_nModalRuns = 0;
};

// The child control of `dlg` whose objectName is "id<id>"; the test fails when there is none.
template <class T> T* Ctl(QDialog& dlg, int id) {
    return dlg.findChild<T*>(QStringLiteral("id%1").arg(id));
}

} // namespace testing_seam
