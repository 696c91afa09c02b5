// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/look_commands.h"

#include "cli/filmed_operation.h"
#include "cli/messages.h"
#include "cli/opening.h"
#include "cli/render.h"
#include "cli/step_lines.h"
#include "cli/tree_text.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "forms/tree_forms.h"
#include "nodes/key_text.h"
#include "nodes/nod.h"
#include "playback/operation_film.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace cli {

namespace {

const QString kJson = QStringLiteral("json");

// The compact form has no line breaks, which keeps the promise of one object on one line.
void printJson(QTextStream& out, const QJsonObject& object) {
    out << QJsonDocument(object).toJson(QJsonDocument::Compact) << Qt::endl;
}

void printLines(QTextStream& out, const QStringList& lines) {
    for (const QString& line : lines)
        out << line << '\n';
    out.flush();
}

// The tree of FILE as `lines` give it, or with --json as `json` does.
int printTree(const Arguments& args, QTextStream& out, QStringList (*lines)(CKorvelTree&),
              QJsonObject (*json)(CKorvelTree&)) {
    // The two function pointers let keys and pages share one path, and only the chosen one runs on
    // the tree.
    std::unique_ptr<CKorvelDoc> doc = OpenTree(args.Operand(0));
    if (!doc) return kFailed;
    if (args.Has(kJson))
        printJson(out, json(*doc->m_pTree));
    else
        printLines(out, lines(*doc->m_pTree));
    return kDone;
}

} // namespace

// A classic tree's lines are those of every earlier version; a tree of another form says its
// form, and a minimum-degree tree its degree in place of the order. --json has the same fields.
int RunInfo(const Arguments& args, QTextStream& out, QTextStream&) {
    std::unique_ptr<CKorvelDoc> doc = OpenTree(args.Operand(0));
    if (!doc) return kFailed;
    const CKorvelTree& tree = *doc->m_pTree;
    // The form is dereferenced unchecked, so FormOf must know every form that an opened tree can
    // report. A new form has to be added there first.
    const forms::TreeForm& form = *forms::FormOf(tree.Form());
    const QString implementation = tree.Type() == kCursors ? "Cursors" : "Pointers";
    if (args.Has(kJson)) {
        // The key for the order or degree is itself taken from the form, so a reader of the JSON
        // must look at "form" to know which field to expect. The printed keys come out sorted,
        // unlike the text lines below.
        printJson(out, QJsonObject{{"type", nodes::NodTypeName(tree.m_nNodType)},
                                   {"form", form.cliName},
                                   {form.parameter, qint64(tree.Ord())},
                                   {"implementation", implementation},
                                   {"keys", qint64(tree.Card())},
                                   {"pages", qint64(tree.NoPages())},
                                   {"levels", qint64(tree.NoLevels())}});
        return kDone;
    }
    out << "type: " << nodes::NodTypeName(tree.m_nNodType) << '\n';
    out << "form: " << form.cliName << '\n';
    out << form.parameter << ": " << tree.Ord() << '\n'
        << "implementation: " << implementation << '\n'
        << "keys: " << tree.Card() << '\n'
        << "pages: " << tree.NoPages() << '\n'
        << "levels: " << tree.NoLevels() << Qt::endl;
    return kDone;
}

// KeyLines and KeysJson are two views of the same keys, so a change to what one shows usually
// belongs in the other.
int RunKeys(const Arguments& args, QTextStream& out, QTextStream&) {
    return printTree(args, out, KeyLines, KeysJson);
}

int RunPages(const Arguments& args, QTextStream& out, QTextStream&) {
    return printTree(args, out, PageLines, PagesJson);
}

int RunRender(const Arguments& args, QTextStream&, QTextStream& err) {
    RenderOptions options;
    options.whole = args.Has(QStringLiteral("whole"));
    // The options are checked before the file is opened, so a bad one gives exit 2 whatever the
    // state of FILE.
    if (args.Has(QStringLiteral("scale"))) {
        bool ok = false;
        options.scale = args.Value(QStringLiteral("scale")).toDouble(&ok);
        if (!ok) return Misuse(err, QStringLiteral("--scale needs a number."));
    }
    // Without --theme the parser isn't called and the default in RenderOptions stands. With it,
    // the parser writes the choice straight into options.colours.
    if (args.Has(QStringLiteral("theme")) &&
        !theme::ParsePictureTheme(args.Value(QStringLiteral("theme")), &options.colours))
        return Misuse(err, QStringLiteral("--theme needs light or dark."));
    std::unique_ptr<CKorvelDoc> doc = OpenTree(args.Operand(0));
    if (!doc) return kFailed;
    QString message;
    // RenderTree gives 0 on failure and fills message with the reason.
    return RenderTree(*doc, args.Operand(1), &message, options) ? kDone : Fail(err, message);
}

// The operation runs once with a recorder set; FILE is written only with --save, and only when
// the tree changed.
int RunSteps(const Arguments& args, QTextStream& out, QTextStream& err) {
    // The word is checked before FILE is opened, which makes a wrong operation a usage error even
    // for an unreadable file.
    const std::optional<TreeOp> op = OperationNamed(args.Operand(1));
    if (!op) return Misuse(err, QStringLiteral("The operation must be insert, extract or search."));
    std::unique_ptr<CKorvelDoc> doc = OpenTree(args.Operand(0));
    if (!doc) return kFailed;
    Keys keys;
    CKorvelTree& tree = *doc->m_pTree;
    // One text goes in, so success leaves exactly one key in keys and front() is valid below.
    if (!ParseKeys(tree.m_nNodType, {args.Operand(2)}, &keys, err)) return kFailed;
    // An insert that the tree accepts empties keys.front(), leaving a null pointer in the vector.
    // Otherwise the key stays there and is freed with the vector, so it is never freed twice.
    const FilmedOperation filmed = FilmOperation(tree, *op, keys.front());
    const playback::OperationFilm* film = filmed.film.get();
    const bool json = args.Has(kJson);
    for (int i = 0; i < int(film->Steps().size()); ++i)
        out << (json ? StepJson(*film, i) : StepText(*film, i)) << '\n';
    // The steps are out before any saving starts, so they are shown even if the save then fails.
    out.flush();
    // A search, a refused insert or an extract of an absent key leaves changed false, so the
    // command ends with exit 0 and FILE unwritten even under --save.
    if (!args.Has(QStringLiteral("save")) || !filmed.changed) return kDone;
    tree.RootLevel();
    doc->SetModifiedFlag();
    // The save goes back to the path the tree was opened from, replacing its contents with the
    // changed tree.
    return doc->OnSaveDocument(args.Operand(0)) ? kDone : kFailed;
}

} // namespace cli
