// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader of a lesson's lines (lesson.h): one line at a time, strictly, the node type of the
// tree in effect carried from each tree line to the keys after it.
#include "lesson/lesson.h"

#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "document/unattended_seam.h"
#include "nodes/key_text.h"
#include "nodes/nod.h"
#include "platform/file_io.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringConverter>
#include <QStringList>
#include <QtEndian>

#include <algorithm>

namespace lesson {

int Lesson::Count(Verb verb) const {
    return int(std::count_if(instructions.begin(), instructions.end(),
                             [verb](const Instruction& i) { return i.verb == verb; }));
}

int Lesson::Operations() const {
    return int(std::count_if(instructions.begin(), instructions.end(),
                             [](const Instruction& i) { return i.IsOperation(); }));
}

namespace {

// The faults in the user's language; korvel-cli lesson check, which installs no catalogue, prints
// them in English. Every fault is said inside a Reader, which is the catalogue's context.
QString tr(const char* text) {
    return QCoreApplication::translate("lesson::Reader", text);
}

// A line's fault, said in the words `lesson check` prints after "LESSON:LINE: ".
struct Fault {
    QString what;
};

constexpr int kNoTree = -1;      // before the first tree line
constexpr int kUnknownTree = -2; // after a tree line that was wrong: its keys are not judged

// A whole number of decimal digits from `lo` to `hi`.
std::optional<quint64> number(const QString& text, quint64 lo, quint64 hi) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,20}$"));
    bool ok = false;
    const quint64 value = digits.match(text).hasMatch() ? text.toULongLong(&ok) : 0;
    if (!ok || value < lo || value > hi) return std::nullopt;
    return value;
}

// Only the key types whose keys are plain text in a lesson: integers and colours.
int lessonKeyType(const QString& name) {
    return name == u"int" || name == u"color" ? nodes::NodTypeFromName(name) : kNoTree;
}

// Why the tree file at `path` cannot be read as a document; empty when it can. Nobody is asked
// anything meanwhile (a cursor tree takes a page heap of its own, given back at once).
QString unreadable(const QString& path) {
    QString why;
    const UnattendedSeam quiet([&why](const QString& text) {
        if (why.isEmpty()) why = text;
    });
    CKorvelDoc doc;
    return doc.OnOpenDocument(path) ? QString() : why;
}

class Reader {
public:
    Reader(const QString& path, std::vector<Problem>* problems)
        : folder_(QFileInfo(path).absolutePath()), problems_(*problems) {
        lesson_.path = path;
    }

    void Read(int number, const QByteArray& bytes);
    Lesson Take();

private:
    Instruction parse(const QString& text);
    void parseTree(const QStringList& words, const QString& text, Instruction& out);
    void parseTreeFile(const QString& name, Instruction& out);
    void parseKeys(const QStringList& words, Instruction& out);
    void parseRandom(const QStringList& words, Instruction& out);

    QString folder_;
    std::vector<Problem>& problems_;
    Lesson lesson_;
    int nodType_ = kNoTree; // of the tree in effect
};

void Reader::Read(int number, const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = QString(utf8(bytes)).trimmed();
    if (utf8.hasError()) {
        problems_.push_back({number, tr("the line is not UTF-8 text")});
        return;
    }
    if (text.isEmpty() || text.startsWith(u'#')) return;
    try {
        Instruction instruction = parse(text);
        instruction.line = number;
        instruction.text = text;
        lesson_.instructions.push_back(std::move(instruction));
    } catch (const Fault& fault) {
        if (!fault.what.isEmpty()) problems_.push_back({number, fault.what});
    }
}

Lesson Reader::Take() {
    if (lesson_.Count(Verb::tree) == 0 && problems_.empty())
        problems_.push_back({0, tr("no tree line: a lesson begins with its tree")});
    return std::move(lesson_);
}

Instruction Reader::parse(const QString& text) {
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    const QStringList words = text.split(blanks);
    const QString& verb = words.front();
    Instruction out;
    if (verb == u"tree") {
        out.verb = Verb::tree;
        parseTree(words, text, out);
    } else if (verb == u"insert" || verb == u"extract" || verb == u"search") {
        out.verb = verb == u"insert" ? Verb::insert : verb == u"extract" ? Verb::extract
                                                                          : Verb::search;
        parseKeys(words, out);
    } else if (verb == u"random") {
        out.verb = Verb::random;
        parseRandom(words, out);
    } else if (verb == u"say") {
        out.verb = Verb::say;
        out.remark = text.mid(verb.size()).trimmed();
        if (out.remark.isEmpty()) throw Fault{tr("say needs the words to say")};
    } else if (verb == u"pause") {
        out.verb = Verb::pause;
        if (words.size() != 1) throw Fault{tr("pause takes nothing after it")};
    } else {
        throw Fault{tr("unknown instruction \"%1\"").arg(verb)};
    }
    return out;
}

// tree order N pointers|cursors int|color, or tree FILE.btr
void Reader::parseTree(const QStringList& words, const QString& text, Instruction& out) {
    nodType_ = kUnknownTree; // until the line proves sound
    if (words.size() < 2) throw Fault{tr("tree needs an order or a tree file")};
    if (words[1] != u"order") return parseTreeFile(text.mid(4).trimmed(), out);
    if (words.size() != 5)
        throw Fault{tr("tree order needs N, pointers or cursors, and int or color")};
    const std::optional<quint64> order = number(words[2], 1, ZALT::MaxOrder);
    if (!order)
        throw Fault{tr("the order must be a whole number from 1 to %1")
                        .arg(ZALT::MaxOrder)};
    if (words[3] != u"pointers" && words[3] != u"cursors")
        throw Fault{tr("the store must be pointers or cursors, not \"%1\"")
                        .arg(words[3])};
    const int nodType = lessonKeyType(words[4]);
    if (nodType < 0)
        throw Fault{tr("the keys must be int or color, not \"%1\"").arg(words[4])};
    out.tree.order = unsigned(*order);
    out.tree.impl = words[3] == u"cursors" ? kCursors : kPointers;
    out.tree.nodType = nodType_ = nodType;
}

// The file's first value names the keys' type (document/korvel_doc.h draws the layout); only a
// tree of integer or colour keys is read whole (image keys would open the files they name), as
// the lesson will read it, so that a damaged file is told here and not in front of the class.
void Reader::parseTreeFile(const QString& name, Instruction& out) {
    if (QDir::isAbsolutePath(name) || name.startsWith(u'~'))
        throw Fault{tr("the tree file must be named relative to the lesson's folder")};
    if (!name.endsWith(QStringLiteral(".btr")))
        throw Fault{tr("a tree file's name ends in .btr: \"%1\"").arg(name)};
    const QString path = QDir::cleanPath(QDir(folder_).absoluteFilePath(name));
    QFile file;
    QString error;
    if (!platform::OpenRegularFile(path, file, &error))
        throw Fault{tr("cannot read %1: %2").arg(name, error)};
    const QByteArray head = file.read(4);
    const int nodType = head.size() == 4 ? int(qFromLittleEndian<qint32>(head.constData())) : -1;
    if (nodes::NodTypeName(nodType).isEmpty())
        throw Fault{tr("%1 is no tree file").arg(name)};
    if (lessonKeyType(nodes::NodTypeName(nodType)) < 0)
        throw Fault{tr("%1 holds %2 keys: a lesson plays int or color trees")
                        .arg(name, nodes::NodTypeName(nodType))};
    file.close();
    if (const QString why = unreadable(path); !why.isEmpty())
        throw Fault{tr("cannot read %1: %2").arg(name, why)};
    out.tree.file = path;
    out.tree.nodType = nodType_ = nodType;
}

void Reader::parseKeys(const QStringList& words, Instruction& out) {
    const QString& verb = words.front();
    if (words.size() < 2) throw Fault{tr("%1 needs a key").arg(verb)};
    if (out.verb == Verb::search && words.size() != 2)
        throw Fault{tr("search takes one key")};
    if (nodType_ == kNoTree)
        throw Fault{tr("%1 before any tree line: a lesson begins with its tree")
                        .arg(verb)};
    if (nodType_ == kUnknownTree) throw Fault{}; // the tree line's fault was told
    for (qsizetype i = 1; i < words.size(); ++i) {
        QString error;
        std::unique_ptr<CNod> key = nodes::ParseKey(nodType_, words[i], &error);
        if (!key) throw Fault{tr("bad key: %1").arg(error)};
        out.keys.push_back(Key(std::move(key)));
    }
}

// random COUNT seed S
void Reader::parseRandom(const QStringList& words, Instruction& out) {
    if (words.size() != 4 || words[2] != u"seed")
        throw Fault{tr("random needs COUNT seed S")};
    if (nodType_ == kNoTree)
        throw Fault{tr("random before any tree line: a lesson begins with its tree")};
    const std::optional<quint64> count = number(words[1], 1, MaxRandomCount);
    if (!count)
        throw Fault{tr("the count must be a whole number from 1 to %1")
                        .arg(MaxRandomCount)};
    const std::optional<quint64> seed = number(words[3], 0, 0xFFFFFFFFu);
    if (!seed)
        throw Fault{tr("the seed must be a whole number from 0 to 4294967295")};
    out.count = std::uint32_t(*count);
    out.seed = unsigned(*seed);
}

} // namespace

std::optional<Lesson> ReadLesson(const QString& path, std::vector<Problem>* problems,
                                 QString* error) {
    QFile file;
    if (!platform::OpenRegularFile(path, file, error)) return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        return std::nullopt;
    }
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3); // a byte-order mark
    Reader reader(path, problems);
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (line.endsWith('\r')) line.chop(1);
        reader.Read(int(i) + 1, line);
    }
    return reader.Take();
}

} // namespace lesson
