// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Password" dialog (resource 165): the key that locks a tree and, later, unlocks it. The box
// masks what is typed. There is no Cancel button: Esc closes the dialog without reading the box,
// so the key is then empty, and the lock command goes on with that empty key.
#pragma once

#include "platform/dialog.h"

#include <QCoreApplication>

class QLineEdit;

class CPasswordDlg : public platform::CDialog {
    Q_DECLARE_TR_FUNCTIONS(CPasswordDlg)

public:
    enum { IDD = 165, IDC_KEY = 1080 };

    explicit CPasswordDlg(QWidget* parent = nullptr);

    QString m_strKey; // the key typed, read back on OK only

protected:
    void DoDataExchange(platform::CDataExchange& dx) override;

private:
    QLineEdit* m_pKey; // box 1080
};
