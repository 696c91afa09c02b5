// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Positive number" dialog (resource 133): the integer keys' editor.
#pragma once

#include "platform/dialog.h"

#include <QCoreApplication>

#include <cstdint>

class QLineEdit;

class CPositiveDlg : public platform::CDialog {
    Q_DECLARE_TR_FUNCTIONS(CPositiveDlg)

public:
    enum { IDD = 133, IDC_NUMBER = 1013 };

    explicit CPositiveDlg(QWidget* parent = nullptr);

    std::uint32_t m_dwNumber = 0; // 1 to 4294967295 after OK

protected:
    void DoDataExchange(platform::CDataExchange& dx) override;

private:
    QLineEdit* m_pEdit;
};
