// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/heap_command.h"

#include "cli/messages.h"
#include "cli/opening.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "heapmap/heap_text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <memory>

namespace cli {

namespace {

// Each chain must hold at least its header cell, because front() is read without a check. A chain
// of 7, 8, 9 becomes {"cells":[7,8,9],"header":7}.
QJsonObject heapJson(const tagHeapLookZALT& look, const heapmap::PageChains& chains) {
    QJsonArray pages;
    for (const std::vector<std::uint32_t>& chain : chains) {
        QJsonArray cells;
        // QJsonValue has no constructor for a 32-bit unsigned number, and the call would be
        // ambiguous without the cast. qint64 holds every such value.
        for (std::uint32_t c : chain)
            cells.append(qint64(c));
        pages.append(QJsonObject{{QStringLiteral("header"), qint64(chain.front())},
                                 {QStringLiteral("cells"), cells}});
    }
    // QJsonObject keeps its keys sorted, so the output order is alphabetical, whatever the order
    // written here.
    return QJsonObject{{QStringLiteral("capacity"), qint64(look.capacity)},
                       {QStringLiteral("free"), qint64(look.count[cellFree])},
                       {QStringLiteral("headers"), qint64(look.count[cellHeader])},
                       {QStringLiteral("keycells"), qint64(look.count[cellKey])},
                       {QStringLiteral("pages"), pages}};
}

} // namespace

int RunHeap(const Arguments& args, QTextStream& out, QTextStream& err) {
    const QString file = args.Operand(0);
    const std::unique_ptr<CKorvelDoc> doc = OpenTree(file);
    if (!doc) return kFailed;
    const CKorvelTree& tree = *doc->m_pTree;
    const HeapPag* heap = tree.PageHeap();
    // A null heap is how a pointer tree is told from a cursor tree.
    if (heap == nullptr)
        return Fail(err,
                    file + QStringLiteral(": the tree uses pointers, so it has no page heap."));
    // Look takes an array of ZALT pointers and its length. This is an array of one, the tree seen
    // through its ZALT base.
    const ZALT* named = &tree;
    tagHeapLookZALT look;
    heapmap::PageChains chains;
    // Both calls must succeed before anything is printed, so a failure leaves no partial output on
    // out.
    if (!heap->Look(look, &named, 1) || !tree.PageChains(chains))
        return Fail(err, QStringLiteral("Not enough memory to look at the heap."));
    if (args.Has(QStringLiteral("json")))
        out << QJsonDocument(heapJson(look, chains)).toJson(QJsonDocument::Compact) << '\n';
    else
        out << (heapmap::FigureLines(look) + heapmap::ChainLines(chains)).join(u'\n') << '\n';
    out.flush();
    return kDone;
}

} // namespace cli
