// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/properties_dlg.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "forms/tree_forms.h"
#include "nodes/nod.h"
#include "platform/seam.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shows a snapshot of a document's tree in a grid of labelled boxes. Fill copies the values into
// the members, and DoDataExchange later writes those members into the boxes the constructor made.
// Fill therefore has to run before the dialog is shown, or the boxes show the members' initial
// values.
struct Row {
    int id;
    const char* label;
};

// A row's position is also its index in m_boxes, and DoDataExchange addresses the boxes by that
// number, so a reordered row needs its exchange line moved too. The labels are only marked for
// translation here; the constructor translates them.
constexpr Row kRows[] = {
    {CPropertiesDlg::IDC_FILE_NAME, QT_TRANSLATE_NOOP("CPropertiesDlg", "File name:")},
    {CPropertiesDlg::IDC_IMPL, QT_TRANSLATE_NOOP("CPropertiesDlg", "Implementation used:")},
    {CPropertiesDlg::IDC_ORDER, QT_TRANSLATE_NOOP("CPropertiesDlg", "Order (smallest page):")},
    {CPropertiesDlg::IDC_NOD_TYPE, QT_TRANSLATE_NOOP("CPropertiesDlg", "Nodes' type:")},
    {CPropertiesDlg::IDC_LEVELS, QT_TRANSLATE_NOOP("CPropertiesDlg", "Number of levels:")},
    {CPropertiesDlg::IDC_NODES, QT_TRANSLATE_NOOP("CPropertiesDlg", "Number of nodes:")},
    {CPropertiesDlg::IDC_PAGES, QT_TRANSLATE_NOOP("CPropertiesDlg", "Number of pages:")},
    {CPropertiesDlg::IDC_HIT_RATE, QT_TRANSLATE_NOOP("CPropertiesDlg", "Cache Hit Rate:")},
    {CPropertiesDlg::IDC_MEM_USAGE, QT_TRANSLATE_NOOP("CPropertiesDlg", "Memory usage ( % ):")},
};

} // namespace

CPropertiesDlg::CPropertiesDlg(QWidget* parent) : CDialog(parent) {
    setWindowTitle(tr("Properties"));

    // Wide enough for the longest node type name, with the box's frame and margins.
    const int boxWidth =
        fontMetrics().horizontalAdvance(QStringLiteral("Positive number on 16 bits")) + 16;
    auto* grid = new QGridLayout;
    // The index ties table, box and grid together: i = 2 gives the order row, box 1017 in
    // m_boxes[2], which later receives m_nOrder.
    for (int i = 0; i < 9; ++i) {
        auto* label = new QLabel(tr(kRows[i].label), this);
        m_boxes[i] = new QLineEdit(this);
        m_boxes[i]->setObjectName(IdName(kRows[i].id));
        m_boxes[i]->setReadOnly(true);
        m_boxes[i]->setMinimumWidth(boxWidth);
        label->setBuddy(m_boxes[i]);
        // Kept because this label's text depends on the tree's form; DoDataExchange replaces it.
        if (kRows[i].id == IDC_ORDER) m_pOrderLabel = label;
        grid->addWidget(label, i, 0);
        grid->addWidget(m_boxes[i], i, 1);
    }

    // The cancel id: the boxes are never read back.
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(IdName(platform::IDCANCEL));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CPropertiesDlg::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    setMinimumWidth(320);
}

// The document must already have a tree, as m_pTree is dereferenced at once. The values are
// copies, so a later change of the tree shows only after another Fill.
void CPropertiesDlg::Fill(const CKorvelDoc& doc) {
    const CKorvelTree& tree = *doc.m_pTree;
    m_strFileName = doc.GetTitle();
    m_strImpl = tree.Type() == kCursors ? tr("Cursors") : tr("Pointers");
    m_nOrder = tree.Ord();
    m_strOrderLabel =
        QCoreApplication::translate("forms", forms::FormOf(tree.Form())->propertiesLabel);
    // A document without a working node leaves the type box empty.
    m_strNodType =
        doc.m_pNod ? QCoreApplication::translate("nodes", doc.m_pNod->TypeName()) : QString();
    m_nLevels = tree.NoLevels();
    m_nNodes = tree.Card();
    m_nPages = tree.NoPages();
    m_dHitRate = tree.CacheHitRate();
    m_dMemUsage = tree.MemUsage();
}

void CPropertiesDlg::DoDataExchange(platform::CDataExchange& dx) {
    platform::DDX_Text(dx, m_boxes[0], m_strFileName);
    platform::DDX_Text(dx, m_boxes[1], m_strImpl);
    // The figures in the user's locale: the boxes are never read back.
    platform::DDX_Figure(dx, m_boxes[2], m_nOrder);
    platform::DDX_Text(dx, m_boxes[3], m_strNodType);
    platform::DDX_Figure(dx, m_boxes[4], m_nLevels);
    platform::DDX_Figure(dx, m_boxes[5], m_nNodes);
    platform::DDX_Figure(dx, m_boxes[6], m_nPages);
    platform::DDX_Figure(dx, m_boxes[7], m_dHitRate);
    platform::DDX_Figure(dx, m_boxes[8], m_dMemUsage);
    // The rest concerns display only, so a pass that reads the controls ends here.
    if (dx.m_bSaveAndValidate) return;
    m_pOrderLabel->setText(m_strOrderLabel);
    for (QLineEdit* box : m_boxes)
        box->setCursorPosition(0); // a value longer than its box shows its beginning
}
