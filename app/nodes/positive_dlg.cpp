// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nodes/positive_dlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

// Builds a dialog of one digits-only edit above OK and Cancel, and moves the number between that
// edit and m_dwNumber. The validator holds back everything but digits while the user types, yet
// lets an empty edit and a number of any length through. DoDataExchange therefore decides whether
// the entry is taken: first the parse, then the range.
CPositiveDlg::CPositiveDlg(QWidget* parent) : CDialog(parent) {
    setWindowTitle(QCoreApplication::translate("CPositiveDlg", "Positive number"));

    m_pEdit = new QLineEdit(this);
    m_pEdit->setObjectName(IdName(IDC_NUMBER));
    m_pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_pEdit));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("O&K"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(IdName(1));
    ok->setDefault(true);
    buttons
        ->addButton(QCoreApplication::translate("CPositiveDlg", "&Cancel"),
                    QDialogButtonBox::RejectRole)
        ->setObjectName(IdName(2));
    connect(buttons, &QDialogButtonBox::accepted, this, &CPositiveDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CPositiveDlg::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pEdit);
    layout->addWidget(buttons);
}

void CPositiveDlg::DoDataExchange(platform::CDataExchange& dx) {
    platform::DDX_Text(dx, m_pEdit, m_dwNumber);
    // Must follow DDX_Text, since it tests the value just parsed: "0" parses and fails here, while
    // "4294967296" already fails in DDX_Text, after which this call returns at once.
    platform::DDV_MinMaxUInt(dx, m_dwNumber, 1, 4294967295u);
}
