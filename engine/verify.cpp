// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// The debug validator: walks the whole tree and reports every broken invariant as one line.
//
// Checked here, for both stores: fill limits (root 1..2n keys, every other page n..2n; the form's
// own, RulesOf), key order within pages and against the separators above (every key of a subtree
// within its bounds: in a B+ tree from its lower separator on), equal leaf depth, card/pages/levels
// against the pages (a B+ tree's card counts its leaves' keys), and the level list (levels records
// numbered levels..1 between the sentinels). Each store adds its own invariants (VerifyStore):
// heap cell accounting, the finger, a B+ tree's leaf chain.
#include "formstore.h"
#include "levels.h"

#include <new>
#include <string>
#include <vector>

namespace {

std::string Num(std::uint64_t v) {
    return std::to_string(v);
}

// Walks the pages of one tree through the page-store interface.
class PageWalk {
public:
    PageWalk(const PagImpl& store, const FormRules& rules, unsigned levels,
             std::vector<std::string>& out)
        : store(store), rules(rules), levels(levels), out(out) {}

    unsigned pages = 0;
    unsigned keys = 0;

    void Walk(tagTImplPag root) { page(root, nullptr, nullptr, 1); }

private:
    // Keys of p must lie strictly between lo and hi, in a B+ tree from lo on (null: unbounded).
    void page(tagTImplPag p, const NodZALT* lo, const NodZALT* hi, unsigned depth) {
        const std::string where = "page at depth " + Num(depth);
        if (depth > levels) {
            out.push_back(where + " lies below the leaf level " + Num(levels));
            return;
        }
        ++pages;
        const unsigned most = rules.most;
        const unsigned t = store.SizeOf(p);
        if (depth == 1 && (t < 1 || t > most))
            out.push_back("root holds " + Num(t) + " keys, not 1 to " + Num(most));
        if (depth > 1 && (t < rules.least || t > most))
            out.push_back(where + " holds " + Num(t) + " keys, not " + Num(rules.least) + " to " +
                          Num(most));
        const unsigned shown = t <= most ? t : most; // never past the page's last key slot
        const bool leaf = store.ChildAt(p, 0).cur == 0;

        const NodZALT* previous = nullptr;
        for (unsigned i = 1; i <= shown; ++i) {
            const NodZALT* key = store.KeyAt(p, i);
            if (key == nullptr) {
                out.push_back(where + ": key " + Num(i) + " is null");
                continue;
            }
            if (leaf || !rules.separators) ++keys;
            if (previous != nullptr && !(*previous < *key))
                out.push_back(where + ": key " + Num(i) + " is not above key " + Num(i - 1));
            if (i == 1 && lo != nullptr && (rules.separators ? *key < *lo : !(*lo < *key)))
                out.push_back(where + ": key 1 is " + (rules.separators ? "below" : "not above") +
                              " the separator on its left");
            if (i == shown && hi != nullptr && !(*key < *hi))
                out.push_back(where + ": key " + Num(i) +
                              " is not below the separator on its right");
            previous = key;
        }

        if (leaf && depth != levels)
            out.push_back(where + " is a leaf, but the leaf level is " + Num(levels));
        for (unsigned i = 0; i <= shown; ++i) {
            const tagTImplPag child = store.ChildAt(p, i);
            if (leaf) {
                if (child.cur != 0) out.push_back(where + " is a leaf with child " + Num(i));
                continue;
            }
            if (child.cur == 0) {
                out.push_back(where + " misses child " + Num(i));
                continue;
            }
            const NodZALT* left = i == 0 ? lo : store.KeyAt(p, i);
            const NodZALT* right = i == shown ? hi : store.KeyAt(p, i + 1);
            page(child, left, right, depth + 1);
        }
    }

    const PagImpl& store;
    const FormRules rules;
    const unsigned levels;
    std::vector<std::string>& out;
};

} // namespace

std::vector<std::string> ZALT::Verify() const {
    std::vector<std::string> out;
    try {
        if (head == nullptr || tail == nullptr) {
            out.push_back("tree has no level list");
            return out;
        }

        // The level list: `levels` records numbered levels..1 between the sentinels.
        unsigned records = 0;
        for (const LevelRec* rec = head->next; rec != tail; rec = rec->next) {
            if (rec == nullptr || records > levels) {
                out.push_back("level list does not end at the tail sentinel");
                break;
            }
            ++records;
            if (rec->number != levels - records + 1)
                out.push_back("level record " + Num(records) + " is numbered " + Num(rec->number) +
                              ", not " + Num(levels - records + 1));
            if (rec->prev->next != rec)
                out.push_back("level record " + Num(records) + " is mislinked");
        }
        if (records != levels)
            out.push_back("level list holds " + Num(records) + " records for " + Num(levels) +
                          " levels");
        if (tail->prev == nullptr || tail->prev->next != tail)
            out.push_back("tail sentinel is mislinked");

        if (!bSettled) {
            if (impl != nullptr) out.push_back("unsettled tree has a page store");
            if (card != 0 || pages != 0 || levels != 0)
                out.push_back("unsettled tree counts keys, pages or levels");
            return out;
        }
        if (impl == nullptr) {
            out.push_back("settled tree has no page store");
            return out;
        }
        if (ord == 0 || ord > MaxOrder) out.push_back("order " + Num(ord) + " is out of range");
        if (impl->ord != ord) out.push_back("page store's order differs from the tree's");

        if (impl->root.cur == 0) {
            if (card != 0 || pages != 0 || levels != 0)
                out.push_back("empty tree counts " + Num(card) + " keys, " + Num(pages) +
                              " pages, " + Num(levels) + " levels");
        } else {
            PageWalk walk(*impl, RulesOf(form, ord), levels, out);
            walk.Walk(impl->root);
            if (walk.keys != card)
                out.push_back("pages hold " + Num(walk.keys) + " keys, card is " + Num(card));
            if (walk.pages != pages)
                out.push_back("tree has " + Num(walk.pages) + " pages, pages is " + Num(pages));
        }
        impl->VerifyStore(out);
        return out;
    } catch (const std::bad_alloc&) {
        // The report itself could not be built; say so if there is room for one line.
        out.clear();
        out.shrink_to_fit();
        try {
            out.push_back("validator ran out of memory");
        } catch (const std::bad_alloc&) {
        }
    }
    return out;
}
