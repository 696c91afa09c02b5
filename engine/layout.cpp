// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: MIT

// Layout and drawing of the subtree under the current page, in abstract units: x grows to the
// right, y downwards, the top page's upper edge at y = 0.
//
//   page of k keys:     k boxes `hnod` - `dl` wide, `dl` apart: width k * hnod - dl
//   level l (1 = top):  y from (l - 1) * (vl + vgap) to that + vl
//   level of K keys in P pages needs hgap + K * hnod + P * (hgap - dl)
//
// PreDraw greps the subtree, keeping the levels that fit the limits (testdraw), and leaves the
// picture's size in hsize and vsize. Draw then reports every link from the bottom level up, in
// snake order, and last the top page. The parameters are shared by every tree of the process, so
// a tree is laid out again before it is drawn after another one. All arithmetic is unsigned
// 32-bit, as the receiver expects.
#include "levels.h"
#include "pagimpl.h"

#include <cstdint>
#include <tuple>

int ZALT::bSemDraw = 0;
unsigned ZALT::dl = 0;
unsigned ZALT::hgap = 0;
unsigned ZALT::hnod = 0;
unsigned ZALT::hsize = 0;
unsigned ZALT::maxh = 0;
unsigned ZALT::maxlev = 0;
unsigned ZALT::maxv = 0;
unsigned ZALT::vgap = 0;
unsigned ZALT::vl = 0;
unsigned ZALT::vsize = 0;

namespace {

unsigned levelsFitted = 0; // levels testdraw accepted during the running PreDraw

template <class... T> std::tuple<T...> ValuesOf(const std::tuple<T&...>& refs) {
    return refs;
}

// What Draw needs of the last layout.
struct Frame {
    unsigned width; // W, the picture's width (hsize)
    unsigned hnod;  // step between key boxes
    unsigned dl;    // distance between key boxes
    unsigned vl;    // height of a level
    unsigned vgap;  // gap between levels
    unsigned depth; // levels drawn

    unsigned PageWidth(unsigned keys) const { return keys * hnod - dl; }
};

// One level of the picture. Its pages share the free width equally among the gaps before,
// between and after them; the remainder of the division lands on the side the level is laid out
// towards. The bottom two levels are laid out from the left, the levels above them alternately
// from the right and from the left, following the snake in which Draw scans them.
struct Row {
    unsigned gap;    // G(l)
    int fromLeft;    // laid out from the left edge
    unsigned first;  // left edge of the leftmost page
    unsigned last;   // right edge of the rightmost page
    unsigned top;    // upper edge
    unsigned bottom; // lower edge
};

Row RowOf(const LevelRec& rec, unsigned level, const Frame& f) {
    Row r{};
    const unsigned pagesWidth = rec.nkeys * f.hnod - rec.npages * f.dl;
    r.gap = (f.width - pagesWidth) / (rec.npages + 1);
    r.fromLeft = level >= f.depth || (f.depth - 1 - level) % 2 == 0;
    if (r.fromLeft) {
        r.first = r.gap;
        r.last = rec.npages * r.gap + pagesWidth;
    } else {
        r.last = f.width - r.gap;
        r.first = f.width - rec.npages * r.gap - pagesWidth;
    }
    r.top = (level - 1) * (f.vl + f.vgap);
    r.bottom = r.top + f.vl;
    return r;
}

// The receiver standing in for the plain-function form for the duration of one call.
class DrawFn final : public UserZALT {
public:
    explicit DrawFn(void* fn) : fn_(reinterpret_cast<ZaltDrawFn>(fn)) {}

protected:
    void OnDrawZALT(unsigned x1, unsigned y1, unsigned x2, unsigned y2) override {
        fn_(x1, y1, x2, y2);
    }

private:
    ZaltDrawFn fn_;
};

} // namespace

// ---------------------------------------------------------------------------------------------
// Layout

// Lays out the subtree under the current page: marks as many of its levels as fit `maxlevels`
// (0: all), the width `width` and the height `height`, and returns their number with the
// picture's size in `width` and `height`. 0 when the tree cannot be laid out (unsettled, empty,
// inside one of its scans, or inside another layout) or when not even the current page fits;
// the layout parameters and the out-parameters are then left as they were, and in the second
// case the tree's mark is cleared, so that Draw draws nothing rather than an old mark.
unsigned ZALT::PreDraw(unsigned nodew, unsigned levh, unsigned hgap_, unsigned vgap_,
                       unsigned& width, unsigned& height, unsigned maxlevels, unsigned dl_) {
    if (!PreGrep() || card == 0) return 0;
    // A layout runs already, so this call comes from inside it on the same thread: waiting for
    // it to finish would never end.
    if (bSemDraw) return 0;

    auto params = [] {
        return std::tie(dl, hgap, hnod, hsize, maxh, maxlev, maxv, vgap, vl, vsize);
    };
    const auto before = ValuesOf(params());
    vl = levh;
    dl = dl_;
    bSemDraw = 1;
    hnod = nodew + dl_;
    hgap = hgap_;
    vgap = vgap_;
    maxh = width;
    maxv = height;
    vsize = 0;
    maxlev = maxlevels != 0 ? maxlevels : crtlev->number;
    levelsFitted = 0;

    const unsigned n = GrepSubTree(reinterpret_cast<void*>(&testdraw));
    if (levelsFitted == 0) {
        params() = before;
        bMarked = 0;
        bSemDraw = 0;
        return 0;
    }
    vsize -= vgap; // no gap below the last level
    width = hsize;
    height = vsize;
    bSemDraw = 0;
    return n;
}

// The grep callback of PreDraw: 0 accepts the level, 1 refuses it. Accepting grows the picture
// by the level: `hsize` becomes the level's width (each level is wider than the one above it),
// `vsize` its bottom plus one gap.
int ZALT::testdraw(unsigned level, unsigned keys, unsigned pages) {
    if (level > maxlev) return 1;
    const unsigned v = vsize + vl;
    if (v < vsize || v > maxv) return 1;
    // Adding keys * hnod and then pages * (hgap - dl) term by term, the partial sums only grow:
    // one of them wraps around or passes maxh exactly when the 64-bit total passes maxh.
    std::uint64_t w = std::uint64_t{hgap} + std::uint64_t{keys} * hnod;
    if (w > maxh) return 1;
    w += std::uint64_t{pages} * static_cast<std::uint32_t>(hgap - dl);
    if (w > maxh) return 1;
    hsize = static_cast<unsigned>(w);
    vsize = v + vgap;
    ++levelsFitted;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Drawing

int ZALT::Draw(void* fn) {
    if (fn == nullptr) return 0;
    DrawFn receiver(fn);
    return Draw(receiver);
}

// Reports the marked subtree laid out by the last PreDraw: for each level from the bottom up, in
// snake order, one OnDrawZALT(x1, y1, x2, y2) per link from a page's child anchor (x1, y1) to the
// child's upper left corner (x2, y2), with the child described in the buffer; last
// OnDrawZALT(W, H, x, 0) for the top page at x. During each call operator[] reads the described
// page. A walk runs meanwhile (`bWalk`), so the callbacks cannot move the cursor; it ends where
// it began. Not inside a page traversal, whose page operator[] would read instead.
int ZALT::Draw(UserZALT& r) {
    if (!bSettled || card == 0 || bWalk || bGrep || bPageTrav || !bMarked || combuff == nullptr ||
        !oncursor())
        return 0;
    user = &r;
    const int outerBusy = bBusy;
    LevelRec* const realHead = head;
    bWalk = 1;
    bBusy = 1;
    head = crtlev->prev;

    LevelRec* const topRec = crtlev;
    Frame f{hsize, hnod, dl, vl, vgap, impl->depth};
    if (f.depth > topRec->number) f.depth = topRec->number;
    if (f.depth == 0) f.depth = 1;

    // Down to the leftmost page of the bottom level.
    for (unsigned l = 1; l < f.depth; ++l)
        downlevel(0);
    for (unsigned upper = f.depth - 1; upper >= 1; --upper) {
        // crtlev is the lower level, on the first child (in the scan's direction) of the first
        // page of the upper level.
        const Row up = RowOf(*crtlev->prev, upper, f);
        const Row low = RowOf(*crtlev, upper + 1, f);
        const int rightwards = up.fromLeft;
        unsigned keys = crtlev->maxpos; // of the upper page, the parent of the lower one
        unsigned upperLeft = rightwards ? up.first : up.last - f.PageWidth(keys);
        unsigned lowerFront = rightwards ? low.first : low.last; // edge the scan moves away from
        int firstLink = 1;
        do {
            const unsigned j = crtlev->pos;
            if (!firstLink && j == (rightwards ? 0 : crtlev->maxpos)) { // on to the next parent
                const unsigned next = crtlev->maxpos;
                upperLeft = rightwards ? upperLeft + f.PageWidth(keys) + up.gap
                                       : upperLeft - up.gap - f.PageWidth(next);
                keys = next;
            }
            firstLink = 0;
            impl->CurrentPage();
            const unsigned size = impl->CurrentSize();
            const unsigned lowerLeft = rightwards ? lowerFront : lowerFront - f.PageWidth(size);
            const unsigned anchor = upperLeft + j * f.hnod - (up.fromLeft ? 0 : f.dl);
            mapcombuff(upper + 1, keys, j, size);
            user->OnDrawZALT(anchor, up.bottom, lowerLeft, low.top);
            lowerFront = rightwards ? lowerLeft + f.PageWidth(size) + low.gap : lowerLeft - low.gap;
        } while (rightwards ? rightpage() : leftpage());
        crtlev = crtlev->prev;
    }

    impl->CurrentPage();
    const unsigned keys = impl->CurrentSize();
    const Row top = RowOf(*topRec, 1, f);
    const unsigned x = top.fromLeft ? top.gap : f.width - top.gap - f.PageWidth(keys);
    mapcombuff(1, 0, 0, keys);
    user->OnDrawZALT(f.width, vsize, x, 0);

    bWalk = 0;
    combuff = nullptr; // the caller registers its buffer again before the next drawing
    head = realHead;
    bBusy = outerBusy;
    return 1;
}
