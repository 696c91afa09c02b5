// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The random-nodes dialog (resource 153): the count and the limits mode of a random run.
#pragma once

#include "platform/dialog.h"

#include <QList>
#include <cstdint>

class QAbstractButton;
class QLineEdit;

class RandomNodesDlg : public platform::CDialog {
public:
    enum { IDD = 153, IDC_COUNT = 1035, IDC_NO_LIMITS = 1037, IDC_LEAVE = 1038, IDC_ERASE = 1039 };

    explicit RandomNodesDlg(QWidget* parent = nullptr);

    std::uint32_t m_nRandom = 10; // count of random nodes
    int m_nLimits = 1;            // 0 don't set, 1 set and leave, 2 set and erase

protected:
    void DoDataExchange(platform::CDataExchange& dx) override;

private:
    QLineEdit* m_pCount;
    QList<QAbstractButton*> m_modes; // in tab order: modes 0, 1, 2
};
