#include "cli/check.h"

#include "cli/commands.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "document/tree_check.h"

#include <QTextStream>

namespace cli {

namespace {

int usageError(QTextStream& err) {
    err << "korvel-cli: check needs one FILE and no option." << '\n' << Usage() << Qt::endl;
    return 2;
}

} // namespace

int RunCheck(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.size() != 2 || args[1].startsWith(u"--")) return usageError(err);
    const QString& file = args[1];
    CKorvelDoc doc;
    {
        // A broken tree is what this command reports, not a fault that stops the program.
        const tree_check::Pause pause;
        if (!doc.OnOpenDocument(file)) return 1; // the reader said why
    }
    const CKorvelTree& tree = *doc.m_pTree;
    const tree_check::Rules rules = tree_check::BrokenRules(tree);
    for (const std::string& rule : rules)
        err << "korvel-cli: " << file << ": " << QString::fromStdString(rule) << '\n';
    err.flush();
    if (!rules.empty()) return 1;
    out << file << ": sound, keys " << tree.Card() << ", pages " << tree.NoPages() << ", levels "
        << tree.NoLevels() << Qt::endl;
    return 0;
}

} // namespace cli
