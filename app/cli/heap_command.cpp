#include "cli/heap_command.h"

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

const QString kPrefix = QStringLiteral("korvel-cli: ");

int usageError(QTextStream& err, const QString& message) {
    err << kPrefix << message << '\n' << "Usage: korvel-cli heap FILE [--json]" << Qt::endl;
    return 2;
}

QJsonObject heapJson(const tagHeapLookZALT& look, const heapmap::PageChains& chains) {
    QJsonArray pages;
    for (const std::vector<std::uint32_t>& chain : chains) {
        QJsonArray cells;
        for (std::uint32_t c : chain)
            cells.append(qint64(c));
        pages.append(QJsonObject{{QStringLiteral("header"), qint64(chain.front())},
                                 {QStringLiteral("cells"), cells}});
    }
    return QJsonObject{{QStringLiteral("capacity"), qint64(look.capacity)},
                       {QStringLiteral("free"), qint64(look.count[cellFree])},
                       {QStringLiteral("headers"), qint64(look.count[cellHeader])},
                       {QStringLiteral("keycells"), qint64(look.count[cellKey])},
                       {QStringLiteral("pages"), pages}};
}

} // namespace

int RunHeap(const QStringList& args, QTextStream& out, QTextStream& err) {
    QString file;
    bool json = false;
    for (const QString& arg : args) {
        if (arg == u"--json")
            json = true;
        else if (arg.startsWith(u"--") && arg.size() > 2)
            return usageError(err, QStringLiteral("Unknown option \"%1\" for heap.").arg(arg));
        else if (file.isEmpty())
            file = arg;
        else
            return usageError(err, QStringLiteral("heap takes one FILE."));
    }
    if (file.isEmpty()) return usageError(err, QStringLiteral("heap needs a FILE."));

    auto doc = std::make_unique<CKorvelDoc>();
    if (!doc->OnOpenDocument(file)) return 1; // the document said why
    const CKorvelTree& tree = *doc->m_pTree;
    const HeapPag* heap = tree.PageHeap();
    if (heap == nullptr) {
        err << kPrefix << file << ": the tree uses pointers, so it has no page heap." << Qt::endl;
        return 1;
    }
    const ZALT* named = &tree;
    tagHeapLookZALT look;
    heapmap::PageChains chains;
    if (!heap->Look(look, &named, 1) || !tree.PageChains(chains)) {
        err << kPrefix << "Not enough memory to look at the heap." << Qt::endl;
        return 1;
    }
    if (json)
        out << QJsonDocument(heapJson(look, chains)).toJson(QJsonDocument::Compact) << '\n';
    else
        out << (heapmap::FigureLines(look) + heapmap::ChainLines(chains)).join(u'\n') << '\n';
    out.flush();
    return 0;
}

} // namespace cli
