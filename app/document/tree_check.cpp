// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/tree_check.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "platform/run_flags.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tree_check {

namespace {

Verifier& installed() {
    static Verifier verifier; // empty: ZALT::Verify
    return verifier;
}

int& pauses() {
    static int count = 0; // Pause objects alive
    return count;
}

// A broken tree is a fault of the program: say which rules, then stop before anything else
// reads the tree.
void checkOrStop(const CKorvelDoc& doc) {
    // While the Statistic worker runs, the trees and the engine's shared state are its own; the
    // restore afterwards (g_bRestorePending still set) is checked tree by tree.
    if (pauses() > 0 || g_bWorkerActive.load()) return;
    const Rules rules = BrokenRules(*doc.m_pTree);
    if (rules.empty()) return;
    const std::string program = QCoreApplication::applicationName().toStdString();
    std::fprintf(stderr, "%s: %s", program.c_str(), StopMessage(doc.GetTitle(), rules).c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace

Rules BrokenRules(const ZALT& tree) {
    return installed() ? installed()(tree) : tree.Verify();
}

void SetVerifier(Verifier verifier) {
    installed() = std::move(verifier);
}

std::string StopMessage(const QString& title, const Rules& rules) {
    // A document outside the document list (korvel-cli's) has no title.
    std::string text = title.isEmpty() ? "the tree" : "the tree of \"" + title.toStdString() + '"';
    text += " breaks " + std::to_string(rules.size()) + (rules.size() == 1 ? " rule" : " rules") +
            " after a change:\n";
    for (const std::string& rule : rules)
        text += "  " + rule + '\n';
    return text;
}

bool ChecksAfterEveryChange() {
#ifdef KORVEL_CHECK_TREES
    return true;
#else
    return false;
#endif
}

void CheckAfterEveryChange(CKorvelDoc& doc) {
    if (ChecksAfterEveryChange())
        QObject::connect(&doc, &CDocument::updateRequested, &doc, [&doc] { checkOrStop(doc); });
}

Pause::Pause() {
    ++pauses();
}

Pause::~Pause() {
    --pauses();
}

} // namespace tree_check
