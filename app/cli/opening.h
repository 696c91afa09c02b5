// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What most korvel-cli commands begin with: a tree file opened as the program opens it, and the
// command's keys read for that tree's key type.
#pragma once

#include <QStringList>

#include <memory>
#include <vector>

class CKorvelDoc;
class CNod;
class QTextStream;

namespace cli {

using Keys = std::vector<std::unique_ptr<CNod>>;

// The document of `path`, or null after the document said why (on standard error, through the
// unattended seam).
std::unique_ptr<CKorvelDoc> OpenTree(const QString& path);

// Every text of `texts` as a key of `nodType` into `keys`; false after a message on `err` when
// one is no key.
bool ParseKeys(int nodType, const QStringList& texts, Keys* keys, QTextStream& err);

} // namespace cli
