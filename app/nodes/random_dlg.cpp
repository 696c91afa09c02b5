// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nodes/random_dlg.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

// Builds a dialog with a count edit and three radio buttons for the limits mode, and exchanges
// both with m_nRandom and m_nLimits. The buttons come from one table whose order gives each mode
// its number. The edit's validator admits digits only, and DoDataExchange turns them into the
// count before it reads the mode.
RandomNodesDlg::RandomNodesDlg(QWidget* parent) : CDialog(parent) {
    setWindowTitle(QCoreApplication::translate("CRandomDlg", "After this enter min & MAX"));

    m_pCount = new QLineEdit(this);
    m_pCount->setObjectName(IdName(IDC_COUNT));
    m_pCount->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), m_pCount));
    auto* countLabel =
        new QLabel(QCoreApplication::translate("CRandomDlg", "No of random nodes"), this);
    countLabel->setBuddy(m_pCount);

    // QT_TRANSLATE_NOOP only marks the texts for the translation tools; the lookup happens in the
    // loop below.
    const struct {
        int id;
        const char* text;
    } modes[] = {{IDC_NO_LIMITS, QT_TRANSLATE_NOOP("CRandomDlg", "Do&n't set limits")},
                 {IDC_LEAVE, QT_TRANSLATE_NOOP("CRandomDlg", "Set and &leave'em")},
                 {IDC_ERASE, QT_TRANSLATE_NOOP("CRandomDlg", "Set and &erase'em")}};
    auto* layout = new QVBoxLayout(this);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(countLabel);
    countRow->addWidget(m_pCount);
    layout->addLayout(countRow);
    for (const auto& mode : modes) {
        auto* radio = new QRadioButton(QCoreApplication::translate("CRandomDlg", mode.text), this);
        radio->setObjectName(IdName(mode.id));
        // The position in m_modes is the value of m_nLimits, as DDX_Radio works by index. The
        // default 1 thus checks "Set and leave'em"; reordering the table would change the meaning
        // of the modes.
        m_modes.append(radio);
        layout->addWidget(radio);
    }

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QCoreApplication::translate("CRandomDlg", "OK"),
                                         QDialogButtonBox::AcceptRole);
    ok->setObjectName(IdName(1));
    ok->setDefault(true);
    buttons
        ->addButton(QCoreApplication::translate("CRandomDlg", "Cancel"),
                    QDialogButtonBox::RejectRole)
        ->setObjectName(IdName(2));
    connect(buttons, &QDialogButtonBox::accepted, this, &RandomNodesDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RandomNodesDlg::reject);
    layout->addWidget(buttons);
}

void RandomNodesDlg::DoDataExchange(platform::CDataExchange& dx) {
    // An empty edit or a count above 4294967295 fails here, and DDX_Radio then returns without
    // touching m_nLimits. A count of 0 parses and is accepted.
    platform::DDX_Text(dx, m_pCount, m_nRandom);
    platform::DDX_Radio(dx, m_modes, m_nLimits);
}
