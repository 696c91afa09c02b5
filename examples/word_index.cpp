// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// word_index: keeps the words of its command line in two B-trees of order 2, one on pointer pages
// and one on cursor pages, and prints them in alphabetical order with each tree's shape.
//
// It shows what a program brings to libzalt: a key class derived from NodZALT, a receiver derived
// from UserZALT for the traversals, and, for cursor trees, the storage of the heap table.
#include <zalt.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace {

// A word, ordered by its bytes (so "Zebra" comes before "apple").
class Word : public NodZALT {
public:
    explicit Word(std::string text) : m_text(std::move(text)) {}

    NodZALT* Clone() const override { return new Word(*this); }
    int operator==(const NodZALT& other) const override { return m_text == text(other); }
    int operator<(const NodZALT& other) const override { return m_text < text(other); }

    const std::string& Text() const { return m_text; }

private:
    // The tree holds only Words, so every key it compares with is one.
    static const std::string& text(const NodZALT& key) { return static_cast<const Word&>(key).m_text; }

    std::string m_text;
};

// Prints each key of a node traversal, which visits them in ascending order.
class Printer : public UserZALT {
protected:
    void OnNodeZALT(const NodZALT* key) override {
        std::printf(" %s", static_cast<const Word*>(key)->Text().c_str());
    }
};

// Inserts every word (repeats are refused by the tree), prints the words in order and the shape,
// then takes the first word out again. 0 when every step behaved.
int fill(ZALT& tree, const char* name, int argc, char** argv) {
    unsigned refused = 0;
    for (int i = 1; i < argc; ++i) {
        // A key passed to a successful Insert is the tree's from then on.
        auto word = std::make_unique<Word>(argv[i]);
        if (tree.Insert(word.get()))
            word.release();
        else
            ++refused;
    }
    std::printf("%s:", name);
    Printer printer;
    tree.OnEachNode(printer);
    std::printf("\n%s: %u words (%u repeated), %u pages, %u levels\n", name, tree.Card(), refused,
                tree.NoPages(), tree.NoLevels());

    if (argc > 1) {
        Word first(argv[1]);
        if (!tree.Search(first) || !tree.Extract(first) || tree.Search(first)) return 1;
    }
    return tree.Verify().empty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // Cursor trees keep their pages in the current page heap, whose table the program provides.
    auto heapTable = std::make_unique<HeapPag*[]>(HeapPag::MaxHeaps);
    HeapTable = heapTable.get();
    if (!HeapPag::PrepareHeap()) return 1;

    int failed = 0;
    {
        ZALT pointers(2, 1);
        ZALT cursors(2, 0);
        failed |= fill(pointers, "pointers", argc, argv);
        failed |= fill(cursors, "cursors", argc, argv);
    } // the last cursor tree destroys the heap it used
    HeapTable = nullptr;
    return failed;
}
