// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Base of the program's dialogs: data exchange on start and on OK, the modal run through the seam.
// Each control's objectName is its resource id ("id1013"; OK is "id1", Cancel "id2").
#pragma once

#include "platform/ddx.h"

#include <QDialog>

namespace platform {

class CDialog : public QDialog {
public:
    explicit CDialog(QWidget* parent = nullptr);

    // OnInitDialog, then the modal run through platform::RunModal: IDOK or IDCANCEL.
    int DoModal();
    // Exchanges every member with its control; false when validation failed (message shown).
    bool UpdateData(bool bSaveAndValidate = true);

    // OK: validates and closes only when the exchange succeeds. Cancel closes without reading.
    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

protected:
    virtual void DoDataExchange(CDataExchange&) {}
    // Fills the controls from the members.
    virtual void OnInitDialog() { UpdateData(false); }
    virtual void OnOK();
    virtual void OnCancel() { QDialog::reject(); }

    // A child control's id as its objectName.
    static QString IdName(int id) { return QStringLiteral("id%1").arg(id); }
};

} // namespace platform
