// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// OperationWatch: lets an observer that the document does not know (the Steps panel's film
// recorder) watch the engine operations of the document's commands and of the view's
// double-click. Put one around the single engine call; while no watcher is installed it does
// nothing.
#pragma once

#include "history/tree_op.h"

#include <zalt.h>

#include <functional>
#include <memory>
#include <utility>

class CDocument;

// A watcher's business with one operation; it ends when the object goes.
class WatchedOperation {
public:
    virtual ~WatchedOperation() = default;
};

class OperationWatch {
public:
    using Watcher = std::function<std::unique_ptr<WatchedOperation>(const CDocument*, ZALT&,
                                                                     TreeOp, const NodZALT&)>;

    OperationWatch(const CDocument* doc, ZALT& tree, TreeOp op, const NodZALT& key) {
        if (watcher()) m_pWatched = watcher()(doc, tree, op, key);
    }
    OperationWatch(const OperationWatch&) = delete;
    OperationWatch& operator=(const OperationWatch&) = delete;

    // The one watcher of the process (empty: none).
    static void SetWatcher(Watcher w) { watcher() = std::move(w); }

private:
    static Watcher& watcher() {
        static Watcher installed;
        return installed;
    }

    std::unique_ptr<WatchedOperation> m_pWatched;
};
