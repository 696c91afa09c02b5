// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/film_export.h"

#include "filmfile/gif_file.h"
#include "filmfile/svg_folder.h"
#include "playback/film_stills.h"
#include "playback/pseudocode.h"
#include "playback/step_text.h"
#include "view/picture_writer.h"

#include <QFileInfo>

#include <memory>

namespace playback {

namespace {

// Frame `index` of the GIF of a film of `steps` steps, `glides` glide frames between two steps:
// the step it shows or glides to (from 1), and how far (1: the step itself); its delay.
struct GifPlace {
    int step = 1;
    qreal glide = 1.0;
    int delay = kStepDelay;
};

// With 3 steps and 2 glides, perStep is 3 and the frames run from 0 to 6: 0 is step 1; 1 and 2
// glide to step 2 at 1/3 and 2/3; 3 is step 2; 4 and 5 glide to step 3; 6 is step 3, held
// kLastDelay. Without glides k always equals perStep, so the division by `glides` below is never
// reached.
GifPlace gifPlace(int index, int steps, int glides) {
    const int perStep = glides + 1; // each step after the first: its glides, then itself
    if (index == 0) return GifPlace{1, 1.0, steps == 1 ? kLastDelay : kStepDelay};
    const int step = 2 + (index - 1) / perStep;
    const int k = (index - 1) % perStep + 1; // 1 .. glides: gliding; perStep: the step
    if (k == perStep) return GifPlace{step, 1.0, step == steps ? kLastDelay : kStepDelay};
    // The glides share kGlideTime, their delays summing to it exactly.
    const int delay = kGlideTime * k / glides - kGlideTime * (k - 1) / glides;
    return GifPlace{step, qreal(k) / perStep, delay};
}

int writeGif(const FilmPtr& film, const QString& out, const FilmExport& options, QString* message,
             const filmfile::Progress& progress) {
    FilmStills stills(film, options.scale);
    const int steps = stills.Steps();
    // Must agree with gifPlace: 3 steps and 2 glides make 3 + 2 * 2 = 7 frames. The max keeps a
    // film without steps from giving a negative count.
    const int count = steps + options.glideFrames * std::max(0, steps - 1);
    return filmfile::WriteGif(
        out, stills.Size(), count,
        [&](int i) {
            const GifPlace place = gifPlace(i, steps, options.glideFrames);
            QImage image = stills.Image(place.step, place.glide);
            // The frame's picture keeps its colours; the words take the nearest where they must.
            const QRect picture = stills.PictureRect(place.step);
            // Brings the rectangle to the image's scale: 100 by 50 at (10, 20) becomes 200 by 100
            // at (20, 40) for scale 2.
            const QRect kept(picture.topLeft() * options.scale, picture.size() * options.scale);
            return filmfile::GifFrame{std::move(image), place.delay, kept};
        },
        message, progress);
}

int writeSvgFolder(const FilmPtr& film, const QString& out, const FilmExport& options,
                   QString* message, const filmfile::Progress& progress) {
    FilmStills stills(film, options.scale);
    return filmfile::WriteSvgFolder(
        out, stills.Size(), stills.Steps(),
        [&](int i, QPainter& painter) { stills.Paint(painter, i + 1); }, FilmTitle(*film), message,
        progress);
}

} // namespace

FilmFormat FilmFormatOf(const QString& out) {
    // Tested before the suffix, so "film.gif/" names a folder. The suffix is what follows the last
    // dot, in any case: "a.b.GIF" is a GIF.
    if (out.endsWith(u'/')) return FilmFormat::svgFolder;
    const QString suffix = QFileInfo(out).suffix().toLower();
    if (suffix == u"gif") return FilmFormat::gif;
    if (suffix == u"pdf") return FilmFormat::pdf;
    return FilmFormat::unknown;
}

QString FilmExportRefusal(const QString& out, const FilmExport& options) {
    if (FilmFormatOf(out) == FilmFormat::unknown)
        return tr("\"%1\": a film's name must end in .gif or .pdf, or in / for a "
                  "folder of SVG frames.")
            .arg(out);
    // Written as a negated range so that NaN is refused too: every comparison with it is false.
    if (!(options.scale >= view::kMinScale && options.scale <= view::kMaxScale))
        return tr("The scale must lie between %1 and %2.")
            .arg(view::kMinScale)
            .arg(view::kMaxScale);
    // Checked for each format, although only the GIF uses the glide frames.
    if (options.glideFrames < 0 || options.glideFrames > kMaxGlideFrames)
        return tr("The glide frames must be a whole number from 0 to %1.").arg(kMaxGlideFrames);
    return QString();
}

std::vector<filmfile::HandoutPage> HandoutPages(const FilmPtr& film, double scale) {
    // Made without the scale, which travels separately in each HandoutPage.
    auto stills = std::make_shared<FilmStills>(film);
    const int steps = stills->Steps();
    const QStringList code = PseudocodeText(film->op(), film->type());
    std::vector<filmfile::HandoutPage> pages;
    for (int step = 1; step <= steps; ++step) {
        filmfile::Still frame = stills->Frame(step);
        // The pages share the stills: the last page to go takes them along.
        frame.paint = [stills, paint = std::move(frame.paint)](QPainter& p) { paint(p); };
        // `step` counts from 1 for the stills and the heading; Caption and PseudocodeLine take the
        // index from 0.
        pages.push_back(filmfile::HandoutPage{
            FilmTitle(*film), tr("Step %1 of %2").arg(step).arg(steps), Caption(*film, step - 1),
            std::move(frame), scale, code, PseudocodeLine(*film, step - 1)});
    }
    return pages;
}

int ExportFilm(const FilmPtr& film, const QString& out, const FilmExport& options, QString* message,
               const filmfile::Progress& progress) {
    // Refusals come before any writer is called, so a bad name or option leaves `out` untouched.
    if (const QString why = FilmExportRefusal(out, options); !why.isEmpty()) {
        *message = why;
        return 0;
    }
    if (film->Steps().empty()) {
        *message = tr("The film has no steps to write.");
        return 0;
    }
    switch (FilmFormatOf(out)) {
    case FilmFormat::gif:
        return writeGif(film, out, options, message, progress);
    case FilmFormat::svgFolder:
        return writeSvgFolder(film, out, options, message, progress);
    case FilmFormat::pdf:
        return filmfile::WriteHandout(HandoutPages(film, options.scale), out, FilmTitle(*film),
                                      message, progress);
    // FilmExportRefusal has already turned this format away; the case keeps the switch complete
    // over the enum.
    case FilmFormat::unknown:
        break;
    }
    return 0;
}

} // namespace playback
