// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/filmed_operation.h"

#include "document/korvel_tree.h"
#include "nodes/nod.h"

namespace cli {

// The match is exact and case-sensitive: "Insert" gives nothing, which the commands report as a
// usage error.
std::optional<TreeOp> OperationNamed(const QString& name) {
    if (name == u"insert") return TreeOp::insert;
    if (name == u"extract") return TreeOp::extract;
    if (name == u"search") return TreeOp::search;
    return std::nullopt;
}

FilmedOperation FilmOperation(CKorvelTree& tree, TreeOp op, std::unique_ptr<CNod>& key) {
    playback::FilmRecorder recorder(op, tree, *key);
    tree.SetStepSink(&recorder);
    FilmedOperation filmed;
    if (op == TreeOp::insert) {
        filmed.changed = tree.Insert(key.get()) != 0;
        // Only a successful insert gives the key away. After a refused insert, an extract or a
        // search the caller's pointer still owns it.
        if (filmed.changed) key.release(); // the tree's now
    } else if (op == TreeOp::extract) {
        filmed.changed = tree.Extract(key.get()) != 0;
    } else {
        tree.Search(key.get());
    }
    // The recorder is a local, so the tree must let go of it before this function returns.
    tree.SetStepSink(nullptr);
    filmed.film = recorder.Take();
    return filmed;
}

} // namespace cli
