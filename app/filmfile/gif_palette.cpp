// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filmfile/gif_palette.h"

#include <gif_lib.h>

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace filmfile {

namespace {

// Turns a frame into a colour map and one index per pixel by counting its distinct colours and
// then picking the least lossy way to fit them into a byte. The counts drive everything: they
// decide which way is taken, rank the colours that compete for a place in the map, and list the
// colours that need an index. Three of the ways only differ in the map they hand to indexed(),
// which looks each pixel up; the last leaves both map and indices to giflib. All work on the same
// RGB32 copy, so colours compare equal throughout.
constexpr std::size_t kMaxColours = 256;

using Counts = std::unordered_map<QRgb, std::size_t>;

// Calls `each(colour)` for every pixel of `part` of `image` (RGB32), row by row.
template <class Each>
void forPixels(const QImage& image, const QRect& part, Each each) {
    // QRect's bottom and right are inclusive, and a default QRect has them at -1, so an empty part
    // visits no pixel. The top byte of an RGB32 pixel is forced to 0xFF so that equal colours
    // always give equal keys.
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = part.left(); x <= part.right(); ++x)
            each(row[x] | 0xFF000000u);
    }
}

Counts countColours(const QImage& image, const QRect& part) {
    Counts counts;
    forPixels(image, part, [&](QRgb colour) { ++counts[colour]; });
    return counts;
}

// The squared distance is enough for comparing, so no root is taken; its largest value, 3 * 255 *
// 255 = 195075, fits an int easily.
int distance(QRgb a, QRgb b) {
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

// The map's index for every colour of `counts`: its own where the map has it, else the nearest.
std::unordered_map<QRgb, unsigned char> indexOf(const std::vector<QRgb>& map, const Counts& counts) {
    std::unordered_map<QRgb, unsigned char> index;
    for (std::size_t i = 0; i < map.size(); ++i)
        index.emplace(map[i], static_cast<unsigned char>(i));
    // The search over the map runs once for each distinct colour, not for each pixel. The map must
    // not be empty, and with at most 256 entries every position fits a byte.
    for (const auto& [colour, count] : counts) {
        if (index.contains(colour)) continue;
        const auto nearest = std::min_element(map.begin(), map.end(), [&](QRgb a, QRgb b) {
            return distance(a, colour) < distance(b, colour);
        });
        index.emplace(colour, static_cast<unsigned char>(nearest - map.begin()));
    }
    return index;
}

IndexedFrame indexed(const QImage& image, std::vector<QRgb> map, const Counts& counts, bool exact) {
    IndexedFrame frame;
    frame.exact = exact;
    const auto index = indexOf(map, counts);
    frame.indices.reserve(std::size_t(image.width()) * std::size_t(image.height()));
    // at() finds every pixel's colour only because `counts` was taken from this whole image;
    // counts of a part would make it throw.
    forPixels(image, image.rect(), [&](QRgb colour) { frame.indices.push_back(index.at(colour)); });
    frame.colours = std::move(map);
    return frame;
}

// The colours of `kept`, then the commonest others, 256 in all.
std::vector<QRgb> keptFirst(const QImage& image, const QRect& kept, const Counts& counts) {
    std::vector<QRgb> map;
    std::unordered_set<QRgb> taken;
    // Nothing limits the map here: the caller must have checked that `kept` has at most
    // kMaxColours colours.
    forPixels(image, kept, [&](QRgb colour) {
        if (taken.insert(colour).second) map.push_back(colour);
    });
    std::vector<std::pair<std::size_t, QRgb>> others;
    for (const auto& [colour, count] : counts)
        if (!taken.contains(colour)) others.emplace_back(count, colour);
    // The count comes first in each pair, so the commonest sort to the front, and equal counts are
    // ordered by colour value, which keeps the result independent of the hash map's order. With 40
    // kept colours, 216 places remain for these.
    std::sort(others.begin(), others.end(), std::greater<>());
    for (std::size_t i = 0; i < others.size() && map.size() < kMaxColours; ++i)
        map.push_back(others[i].second);
    return map;
}

// How many pixels the commonest kMaxColours colours of `counts` paint.
std::size_t commonestCover(const Counts& counts) {
    std::vector<std::size_t> each;
    each.reserve(counts.size());
    for (const auto& [colour, count] : counts)
        each.push_back(count);
    const std::size_t n = std::min(each.size(), kMaxColours);
    // Only the n largest counts need to be in order, so the rest are left unsorted.
    std::partial_sort(each.begin(), each.begin() + long(n), each.end(), std::greater<>());
    std::size_t cover = 0;
    for (std::size_t i = 0; i < n; ++i)
        cover += each[i];
    return cover;
}

// The median cut of giflib over the red, green and blue planes of `image` (RGB32).
IndexedFrame quantised(const QImage& image) {
    const std::size_t pixels = std::size_t(image.width()) * std::size_t(image.height());
    std::vector<GifByteType> red, green, blue;
    red.reserve(pixels), green.reserve(pixels), blue.reserve(pixels);
    forPixels(image, image.rect(), [&](QRgb colour) {
        red.push_back(GifByteType(qRed(colour)));
        green.push_back(GifByteType(qGreen(colour)));
        blue.push_back(GifByteType(qBlue(colour)));
    });
    IndexedFrame frame;
    frame.exact = false;
    frame.indices.resize(pixels);
    std::vector<GifColorType> map(kMaxColours);
    // Goes in as the number of colours wanted and comes back as the number giflib made, so only
    // that many entries are copied below.
    int size = int(kMaxColours);
    if (GifQuantizeBuffer(unsigned(image.width()), unsigned(image.height()), &size, red.data(),
                          green.data(), blue.data(), frame.indices.data(), map.data()) != GIF_OK)
        return IndexedFrame{};
    for (int c = 0; c < size; ++c)
        frame.colours.push_back(qRgb(map[std::size_t(c)].Red, map[std::size_t(c)].Green,
                                     map[std::size_t(c)].Blue));
    return frame;
}

} // namespace

IndexedFrame IndexColours(const QImage& frame, const QRect& kept) {
    const QImage image = frame.convertToFormat(QImage::Format_RGB32);
    const Counts counts = countColours(image, image.rect());
    if (counts.size() <= kMaxColours) {
        std::vector<QRgb> map;
        for (const auto& [colour, count] : counts)
            map.push_back(colour);
        return indexed(image, std::move(map), counts, true);
    }
    // Clipped to the image, since forPixels reads whatever rows and columns it is given.
    const QRect part = kept & image.rect();
    if (!part.isEmpty() && countColours(image, part).size() <= kMaxColours)
        return indexed(image, keptFirst(image, part, counts), counts, false);
    const std::size_t pixels = std::size_t(image.width()) * std::size_t(image.height());
    // Whole numbers avoid rounding: of 10000 pixels, 9900 must be covered, as 9900 * 100 equals
    // 10000 * 99. An empty `kept` then makes keptFirst take exactly those commonest colours.
    if (commonestCover(counts) * 100 >= pixels * 99)
        return indexed(image, keptFirst(image, QRect(), counts), counts, false);
    return quantised(image);
}

} // namespace filmfile
