// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The film view's glides (film_view.h): where each page and key of the frame shown starts, where
// it is at any moment of the three phases, and how a glide is painted.
#include "playback/film_view.h"

#include "nodes/nod.h"
#include "playback/film_marks.h"
#include "playback/film_motion.h"

#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace playback {

// --- gliding -----------------------------------------------------------------------------------

// The frame before a glide: its pages by id, and where each of its keys stood.
FilmView::Before FilmView::indexBefore(const Frame& before) const {
    const int side = int(painter_.m_settings.nNodeSize);
    Before index;
    for (const PlacedPage& placed : before.layout.pages) {
        index.pages.insert(placed.page->id, &placed);
        for (std::size_t i = 0; i < placed.page->keys.size(); ++i)
            index.keys.insert(
                placed.page->keys[i],
                KeyWas{placed.page->id, int(i), placed.corner + QPoint(int(i) * (side + 1), 0)});
    }
    return index;
}

// Where page `p` of the frame shown starts: where it was (the same page), where its first key
// that was in the frame before stood (a new page made of keys that were), or where it ends (a
// new page of new keys, fading in).
FilmView::GlidePage FilmView::glidePageOf(int p, const Before& before) const {
    const int side = int(painter_.m_settings.nNodeSize);
    const PlacedPage& placed = shown_.layout.pages[p];
    if (const PlacedPage* was = before.pages.value(placed.page->id))
        return GlidePage{p, was->corner, was->from, int(was->page->keys.size()), false};
    GlidePage glide{p, placed.corner, placed.from, int(placed.page->keys.size()), true};
    for (std::size_t i = 0; i < placed.page->keys.size() && glide.appears; ++i)
        if (const auto found = before.keys.constFind(placed.page->keys[i]);
            found != before.keys.cend()) {
            glide.corner0 = found->corner - QPoint(int(i) * (side + 1), 0);
            glide.appears = false;
        }
    return glide;
}

// Key `i` of glide page `g`: it slides on its page (it was there, or rides with a new page from
// where it stood), fades in (it is new), or travels.
FilmView::GlideKey FilmView::glideKeyOf(int g, int i, const Before& before) const {
    const int side = int(painter_.m_settings.nNodeSize);
    const GlidePage& page = glidePages_[std::size_t(g)];
    const FilmPage& film = *shown_.layout.pages[page.index].page;
    const int n = film.keys[std::size_t(i)];
    GlideKey key{n, g, i, qreal(i), false, QRect(), 0};
    const auto found = before.keys.constFind(n);
    const bool samePage = before.pages.contains(film.id);
    if (found == before.keys.cend())
        key.slot0 = -1;
    else if (samePage && found->page == film.id)
        key.slot0 = found->slot;
    else if (samePage || found->corner != page.corner0 + QPoint(i * (side + 1), 0))
        key = GlideKey{n, g, i, 0, true, QRect(found->corner, QSize(1, 1)), 0};
    return key;
}

// Every page and key of the frame shown with where it starts; the pages and keys of the frame
// before that it lost fade where they were.
void FilmView::startGlide(const Frame& before, int glideMs) {
    Before index = indexBefore(before);
    const QList<PlacedPage>& pages = shown_.layout.pages;
    for (int p = 0; p < int(pages.size()); ++p) {
        glidePages_.push_back(glidePageOf(p, index));
        const int g = int(glidePages_.size()) - 1;
        for (int i = 0; i < int(pages[p].page->keys.size()); ++i) {
            glideKeys_.push_back(glideKeyOf(g, i, index));
            index.keys.remove(glideKeys_.back().number); // a key held twice moves once
        }
    }
    QSet<std::uintptr_t> kept;
    for (const PlacedPage& placed : pages)
        kept.insert(placed.page->id);
    for (const PlacedPage& placed : before.layout.pages)
        if (!kept.contains(placed.page->id)) goingPages_.push_back(placed);
    for (auto at = index.keys.cbegin(); at != index.keys.cend(); ++at)
        glideKeys_.push_back(
            GlideKey{at.key(), -1, 0, 0, false, QRect(at->corner, QSize(1, 1)), 0});
    chooseCrossing();
    glide_.setDuration(glideMs);
    glide_.start();
}

// How far, in whole levels (layout pixels), the page moves across the levels.
int FilmView::levelShift(const GlidePage& page) const {
    const int pitch = int(painter_.m_settings.nNodeSize + painter_.m_settings.nLevelGap);
    const int across = shown_.layout.pages[page.index].corner.y() - page.corner0.y();
    return page.appears ? 0 : across / pitch * pitch;
}

// Phase 1 shifts the pages across the levels by as many levels as the tree grew or shrank
// (every page moves so), phase 2 takes them the rest of the way.
QPoint FilmView::cornerAt(const GlidePage& page, qreal t) const {
    const QPoint end = shown_.layout.pages[page.index].corner;
    const QPoint shifted = page.corner0 + QPoint(0, floorOf(levelShift(page) * phaseOf(t, 0)));
    return lerp(shifted, end, phaseOf(t, 1));
}

// A frame is never shorter than the keys it holds: its length grows or shrinks a whole key at a
// time, ahead of the keys when it grows and after them when it shrinks.
int FilmView::keysAt(const GlidePage& page, qreal t) const {
    const int end = int(shown_.layout.pages[page.index].page->keys.size());
    const qreal keys = page.keys0 + (end - page.keys0) * phaseOf(t, 1);
    return int(std::ceil(keys - 1e-9));
}

// Where a traveller goes, in layout coordinates: from its corner (its row shifted as the levels
// shift) to the corner of its place.
FilmView::Way FilmView::wayOf(const GlideKey& key) const {
    const int side = int(painter_.m_settings.nNodeSize);
    const GlidePage& page = glidePages_[std::size_t(key.page)];
    const PlacedPage& placed = shown_.layout.pages[page.index];
    const QPoint start = key.box0.topLeft();
    const QPoint end = placed.corner + QPoint(key.slot * (side + 1), 0);
    const int from = start.y() + levelShift(page);
    return Way{start, end, from, end.y() < from ? -1 : end.y() > from ? 1 : 0};
}

// Keys going down and keys going up through the same gap pass each other across its two lanes;
// they do it where they stand apart along the levels: at the start when every such pair does.
// Otherwise they pass at the end, the keys going up first: a key going down waits in its lane
// beside the place of any key going up that would meet it, then takes its own place.
void FilmView::chooseCrossing() {
    const int side = int(painter_.m_settings.nNodeSize);
    const auto apart = [side](int a, int b) { return std::abs(a - b) > side; };
    bool early = true;
    crossing_ = false;
    for (const GlideKey& down : glideKeys_) {
        if (!down.travels || wayOf(down).direction <= 0) continue;
        for (const GlideKey& up : glideKeys_) {
            if (!up.travels || wayOf(up).direction >= 0) continue;
            crossing_ = true;
            early = early && apart(wayOf(down).start.x(), wayOf(up).start.x());
        }
    }
    crossEarly_ = crossing_ && early;
    for (GlideKey& down : glideKeys_) {
        if (!down.travels || wayOf(down).direction <= 0) continue;
        down.wait = wayOf(down).end.x();
        for (const GlideKey& up : glideKeys_) {
            if (crossEarly_ || !up.travels || wayOf(up).direction >= 0) continue;
            const int place = wayOf(up).end.x();
            if (!apart(down.wait, place))
                down.wait = down.wait < place ? place - side - 1 : place + side + 1;
        }
    }
}

// A traveller's corner in layout coordinates: out of its row into its lane, along the lane, into
// its place. Lanes lie in the gap between two levels, one in its upper third and one in its
// lower: keys going down keep to the upper one and keys going up to the lower (they cross the
// other lane on their way into their places), or the other way round when they cross at the
// start (chooseCrossing); keys moving along their own level keep to the upper lane below it.
QRect FilmView::travellerAt(const GlideKey& key, qreal t) const {
    const DisplaySettings& s = painter_.m_settings;
    const int side = int(s.nNodeSize);
    const int pitch = side + int(s.nLevelGap);
    const int room = (int(s.nLevelGap) - 2 * side) / 3;
    const auto upper = [&](int rowAbove) { return rowAbove + side + room; };
    const auto lower = [&](int rowAbove) { return rowAbove + side + 2 * room + side; };
    const Way way = wayOf(key);
    int laneA = upper(way.from);
    int laneB = upper(way.end.y());
    int wait = way.end.x(); // where it stands in its lane at the end of phase 2
    if (way.direction < 0) {
        const auto lane = [&](int row) { return crossEarly_ ? upper(row) : lower(row); };
        laneA = lane(way.from - pitch);
        laneB = lane(way.end.y());
    } else if (way.direction > 0) {
        const auto lane = [&](int row) { return crossEarly_ ? lower(row) : upper(row); };
        laneA = lane(way.from);
        laneB = lane(way.end.y() - pitch);
        wait = key.wait;
    }
    if (t * 3 < 1) return boxOf(lerp(way.start, QPoint(way.start.x(), laneA), phaseOf(t, 0)), 0);
    if (t * 3 < 2)
        return boxOf(lerp(QPoint(way.start.x(), laneA), QPoint(wait, laneB), phaseOf(t, 1)), 0);
    // Phase 3: with keys to pass, those going up take its first half, those going down its second.
    qreal last = phaseOf(t, 2);
    if (crossing_ && !crossEarly_ && way.direction != 0) {
        last = way.direction < 0 ? std::min(1.0, last * 2) : std::max(0.0, last * 2 - 1);
        if (way.direction > 0 && last < 0.5)
            return boxOf(lerp(QPoint(wait, laneB), QPoint(way.end.x(), laneB), last * 2), 0);
        if (way.direction > 0) last = last * 2 - 1;
    }
    return boxOf(lerp(QPoint(way.end.x(), laneB), way.end, last), 0);
}

std::vector<FilmView::KeyAt> FilmView::KeysAt(qreal t) const {
    std::vector<KeyAt> keys;
    for (const GlideKey& key : glideKeys_) {
        if (key.page < 0 || key.slot0 < 0) continue; // fading where they stand
        if (key.travels) {
            const QRect box = travellerAt(key, t);
            keys.push_back(KeyAt{key.number, box, box});
            continue;
        }
        const GlidePage& page = glidePages_[std::size_t(key.page)];
        const QPoint corner = cornerAt(page, t);
        const qreal slot = key.slot0 + (key.slot - key.slot0) * phaseOf(t, 1);
        keys.push_back(KeyAt{key.number, boxOf(corner, slot), frameRect(corner, keysAt(page, t))});
    }
    return keys;
}

// The keys on their pages where they are at `t` (the new ones fading in at the end, the lost
// ones fading out at the start), then the frames and links over them as the painter draws them,
// the pages lost fading, the marks of the frame shown, and the travellers outlined over all.
void FilmView::paintGlide(QPainter& painter, const QRect& part, qreal t) {
    const qreal settled = phaseOf(t, 2);
    const std::vector<KeyAt> keys = KeysAt(t);
    for (const KeyAt& key : keys)
        if (key.within != key.box && key.box.intersects(part))
            paintKey(painter, key.number, key.box, 1.0);
    for (const GlideKey& key : glideKeys_) {
        if (key.page >= 0 && key.slot0 < 0) {
            const GlidePage& page = glidePages_[std::size_t(key.page)];
            paintKey(painter, key.number, boxOf(cornerAt(page, t), key.slot), settled);
        } else if (key.page < 0) {
            paintKey(painter, key.number, boxOf(key.box0.topLeft(), 0), 1.0 - phaseOf(t, 0));
        }
    }
    TreePainter::SelectDefaults(painter);
    markLeafLevel(shown_);
    for (const GlidePage& page : glidePages_) {
        const PlacedPage& placed = shown_.layout.pages[page.index];
        tagPageInfo info = placed.info;
        info.size = unsigned(keysAt(page, t));
        painter.save();
        if (page.appears) painter.setOpacity(phaseOf(t, 1) * 0.5 + settled * 0.5);
        painter_.PaintPage(painter, info, lerp(page.from0, placed.from, phaseOf(t, 1)),
                           cornerAt(page, t), {}, QPoint(), false);
        painter.restore();
        ++pagesPainted_;
    }
    for (const PlacedPage& going : goingPages_) {
        painter.save();
        painter.setOpacity(1.0 - std::min(1.0, t * 1.5));
        painter_.PaintPage(painter, going.info, going.from, going.corner, {}, QPoint(), false);
        painter.restore();
    }
    for (const GlidePage& page : glidePages_) {
        const PlacedPage& placed = shown_.layout.pages[page.index];
        paintPageMarks(painter, shown_, *placed.page,
                       frameRect(cornerAt(page, t), keysAt(page, t)));
    }
    for (const KeyAt& key : keys) {
        const bool marked = std::any_of(shown_.marked.begin(), shown_.marked.end(),
                                        [&](const auto& m) { return m.first == key.number; });
        if (key.within == key.box) {
            paintKey(painter, key.number, key.box, 1.0);
            painter.drawRect(key.box.adjusted(-1, -1, 0, 0));
        }
        if (marked) PaintMark(painter, FilmMark::Keys, key.box);
    }
}

} // namespace playback
