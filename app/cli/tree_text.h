// A tree's keys and pages as lines of text (korvel-cli's keys and pages commands).
#pragma once

#include <QStringList>

class CKorvelTree;

namespace cli {

// Every key in ascending order, one a line.
QStringList KeyLines(CKorvelTree& tree);
// One line per level from the root: the level's pages from left to right separated by " | ",
// each page's keys in ascending order separated by a space. None for an empty tree.
QStringList PageLines(CKorvelTree& tree);

} // namespace cli
