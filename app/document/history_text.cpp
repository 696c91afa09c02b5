// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/history_text.h"

#include "nodes/key_text.h"
#include "nodes/nod_bmp.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace history {

namespace {

// Turns recorded changes into translated text. ChangeTitle needs only the change, while ChangeLine
// also compares the figures on either side of it, and both take key names from KeyLabel. Literals
// marked with QT_TRANSLATE_NOOP stay plain C strings until tr looks them up, so their context must
// remain "history" like the one used here.
QString tr(const char* text) {
    return QCoreApplication::translate("history", text);
}

// How many keys of a random run a line names before the ellipsis.
constexpr std::size_t kKeysNamed = 8;

// `one` is shown as it stands, without a number filled in; any other count goes through `many`,
// whose %1 takes it. Callers test for 0 first.
QString counted(std::uint32_t n, const char* one, const char* many) {
    return n == 1 ? tr(one) : tr(many).arg(n);
}

// What the change did to the pages, read from the counters before and after it.
QStringList pageChanges(const Figures& before, const Figures& after) {
    QStringList parts;
    // The status counters are running totals, so each difference is this change's share: 5 splits
    // before and 7 after give "2 splits".
    const tagStatus& b = before.status;
    const tagStatus& a = after.status;
    if (const std::uint32_t n = a.splits - b.splits)
        parts << counted(n, QT_TRANSLATE_NOOP("history", "split"),
                         QT_TRANSLATE_NOOP("history", "%1 splits"));
    // Moves to either side are added up, since the line does not tell left from right.
    const std::uint32_t borrows =
        (a.left_borrows - b.left_borrows) + (a.right_borrows - b.right_borrows);
    if (borrows)
        parts << counted(borrows, QT_TRANSLATE_NOOP("history", "key moved to a sibling"),
                         QT_TRANSLATE_NOOP("history", "%1 keys moved to siblings"));
    if (const std::uint32_t n = a.merges - b.merges)
        parts << counted(n, QT_TRANSLATE_NOOP("history", "merge"),
                         QT_TRANSLATE_NOOP("history", "%1 merges"));
    // Going from 0 levels to 1 is the first page of an empty tree and is not reported; 1 to 2 is
    // "root grew".
    if (after.levels > before.levels && before.levels != 0) parts << tr("root grew");
    if (after.levels < before.levels) parts << tr("root shrank");
    if (after.keys == 0 && before.keys != 0) parts << tr("tree empty");
    return parts;
}

// The name of a kind as the menus and the History window give it.
const char* kindName(ChangeKind kind) {
    // Tested first, because the origin alone decides this name; further down it would be called an
    // extraction or insertion.
    if (kind.origin == Origin::doubleClick) return QT_TRANSLATE_NOOP("history", "Delete");
    if (kind.Inserts())
        return kind.IsRandom() ? QT_TRANSLATE_NOOP("history", "Random Insert")
                               : QT_TRANSLATE_NOOP("history", "Insert");
    return kind.IsRandom() ? QT_TRANSLATE_NOOP("history", "Random Extract")
                           : QT_TRANSLATE_NOOP("history", "Extract");
}

} // namespace

// As korvel-cli prints keys, but an image by its file name alone: a history line has no room for
// the folders.
QString KeyLabel(const NodZALT& key) {
    // A key that is no CNod gives null here, which falls through both casts to the "?" below.
    const auto* nod = dynamic_cast<const CNod*>(&key);
    if (const auto* image = dynamic_cast<const CNodBMP*>(nod))
        return QFileInfo(image->m_strPath).fileName();
    const QString text = nod ? nodes::FormatKey(*nod) : QString();
    return text.isEmpty() ? QStringLiteral("?") : text;
}

QString KeyLabel(const KeyList& keys, std::size_t i) {
    // The copy lives only until its label is made; a null copy is shown as "?".
    const std::unique_ptr<NodZALT> key = keys.Copy(i);
    return key ? KeyLabel(*key) : QStringLiteral("?");
}

QString ChangeTitle(const Change& change) {
    const QString name = tr(kindName(change.kind));
    // Counts the keys drawn, not those that changed the tree: 20 drawn with 18 inserted still
    // reads "20 keys".
    if (change.kind.IsRandom()) return tr("%1 of %2 keys").arg(name).arg(change.drawn);
    return change.keys.Empty() ? name : name + u' ' + KeyLabel(change.keys, 0);
}

QString ChangeLine(const Change& change, const Figures& before, const Figures& after) {
    QStringList parts;
    QString head = tr(kindName(change.kind));
    if (change.kind.IsRandom()) {
        const bool inserts = change.kind.Inserts();
        const unsigned changed = unsigned(change.keys.Size());
        QStringList named;
        for (std::size_t i = 0; i < change.keys.Size() && i < kKeysNamed; ++i)
            named << KeyLabel(change.keys, i);
        // With 18 keys, 8 are named and the ellipsis follows; with exactly 8 there is none.
        if (change.keys.Size() > kKeysNamed) named << QStringLiteral("…");
        parts << tr("%1 keys drawn").arg(change.drawn);
        QString done = (inserts ? tr("%1 inserted") : tr("%1 extracted")).arg(changed);
        if (!named.isEmpty()) done += QStringLiteral(": ") + named.join(QStringLiteral(", "));
        parts << done;
        // What is left was passed over: 20 drawn, 17 inserted and 1 refused leave 2 duplicates.
        // The subtraction is unsigned, so changed and refused together must not exceed drawn, or
        // the result wraps to a huge number.
        const unsigned passed = change.drawn - changed - change.refused;
        if (passed)
            parts << (inserts ? counted(passed, QT_TRANSLATE_NOOP("history", "1 duplicate"),
                                        QT_TRANSLATE_NOOP("history", "%1 duplicates"))
                              : counted(passed, QT_TRANSLATE_NOOP("history", "1 absent"),
                                        QT_TRANSLATE_NOOP("history", "%1 absent")));
        if (change.refused) parts << tr("%1 found no room").arg(change.refused);
    } else if (!change.keys.Empty()) {
        head += u' ' + KeyLabel(change.keys, 0);
    }
    parts << pageChanges(before, after);
    // A single key that left the page structure alone has no parts, so its line is just the head,
    // such as "Insert 42", without a colon.
    return parts.isEmpty() ? head : head + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

QString FiguresText(const Figures& figures) {
    return tr("keys %1, pages %2, levels %3")
        .arg(figures.keys)
        .arg(figures.pages)
        .arg(figures.levels);
}

} // namespace history
