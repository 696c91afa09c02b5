// How the history keeps the keys of each node type: integers and colours as their 32-bit value,
// images (a name and a picture) as copies.
#pragma once

#include "history/tree_history.h"

// The words of node type `nodType`; null for a type kept as copies.
const history::KeyWords* HistoryWordsFor(int nodType);
