// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/tree_type_choice.h"

#include "document/tree_type_dlg.h"
#include "nodes/key_types.h"

#include <QSettings>

namespace shell {

namespace {

// The tree-type choice passes between the profile and the shared dialog object g_dlgTreeType under
// three keys. Restoring checks each value separately, so one that is refused leaves its field as
// it was and does not affect the others. It has to run before the dialog is shown for the values
// to appear there.
const QString kImpl = QStringLiteral("Tree type/Implementation"); // 0 Cursors, 1 Pointers
const QString kNodType = QStringLiteral("Tree type/Node type");   // node-type code
const QString kOrder = QStringLiteral("Tree type/Order");         // the order's text

// Both the length of the text and its number must fit; the two spin limits are themselves allowed.
bool isOrder(const QString& text) {
    const long long order = LeadingNumber(text);
    return text.size() <= CBTreeTypeDlg::kOrderChars && order >= CBTreeTypeDlg::kSpinMin &&
           order <= CBTreeTypeDlg::kSpinMax;
}

} // namespace

void RestoreTreeTypeChoice(QSettings& profile) {
    bool ok = false;
    const int impl = profile.value(kImpl).toInt(&ok);
    // toInt gives 0 for a missing or unreadable value, which would pass for Cursors; ok tells the
    // two apart.
    if (ok && (impl == kCursors || impl == kPointers))
        g_dlgTreeType.m_nImpl = impl;
    const int nodType = profile.value(kNodType).toInt(&ok);
    // The code is an index into KeyTypes(): with five types, 0 to 4 would pass.
    if (ok && nodType >= 0 && std::size_t(nodType) < nodes::KeyTypes().size())
        g_dlgTreeType.m_nNodType = nodType;
    const QString order = profile.value(kOrder).toString().trimmed();
    if (isOrder(order)) g_dlgTreeType.m_strOrder = order;
}

void SaveTreeTypeChoice(QSettings& profile) {
    profile.setValue(kImpl, g_dlgTreeType.m_nImpl);
    profile.setValue(kNodType, g_dlgTreeType.m_nNodType);
    profile.setValue(kOrder, g_dlgTreeType.m_strOrder);
}

} // namespace shell
