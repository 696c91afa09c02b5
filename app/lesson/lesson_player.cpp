// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/lesson_player.h"

#include "document/korvel_doc.h"
#include "history/tree_history.h"
#include "nodes/nod.h"
#include "playback/filming.h"

#include <QStringList>
#include <memory>

namespace lesson {

bool MakeTree(CKorvelDoc& doc, const TreeSpec& spec) {
    if (!spec.file.isEmpty()) return doc.OnOpenDocument(spec.file);
    // The framework's new-document step without the tree-type dialog: the line chose the tree.
    return doc.CDocument::OnNewDocument() && doc.NewTree(spec.order, spec.impl, spec.nodType) != 0;
}

LessonPlayer::LessonPlayer(Lesson lesson, Stage& stage) : lesson_(std::move(lesson)), stage_(stage) {
    outline();
}

// Which tree each operation belongs to, the remarks it shows and the pauses after it.
void LessonPlayer::outline() {
    QStringList remarks;
    for (int i = 0; i < int(lesson_.instructions.size()); ++i) {
        const Instruction& line = lesson_.instructions[std::size_t(i)];
        if (line.verb == Verb::tree) {
            Tree tree;
            tree.instruction = i;
            trees_.push_back(tree);
        } else if (line.verb == Verb::say) {
            remarks << line.remark;
        } else if (line.verb == Verb::pause) {
            if (operations_.empty())
                pausesFirst_ = true;
            else
                operations_.back().pauseAfter = true;
        } else if (!trees_.empty()) { // the reader refuses an operation before any tree line
            operations_.push_back({i, int(trees_.size()) - 1, remarks.join(u'\n'), false});
            remarks.clear();
        }
    }
    ending_ = remarks.join(u'\n');
}

CKorvelDoc* LessonPlayer::Document(int tree) const {
    return tree >= 0 && tree < Trees() ? trees_[std::size_t(tree)].doc.data() : nullptr;
}

CKorvelDoc* LessonPlayer::OpenTree(int tree) {
    return tree >= 0 && tree < Trees() ? documentFor(trees_[std::size_t(tree)]) : nullptr;
}

bool LessonPlayer::Rewind() {
    if (trees_.empty()) return false;
    Tree& first = trees_.front();
    if (!documentFor(first)) return false;
    if (!leftAsItWas(first, -1) && !replay(first, 0)) return false;
    current_ = -1;
    return true;
}

bool LessonPlayer::Play(int i) {
    if (i < 0 || i >= int(operations_.size())) return false;
    const Operation& op = operations_[std::size_t(i)];
    Tree& tree = trees_[std::size_t(op.tree)];
    CKorvelDoc* doc = documentFor(tree);
    if (!doc) return false;
    int before = i - 1; // the operation of the same tree before i
    while (before >= 0 && operations_[std::size_t(before)].tree != op.tree)
        --before;
    if (!leftAsItWas(tree, before) && !replay(tree, i)) return false;
    if (!run(op, *doc, true)) return false;
    leave(tree, i);
    current_ = i;
    return true;
}

CKorvelDoc* LessonPlayer::documentFor(Tree& tree) {
    if (tree.doc) return tree.doc;
    CKorvelDoc* doc = stage_.Open(lesson_.instructions[std::size_t(tree.instruction)].tree);
    if (!doc) return nullptr;
    tree.doc = doc;
    tree.start = doc->History().Current();
    leave(tree, -1);
    return doc;
}

// The tree's change stamp moves with every change of its keys or pages, whoever makes it.
bool LessonPlayer::leftAsItWas(const Tree& tree, int before) const {
    return tree.played == before && tree.doc->m_pTree->ChangeStamp() == tree.stamp &&
           tree.doc->History().Current() == tree.point;
}

// The tree as its line made it, then its operations before `upTo` again, unfilmed.
bool LessonPlayer::replay(Tree& tree, int upTo) {
    CKorvelDoc& doc = *tree.doc;
    if (doc.History().Current() != tree.start) {
        doc.MoveInHistory(tree.start); // tells why when it cannot
        if (doc.History().Current() != tree.start) return false;
    }
    int played = -1;
    for (int j = 0; j < upTo; ++j) {
        const Operation& op = operations_[std::size_t(j)];
        if (&trees_[std::size_t(op.tree)] != &tree) continue;
        if (!run(op, doc, false)) return false;
        played = j;
    }
    leave(tree, played);
    return true;
}

bool LessonPlayer::run(const Operation& op, CKorvelDoc& doc, bool filmed) {
    const Instruction& line = lesson_.instructions[std::size_t(op.instruction)];
    std::vector<std::unique_ptr<CNod>> copies; // the engine's calls want keys of their own
    std::vector<CNod*> keys;
    for (const Key& key : line.keys) {
        copies.emplace_back(key->Clone());
        if (!copies.back()) return false;
        keys.push_back(copies.back().get());
    }
    playback::FilmHub& hub = playback::FilmHub::Instance();
    const bool recording = hub.IsEnabled();
    hub.SetEnabled(filmed);
    CKorvelDoc::ScriptOutcome done;
    outcome_ = Outcome{};
    switch (line.verb) {
    case Verb::insert: done = doc.InsertKeys(keys); break;
    case Verb::extract: done = doc.ExtractKeys(keys); break;
    case Verb::search: outcome_.found = doc.SearchKey(*keys.front()) != 0; break;
    case Verb::random: done = doc.InsertRandom(line.count, line.seed); break;
    default: break;
    }
    hub.SetEnabled(recording);
    outcome_.changed = done.changed;
    outcome_.refused = done.refused;
    return !done.locked;
}

void LessonPlayer::leave(Tree& tree, int played) {
    tree.played = played;
    tree.stamp = tree.doc->m_pTree->ChangeStamp();
    tree.point = tree.doc->History().Current();
}

} // namespace lesson
