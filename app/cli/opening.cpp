// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/opening.h"

#include "cli/messages.h"
#include "document/korvel_doc.h"
#include "nodes/key_text.h"
#include "nodes/nod.h"

namespace cli {

// When opening fails the half-made document is freed here, so a caller never receives one that
// isn't open.
std::unique_ptr<CKorvelDoc> OpenTree(const QString& path) {
    auto doc = std::make_unique<CKorvelDoc>();
    if (!doc->OnOpenDocument(path)) return nullptr;
    return doc;
}

// Keys are appended and reading stops at the first bad text. Those parsed before it stay in keys,
// so use the list only after a true result.
bool ParseKeys(int nodType, const QStringList& texts, Keys* keys, QTextStream& err) {
    for (const QString& text : texts) {
        QString error;
        std::unique_ptr<CNod> key = nodes::ParseKey(nodType, text, &error);
        if (!key) {
            Fail(err, error);
            return false;
        }
        keys->push_back(std::move(key));
    }
    return true;
}

} // namespace cli
