// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/heap_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Builds a modal question with two heap choices, a Cancel and a read-only number box. The caller
// sets m_strFree before DoModal, DoDataExchange ties that text to the box, and the answer is the
// dialog's result code: done() ends it with the code of the heap chosen, reject() gives up. The
// widgets are children of the dialog, so Qt deletes them with it.
QLabel* wrappedText(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

CHeapDlg::CHeapDlg(QWidget* parent) : CDialog(parent) {
    setWindowTitle(tr("Cursor"));
    m_pFree = new QLineEdit(this);
    m_pFree->setObjectName(IdName(1053));
    m_pFree->setReadOnly(true);
    m_pFree->setAlignment(Qt::AlignRight);
    m_pFree->setMaximumWidth(80);

    // Made without a parent, as is the button row: addLayout on the outer layout below takes
    // ownership of both.
    auto* freeRow = new QHBoxLayout;
    // Stretch 1 gives the text the spare width, while the box stays at 80 pixels or less.
    freeRow->addWidget(wrappedText(tr("   The current heap has this number of free pages:"), this),
                       1);
    freeRow->addWidget(m_pFree);

    auto* newHeap = new QPushButton(tr("&New"), this);
    newHeap->setObjectName(IdName(1054));
    // Enter takes this button unless another push button has the focus.
    newHeap->setDefault(true);
    connect(newHeap, &QPushButton::clicked, this, [this] { done(IDNEW); });
    auto* current = new QPushButton(tr("&Current"), this);
    current->setObjectName(IdName(IDCURRENT));
    connect(current, &QPushButton::clicked, this, [this] { done(IDCURRENT); });
    auto* cancel = new QPushButton(tr("Canc&el"), this);
    cancel->setObjectName(IdName(2));
    connect(cancel, &QPushButton::clicked, this, &CHeapDlg::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(newHeap);
    buttons->addWidget(current);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        wrappedText(tr("   When using cursors, there's a limit on how many pages the heap can "
                       "alloc for your tree. If now and later on you'll use the same heap, the "
                       "following number doesn't matter!"),
        this));
    layout->addLayout(freeRow);
    layout->addWidget(
        wrappedText(tr("   Should I alloc a new heap of maximum size, use the current heap for "
                       "the next tree or forget the whole thing ?"),
        this));
    layout->addLayout(buttons);
    setMinimumWidth(380);
}

void CHeapDlg::DoDataExchange(platform::CDataExchange& dx) {
    platform::DDX_Text(dx, m_pFree, m_strFree);
}
