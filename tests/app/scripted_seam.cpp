// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripted_seam.h"

#include <gtest/gtest.h>

namespace testing_seam {

using namespace platform;

// Swaps the platform hooks for lambdas that answer dialogs, message boxes and pickers from queues,
// so a test runs without a user. The test queues scripts and answers first; the hooks use them up
// in that order and record the message, file and colour requests. An unscripted request fails the
// test and gets a refusal, except a plain OK message, which simply gets IDOK. The destructor
// restores the saved hooks and reports what was left over. The lambdas hold this object's address,
// so it must stay in place while they are installed.
ScriptedSeam::ScriptedSeam() : m_saved(Hooks()) {
    SeamHooks& hooks = Hooks();
    hooks.runModal = [this](QDialog& dlg) {
        ++m_nModalRuns;
        if (m_dialogs.empty()) {
            ADD_FAILURE() << "unscripted modal run of " << dlg.windowTitle().toStdString();
            return IDCANCEL;
        }
        // Taken off the queue before it runs, since a script may open another modal dialog and so
        // enter this hook again.
        DialogScript script = std::move(m_dialogs.front());
        m_dialogs.pop_front();
        dlg.setResult(QDialog::Rejected);
        dlg.show();
        script(dlg);
        // accept() and reject() hide the dialog, so one still visible was never closed by its
        // script.
        if (dlg.isVisible()) {
            ADD_FAILURE() << "the script left " << dlg.windowTitle().toStdString() << " open";
            dlg.hide();
            return IDCANCEL;
        }
        const int result = dlg.result();
        // Rejected (0) becomes IDCANCEL and Accepted IDOK; any other code passes through
        // unchanged.
        return result == QDialog::Accepted ? IDOK : result == QDialog::Rejected ? IDCANCEL : result;
    };
    hooks.messageBox = [this](const QString& text, const QString& caption, unsigned type) {
        m_messages.push_back({text, caption, type});
        // A queued answer is used up by the next message of any type, a plain OK one included.
        if (!m_answers.empty()) {
            const int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        }
        if ((type & 0x0Fu) != MB_OK) ADD_FAILURE() << "unanswered question " << text.toStdString();
        return (type & 0x0Fu) == MB_OK ? IDOK : IDNO;
    };
    hooks.isShiftDown = [this] { return m_bShift; };
    hooks.getOpenFileNames = [this](const FileDialogRequest& request) {
        m_fileRequests.push_back(request);
        if (m_files.empty()) {
            ADD_FAILURE() << "unscripted file-open dialog";
            return QStringList();
        }
        QStringList files = m_files.front();
        m_files.pop_front();
        return files;
    };
    hooks.getSaveFileName = [this](const FileDialogRequest& request) {
        m_fileRequests.push_back(request);
        if (m_saveFiles.empty()) {
            ADD_FAILURE() << "unscripted file-save dialog";
            return QString();
        }
        QString file = m_saveFiles.front();
        m_saveFiles.pop_front();
        // Files and choices are pushed and popped in pairs, so one emptiness check serves both
        // queues. A choice of -1 leaves the request's own selection alone.
        const int choice = m_saveChoices.front();
        m_saveChoices.pop_front();
        if (choice >= 0) {
            EXPECT_TRUE(request.chosen && choice < request.choices.size()) << "no such choice";
            if (request.chosen) *request.chosen = choice;
        }
        return file;
    };
    hooks.getColor = [this](const ColorDialogRequest& request) -> std::optional<QColor> {
        m_colorRequests.push_back(request);
        if (m_colors.empty()) {
            ADD_FAILURE() << "unscripted colour dialog";
            return std::nullopt;
        }
        std::optional<QColor> color = m_colors.front();
        m_colors.pop_front();
        return color;
    };
}

ScriptedSeam::~ScriptedSeam() {
    // Restored before the checks, which are non-fatal, so every queue with leftovers gets
    // reported.
    Hooks() = m_saved;
    EXPECT_TRUE(m_dialogs.empty()) << m_dialogs.size() << " dialog script(s) not used";
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " message answer(s) not used";
    EXPECT_TRUE(m_files.empty()) << m_files.size() << " file answer(s) not used";
    EXPECT_TRUE(m_saveFiles.empty()) << m_saveFiles.size() << " save-file answer(s) not used";
    EXPECT_TRUE(m_colors.empty()) << m_colors.size() << " colour answer(s) not used";
}

void ScriptedSeam::ExpectModal(DialogScript script) {
    m_dialogs.push_back(std::move(script));
}
void ScriptedSeam::ExpectModalOk() {
    ExpectModal([](QDialog& dlg) { dlg.accept(); });
}
void ScriptedSeam::ExpectModalCancel() {
    ExpectModal([](QDialog& dlg) { dlg.reject(); });
}
void ScriptedSeam::AnswerMessage(int answer) {
    m_answers.push_back(answer);
}
void ScriptedSeam::AnswerFiles(const QStringList& files) {
    m_files.push_back(files);
}
void ScriptedSeam::AnswerSaveFile(const QString& file) {
    AnswerSaveFile(file, -1);
}
void ScriptedSeam::AnswerSaveFile(const QString& file, int choice) {
    m_saveFiles.push_back(file);
    m_saveChoices.push_back(choice);
}
void ScriptedSeam::AnswerColor(std::optional<QColor> color) {
    m_colors.push_back(color);
}

} // namespace testing_seam
