// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A film written to files: the GIF has one frame per step (and the glide frames asked for), each
// step's picture exactly the Steps panel's frame painted alone; a stopped writing leaves nothing
// and keeps the file that was there.
#include "film_fixture.h"

#include "playback/film_export.h"
#include "playback/film_stills.h"
#include "playback/film_view.h"
#include "playback/steps_panel.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <gif_lib.h>

#include <numeric>

namespace {

using namespace playback_test;

// A GIF read back with giflib: each frame as an image, its delay, and whether it loops.
struct DecodedGif {
    // Runs parallel to delays, so index i is the same GIF frame in both; both stay empty when
    // Decode fails.
    std::vector<QImage> frames;
    std::vector<int> delays; // hundredths of a second
    bool loopsForever = false;
};

// An application extension arrives from giflib as a name block followed by its data block, so the
// search looks at pairs and stops one short of the end. In the data, 1 is the sub-block's id and
// the next two bytes are the repeat count, low byte first; a count of 0 means without end.
bool loopsForever(const SavedImage& first) {
    for (int e = 0; e + 1 < first.ExtensionBlockCount; ++e) {
        const ExtensionBlock& name = first.ExtensionBlocks[e];
        const ExtensionBlock& data = first.ExtensionBlocks[e + 1];
        if (name.Function == APPLICATION_EXT_FUNC_CODE && name.ByteCount == 11 &&
            QByteArray(reinterpret_cast<const char*>(name.Bytes), 11) == "NETSCAPE2.0")
            return data.ByteCount == 3 && data.Bytes[0] == 1 && data.Bytes[1] == 0 &&
                   data.Bytes[2] == 0;
    }
    return false;
}

// A frame's own colour table takes precedence over the file's shared one. The frame's offset,
// transparency and disposal are not applied: the image is just the stored rectangle, as wide and
// high as the frame itself.
QImage imageOf(const GifFileType& gif, const SavedImage& saved) {
    const ColorMapObject* map = saved.ImageDesc.ColorMap ? saved.ImageDesc.ColorMap : gif.SColorMap;
    QImage image(saved.ImageDesc.Width, saved.ImageDesc.Height, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // After the slurp, RasterBits holds one colour index per pixel, row by row with no
            // padding.
            const GifColorType c = map->Colors[saved.RasterBits[y * image.width() + x]];
            image.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
        }
    return image;
}

// A failure is recorded without ending the test, and the empty result then fails the caller's
// check of the frame count. The frames are copied into QImages, so they outlive the giflib handle
// closed here.
DecodedGif Decode(const QString& path) {
    DecodedGif decoded;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    // With no handle the reason is in error; once the file is open, a failed read leaves it in
    // gif->Error, and the handle still has to be closed.
    if (!gif || DGifSlurp(gif) != GIF_OK) {
        ADD_FAILURE() << "not a GIF: " << GifErrorString(gif ? gif->Error : error);
        if (gif) DGifCloseFile(gif, &error);
        return decoded;
    }
    for (int i = 0; i < gif->ImageCount; ++i) {
        decoded.frames.push_back(imageOf(*gif, gif->SavedImages[i]));
        // A frame without a graphics control block reads as a delay of 0.
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        decoded.delays.push_back(control.DelayTime);
    }
    // Extensions that precede an image are stored with that image, so the loop mark is sought on
    // the first one; the count guards against a file with no images.
    decoded.loopsForever = gif->ImageCount > 0 && loopsForever(gif->SavedImages[0]);
    DGifCloseFile(gif, &error);
    return decoded;
}

// A file that cannot be opened gives the same empty array as an empty one, so a lost file fails a
// comparison with its old contents.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class FilmFiles : public FilmOfTree {
protected:
    // Worked by hand: the root 20 35 over 10 | 30 | 40 50; 45 goes into the right leaf, which
    // splits (45 up), and so does the root (35 up into a new root): ten steps.
    playback::FilmPtr HandWorkedInsertion() {
        CKorvelTree& tree = Tree(1, 1, {20, 35, 10, 30, 40, 50});
        playback::FilmPtr film = Film(tree, TreeOp::insert, 45);
        std::vector<int> kinds;
        for (const playback::FilmStep& step : film->Steps())
            kinds.push_back(step.kind);
        // The tests below compute their frame counts and delays from this film, so its steps are
        // pinned here first.
        EXPECT_EQ(kinds, (std::vector<int>{stepFinger, stepVisit, stepVisit, stepMissing,
                                           stepPlace, stepOverflow, stepSplit, stepOverflow,
                                           stepSplit, stepRootGrow}));
        return film;
    }
    QString Out(const QString& name) const { return dir.filePath(name); }

    // Each test gets a fresh folder, removed with its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

// Counts distinct colours, to tell whether a picture fits a GIF table of 256 and can be expected
// back unchanged.
qsizetype Colours(const QImage& image) {
    QSet<QRgb> colours;
    for (int row = 0; row < image.height(); ++row)
        for (int column = 0; column < image.width(); ++column)
            colours.insert(image.pixel(column, row));
    return colours.size();
}

// Both sides are brought to one format so that only colour counts. The loops follow the first
// image's size, so the caller must check beforehand that the sizes match.
qsizetype DifferingPixels(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qsizetype differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column)
            differing += x.pixel(column, row) != y.pixel(column, row);
    return differing;
}

TEST_F(FilmFiles, TheGifHasOneFramePerStepEachThePanelsFramePaintedAlone) {
    const playback::FilmPtr film = HandWorkedInsertion();
    const int steps = int(film->Steps().size());
    QString message;
    ASSERT_EQ(playback::ExportFilm(film, Out("insert.gif"), {}, &message), 1)
        << message.toStdString();
    const DecodedGif gif = Decode(Out("insert.gif"));
    ASSERT_EQ(int(gif.frames.size()), steps);
    EXPECT_TRUE(gif.loopsForever);
    // For ten steps, nine ordinary delays and then the closing one.
    std::vector<int> delays(std::size_t(steps), playback::kStepDelay);
    delays.back() = playback::kLastDelay;
    EXPECT_EQ(gif.delays, delays);

    // The panel must exist before the signal is emitted, since a signal reaches only the receivers
    // already connected.
    playback::StepsPanel panel;
    emit playback::FilmHub::Instance().takeReady(playback::Take{nullptr, {film}});
    ASSERT_EQ(panel.FilmCount(), 1);
    playback::FilmStills stills(film);
    // The panel and the stills count steps from 1, the decoded frames from 0.
    for (int step = 1; step <= steps; ++step) {
        SCOPED_TRACE(testing::Message() << "step " << step);
        panel.Go(0, step);
        playback::FilmView& view = *panel.View();
        view.SetRoom(QSize(4000, 4000)); // room for the frame at its full size, as in a file
        QImage alone(view.size(), QImage::Format_RGB32);
        view.render(&alone);
        const QRect picture = stills.PictureRect(step);
        ASSERT_EQ(picture.size(), alone.size());
        // A frame of more than 256 colours keeps its commonest 256 exact: the rest are the
        // rare shades of smoothed edges, which take the nearest colour.
        const QImage frame = gif.frames[std::size_t(step - 1)].copy(picture);
        const qsizetype pixels = qsizetype(alone.width()) * alone.height();
        // Multiplying keeps the 1% limit in whole numbers: a picture of 120000 pixels may differ
        // in at most 1200.
        EXPECT_LE(DifferingPixels(frame, alone) * 100, pixels) << "more than 1% of the pixels";
        if (Colours(alone) <= 256) {
            EXPECT_EQ(frame, alone);
        }
    }
}

TEST_F(FilmFiles, GlideFramesGoBetweenTwoStepsAndShareHalfASecond) {
    const playback::FilmPtr film = HandWorkedInsertion();
    const int steps = int(film->Steps().size());
    for (const int glides : {1, 3, 7}) {
        SCOPED_TRACE(testing::Message() << glides << " glide frames");
        QString message;
        ASSERT_EQ(playback::ExportFilm(film, Out("glide.gif"), {1.0, glides}, &message), 1)
            << message.toStdString();
        const DecodedGif gif = Decode(Out("glide.gif"));
        // Glides go only between neighbours, none after the last step: ten steps with 3 glides
        // give 10 + 27 = 37 frames.
        ASSERT_EQ(int(gif.frames.size()), steps + glides * (steps - 1));
        EXPECT_EQ(gif.delays.front(), playback::kStepDelay);
        for (int between = 0; between + 1 < steps; ++between) {
            // Frame 0 is the first step; after it, each group is the glides and then the step they
            // lead to. With 3 glides the groups start at frames 1, 5, 9 and so on, and their steps
            // are frames 4, 8 and 12.
            const auto first = gif.delays.begin() + 1 + between * (glides + 1);
            // Only the sum is fixed, so single glides may differ when the time does not divide
            // evenly.
            EXPECT_EQ(std::accumulate(first, first + glides, 0), playback::kGlideTime);
            // A lower bound, because the last group ends on the film's final frame, which has its
            // own delay.
            EXPECT_GE(*(first + glides), playback::kStepDelay) << "then the step itself";
        }
    }
}

TEST_F(FilmFiles, AStoppedWritingLeavesNothingAndKeepsTheOldFile) {
    const playback::FilmPtr film = HandWorkedInsertion();
    for (const QString& name : {QStringLiteral("old.gif"), QStringLiteral("old.pdf"),
                                QStringLiteral("frames/")}) {
        SCOPED_TRACE(name.toStdString());
        const QString out = Out(name);
        // A name ending in a slash stands for a folder of pictures, so the file to be kept is the
        // first step's picture inside it.
        const QString kept = name.endsWith(u'/') ? out + "step-001.svg" : out;
        QDir().mkpath(QFileInfo(kept).path());
        QFile old(kept);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old bytes");
        old.close();
        // Hidden entries are listed too, so a leftover temporary file would show up.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
        // Returning false stops the writing. With a total of 10, the second stops at 5 and the
        // third only at 10, when everything is drawn but the old file must still be in place.
        const std::pair<const char*, filmfile::Progress> stops[] = {
            {"at once", [](int, int) { return false; }},
            {"half way", [](int done, int total) { return done < total / 2; }},
            {"with only the name left to take", [](int done, int total) { return done < total; }}};
        for (const auto& [when, stop] : stops) {
            SCOPED_TRACE(when);
            QString message;
            EXPECT_EQ(playback::ExportFilm(film, out, {}, &message, stop), filmfile::kStopped);
            EXPECT_EQ(Bytes(kept), "old bytes");
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
            if (name.endsWith(u'/')) {
                EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden),
                          (QStringList{".", "..", "step-001.svg"}))
                    << "no frame and no hidden folder left";
            }
        }
    }
    QString message;
    // Goes on at 0 and 1 and stops at 2, so the writing is under way when it is told to stop.
    EXPECT_EQ(playback::ExportFilm(film, Out("new/"), {}, &message,
                                   [](int done, int) { return done < 2; }),
              filmfile::kStopped);
    EXPECT_FALSE(QFileInfo::exists(Out("new"))) << "the folder made for the frames goes too";
}

} // namespace
