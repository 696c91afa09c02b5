#include "filmfile/gif_palette.h"

#include <gif_lib.h>

#include <unordered_map>

namespace filmfile {

namespace {

constexpr std::size_t kMaxColours = 256;

// The colours of `image` (RGB32) in the order they first appear; false when there are too many.
bool exactColours(const QImage& image, IndexedFrame* frame) {
    std::unordered_map<QRgb, unsigned char> index;
    frame->indices.reserve(std::size_t(image.width()) * std::size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = row[x] | 0xFF000000u;
            auto [at, isNew] = index.try_emplace(colour, static_cast<unsigned char>(index.size()));
            if (isNew) {
                if (index.size() > kMaxColours) return false;
                frame->colours.push_back(colour);
            }
            frame->indices.push_back(at->second);
        }
    }
    return true;
}

// The median cut of giflib over the red, green and blue planes of `image` (RGB32).
IndexedFrame quantised(const QImage& image) {
    const std::size_t pixels = std::size_t(image.width()) * std::size_t(image.height());
    std::vector<GifByteType> red(pixels), green(pixels), blue(pixels);
    std::size_t i = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x, ++i) {
            red[i] = GifByteType(qRed(row[x]));
            green[i] = GifByteType(qGreen(row[x]));
            blue[i] = GifByteType(qBlue(row[x]));
        }
    }
    IndexedFrame frame;
    frame.exact = false;
    frame.indices.resize(pixels);
    std::vector<GifColorType> map(kMaxColours);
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

IndexedFrame IndexColours(const QImage& frame) {
    const QImage image = frame.convertToFormat(QImage::Format_RGB32);
    IndexedFrame exact;
    if (exactColours(image, &exact)) return exact;
    return quantised(image);
}

} // namespace filmfile
