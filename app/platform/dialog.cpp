// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/dialog.h"

#include "platform/seam.h"

namespace platform {

// Runs each transfer between members and controls through a fresh CDataExchange, whose failure
// flag decides whether OnOK closes the dialog or leaves it open.
CDialog::CDialog(QWidget* parent) : QDialog(parent) {}

int CDialog::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

bool CDialog::UpdateData(bool bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CDialog::OnOK() {
    if (UpdateData(true)) QDialog::accept();
}

} // namespace platform
