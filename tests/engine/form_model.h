// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Independent models of the min-degree B-tree and the B+ tree for the engine's tests: pages as
// vectors of integers, each rule written out plainly and recursively, nothing shared with the
// engine. Text() prints the pages level by level as LevelsText (step_recorder.h) does.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace form_model {

// Keeps integer keys in pages that own their children, with two sets of balancing rules on one
// shared base. Insert and Extract ask Contains first, so Add and Delete run only on a key known to
// be absent or present and don't check it again. One derived class makes room or tops up a page
// before stepping into it, the other repairs pages as its recursion returns. Both keep one more
// child than keys in an inner page and all leaves at the same depth, and both tally their
// restructurings in the shared counts.
struct ModelPage {
    std::vector<int> keys;
    std::vector<std::unique_ptr<ModelPage>> kids; // empty for a leaf

    bool Leaf() const { return kids.empty(); }
};

struct ModelCounts {
    unsigned splits = 0;
    unsigned merges = 0;
    unsigned leftBorrows = 0;
    unsigned rightBorrows = 0;

    bool operator==(const ModelCounts&) const = default;
};

class ModelTree {
public:
    virtual ~ModelTree() = default;
    virtual bool Contains(int k) const = 0;

    // A present key is refused, an absent one taken into a tree of one leaf or given to Add.
    bool Insert(int k) {
        if (Contains(k)) return false;
        if (!root) {
            root = std::make_unique<ModelPage>();
            root->keys.push_back(k);
        } else {
            Add(k);
        }
        return true;
    }
    // An absent key is refused; after Delete a root of no key gives way to its only child.
    bool Extract(int k) {
        if (!Contains(k)) return false;
        Delete(*root, k);
        // Only a merge of the root's last two children empties an inner root, and this is where
        // the tree loses a level. The child is moved out before the old root is destroyed.
        if (root->keys.empty()) root = root->Leaf() ? nullptr : std::move(root->kids[0]);
        return true;
    }

    // "(3) / (1 2) (4 5)"
    std::string Text() const {
        std::string out;
        std::vector<const ModelPage*> level;
        if (root) level.push_back(root.get());
        while (!level.empty()) {
            // Children are gathered left to right while their parents are printed, so the next row
            // comes out in key order.
            std::vector<const ModelPage*> below;
            std::string row;
            for (const ModelPage* p : level) {
                std::string keys;
                for (int k : p->keys)
                    keys += (keys.empty() ? "" : " ") + std::to_string(k);
                row += (row.empty() ? "(" : " (") + keys + ")";
                for (const auto& c : p->kids)
                    below.push_back(c.get());
            }
            out += (out.empty() ? "" : " / ") + row;
            level = below;
        }
        return out;
    }
    unsigned Pages() const { return Count(root.get()); }
    // Following first children is enough because all leaves lie at the same depth.
    unsigned Levels() const {
        unsigned h = 0;
        for (const ModelPage* p = root.get(); p != nullptr;
             p = p->Leaf() ? nullptr : p->kids[0].get())
            ++h;
        return h;
    }

    // Runs over the life of the tree and is never reset; a split of the root counts once, like any
    // other.
    ModelCounts counts;

protected:
    // Puts k, which the tree does not hold, into a tree that is not empty.
    virtual void Add(int k) = 0;
    // Takes k out of the subtree of p, which holds it.
    virtual void Delete(ModelPage& p, int k) = 0;

    static unsigned Count(const ModelPage* p) {
        if (p == nullptr) return 0;
        unsigned n = 1;
        for (const auto& c : p->kids)
            n += Count(c.get());
        return n;
    }
    // Index of the first key of p not less than k.
    static std::size_t Below(const ModelPage& p, int k) {
        // For keys (3 5), Below gives 0 for 3 and UpTo gives 1: a key equal to a separator goes to
        // the left child's index here, to the right child's there.
        return std::size_t(std::lower_bound(p.keys.begin(), p.keys.end(), k) - p.keys.begin());
    }
    // Number of keys of p not greater than k.
    static std::size_t UpTo(const ModelPage& p, int k) {
        return std::size_t(std::upper_bound(p.keys.begin(), p.keys.end(), k) - p.keys.begin());
    }

    std::unique_ptr<ModelPage> root;
};

// Minimum degree t: pages t-1..2t-1 keys; splits on the way down, top-ups on the way down.
class DegModel final : public ModelTree {
public:
    // t must be at least 2: at t = 1 a full page has one key, and splitting it would leave both
    // halves empty.
    explicit DegModel(unsigned t) : t(t) {}

    bool Contains(int k) const override {
        for (const ModelPage* p = root.get(); p != nullptr;) {
            const std::size_t i = Below(*p, k);
            if (i < p->keys.size() && p->keys[i] == k) return true;
            p = p->Leaf() ? nullptr : p->kids[i].get();
        }
        return false;
    }

private:
    void Add(int k) override {
        // A full root is split before the descent, under a new root that starts with no key and
        // one child. Only here does the tree gain a level.
        if (root->keys.size() == 2 * t - 1) {
            auto s = std::make_unique<ModelPage>();
            s->kids.push_back(std::move(root));
            root = std::move(s);
            SplitChild(*root, 0);
        }
        ModelPage* x = root.get();
        while (!x->Leaf()) {
            std::size_t i = Below(*x, k);
            // The page x is never full at this point, so it can take the middle key of a split
            // child, and the leaf reached at the end has room for k.
            if (x->kids[i]->keys.size() == 2 * t - 1) {
                SplitChild(*x, i);
                // Key i is now the middle key that came up; a larger k belongs in the new right
                // half.
                if (k > x->keys[i]) ++i;
            }
            x = x->kids[i].get();
        }
        x->keys.insert(x->keys.begin() + long(Below(*x, k)), k);
    }

    // Child i must be full and x must not be. With t = 2, (1 2 3) becomes (1) and (3), and 2 goes
    // into x at index i. The middle key is read before the resize that drops it.
    void SplitChild(ModelPage& x, std::size_t i) {
        ModelPage& y = *x.kids[i];
        auto z = std::make_unique<ModelPage>();
        const int middle = y.keys[t - 1];
        z->keys.assign(y.keys.begin() + t, y.keys.end());
        y.keys.resize(t - 1);
        if (!y.Leaf()) {
            for (std::size_t c = t; c < y.kids.size(); ++c)
                z->kids.push_back(std::move(y.kids[c]));
            // Drops the pointers left null by the moves; t children remain for t - 1 keys.
            y.kids.resize(t);
        }
        x.keys.insert(x.keys.begin() + long(i), middle);
        x.kids.insert(x.kids.begin() + long(i) + 1, std::move(z));
        ++counts.splits;
    }

    static int Largest(const ModelPage& p) {
        return p.Leaf() ? p.keys.back() : Largest(*p.kids.back());
    }
    static int Smallest(const ModelPage& p) {
        return p.Leaf() ? p.keys.front() : Smallest(*p.kids.front());
    }

    // y := y + key i + z, z = child i + 1 gone.
    void Merge(ModelPage& x, std::size_t i) {
        // Both children hold t - 1 keys when this is called, so with the separator the result has
        // 2t - 1, exactly a full page. The keys and children of z are taken over before the erase
        // below destroys it.
        ModelPage& y = *x.kids[i];
        ModelPage& z = *x.kids[i + 1];
        y.keys.push_back(x.keys[i]);
        y.keys.insert(y.keys.end(), z.keys.begin(), z.keys.end());
        for (auto& c : z.kids)
            y.kids.push_back(std::move(c));
        x.keys.erase(x.keys.begin() + long(i));
        x.kids.erase(x.kids.begin() + long(i) + 1);
        ++counts.merges;
    }

    // Each page entered below the root holds at least t keys, so it can lose one, to a merge or
    // from a leaf, without any repair on the way back.
    void Delete(ModelPage& x, int k) override {
        const std::size_t i = Below(x, k);
        if (i < x.keys.size() && x.keys[i] == k) {
            if (x.Leaf()) {
                x.keys.erase(x.keys.begin() + long(i));
                return;
            }
            ModelPage& y = *x.kids[i];
            ModelPage& z = *x.kids[i + 1];
            if (y.keys.size() >= t) {
                // The largest key below y takes the place of k. With t = 2, taking 5 out of (5) /
                // (1 3) (7) gives (3) / (1) (7). The inner Delete changes only y and what is below
                // it, so index i still points at k afterwards.
                const int pred = Largest(y);
                Delete(y, pred);
                x.keys[i] = pred;
            } else if (z.keys.size() >= t) {
                const int succ = Smallest(z);
                Delete(z, succ);
                x.keys[i] = succ;
            } else {
                // Neither neighbour can spare a key, so k sinks into the merged page and is
                // deleted from there. This may leave the root without keys, which Extract settles.
                Merge(x, i);
                Delete(*x.kids[i], k);
            }
            return;
        }
        std::size_t c = i;
        // The index may change: a merge into the left neighbour moves the keys to child c - 1.
        if (x.kids[c]->keys.size() == t - 1) c = TopUp(x, c);
        Delete(*x.kids[c], k);
    }

    // Child c holds t - 1 keys; returns the index of the child that holds its keys afterwards.
    std::size_t TopUp(ModelPage& x, std::size_t c) {
        // Tries the left neighbour, then the right, then a merge with the left, and with the right
        // only for the first child. This order decides the resulting shape and counts. With t = 2,
        // left (1 2), separator 3 and child (4) become (1), 2 and (3 4).
        ModelPage& child = *x.kids[c];
        if (c > 0 && x.kids[c - 1]->keys.size() >= t) {
            ModelPage& left = *x.kids[c - 1];
            child.keys.insert(child.keys.begin(), x.keys[c - 1]);
            x.keys[c - 1] = left.keys.back();
            left.keys.pop_back();
            // The child that held the keys above the borrowed one must move along, to keep one
            // more child than keys on both sides.
            if (!left.Leaf()) {
                child.kids.insert(child.kids.begin(), std::move(left.kids.back()));
                left.kids.pop_back();
            }
            ++counts.leftBorrows;
            return c;
        }
        if (c < x.keys.size() && x.kids[c + 1]->keys.size() >= t) {
            ModelPage& right = *x.kids[c + 1];
            child.keys.push_back(x.keys[c]);
            x.keys[c] = right.keys.front();
            right.keys.erase(right.keys.begin());
            if (!right.Leaf()) {
                child.kids.push_back(std::move(right.kids.front()));
                right.kids.erase(right.kids.begin());
            }
            ++counts.rightBorrows;
            return c;
        }
        if (c > 0) {
            Merge(x, c - 1);
            return c - 1;
        }
        Merge(x, c);
        return c;
    }

    const std::size_t t;
};

// B+ of order n: every key in a leaf, leaves and separator pages n..2n keys; copies of keys as
// separators; splits and repairs on the way back up.
class PlusModel final : public ModelTree {
public:
    // n must be at least 1: at n = 0 a split would leave the left leaf without keys.
    explicit PlusModel(unsigned n) : n(n) {}

    bool Contains(int k) const override {
        const ModelPage* p = root.get();
        if (p == nullptr) return false;
        // The descent never stops at an equal separator, since a separator may outlive its key:
        // with n = 1, extracting 3 from (3) / (1 2) (3 4) leaves (3) / (1 2) (4). Only the leaf
        // tells whether k is present.
        while (!p->Leaf())
            p = p->kids[UpTo(*p, k)].get();
        return std::binary_search(p->keys.begin(), p->keys.end(), k);
    }

private:
    // What a page hands its parent after overflowing: the separator and the new page to its right.
    // The key means nothing while right is null.
    struct Split {
        int key = 0;
        std::unique_ptr<ModelPage> right; // null: no split
    };

    void Add(int k) override {
        Split up = Place(*root, k);
        if (!up.right) return;
        auto s = std::make_unique<ModelPage>();
        s->keys.push_back(up.key);
        s->kids.push_back(std::move(root));
        s->kids.push_back(std::move(up.right));
        root = std::move(s);
    }

    // Inserts first and splits afterwards, so a page briefly holds 2n + 1 keys. A leaf then keeps
    // n and passes n + 1 to the right: with n = 1, (1 2 3) becomes (1) and (2 3), with 2 copied
    // up.
    Split Place(ModelPage& p, int k) {
        Split out;
        if (p.Leaf()) {
            p.keys.insert(p.keys.begin() + long(Below(p, k)), k);
            if (p.keys.size() <= 2 * n) return out;
            out.right = std::make_unique<ModelPage>();
            out.right->keys.assign(p.keys.begin() + n, p.keys.end());
            p.keys.resize(n);
            out.key = out.right->keys.front(); // a copy goes up
            ++counts.splits;
            return out;
        }
        const std::size_t i = UpTo(p, k);
        Split below = Place(*p.kids[i], k);
        if (!below.right) return out;
        // Child i keeps the lower keys, so the new separator goes in at i and the new page just
        // after it.
        p.keys.insert(p.keys.begin() + long(i), below.key);
        p.kids.insert(p.kids.begin() + long(i) + 1, std::move(below.right));
        if (p.keys.size() <= 2 * n) return out;
        out.right = std::make_unique<ModelPage>();
        // Unlike in a leaf, the middle key stays in neither half: with n = 1, (2 3 4) becomes (2)
        // and (4), and 3 goes up. Each half gets n + 1 children.
        out.key = p.keys[n]; // moves up
        out.right->keys.assign(p.keys.begin() + n + 1, p.keys.end());
        for (std::size_t c = n + 1; c < p.kids.size(); ++c)
            out.right->kids.push_back(std::move(p.kids[c]));
        p.keys.resize(n);
        p.kids.resize(n + 1);
        ++counts.splits;
        return out;
    }

    void Delete(ModelPage& p, int k) override {
        if (p.Leaf()) {
            // The key must be here, as erasing the end iterator is undefined; Extract has checked
            // that. A separator equal to k is left alone and still divides the leaves correctly.
            p.keys.erase(std::find(p.keys.begin(), p.keys.end(), k));
            return;
        }
        const std::size_t i = UpTo(p, k);
        Delete(*p.kids[i], k);
        // A repair may in turn leave p short, which p's own caller then sees here. The root has no
        // such caller and may hold fewer than n keys.
        if (p.kids[i]->keys.size() >= n) return;
        if (p.kids[i]->Leaf())
            RepairLeaf(p, i);
        else
            RepairInner(p, i);
    }

    // Separator i - 1 lies between children i - 1 and i.
    void RepairLeaf(ModelPage& p, std::size_t i) {
        // Child i holds n - 1 keys. A borrowed key moves straight between leaves, and the
        // separator is reset to the first key of the right-hand leaf: with n = 2, (1 2 3) and (5)
        // become (1 2) and (3 5) with separator 3.
        ModelPage& u = *p.kids[i];
        if (i > 0 && p.kids[i - 1]->keys.size() > n) {
            ModelPage& left = *p.kids[i - 1];
            u.keys.insert(u.keys.begin(), left.keys.back());
            left.keys.pop_back();
            p.keys[i - 1] = u.keys.front();
            ++counts.leftBorrows;
        } else if (i < p.keys.size() && p.kids[i + 1]->keys.size() > n) {
            ModelPage& right = *p.kids[i + 1];
            u.keys.push_back(right.keys.front());
            right.keys.erase(right.keys.begin());
            p.keys[i] = right.keys.front();
            ++counts.rightBorrows;
        } else {
            const std::size_t j = i > 0 ? i - 1 : i; // child j + 1 goes into child j
            ModelPage& left = *p.kids[j];
            ModelPage& right = *p.kids[j + 1];
            left.keys.insert(left.keys.end(), right.keys.begin(), right.keys.end());
            // The separator is dropped rather than moved down, because it is only a copy; the
            // merged leaf has 2n - 1 keys.
            p.keys.erase(p.keys.begin() + long(j));
            p.kids.erase(p.kids.begin() + long(j) + 1);
            ++counts.merges;
        }
    }

    void RepairInner(ModelPage& p, std::size_t i) {
        // Keys rotate through the parent here: the separator comes down and the neighbour's end
        // key replaces it, with the adjoining child moving across. With n = 1, left (2 4),
        // separator 6 and an empty page become (2), 4 and (6).
        ModelPage& u = *p.kids[i];
        if (i > 0 && p.kids[i - 1]->keys.size() > n) {
            ModelPage& left = *p.kids[i - 1];
            u.keys.insert(u.keys.begin(), p.keys[i - 1]);
            p.keys[i - 1] = left.keys.back();
            left.keys.pop_back();
            u.kids.insert(u.kids.begin(), std::move(left.kids.back()));
            left.kids.pop_back();
            ++counts.leftBorrows;
        } else if (i < p.keys.size() && p.kids[i + 1]->keys.size() > n) {
            ModelPage& right = *p.kids[i + 1];
            u.keys.push_back(p.keys[i]);
            p.keys[i] = right.keys.front();
            right.keys.erase(right.keys.begin());
            u.kids.push_back(std::move(right.kids.front()));
            right.kids.erase(right.kids.begin());
            ++counts.rightBorrows;
        } else {
            const std::size_t j = i > 0 ? i - 1 : i;
            ModelPage& left = *p.kids[j];
            ModelPage& right = *p.kids[j + 1];
            // Here the separator must come down, to stand between left's last child and right's
            // first. The merged page has n + 1 + (n - 1) = 2n keys, just within the limit.
            left.keys.push_back(p.keys[j]);
            left.keys.insert(left.keys.end(), right.keys.begin(), right.keys.end());
            for (auto& c : right.kids)
                left.kids.push_back(std::move(c));
            p.keys.erase(p.keys.begin() + long(j));
            p.kids.erase(p.kids.begin() + long(j) + 1);
            ++counts.merges;
        }
    }

    const std::size_t n;
};

} // namespace form_model
