// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/check.h"

#include "cli/messages.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "document/tree_check.h"

#include <QTextStream>

namespace cli {

int RunCheck(const Arguments& args, QTextStream& out, QTextStream& err) {
    const QString file = args.Operand(0);
    CKorvelDoc doc;
    {
        // A broken tree is what this command reports, not a fault that stops the program.
        const tree_check::Pause pause;
        if (!doc.OnOpenDocument(file)) return kFailed; // the reader said why
    }
    const CKorvelTree& tree = *doc.m_pTree;
    const tree_check::Rules rules = tree_check::BrokenRules(tree);
    for (const std::string& rule : rules)
        Fail(err, file + QStringLiteral(": ") + QString::fromStdString(rule));
    if (!rules.empty()) return kFailed;
    out << file << ": sound, keys " << tree.Card() << ", pages " << tree.NoPages() << ", levels "
        << tree.NoLevels() << Qt::endl;
    return kDone;
}

} // namespace cli
