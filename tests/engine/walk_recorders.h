// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Shared fixtures of the traversal, navigation, grep, walk, locate and layout tests: a tree that
// lets a test read its pages as a model, receivers that record what the engine reports, and a
// fixture over both page stores.
//
// Pages are written as text so that a failing comparison shows the whole scan:
//   "[4 8]"          a page with its keys read through operator[]
//   "2:3/1 [5 6]"    the communication buffer {level 2, maxpos 3, pos 1} and the page's keys
#pragma once

#include "heap.h"
#include "pagimpl.h"
#include "test_keys.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// ---------------------------------------------------------------------------------------------
// A tree whose pages a test can read directly, to build expectations independently of the scans.

class TestTree : public ZALT {
public:
    using ZALT::ZALT;
    const PagImpl& Store() const { return *impl; }
    int Marked() const { return bMarked; }
    unsigned MarkDepth() const { return impl->depth; }
};

struct ModelPage {
    std::vector<int> keys;
    std::vector<ModelPage> kids; // empty for a leaf

    std::string Text() const {
        std::string s = "[";
        for (size_t i = 0; i < keys.size(); ++i)
            s += (i ? " " : "") + std::to_string(keys[i]);
        return s + "]";
    }
};

inline ModelPage ModelOf(const PagImpl& store, tagTImplPag p) {
    ModelPage m;
    const unsigned k = store.SizeOf(p);
    for (unsigned i = 1; i <= k; ++i)
        m.keys.push_back(ValueOf(store.KeyAt(p, i)));
    if (store.ChildAt(p, 0).cur != 0)
        for (unsigned i = 0; i <= k; ++i)
            m.kids.push_back(ModelOf(store, store.ChildAt(p, i)));
    return m;
}

inline ModelPage ModelOf(const TestTree& t) {
    return ModelOf(t.Store(), t.Store().root);
}

// The pages of each level of the subtree, left to right; levels[0] holds the top page. The
// pointers point into `top`.
inline std::vector<std::vector<const ModelPage*>> LevelsOf(const ModelPage& top) {
    std::vector<std::vector<const ModelPage*>> levels{{&top}};
    while (!levels.back().front()->kids.empty()) {
        std::vector<const ModelPage*> next;
        for (const ModelPage* p : levels.back())
            for (const ModelPage& c : p->kids)
                next.push_back(&c);
        levels.push_back(next);
    }
    return levels;
}

// "level:maxpos/pos [keys]" for a page at `level` that is child `pos` of a parent of `maxpos` keys.
inline std::string Described(unsigned level, unsigned maxpos, unsigned pos, const ModelPage& p) {
    return std::to_string(level) + ":" + std::to_string(maxpos) + "/" + std::to_string(pos) + " " +
           p.Text();
}

// The subtree's pages in snake order (even levels right to left), as a walk describes them.
inline std::vector<std::string> SnakeOf(const ModelPage& top, unsigned maxLevels = ~0u) {
    struct At {
        const ModelPage* page;
        unsigned maxpos, pos;
    };
    std::vector<std::string> out;
    std::vector<At> level{{&top, 0, 0}};
    for (unsigned l = 1; !level.empty() && l <= maxLevels; ++l) {
        for (size_t i = 0; i < level.size(); ++i) {
            const At& a = (l % 2 == 1) ? level[i] : level[level.size() - 1 - i];
            out.push_back(Described(l, a.maxpos, a.pos, *a.page));
        }
        std::vector<At> next;
        for (const At& a : level)
            for (size_t j = 0; j < a.page->kids.size(); ++j)
                next.push_back({&a.page->kids[j], unsigned(a.page->keys.size()), unsigned(j)});
        level = next;
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Reading the page the engine offers to a callback

// The keys of the page operator[] reads, 1 to `size`; a key found past `size` is reported as "!".
inline std::string KeysOf(const ZALT& t, unsigned size) {
    std::string s = "[";
    for (unsigned i = 1; i <= size; ++i)
        s += (i > 1 ? " " : "") + std::to_string(ValueOf(t[i]));
    if (t[size + 1] != nullptr) s += " !";
    return s + "]";
}

// The keys operator[] reads, from 1 up to the first null.
inline std::string KeysRead(const ZALT& t) {
    std::string s = "[";
    for (unsigned i = 1; t[i] != nullptr; ++i)
        s += (i > 1 ? " " : "") + std::to_string(ValueOf(t[i]));
    return s + "]";
}

// The page the registered buffer describes, read through operator[].
inline std::string Described(const ZALT& t, const tagPageInfo* buffer) {
    if (buffer == nullptr) return "no buffer";
    const tagPageInfo& b = *buffer;
    return std::to_string(b.level) + ":" + std::to_string(b.maxpos) + "/" + std::to_string(b.pos) +
           " " + KeysOf(t, b.size);
}

// The page under the level cursor, through a grep that refuses at once (which moves nothing).
inline std::string CursorPage(ZALT& t) {
    struct Refuse : UserZALT {
        int OnGrepZALT(unsigned, unsigned, unsigned) override { return 1; }
    } refuse;
    t.GrepSubTree(refuse);
    return KeysRead(t);
}

// ---------------------------------------------------------------------------------------------
// Recording receivers. `also` runs inside every callback, for tests that try things from there.

struct PageRecorder : UserZALT {
    explicit PageRecorder(ZALT& tree) : t(tree) {}
    void OnPageZALT(int arg) override {
        seen.push_back(std::to_string(arg) + "|" + Described(t, t.GetComBuff()));
        if (also) also();
    }
    ZALT& t;
    std::vector<std::string> seen;
    std::function<void()> also;
};

struct NodeRecorder : UserZALT {
    void OnNodeZALT(const NodZALT* k) override {
        seen.push_back(ValueOf(k));
        if (also) also();
    }
    std::vector<int> seen;
    std::function<void()> also;
};

// Records (ordinal, keys, pages) and the last page scanned; refuses at `refuseAt` (0: never).
struct GrepRecorder : UserZALT {
    explicit GrepRecorder(ZALT& tree, unsigned refuse = 0) : t(tree), refuseAt(refuse) {}
    int OnGrepZALT(unsigned ordinal, unsigned keys, unsigned pages) override {
        seen.push_back(std::to_string(ordinal) + ": " + std::to_string(keys) + " keys " +
                       std::to_string(pages) + " pages, last " + KeysRead(t));
        if (also) also();
        return ordinal == refuseAt;
    }
    ZALT& t;
    unsigned refuseAt;
    std::vector<std::string> seen;
    std::function<void()> also;
};

// Records every page walked; stops at the page whose description equals `stopAt` (if any).
struct WalkRecorder : UserZALT {
    explicit WalkRecorder(ZALT& tree, std::string stop = {}) : t(tree), stopAt(std::move(stop)) {}
    int OnWalkZALT() override {
        seen.push_back(Described(t, t.GetComBuff()));
        if (also) also();
        return seen.back() == stopAt;
    }
    ZALT& t;
    std::string stopAt;
    std::vector<std::string> seen;
    std::function<void()> also;
};

// Records "(x1,y1)-(x2,y2) level:maxpos/pos [keys]" for every drawing call.
struct DrawRecorder : UserZALT {
    explicit DrawRecorder(ZALT& tree) : t(tree) {}
    void OnDrawZALT(unsigned x1, unsigned y1, unsigned x2, unsigned y2) override {
        seen.push_back("(" + std::to_string(x1) + "," + std::to_string(y1) + ")-(" +
                       std::to_string(x2) + "," + std::to_string(y2) + ") " +
                       Described(t, t.GetComBuff()));
        if (also) also();
    }
    ZALT& t;
    std::vector<std::string> seen;
    std::function<void()> also;
};

// ---------------------------------------------------------------------------------------------
// Trees of both page stores

inline const char* StoreName(int type) {
    return type == 0 ? "Cursors" : "Pointers";
}

inline std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

// 1..40 in a scattered order: trees of order 1 with four or more levels in both stores (three
// levels of order 1 hold at most 26 keys).
inline std::vector<int> Scattered() {
    std::vector<int> v;
    for (int i = 1; i <= 40; ++i)
        v.push_back(i * 17 % 41);
    return v;
}

// Parameterised over the implementation type: 0 "Cursors", 1 "Pointers". Cursor trees share one
// heap, prepared for the test; no key and no heap outlives it.
class BothStores : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        liveBefore = IntKey::live;
        HeapAccess::DropUnused();
        if (GetParam() == 0) {
            ASSERT_TRUE(HeapPag::PrepareHeap());
        }
    }
    void TearDown() override {
        trees.clear();
        HeapAccess::DropUnused();
        EXPECT_EQ(HeapPag::CurrentHeap(), HeapPag::NoHeap);
        EXPECT_EQ(IntKey::live, liveBefore) << "keys leaked or destroyed twice";
    }

    // A settled tree of order `ord` holding `values`, its level cursor on the root.
    TestTree& Tree(unsigned ord, const std::vector<int>& values) {
        trees.emplace_back(std::make_unique<TestTree>(ord, GetParam()));
        TestTree& t = *trees.back();
        EXPECT_EQ(InsertAll(t, values), int(values.size()));
        t.RootLevel();
        return t;
    }

    std::vector<std::unique_ptr<TestTree>> trees;
    int liveBefore = 0;
};

#define BOTH_STORES(suite)                                                                         \
    INSTANTIATE_TEST_SUITE_P(, suite, ::testing::Values(0, 1),                                     \
                             [](const auto& info) { return std::string(StoreName(info.param)); })
