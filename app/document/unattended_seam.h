// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// UnattendedSeam: the document's questions answered with nobody at the screen, for as long as it
// lives (korvel-cli, the print verbs). Each message box's text goes to `sink` and the box is
// answered as if its first button were OK and the others Cancel; the only dialog the document may
// run (which page heap a cursor tree takes) is answered "&New", any other dialog is cancelled.
#pragma once

#include "document/heap_dlg.h"
#include "platform/seam.h"

#include <QString>
#include <functional>
#include <utility>

class UnattendedSeam {
public:
    explicit UnattendedSeam(std::function<void(const QString&)> sink)
        : m_saved(platform::Hooks()) {
        platform::SeamHooks& hooks = platform::Hooks();
        hooks.messageBox = [sink = std::move(sink)](const QString& text, const QString&,
                                                    unsigned type) {
            sink(text);
            return (type & 0x0Fu) == platform::MB_OK ? platform::IDOK : platform::IDCANCEL;
        };
        hooks.runModal = [](QDialog& dlg) {
            return dynamic_cast<CHeapDlg*>(&dlg) ? CHeapDlg::IDNEW : platform::IDCANCEL;
        };
    }
    ~UnattendedSeam() { platform::Hooks() = m_saved; }
    UnattendedSeam(const UnattendedSeam&) = delete;
    UnattendedSeam& operator=(const UnattendedSeam&) = delete;

private:
    platform::SeamHooks m_saved;
};
