#include "cli/film_command.h"

#include "cli/commands.h"
#include "cli/filmed_operation.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/key_text.h"
#include "nodes/nod.h"
#include "playback/film_export.h"

#include <QTextStream>

#include <optional>

namespace cli {

namespace {

struct FilmArgs {
    QString file;
    TreeOp op = TreeOp::insert;
    QString key;
    QString out;
    playback::FilmExport options;
};

// The value after option `i`, which moves past it; empty when there is none.
QString valueOf(const QStringList& args, qsizetype& i) {
    return i + 1 < args.size() ? args[++i] : QString();
}

// The command's words as arguments; the reason they are not otherwise.
std::optional<FilmArgs> parse(const QStringList& args, QString* why) {
    FilmArgs parsed;
    QStringList rest;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(u"--") || arg.size() == 2) {
            rest.append(arg);
            continue;
        }
        const QString value = valueOf(args, i);
        bool ok = !value.isEmpty();
        if (arg == u"--out") {
            parsed.out = value;
        } else if (arg == u"--scale") {
            parsed.options.scale = value.toDouble(&ok);
        } else if (arg == u"--glide") {
            parsed.options.glideFrames = value.toInt(&ok);
        } else {
            *why = QStringLiteral("Unknown option \"%1\".").arg(arg);
            return std::nullopt;
        }
        if (!ok) {
            *why = arg == u"--out" ? QStringLiteral("--out needs a name.")
                                   : QStringLiteral("%1 needs a number.").arg(arg);
            return std::nullopt;
        }
    }
    const std::optional<TreeOp> op = rest.size() == 3 ? OperationNamed(rest[1]) : std::nullopt;
    if (rest.size() != 3 || parsed.out.isEmpty())
        *why = QStringLiteral("film needs FILE, an operation, a key and --out OUT.");
    else if (!op)
        *why = QStringLiteral("The operation must be insert, extract or search.");
    else
        *why = playback::FilmExportRefusal(parsed.out, parsed.options);
    if (!why->isEmpty()) return std::nullopt;
    parsed.file = rest[0];
    parsed.op = *op;
    parsed.key = rest[2];
    return parsed;
}

} // namespace

int RunFilm(const QStringList& args, QTextStream& err) {
    QString why;
    const std::optional<FilmArgs> parsed = parse(args, &why);
    if (!parsed) {
        err << why << '\n' << Usage() << Qt::endl;
        return 2;
    }
    CKorvelDoc doc;
    if (!doc.OnOpenDocument(parsed->file)) return 1; // the document said why
    std::unique_ptr<CNod> key = nodes::ParseKey(doc.m_pTree->m_nNodType, parsed->key, &why);
    if (!key) {
        err << why << Qt::endl;
        return 1;
    }
    FilmedOperation filmed = FilmOperation(*doc.m_pTree, parsed->op, key);
    const playback::FilmPtr film = std::move(filmed.film);
    if (playback::ExportFilm(film, parsed->out, parsed->options, &why) == 1) return 0;
    err << why << Qt::endl;
    return 1;
}

} // namespace cli
