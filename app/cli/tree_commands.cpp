// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/tree_commands.h"

#include "cli/messages.h"
#include "cli/opening.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "forms/tree_forms.h"
#include "nodes/key_text.h"
#include "nodes/nod.h"

#include <QTextStream>

#include <algorithm>

namespace cli {

namespace {

// What apply did: keys applied, keys the tree refused.
struct Applied {
    int changed = 0;
    int refused = 0;
};

// Gives the words to put after the key's text, or null when the key went in. There is no default
// case, so a result added to the enum would count as inserted until it gets a case here.
const char* refusalOf(CKorvelTree::InsertResult result) {
    switch (result) {
    case CKorvelTree::duplicate:
        return ": already in the tree";
    case CKorvelTree::heapFull:
        return ": no room in the page heap";
    case CKorvelTree::noMemory:
        return ": not enough memory";
    case CKorvelTree::inserted:
        break;
    }
    return nullptr;
}

// Inserts or extracts each key in turn, one line on `err` per key the tree refused.
Applied apply(CKorvelDoc& doc, Keys& keys, bool insert, QTextStream& err) {
    CKorvelTree& tree = *doc.m_pTree;
    Applied applied;
    for (std::unique_ptr<CNod>& key : keys) {
        const QString text = nodes::FormatKey(*key);
        // The refusal of an extraction is assumed first: a successful Extract clears it, and an
        // insertion replaces it with its own result.
        const char* refused = ": not in the tree";
        if (!insert && tree.Extract(key.get())) refused = nullptr;
        if (insert) {
            refused = refusalOf(tree.InsertKey(key.get()));
            // Without the release the node would be deleted with `keys` while the tree still holds
            // it. Refused keys, and the keys given to Extract, stay in `keys` and are freed there.
            if (!refused) key.release(); // the tree's now
        }
        if (refused) {
            Fail(err, text + QLatin1String(refused));
            ++applied.refused;
        } else {
            ++applied.changed;
        }
    }
    // Changes leave the level cursor nowhere, so it goes back to the root before the document is
    // used again.
    tree.RootLevel();
    doc.SetModifiedFlag();
    return applied;
}

// Shared by insert and extract. All keys are parsed before the first is applied, so one unreadable
// key ends the command with the file untouched.
int change(const Arguments& args, bool insert, QTextStream& err) {
    std::unique_ptr<CKorvelDoc> doc = OpenTree(args.Operand(0));
    if (!doc) return kFailed;
    Keys keys;
    // Operand 0 is the file, so the keys start at 1; they are read as the node type of the opened
    // tree.
    if (!ParseKeys(doc->m_pTree->m_nNodType, args.Operands().mid(1), &keys, err)) return kFailed;
    const Applied applied = apply(*doc, keys, insert, err);
    // A file whose tree did not change is left exactly as it is.
    const bool saved = applied.changed == 0 || doc->OnSaveDocument(args.Operand(0));
    // A refused key makes the command fail even though the others were saved: with three keys and
    // one refused, the file holds the two changes and the result is kFailed.
    return applied.refused > 0 || !saved ? kFailed : kDone;
}

// The form --form names (classic when none), checked against the parameter's option; none
// after a usage message.
const forms::TreeForm* newForm(const Arguments& args, QTextStream& err) {
    const QString name = args.Value(QStringLiteral("form"));
    const forms::TreeForm* form =
        name.isEmpty() ? forms::FormOf(formClassic) : forms::FormNamed(name.toStdString());
    // False for an unknown form too, which is why the chain below tests `form` first: its later
    // branches use form->title.
    const bool degree = form && form->form == formMinDegree;
    if (!form)
        Misuse(err, QStringLiteral("Unknown form \"%1\": the form must be %2.")
                        .arg(name, QString::fromStdString(forms::FormNames(", ", " or "))));
    else if (degree && args.Has(QStringLiteral("order")))
        Misuse(err, QStringLiteral("A tree of minimum degree takes --degree, not --order."));
    else if (!degree && args.Has(QStringLiteral("degree")))
        Misuse(err, QStringLiteral("--degree is for --form min-degree only; a %1 takes --order.")
                        .arg(QString::fromLatin1(form->title)));
    else
        return form;
    return nullptr;
}

// The order or minimum degree, 0 after a usage message.
uint newParameter(const forms::TreeForm& form, const QString& text, QTextStream& err) {
    // all_of is true for an empty text, hence the separate test. Asking for digits only keeps out
    // the signs and spaces that toUInt would accept, as in "+5".
    bool ok = !text.isEmpty() &&
              std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    // toUInt clears `ok` when the number does not fit, so a long row of digits is refused as well.
    const uint n = ok ? text.toUInt(&ok) : 0;
    // Zero is this function's sign of failure, so the lower bound is at least 1 even if the form's
    // own least value is 0.
    if (ok && n >= std::max(form.leastParameter, 1u) && n <= ZALT::MaxOrder) return n;
    if (form.form == formMinDegree)
        Misuse(err, QStringLiteral("The minimum degree must be a whole number from %1 to %2.")
                        .arg(form.leastParameter)
                        .arg(ZALT::MaxOrder));
    else
        Misuse(
            err,
            QStringLiteral("The order must be a whole number from 1 to %1.").arg(ZALT::MaxOrder));
    return 0;
}

// The store --impl names, -1 after a usage message.
int newStore(const forms::TreeForm& form, const QString& impl, QTextStream& err) {
    // The comma drops the value of Misuse and returns -1, which the caller tells from a store by
    // its sign.
    if (impl != u"pointers" && impl != u"cursors")
        return Misuse(err, QStringLiteral("The implementation must be pointers or cursors.")), -1;
    if (impl == u"cursors" && !form.cursors)
        return Misuse(err, QStringLiteral("A %1 uses the pointer store: --impl cursors is for "
                                          "the classic form only.")
                               .arg(QString::fromLatin1(form.title))),
               -1;
    return impl == u"pointers" ? kPointers : kCursors;
}

} // namespace

// Checks the form, its parameter, the store and the type in that order and then parses the keys,
// all before a document exists, so a wrong option or key writes no file.
int RunNew(const Arguments& args, QTextStream&, QTextStream& err) {
    const forms::TreeForm* form = newForm(args, err);
    if (!form) return kMisused;
    // The form names its own option, so one test and one message serve both --order and --degree.
    const QString parameter = QString::fromLatin1(form->parameter);
    if (!args.Has(parameter) || !args.Has(QStringLiteral("impl")) ||
        !args.Has(QStringLiteral("type")))
        return Misuse(err, QStringLiteral("new needs --%1, --impl and --type.").arg(parameter));
    const uint n = newParameter(*form, args.Value(parameter), err);
    if (n == 0) return kMisused;
    const int store = newStore(*form, args.Value(QStringLiteral("impl")), err);
    if (store < 0) return kMisused;
    const int nodType = nodes::NodTypeFromName(args.Value(QStringLiteral("type")));
    if (nodType < 0)
        return Misuse(err,
                      QStringLiteral("The node type must be %1.")
                          .arg(nodes::NodTypeNames(QStringLiteral(", "), QStringLiteral(" or "))));
    Keys keys;
    if (!ParseKeys(nodType, args.Operands().mid(1), &keys, err)) return kFailed;
    CKorvelDoc doc;
    if (!doc.NewTree(n, store, nodType, form->form)) return kFailed; // reported
    const Applied applied = apply(doc, keys, true, err);
    const bool saved = doc.OnSaveDocument(args.Operand(0));
    // The file is written even when keys were refused: for 5 5 9 the second 5 is a duplicate, the
    // file holds 5 and 9, and the result is kFailed.
    return applied.refused > 0 || !saved ? kFailed : kDone;
}

int RunInsert(const Arguments& args, QTextStream&, QTextStream& err) {
    return change(args, true, err);
}

int RunExtract(const Arguments& args, QTextStream&, QTextStream& err) {
    return change(args, false, err);
}

// A missing key is an answer and not a failure: it prints "missing" and returns kDone. kFailed is
// for a file that does not open or a key that cannot be parsed.
int RunSearch(const Arguments& args, QTextStream& out, QTextStream& err) {
    std::unique_ptr<CKorvelDoc> doc = OpenTree(args.Operand(0));
    if (!doc) return kFailed;
    Keys keys;
    if (!ParseKeys(doc->m_pTree->m_nNodType, {args.Operand(1)}, &keys, err)) return kFailed;
    out << (doc->m_pTree->Search(keys.front().get()) ? "found" : "missing") << Qt::endl;
    return kDone;
}

} // namespace cli
