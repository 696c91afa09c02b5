// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The "Properties" dialog (resource 134): nine read-only boxes describing a document's tree. Its
// one button, "OK", carries the cancel id, so closing the dialog never reads the boxes back.
#pragma once

#include "platform/dialog.h"

#include <QCoreApplication>
#include <QString>
#include <cstdint>

class CKorvelDoc;
class QLabel;
class QLineEdit;

class CPropertiesDlg : public platform::CDialog {
    Q_DECLARE_TR_FUNCTIONS(CPropertiesDlg)

public:
    enum {
        IDD = 134,
        IDC_FILE_NAME = 1015,
        IDC_IMPL = 1016,
        IDC_ORDER = 1017,
        IDC_NOD_TYPE = 1018,
        IDC_LEVELS = 1019,
        IDC_NODES = 1020,
        IDC_PAGES = 1021,
        IDC_HIT_RATE = 1022,
        IDC_MEM_USAGE = 1023,
    };

    explicit CPropertiesDlg(QWidget* parent = nullptr);

    // Fills every member from the document, its tree and its working node.
    void Fill(const CKorvelDoc& doc);

    QString m_strFileName; // the document's title
    QString m_strImpl;     // "Cursors" or "Pointers"
    std::uint32_t m_nOrder = 0;
    QString m_strNodType; // the working node's type name
    std::uint32_t m_nLevels = 0;
    std::uint32_t m_nNodes = 0;
    std::uint32_t m_nPages = 0;
    double m_dHitRate = 0.0;  // 0 to 1, shown with up to 15 significant digits
    double m_dMemUsage = 0.0; // percent, likewise
    // The order row's label: the tree form's (forms/tree_forms.h), "Order (smallest page):" for
    // a classic tree.
    QString m_strOrderLabel = QStringLiteral("Order (smallest page):");

protected:
    void DoDataExchange(platform::CDataExchange& dx) override;

private:
    QLineEdit* addRow(const QString& label, int id);

    QLineEdit* m_boxes[9] = {}; // boxes 1015 to 1023, in that order
    QLabel* m_pOrderLabel = nullptr;
};
