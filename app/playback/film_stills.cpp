// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/film_stills.h"

#include "playback/step_text.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace playback {

namespace {

constexpr int kMinWidth = 480;  // pixels: room for a caption beside a small tree
constexpr int kMargin = 12;     // pixels around the words
constexpr int kCaptionPixels = 16;
constexpr int kCounterPixels = 12;
constexpr int kWords = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// Sized in pixels, not points, so the measured heights don't depend on a device's resolution.
// Measuring and painting must ask for the same face, or the words outgrow their room.
QFont face(int pixels, bool bold) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString counter(const OperationFilm& film, int step) {
    return tr("%1 \u2013 step %2 of %3")
        .arg(FilmTitle(film))
        .arg(step)
        .arg(film.Steps().size());
}

} // namespace

// Measures the whole film once, so that every still gets the same canvas. The pictures come first,
// because the width they settle is the width the captions wrap at: a widest frame of 300 pixels
// gives a canvas of 480 and 456 for words.
FilmStills::FilmStills(FilmPtr film, double scale) : film_(std::move(film)), scale_(scale) {
    for (int step = 1; step <= Steps(); ++step) {
        view_.Show(film_, step, 0);
        pictures_ = pictures_.expandedTo(view_.sizeHint());
    }
    pictures_.setWidth(std::max(pictures_.width(), kMinWidth));
    const int width = pictures_.width() - 2 * kMargin;
    const int counterHeight = QFontMetrics(face(kCounterPixels, false)).height();
    for (int step = 1; step <= Steps(); ++step) {
        // The height is only a bound too large to matter; the width decides the wrapping. Caption
        // counts steps from 0, hence step - 1.
        const QRect caption = QFontMetrics(face(kCaptionPixels, true))
                                  .boundingRect(QRect(0, 0, width, 100000), kWords,
                                                Caption(*film_, step - 1));
        captionHeight_ = std::max(captionHeight_, caption.height());
    }
    // Room for the counter line above the caption and a margin over and under the words;
    // captionRect takes the two margins off again.
    captionHeight_ += counterHeight + 2 * kMargin;
}

// Rounded up, so a fraction of a pixel is not cut off: 481 at scale 1.5 gives 722.
QSize FilmStills::Size() const {
    const QSize size(pictures_.width(), pictures_.height() + captionHeight_);
    return QSize(int(std::ceil(size.width() * scale_)), int(std::ceil(size.height() * scale_)));
}

// Leaves view_ on the wanted frame, which pictureRect and PaintShown then read. Step 1 is shown
// settled whatever the glide.
void FilmStills::show(int step, qreal glide) {
    if (glide < 1.0 && step > 1) {
        // The view glides only from the frame it shows to another one of the same film, so the
        // step before must be put there first.
        view_.Show(film_, step - 1, 0);
        view_.Show(film_, step, 1000); // held at `glide` below: its length only scales the way
        view_.HoldGlide(glide);
    } else {
        view_.Show(film_, step, 0);
    }
}

QRect FilmStills::PictureRect(int step) {
    show(step, 1.0);
    return pictureRect();
}

// Where the frame shown goes: centred at the top (a glide has the size of the step it goes to).
QRect FilmStills::pictureRect() const {
    // A frame 300 wide on a canvas of 480 starts at x = 90.
    const QSize size = view_.sizeHint();
    return QRect(QPoint((pictures_.width() - size.width()) / 2, 0), size);
}

QRect FilmStills::captionRect() const {
    return QRect(kMargin, pictures_.height() + kMargin, pictures_.width() - 2 * kMargin,
                 captionHeight_ - 2 * kMargin);
}

// The canvas in the panel's background, the frame centred on top, the words below it.
void FilmStills::Paint(QPainter& painter, int step, qreal glide) {
    const QPalette palette = QGuiApplication::palette();
    painter.save();
    painter.scale(scale_, scale_);
    painter.fillRect(QRect(0, 0, pictures_.width(), pictures_.height() + captionHeight_),
                     palette.color(QPalette::Base));
    // Must come before pictureRect, which takes its size from the frame the view shows.
    show(step, glide);
    painter.save();
    painter.translate(pictureRect().topLeft());
    view_.PaintShown(painter);
    painter.restore();
    const QRect words = captionRect();
    painter.setPen(palette.color(QPalette::PlaceholderText));
    painter.setFont(face(kCounterPixels, false));
    // Measured in the counter's face, set just above, so that the caption can start right under
    // the counter.
    const QRect said = painter.boundingRect(words, kWords, counter(*film_, step));
    painter.drawText(words, kWords, counter(*film_, step));
    painter.setPen(palette.color(QPalette::Text));
    painter.setFont(face(kCaptionPixels, true));
    painter.drawText(words.adjusted(0, said.height(), 0, 0), kWords, Caption(*film_, step - 1));
    painter.restore();
}

QImage FilmStills::Image(int step, qreal glide) {
    QImage image(Size(), QImage::Format_RGB32);
    QPainter painter(&image);
    Paint(painter, step, glide);
    return image;
}

// The still's painter captures this, so the FilmStills must outlive it. It shows the step again
// because view_ is shared and may stand on another step by then. The scale is not applied here.
filmfile::Still FilmStills::Frame(int step) {
    show(step, 1.0);
    return filmfile::Still{view_.sizeHint(), [this, step](QPainter& painter) {
                               show(step, 1.0);
                               view_.PaintShown(painter);
                           }};
}

} // namespace playback
