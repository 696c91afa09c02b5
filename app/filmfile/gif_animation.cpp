// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filmfile/gif_animation.h"

#include "filmfile/gif_palette.h"

#include <QIODevice>

#include <gif_lib.h>

#include <bit>

namespace filmfile {

namespace {

// The application extension that makes a GIF loop: its name, then loop count 0 (forever).
constexpr char kLoopName[] = "NETSCAPE2.0";
// The 1 is the sub-block's identifier; the two zeros are the loop count, low byte first.
constexpr unsigned char kLoopForever[] = {1, 0, 0};

// A colour map of `colours`, padded with black to the power of two a GIF's map must have.
ColorMapObject* colourMap(const std::vector<QRgb>& colours) {
    // giflib makes a map only for a power of two from 2 up, so 1 colour gets 2 entries, 5 get 8,
    // and 256 stay 256.
    const int size = int(std::bit_ceil(std::max<std::size_t>(2, colours.size())));
    std::vector<GifColorType> map(std::size_t(size), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < colours.size(); ++i)
        map[i] = GifColorType{GifByteType(qRed(colours[i])), GifByteType(qGreen(colours[i])),
                              GifByteType(qBlue(colours[i]))};
    return GifMakeMapObject(size, map.data());
}

} // namespace

// A constructor cannot return the failure, so it is kept in error_ and gif_ stays null, which
// makes Add and Finish return false. giflib keeps `this` as its user data, which write() turns
// back into the object.
GifAnimation::GifAnimation(QIODevice& device, QSize screen) : device_(device), screen_(screen) {
    int code = 0;
    gif_ = EGifOpen(this, &GifAnimation::write, &code);
    if (!gif_) {
        failed(code);
        return;
    }
    EGifSetGifVersion(gif_, true); // GIF89a: delays and the loop
}

// Finish leaves gif_ null, so the handle is closed here only when Finish did not get to it.
// Closing can still call write(), so the device must outlive the animation.
GifAnimation::~GifAnimation() {
    if (gif_) EGifCloseFile(gif_, nullptr);
}

// giflib takes any count other than `size` for a failed write, so a partial write is reported as
// 0.
int GifAnimation::write(GifFileType* gif, const unsigned char* bytes, int size) {
    auto* self = static_cast<GifAnimation*>(gif->UserData);
    const qint64 written = self->device_.write(reinterpret_cast<const char*>(bytes), size);
    return written == size ? size : 0;
}

// Keeps the first failure only, since later ones tend to follow from it, and returns false so that
// callers can return its result directly. The device's own words are used for a failed write,
// unless it has none beyond Qt's default text.
bool GifAnimation::failed(int code) {
    if (error_.isEmpty()) {
        const QString device = device_.errorString();
        error_ = code == E_GIF_ERR_WRITE_FAILED && !device.isEmpty() && device != u"Unknown error"
                     ? device
                     : QString::fromUtf8(GifErrorString(code));
    }
    return false;
}

// Runs before the first frame, or from Finish when no frame was added, and writes its blocks once.
// There is no global colour map, so each image has to bring its own.
bool GifAnimation::begin() {
    if (begun_) return true;
    if (EGifPutScreenDesc(gif_, screen_.width(), screen_.height(), 8, 0, nullptr) == GIF_ERROR ||
        EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, int(sizeof kLoopName - 1), kLoopName) == GIF_ERROR ||
        EGifPutExtensionBlock(gif_, int(sizeof kLoopForever), kLoopForever) == GIF_ERROR ||
        EGifPutExtensionTrailer(gif_) == GIF_ERROR)
        return failed(gif_->Error);
    begun_ = true;
    return true;
}

// A graphics control block applies to the image that follows it, so this must come right before
// putImage. A delay of 200 shows the frame for two seconds.
bool GifAnimation::putDelay(int delay) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const auto size = EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, int(size), extension) == GIF_ERROR)
        return failed(gif_->Error);
    return true;
}

bool GifAnimation::putImage(const QImage& frame, const QRect& kept) {
    IndexedFrame indexed = IndexColours(frame, kept);
    if (indexed.colours.empty()) return failed(E_GIF_ERR_NOT_ENOUGH_MEM);
    ColorMapObject* map = colourMap(indexed.colours);
    if (!map) return failed(E_GIF_ERR_NOT_ENOUGH_MEM);
    const int put = EGifPutImageDesc(gif_, 0, 0, screen_.width(), screen_.height(), false, map);
    GifFreeMapObject(map); // the image description holds a copy
    if (put == GIF_ERROR) return failed(gif_->Error);
    // The image is not interlaced, so rows go out from top to bottom; at a width of 100, row 3
    // starts at index 300.
    for (int y = 0; y < screen_.height(); ++y) {
        GifPixelType* row = indexed.indices.data() + std::size_t(y) * std::size_t(screen_.width());
        if (EGifPutLine(gif_, row, screen_.width()) == GIF_ERROR) return failed(gif_->Error);
    }
    return true;
}

bool GifAnimation::Add(const QImage& frame, int delay, const QRect& kept) {
    if (!gif_ || !error_.isEmpty()) return false;
    // putImage walks the indices by the screen's width and height, so a frame of another size
    // would be read out of step or past its end.
    if (frame.size() != screen_) return failed(E_GIF_ERR_DATA_TOO_BIG);
    return begin() && putDelay(delay) && putImage(frame, kept);
}

bool GifAnimation::Finish() {
    if (!gif_ || !error_.isEmpty()) return false;
    if (!begin()) return false;
    int code = 0;
    const int closed = EGifCloseFile(gif_, &code);
    // Cleared whatever the outcome, so the destructor does not close the handle again and a later
    // Add or Finish returns false.
    gif_ = nullptr;
    return closed == GIF_OK || failed(code);
}

} // namespace filmfile
