#include "cli/commands.h"

#include "nodes/key_text.h"
#include "cli/check.h"
#include "cli/heap_command.h"
#include "cli/exercise_command.h"
#include "cli/film_command.h"
#include "cli/filmed_operation.h"
#include "cli/lesson_command.h"
#include "cli/render.h"
#include "cli/step_lines.h"
#include "cli/tree_text.h"
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "document/unattended_seam.h"
#include "experiment/command.h"
#include "forms/tree_forms.h"
#include "nodes/nod.h"
#include "platform/file_io.h"
#include "platform/seam.h"
#include "playback/operation_film.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>
#include <iostream>
#include <memory>
#include <vector>

namespace cli {

// Keys as text are the nodes floor's: the view names keys the same way.
using nodes::FormatKey;
using nodes::NodTypeFromName;
using nodes::NodTypeName;
using nodes::ParseKey;

namespace {

using Keys = std::vector<std::unique_ptr<CNod>>;

struct UsageError {
    QString message;
    int exitCode = 1; // the commands that came later give 2
};

class Command {
public:
    Command(const QStringList& args, QTextStream& out, QTextStream& err)
        : m_args(args), m_out(out), m_err(err) {}

    int Run();

private:
    // The values of new's options as given; empty when absent.
    struct NewOptions {
        QString order, degree, form, impl, type;
    };
    int runNew();
    const forms::TreeForm& newForm(const NewOptions& o) const;
    int runChange(bool insert);
    int runSearch();
    int runInfo();
    int runKeys();
    int runPages();
    int runRender();
    int runExperiment();
    int runSteps();

    // The document of FILE (argument 1), or null after a message.
    std::unique_ptr<CKorvelDoc> open() { return open(m_args[1]); }
    std::unique_ptr<CKorvelDoc> open(const QString& path);
    // Every text of `texts` as a key of `nodType`; false after a message when one is no key.
    bool parseKeys(int nodType, const QStringList& texts, Keys* keys);
    // What apply did: keys applied, keys the tree refused.
    struct Applied {
        int changed = 0;
        int refused = 0;
    };
    // Inserts or extracts each key in turn, one line on `err` per key the tree refused.
    Applied apply(CKorvelDoc& doc, Keys& keys, bool insert);
    int save(CKorvelDoc& doc);
    int fail(const QString& message);
    void requireArgs(qsizetype least, qsizetype most = -1) const;

    const QStringList& m_args;
    QTextStream& m_out;
    QTextStream& m_err;
};

int Command::Run() {
    if (m_args.isEmpty()) throw UsageError{QStringLiteral("No command given.")};
    const QString& name = m_args[0];
    if (name == u"new") return runNew();
    if (name == u"insert") return runChange(true);
    if (name == u"extract") return runChange(false);
    if (name == u"search") return runSearch();
    if (name == u"info") return runInfo();
    if (name == u"keys") return runKeys();
    if (name == u"pages") return runPages();
    if (name == u"render") return runRender();
    if (name == u"experiment") return runExperiment();
    if (name == u"steps") return runSteps();
    if (name == u"check") return RunCheck(m_args, m_out, m_err);
    if (name == u"heap") return RunHeap(m_args.mid(1), m_out, m_err);
    if (name == u"exercise") return RunExercise(m_args, m_out, m_err);
    if (name == u"film") return RunFilm(m_args, m_err);
    if (name == u"lesson") return RunLesson(m_args, m_out, m_err);
    throw UsageError{QStringLiteral("Unknown command \"%1\".").arg(name)};
}

void Command::requireArgs(qsizetype least, qsizetype most) const {
    const qsizetype given = m_args.size() - 1;
    if (given < least || (most >= 0 && given > most))
        throw UsageError{QStringLiteral("Wrong number of arguments for %1.").arg(m_args[0])};
}

int Command::fail(const QString& message) {
    if (!message.isEmpty()) m_err << message << Qt::endl;
    return 1;
}

std::unique_ptr<CKorvelDoc> Command::open(const QString& path) {
    auto doc = std::make_unique<CKorvelDoc>();
    if (!doc->OnOpenDocument(path)) return nullptr; // the document said why
    return doc;
}

bool Command::parseKeys(int nodType, const QStringList& texts, Keys* keys) {
    for (const QString& text : texts) {
        QString error;
        std::unique_ptr<CNod> key = ParseKey(nodType, text, &error);
        if (!key) {
            fail(error);
            return false;
        }
        keys->push_back(std::move(key));
    }
    return true;
}

Command::Applied Command::apply(CKorvelDoc& doc, Keys& keys, bool insert) {
    CKorvelTree& tree = *doc.m_pTree;
    Applied applied;
    auto refuse = [&](const QString& text, const char* why) {
        m_err << text << why << Qt::endl;
        ++applied.refused;
    };
    for (std::unique_ptr<CNod>& key : keys) {
        const QString text = FormatKey(*key);
        if (!insert) {
            if (tree.Extract(key.get()))
                ++applied.changed;
            else
                refuse(text, ": not in the tree");
            continue;
        }
        switch (tree.InsertKey(key.get())) {
        case CKorvelTree::inserted:
            key.release(); // the tree's now
            ++applied.changed;
            break;
        case CKorvelTree::duplicate:
            refuse(text, ": already in the tree");
            break;
        case CKorvelTree::heapFull:
            refuse(text, ": no room in the page heap");
            break;
        case CKorvelTree::noMemory:
            refuse(text, ": not enough memory");
            break;
        }
    }
    tree.RootLevel();
    doc.SetModifiedFlag();
    return applied;
}

int Command::save(CKorvelDoc& doc) {
    return doc.OnSaveDocument(m_args[1]) ? 0 : 1; // a failure was reported
}

// new FILE [--form F] --order N | --degree T --impl I --type T [KEY...]
int Command::runNew() {
    requireArgs(1);
    NewOptions o;
    QStringList keyTexts;
    for (qsizetype i = 2; i < m_args.size(); ++i) {
        const QString& arg = m_args[i];
        QString* option = arg == u"--order"    ? &o.order
                          : arg == u"--degree" ? &o.degree
                          : arg == u"--form"   ? &o.form
                          : arg == u"--impl"   ? &o.impl
                          : arg == u"--type"   ? &o.type
                                               : nullptr;
        if (option) {
            if (i + 1 >= m_args.size()) throw UsageError{arg + QStringLiteral(" needs a value.")};
            *option = m_args[++i];
        } else if (arg == u"--") {
            keyTexts += m_args.mid(i + 1);
            break;
        } else if (arg.startsWith(u"--")) {
            throw UsageError{QStringLiteral("Unknown option \"%1\".").arg(arg)};
        } else {
            keyTexts.append(arg);
        }
    }
    const forms::TreeForm& form = newForm(o);
    const QString& parameter = form.form == formMinDegree ? o.degree : o.order;
    if (parameter.isEmpty() || o.impl.isEmpty() || o.type.isEmpty())
        throw UsageError{QStringLiteral("new needs --%1, --impl and --type.").arg(form.parameter)};

    bool ok = std::all_of(parameter.begin(), parameter.end(), [](QChar c) { return c.isDigit(); });
    const uint n = ok ? parameter.toUInt(&ok) : 0;
    if (form.form == formMinDegree && (!ok || n < form.leastParameter || n > ZALT::MaxOrder))
        throw UsageError{QStringLiteral("The minimum degree must be a whole number from %1 to %2.")
                             .arg(form.leastParameter)
                             .arg(ZALT::MaxOrder),
                         2};
    if (!ok || n == 0 || n > ZALT::MaxOrder)
        return fail(
            QStringLiteral("The order must be a whole number from 1 to %1.").arg(ZALT::MaxOrder));
    if (o.impl != u"pointers" && o.impl != u"cursors")
        return fail(QStringLiteral("The implementation must be pointers or cursors."));
    if (o.impl == u"cursors" && !form.cursors)
        throw UsageError{QStringLiteral("A %1 uses the pointer store: --impl cursors is for the "
                                        "classic form only.")
                             .arg(QString::fromLatin1(form.title)),
                         2};
    const int nodType = NodTypeFromName(o.type);
    if (nodType < 0)
        return fail(QStringLiteral("The node type must be %1.")
                        .arg(nodes::NodTypeNames(QStringLiteral(", "), QStringLiteral(" or "))));

    Keys keys;
    if (!parseKeys(nodType, keyTexts, &keys)) return 1;
    CKorvelDoc doc;
    if (!doc.NewTree(n, o.impl == u"pointers" ? kPointers : kCursors, nodType, form.form))
        return 1; // reported
    const Applied applied = apply(doc, keys, true);
    const int saved = save(doc);
    return applied.refused > 0 ? 1 : saved;
}

// The form --form names (classic when none), its parameter's option checked against it.
const forms::TreeForm& Command::newForm(const NewOptions& o) const {
    const forms::TreeForm* form =
        o.form.isEmpty() ? forms::FormOf(formClassic) : forms::FormNamed(o.form.toStdString());
    if (!form)
        throw UsageError{QStringLiteral("Unknown form \"%1\": the form must be %2.")
                             .arg(o.form, QString::fromStdString(forms::FormNames(", ", " or "))),
                         2};
    if (form->form == formMinDegree && !o.order.isEmpty())
        throw UsageError{QStringLiteral("A tree of minimum degree takes --degree, not --order."),
                         2};
    if (form->form != formMinDegree && !o.degree.isEmpty())
        throw UsageError{QStringLiteral("--degree is for --form min-degree only; a %1 takes "
                                        "--order.")
                             .arg(QString::fromLatin1(form->title)),
                         2};
    return *form;
}

int Command::runChange(bool insert) {
    requireArgs(2);
    std::unique_ptr<CKorvelDoc> doc = open();
    if (!doc) return 1;
    Keys keys;
    if (!parseKeys(doc->m_pTree->m_nNodType, m_args.mid(2), &keys)) return 1;
    const Applied applied = apply(*doc, keys, insert);
    // A file whose tree did not change is left exactly as it is.
    const int saved = applied.changed > 0 ? save(*doc) : 0;
    return applied.refused > 0 ? 1 : saved;
}

int Command::runSearch() {
    requireArgs(2, 2);
    std::unique_ptr<CKorvelDoc> doc = open();
    if (!doc) return 1;
    Keys keys;
    if (!parseKeys(doc->m_pTree->m_nNodType, {m_args[2]}, &keys)) return 1;
    m_out << (doc->m_pTree->Search(keys.front().get()) ? "found" : "missing") << Qt::endl;
    return 0;
}

// info FILE [--json]. A classic tree's lines are those of every earlier version; a tree of
// another form says its form, and a minimum-degree tree its degree in place of the order.
int Command::runInfo() {
    requireArgs(1, 2);
    QStringList files = m_args.mid(1);
    const bool json = files.removeAll(QStringLiteral("--json")) > 0;
    if (files.size() != 1 || files[0].startsWith(u"--"))
        throw UsageError{QStringLiteral("info needs one FILE and at most --json.")};
    std::unique_ptr<CKorvelDoc> doc = open(files[0]);
    if (!doc) return 1;
    const CKorvelTree& tree = *doc->m_pTree;
    const forms::TreeForm& form = *forms::FormOf(tree.Form());
    const QString implementation = tree.Type() == kCursors ? "Cursors" : "Pointers";
    if (json) {
        const QJsonObject info{
            {"type", NodTypeName(tree.m_nNodType)}, {"form", form.cliName},
            {form.parameter, qint64(tree.Ord())},   {"implementation", implementation},
            {"keys", qint64(tree.Card())},          {"pages", qint64(tree.NoPages())},
            {"levels", qint64(tree.NoLevels())}};
        m_out << QJsonDocument(info).toJson(QJsonDocument::Compact) << Qt::endl;
        return 0;
    }
    m_out << "type: " << NodTypeName(tree.m_nNodType) << '\n';
    m_out << "form: " << form.cliName << '\n';
    m_out << form.parameter << ": " << tree.Ord() << '\n'
          << "implementation: " << implementation << '\n'
          << "keys: " << tree.Card() << '\n'
          << "pages: " << tree.NoPages() << '\n'
          << "levels: " << tree.NoLevels() << Qt::endl;
    return 0;
}

int Command::runKeys() {
    requireArgs(1, 1);
    std::unique_ptr<CKorvelDoc> doc = open();
    if (!doc) return 1;
    for (const QString& line : KeyLines(*doc->m_pTree))
        m_out << line << '\n';
    m_out.flush();
    return 0;
}

int Command::runPages() {
    requireArgs(1, 1);
    std::unique_ptr<CKorvelDoc> doc = open();
    if (!doc) return 1;
    for (const QString& line : PageLines(*doc->m_pTree))
        m_out << line << '\n';
    m_out.flush();
    return 0;
}

// render FILE OUT [--whole] [--scale F] [--theme light|dark]
int Command::runRender() {
    requireArgs(2, 7);
    RenderOptions options;
    for (qsizetype i = 3; i < m_args.size(); ++i) {
        if (m_args[i] == u"--whole") {
            options.whole = true;
        } else if (m_args[i] == u"--scale") {
            bool ok = false;
            if (i + 1 < m_args.size()) options.scale = m_args[++i].toDouble(&ok);
            if (!ok) throw UsageError{QStringLiteral("--scale needs a number.")};
        } else if (m_args[i] == u"--theme") {
            if (i + 1 >= m_args.size() || !theme::ParsePictureTheme(m_args[++i], &options.colours))
                throw UsageError{QStringLiteral("--theme needs light or dark.")};
        } else {
            throw UsageError{QStringLiteral("Unknown option %1 for render.").arg(m_args[i])};
        }
    }
    std::unique_ptr<CKorvelDoc> doc = open();
    if (!doc) return 1;
    QString message;
    return RenderTree(*doc, m_args[2], &message, options) ? 0 : fail(message);
}

// Standard C++ throughout (experiment/command.h); the streams are handed over flushed.
int Command::runExperiment() {
    std::vector<std::string> args; // as the system gave them: a file name keeps its bytes
    for (const QString& arg : m_args.mid(1))
        args.push_back(platform::EncodeFileName(arg).toStdString());
    m_out.flush();
    m_err.flush();
    return experiment::RunExperimentCommand(args, std::cout, std::cerr, 2);
}

// steps FILE insert|extract|search KEY [--json] [--save]: the operation runs once with a
// recorder set; FILE is written only with --save, and only when the tree changed.
int Command::runSteps() {
    bool json = false;
    bool store = false;
    QStringList rest;
    for (qsizetype i = 1; i < m_args.size(); ++i) {
        const QString& arg = m_args[i];
        if (arg == u"--json")
            json = true;
        else if (arg == u"--save")
            store = true;
        else if (arg.startsWith(u"--") && arg.size() > 2)
            throw UsageError{QStringLiteral("Unknown option \"%1\".").arg(arg), 2};
        else
            rest.append(arg);
    }
    if (rest.size() != 3)
        throw UsageError{QStringLiteral("steps needs FILE, an operation and a key."), 2};
    const std::optional<TreeOp> op = OperationNamed(rest[1]);
    if (!op) throw UsageError{QStringLiteral("The operation must be insert, extract or search."), 2};
    std::unique_ptr<CKorvelDoc> doc = open(rest[0]);
    if (!doc) return 1;
    Keys keys;
    if (!parseKeys(doc->m_pTree->m_nNodType, {rest[2]}, &keys)) return 1;
    CKorvelTree& tree = *doc->m_pTree;
    const FilmedOperation filmed = FilmOperation(tree, *op, keys.front());
    const playback::OperationFilm* film = filmed.film.get();
    for (int i = 0; i < int(film->Steps().size()); ++i)
        m_out << (json ? StepJson(*film, i) : StepText(*film, i)) << '\n';
    m_out.flush();
    if (!store || !filmed.changed) return 0;
    tree.RootLevel();
    doc->SetModifiedFlag();
    return doc->OnSaveDocument(rest[0]) ? 0 : 1;
}

} // namespace

QString Usage() {
    // %1 the key types' names, %2 how their keys are written.
    const QString usage = QStringLiteral(
        "Usage:\n"
        "  korvel-cli new FILE --order N --impl pointers|cursors --type %1 [KEY...]\n"
        "  korvel-cli new FILE --form plus --order N --impl pointers --type %1 [KEY...]\n"
        "  korvel-cli new FILE --form min-degree --degree T --impl pointers --type %1 [KEY...]\n"
        "  korvel-cli insert FILE KEY...\n"
        "  korvel-cli extract FILE KEY...\n"
        "  korvel-cli search FILE KEY\n"
        "  korvel-cli info FILE [--json]\n"
        "  korvel-cli keys FILE\n"
        "  korvel-cli pages FILE\n"
        "  korvel-cli check FILE\n"
        "  korvel-cli render FILE OUT [--whole] [--scale F] [--theme light|dark]\n"
        "  korvel-cli steps FILE insert|extract|search KEY [--json] [--save]\n"
        "  korvel-cli film FILE insert|extract|search KEY --out OUT [--scale F] [--glide N]\n"
        "  korvel-cli heap FILE [--json]\n"
        "  korvel-cli experiment [OPTION...]   (korvel-cli experiment --help)\n"
        "  korvel-cli exercise fault --seed S [--order N] [--keys K] [--json] [--answer]\n"
        "  korvel-cli exercise predict FILE insert|extract KEY [--json]\n"
        "  korvel-cli lesson check LESSON\n"
        "  korvel-cli lesson run LESSON [--save OUT.btr]\n"
        "  korvel-cli lesson film LESSON --out OUT.pdf\n"
        "Keys are %2.\n"
        "\n"
        "new makes a classic B-tree of order n (every page but the root holds n to 2n\n"
        "keys; --form classic says so too) unless --form says min-degree, the B-tree of\n"
        "minimum degree t >= 2 (t-1 to 2t-1 keys; full pages split and minimal ones are\n"
        "topped up on the way down), or plus, the B+ tree of order n (every key in a leaf,\n"
        "copies of keys as separators above, the leaves chained). Both use the pointer\n"
        "store. info names the form on a line \"form:\" (and a minimum degree as\n"
        "\"degree:\"); info --json gives every tree's form and figures. keys\n"
        "lists a B+ tree's leaves; pages shows its separators as they are stored.\n"
        "\n"
        "steps prints every step of one operation on the tree in FILE, one line each:\n"
        "its number from 1, its kind and its caption. FILE is left as it was unless --save\n"
        "is given (then a changed tree is stored). With --json each line is one JSON object:\n"
        "  \"step\"     the number, from 1\n"
        "  \"kind\"     finger, visit, found, missing, place, remove, overflow, split,\n"
        "             borrow-left, borrow-right, merge, replace, root-grow or root-shrink;\n"
        "             a min-degree or B+ tree's also split-down, copy-up, top-up,\n"
        "             successor, leaf-borrow-left, leaf-borrow-right and leaf-merge\n"
        "  \"keys\"     the keys the step compares or moves: finger (sought, finger key),\n"
        "             visit (sought, the page's keys around it), found, missing, place,\n"
        "             remove (the key), split (the key moving up), borrow-left and\n"
        "             borrow-right (the key moving up, the separator coming down), merge\n"
        "             (the separator coming down), replace (the key, its predecessor)\n"
        "  \"levels\"   the tree after the step: one array per level from the root, each\n"
        "             page an array of its keys\n"
        "  \"caption\"  the step in words\n"
        "  \"hit\", \"page\", \"from\"  (finger only) whether the finger found it, the keys of\n"
        "             the finger page, and the place (from 1) of the first of them the\n"
        "             finger looks at (a cursor finger inside its page passes the others)\n"
        "A search, and the search that starts an insertion or extraction, ends with found\n"
        "or missing. A key moved through the parent is borrow-left or borrow-right exactly\n"
        "when the tree counts a left or right borrow for it; every split page gives a split\n"
        "and a new root a root-grow. Exit: 0 done, 1 a bad file or key, 2 a usage error.");
    return usage.arg(nodes::NodTypeNames(QStringLiteral("|"), QStringLiteral("|")),
                     nodes::KeyForms());
}

namespace {

int runCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    if (args.size() == 1 && (args[0] == u"--help" || args[0] == u"-h" || args[0] == u"help")) {
        out << Usage() << Qt::endl;
        return 0;
    }
    UnattendedSeam seam([&err](const QString& text) { err << text << Qt::endl; });
    try {
        return Command(args, out, err).Run();
    } catch (const UsageError& error) {
        err << error.message << '\n' << Usage() << Qt::endl;
        return error.exitCode;
    }
}

// Whether everything written to `out` reached it; a message on `err` otherwise.
bool reached(QTextStream& out, QTextStream& err) {
    out.flush();
    if (out.status() == QTextStream::Ok) return true;
    const QString reason = out.device() ? platform::WriteError(*out.device()) : QString();
    err << "Cannot write to standard output: " << reason << Qt::endl;
    return false;
}

} // namespace

int Run(const QStringList& args, QTextStream& out, QTextStream& err) {
    const int code = runCommand(args, out, err);
    return reached(out, err) ? code : 1; // output lost is a failure, whatever the command did
}

} // namespace cli
