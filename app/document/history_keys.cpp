/*
 * Gives the history a compact form for keys that are a single 32-bit value: a pair of functions
 * that read the word out of a key and build a key from it. The templates are instantiated per key
 * class, and HistoryWordsFor picks the pair by node type when the document restarts its history.
 */
#include "document/history_keys.h"

#include "nodes/nod_color.h"
#include "nodes/nod_factory.h"
#include "nodes/nod_int.h"

#include <new>
#include <typeinfo>

namespace {

template <class Key, std::uint32_t Key::*value>
bool toWord(const NodZALT& key, std::uint32_t& word) {
    // Exactly this class: a key rebuilt from its word must be of the class the tree held.
    if (typeid(key) != typeid(Key)) return false;
    word = static_cast<const Key&>(key).*value;
    return true;
}

template <class Key>
NodZALT* fromWord(std::uint32_t word) {
    // Null when memory runs out, not an exception, so whoever calls through the table must check
    // the result.
    return new (std::nothrow) Key(word);
}

const history::KeyWords kIntWords{&toWord<CNodInt, &CNodInt::m_dwValue>, &fromWord<CNodInt>};
const history::KeyWords kColorWords{&toWord<CNodColor, &CNodColor::m_color>,
                                    &fromWord<CNodColor>};

} // namespace

const history::KeyWords* HistoryWordsFor(int nodType) {
    switch (nodType) {
    case NOD_INT:
        return &kIntWords;
    case NOD_COLOR:
        return &kColorWords;
    default:
        return nullptr;
    }
}
