// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/password_dlg.h"

#include "platform/seam.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds a small form around one masked box and lets m_strKey carry its text in and out. The OK
// button goes through accept, so the box is read back into the member.
CPasswordDlg::CPasswordDlg(QWidget* parent) : CDialog(parent) {
    setWindowTitle(tr("Password"));

    m_pKey = new QLineEdit(this);
    m_pKey->setObjectName(IdName(IDC_KEY));
    m_pKey->setEchoMode(QLineEdit::Password);
    auto* label = new QLabel(tr("Key"), this);
    label->setBuddy(m_pKey);

    auto* ok = new QPushButton(tr("O&K"), this);
    ok->setObjectName(IdName(platform::IDOK));
    // Pressing Enter in the box then acts as OK.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CPasswordDlg::accept);

    auto* keyRow = new QHBoxLayout;
    keyRow->addWidget(label);
    keyRow->addWidget(m_pKey, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keyRow);
    layout->addLayout(buttons);
    setMinimumWidth(240);
}

// One call serves both directions: dx decides whether m_strKey fills the box or takes its text.
void CPasswordDlg::DoDataExchange(platform::CDataExchange& dx) {
    platform::DDX_Text(dx, m_pKey, m_strKey);
}
