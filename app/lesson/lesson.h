// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A lesson: operations on trees a teacher wrote down in a UTF-8 text file (".klesson"), one
// instruction a line, to be played in front of a class or made into a handout.
//
//   tree order N pointers|cursors int|color   the starting tree, empty; a later tree line starts
//   tree FILE.btr                             another tree (a window of its own); FILE is
//                                             relative to the lesson's folder
//   insert K...   extract K...   search K     keys as korvel-cli writes them
//   random COUNT seed S                       a Random Insert of COUNT values after Srand(S),
//                                             without limits (the key type's whole range)
//   say TEXT                                  a remark, shown with the next operation
//   pause                                     the lesson waits here for the teacher
//   # comment, and blank lines
//
// The lines are read strictly: words are separated by blanks, instructions are lower case, and
// every key must be a key of the tree in effect. A key the tree would refuse (a duplicate, an
// absent key) is sound: it is played as the refusal it is. Nothing in a lesson runs anything: a
// tree file is only read, and only a regular file named relative to the lesson.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class CNod;

namespace lesson {

enum class Verb { tree, insert, extract, search, random, say, pause };

// The tree a tree line starts.
struct TreeSpec {
    unsigned order = 0; // of the order form; 0 for a tree file (its own order then)
    int impl = 1;       // kCursors or kPointers (document/korvel_tree.h)
    int nodType = 0;    // the keys' node-type code, a file's too (read from its first value)
    QString file;       // the tree file's absolute path; empty for the order form
};

using Key = std::shared_ptr<const CNod>;

struct Instruction {
    Verb verb = Verb::pause;
    int line = 0;      // in the lesson's file, from 1, every line counted
    QString text;      // the line as written, without the blanks around it
    TreeSpec tree;     // tree
    std::vector<Key> keys; // insert, extract, search: keys of the tree in effect
    std::uint32_t count = 0; // random
    unsigned seed = 0;       // random
    QString remark;          // say

    bool IsOperation() const {
        return verb == Verb::insert || verb == Verb::extract || verb == Verb::search ||
               verb == Verb::random;
    }
};

struct Lesson {
    QString path;                           // as given
    std::vector<Instruction> instructions; // in file order; comments and blank lines left out

    int Count(Verb verb) const;
    int Operations() const;
};

// A line that is no sound instruction; line 0 stands for the lesson as a whole.
struct Problem {
    int line = 0;
    QString what;
};

inline constexpr std::uint32_t MaxRandomCount = 100000; // keys a random line may draw

// Reads the lesson at `path`. The lines that are no sound instruction are left out and told in
// `problems`, in line order; none when the lesson is sound. No lesson, and `error` set (the
// reason, without the name), when the file cannot be read at all.
std::optional<Lesson> ReadLesson(const QString& path, std::vector<Problem>* problems,
                                 QString* error);

} // namespace lesson
