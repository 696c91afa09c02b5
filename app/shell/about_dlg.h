// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The "About Korvel" dialog (resource 100). Its OK button closes it; its "E&xplain" button, and
// Esc, which stands for the same id, open "Explain B-trees" over it instead of closing it. It has
// no close box, so only OK ends it.
#pragma once

#include "platform/dialog.h"

class CDialogUnits;

class CAboutDlg : public platform::CDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);

protected:
    // The Explain command: runs the Explain B-trees dialog modally; the About dialog stays.
    void OnCancel() override;

private:
    void addProgramTexts(const CDialogUnits& du);
};
