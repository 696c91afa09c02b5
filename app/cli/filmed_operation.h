// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One operation on a document's tree with a film recorder set: the steps command prints the
// film, the film command writes it to a file.
#pragma once

#include "history/tree_op.h"
#include "playback/operation_film.h"

#include <QString>

#include <memory>
#include <optional>

class CKorvelTree;
class CNod;

namespace cli {

// "insert", "extract", "search"; nothing for any other word.
std::optional<TreeOp> OperationNamed(const QString& name);

struct FilmedOperation {
    std::unique_ptr<playback::OperationFilm> film;
    bool changed = false; // the tree took or gave the key
};

// Runs `op` with `key` on `tree`, recording its film. A key the tree took is the tree's then:
// `key` is released.
FilmedOperation FilmOperation(CKorvelTree& tree, TreeOp op, std::unique_ptr<CNod>& key);

} // namespace cli
