// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared helpers of the document tests: files as bytes, documents made without dialogs, and the
// page heap brought back to "none prepared" between tests.
#pragma once

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "file_words.h"
#include "scripted_seam.h"

#include <QByteArray>
#include <QStringList>
#include <cstdint>
#include <initializer_list>
#include <memory>

namespace doc_test {

using file_words::Words;

// A new document with a settled tree of the given kind holding `keys` (korvel-cli's key text),
// inserted in that order. A cursor tree lands in the current heap (a first heap is prepared).
// `form`: a FormZALT (its order the degree t of a min-degree tree).
std::unique_ptr<CKorvelDoc> MakeDoc(unsigned order, int impl, int nodType,
                                    const QStringList& keys = {}, int form = formClassic);
// The bytes Save would write.
QByteArray Write(CKorvelDoc& doc);
// The document Open would make of `bytes`, or null (the reason shown through the seam).
std::unique_ptr<CKorvelDoc> Read(const QByteArray& bytes);

QStringList Keys(CKorvelDoc& doc);  // ascending
QStringList Pages(CKorvelDoc& doc); // one line per level

// Drops every prepared heap that no tree uses, from the current one down, so that the next
// cursor tree finds no heap. Fails the test when a heap is still in use (a leaked tree).
void DropUnusedHeaps();

// Dialog script: clicks the push button `id` of the dialog.
testing_seam::ScriptedSeam::DialogScript Click(int id);

} // namespace doc_test
