// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/film_command.h"

#include "cli/filmed_operation.h"
#include "cli/messages.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/key_text.h"
#include "nodes/nod.h"
#include "playback/film_export.h"

#include <QTextStream>

#include <optional>

namespace cli {

namespace {

// --scale and --glide as the export takes them; a usage message otherwise.
std::optional<playback::FilmExport> exportOptions(const Arguments& args, QString* why) {
    // Starts from FilmExport's own defaults. An option that isn't given leaves both its field and
    // ok untouched, so only a given value that fails to parse can turn ok false.
    playback::FilmExport options;
    bool ok = true;
    if (args.Has(QStringLiteral("scale")))
        options.scale = args.Value(QStringLiteral("scale")).toDouble(&ok);
    if (!ok) *why = QStringLiteral("--scale needs a number.");
    // Reached only while ok is still true: toInt would otherwise overwrite the failure of --scale
    // with its own result, and the bad scale would pass.
    if (ok && args.Has(QStringLiteral("glide")))
        options.glideFrames = args.Value(QStringLiteral("glide")).toInt(&ok);
    if (!ok && why->isEmpty()) *why = QStringLiteral("--glide needs a number.");
    if (!ok) return std::nullopt;
    return options;
}

} // namespace

int RunFilm(const Arguments& args, QTextStream&, QTextStream& err) {
    const QString out = args.Value(QStringLiteral("out"));
    if (out.isEmpty())
        return Misuse(err, QStringLiteral("film needs FILE, an operation, a key and --out OUT."));
    const std::optional<TreeOp> op = OperationNamed(args.Operand(1));
    if (!op) return Misuse(err, QStringLiteral("The operation must be insert, extract or search."));
    QString why;
    const std::optional<playback::FilmExport> options = exportOptions(args, &why);
    // From here a non-empty why means misuse, whether a number failed to parse or the export
    // refuses OUT. Settling this before FILE is opened gives exit 2 even when FILE is unreadable
    // too, and makes *options valid below.
    if (options) why = playback::FilmExportRefusal(out, *options);
    if (!why.isEmpty()) return Misuse(err, why);

    CKorvelDoc doc;
    if (!doc.OnOpenDocument(args.Operand(0))) return kFailed; // the document said why
    // The key's type is the tree's, so the text can be parsed only once the document is open.
    std::unique_ptr<CNod> key = nodes::ParseKey(doc.m_pTree->m_nNodType, args.Operand(2), &why);
    if (!key) return Fail(err, why);
    FilmedOperation filmed = FilmOperation(*doc.m_pTree, *op, key);
    const playback::FilmPtr film = std::move(filmed.film);
    if (playback::ExportFilm(film, out, *options, &why) == 1) return kDone;
    return Fail(err, why);
}

} // namespace cli
