// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Cursor" dialog (resource 159), asked when a new cursor tree is made while a page heap
// exists: prepare a new heap, use the current one, or give up. Box 1053 shows how many pages of
// the tree's order the current heap can still supply.
#pragma once

#include "platform/dialog.h"

#include <QCoreApplication>

class QLineEdit;

class CHeapDlg : public platform::CDialog {
    Q_DECLARE_TR_FUNCTIONS(CHeapDlg)

public:
    // DoModal results: "&New" 1 (IDNEW); "&Current" ends with its id 3 (IDCURRENT) because a
    // result of 0 means Cancel to a QDialog; "Canc&el" and Esc give platform::IDCANCEL.
    static constexpr int IDNEW = 1;
    static constexpr int IDCURRENT = 3;

    explicit CHeapDlg(QWidget* parent = nullptr);

    QString m_strFree; // free pages of the current heap, in decimal

protected:
    void DoDataExchange(platform::CDataExchange& dx) override;

private:
    QLineEdit* m_pFree; // box 1053
};
