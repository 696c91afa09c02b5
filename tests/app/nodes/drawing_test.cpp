// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing keys on the shared surface: the picture's rectangle and its pixels for every type and
// every image format, and files that are missing or damaged.
#include "image_fixtures.h"
#include "nodes/nod_bmp.h"
#include "nodes/nod_color.h"
#include "nodes/nod_int.h"
#include "nodes/picture_file.h"
#include "platform/metafile_svg.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Taken from the palette and not fixed to white, so the checks hold under any colour scheme.
QColor background() {
    return QGuiApplication::palette().color(QPalette::Base);
}

// QColor built from a pixel value ignores the alpha byte and is opaque, so the comparisons look at
// red, green and blue alone.
QColor pixel(const QImage* surface, int x, int y) {
    return QColor(surface->pixel(x, y));
}

// The right and bottom edges are exclusive: CRect(0, 0, 99, 49) covers columns 0 to 98 and rows 0
// to 48. An empty rectangle gives true.
bool allPixels(const QImage* surface, const CRect& r, QColor color) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (pixel(surface, x, y) != color) return false;
    return true;
}

TEST(IntegerPicture, IsTheLabelInsideItsFrame) {
    CNodInt node(7);
    node.BeginDraw(nullptr);
    // The rectangle goes in with preset values and comes back as the area inside the frame.
    CRect rect(0, 0, 35, 35);
    const QImage* surface = node.DrawNod(&rect);
    ASSERT_TRUE(surface);
    const QFontMetrics fm(QGuiApplication::font(), surface);
    // The value is padded to three characters. The frame takes column and row 0, so the inside
    // starts at 1: a label 20 wide and 15 high gives (1, 1, 21, 16).
    EXPECT_EQ(rect, CRect(1, 1, fm.horizontalAdvance("  7") + 1, fm.height() + 1));
    const QColor text = QGuiApplication::palette().color(QPalette::Text);
    EXPECT_EQ(pixel(surface, 0, 0), text) << "frame";
    EXPECT_FALSE(allPixels(surface, rect, background())) << "the digits are drawn inside";
    // The widest value fits on the surface.
    CNodInt widest(4294967295u);
    // This key has had no BeginDraw of its own; it draws on the surface that `node` opened. The
    // extra 1 below leaves room for the right side of the frame.
    widest.DrawNod(&rect);
    EXPECT_LE(rect.right + 1, surface->width());
    node.EndDraw();
    // EndDraw gives up the shared surface, so nothing may draw or read pixels after it without
    // another BeginDraw.
    EXPECT_EQ(CNod::Surface(), nullptr);
}

TEST(ColourPicture, IsANineByNineSquareOfTheColour) {
    CNodColor node(CNodColor::ToColorRef(QColor(10, 200, 30)));
    node.BeginDraw(nullptr);
    CRect rect(0, 0, 35, 35);
    const QImage* surface = node.DrawNod(&rect);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->size(), QSize(12, 12));
    // The inside covers pixels 1 to 9, nine each way, since 10 is exclusive. The black frame lies
    // on 0 and 10, which the two corner checks below probe.
    EXPECT_EQ(rect, CRect(1, 1, 10, 10));
    EXPECT_TRUE(allPixels(surface, rect, QColor(10, 200, 30)));
    EXPECT_EQ(pixel(surface, 0, 0), QColor(Qt::black));
    EXPECT_EQ(pixel(surface, 10, 10), QColor(Qt::black));
    node.EndDraw();
}

// Keeps the shared surface open through `m_node` for the whole test, while the keys under test are
// short-lived objects made in draw(). The search folder and the current folder belong to the whole
// process, so both are put back afterwards.
class ImagePicture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_savedFolder = QDir::currentPath();
        m_node.BeginDraw(nullptr);
        ASSERT_TRUE(CNod::Surface());
    }
    void TearDown() override {
        m_node.EndDraw();
        CNodBMP::SetSearchFolder(QString());
        // Leaves the temporary folder before `m_dir` removes it; some platforms refuse to delete a
        // process's current folder.
        QDir::setCurrent(m_savedFolder);
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }

    // A w x h bitmap, green but for its last column and row, which are blue.
    QString writeBitmap(const QString& name, int w, int h, const char* format) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::green);
        // The blue edge shows whether the last row and column were drawn: they would appear as
        // blue where the tests expect background.
        for (int x = 0; x < w; ++x)
            image.setPixel(x, h - 1, qRgb(0, 0, 255));
        for (int y = 0; y < h; ++y)
            image.setPixel(w - 1, y, qRgb(0, 0, 255));
        EXPECT_TRUE(image.save(path(name), format));
        return path(name);
    }

    // Draws `key` with the rectangle preset to (0, 0, 35, 35).
    CRect draw(const QString& stored, int bBitmap) {
        CNodBMP key(stored, bBitmap);
        CRect rect(0, 0, 35, 35);
        // The shared surface is returned even when no picture could be drawn, so callers must tell
        // failure from the rectangle, which then keeps its preset (0, 0, 35, 35).
        EXPECT_EQ(key.DrawNod(&rect), CNod::Surface());
        return rect;
    }

    QTemporaryDir m_dir;
    QString m_savedFolder;
    CNodBMP m_node;
};

TEST_F(ImagePicture, BitmapLeavesOutItsLastRowAndColumn) {
    for (const char* format : {"BMP", "PNG"}) {
        const QString file = writeBitmap(QString("pic.") + format, 100, 50, format);
        // A 100 x 50 file yields (0, 0, 99, 49), the green part alone. Column 99 and row 49 must
        // show background, not the blue of the file.
        EXPECT_EQ(draw(file, 1), CRect(0, 0, 99, 49)) << format;
        const QImage* surface = CNod::Surface();
        EXPECT_TRUE(allPixels(surface, CRect(0, 0, 99, 49), QColor(Qt::green))) << format;
        EXPECT_EQ(pixel(surface, 99, 10), background()) << format;
        EXPECT_EQ(pixel(surface, 10, 49), background()) << format;
    }
}

TEST_F(ImagePicture, AFileFoundNowhereDrawsNothing) {
    // Puts a green picture on the surface first, so that leftovers would be visible when the
    // missing file is drawn next.
    draw(writeBitmap("pic.bmp", 100, 50, "BMP"), 1);
    EXPECT_EQ(draw(path("gone.bmp"), 1), CRect(0, 0, 35, 35));
    EXPECT_TRUE(allPixels(CNod::Surface(), CRect(0, 0, 35, 35), background()))
        << "no earlier picture may show in the box of a missing one";
    EXPECT_EQ(draw("", 0), CRect(0, 0, 35, 35));
}

TEST_F(ImagePicture, AMovedFileIsFoundNextToTheTreeFileThenInTheCurrentFolder) {
    writeBitmap("moved.bmp", 20, 10, "BMP");
    // The stored path uses backslashes, so the bare file name must be cut out of it even on
    // platforms where a backslash is not a separator.
    const QString stored = "C:\\Pictures\\moved.bmp";
    // Neither a search folder nor the current folder leads to the file yet, so nothing is drawn.
    EXPECT_EQ(draw(stored, 1), CRect(0, 0, 35, 35));
    CNodBMP::SetSearchFolder(m_dir.path());
    EXPECT_EQ(draw(stored, 1), CRect(0, 0, 19, 9));
    // With the search folder cleared, the current folder is the one place left where the file can
    // be found. The 20 x 10 bitmap again gives 19 x 9.
    CNodBMP::SetSearchFolder(QString());
    QDir::setCurrent(m_dir.path());
    EXPECT_EQ(draw("/nowhere/moved.bmp", 1), CRect(0, 0, 19, 9));
}

// A picture file with the rectangle that drawing it must return; `name` becomes the suffix of the
// test name.
struct MetafileCase {
    const char* name;
    const char* file;
    QByteArray bytes;
    CRect bounds;
};

class MetafilePicture : public ImagePicture, public ::testing::WithParamInterface<MetafileCase> {};

// Each picture holds a red box at (10, 10)-(49, 29) and is framed in its bounds.
TEST_P(MetafilePicture, IsPlayedIntoItsBounds) {
    const MetafileCase& c = GetParam();
    ASSERT_TRUE(fixtures::WriteFile(path(c.file), c.bytes));
    QDir::setCurrent(m_dir.path()); // a metafile is stored by its name alone
    EXPECT_EQ(draw(c.file, 0), c.bounds);
    const QImage* surface = CNod::Surface();
    // Two points inside the box must be red. (5, 40) is inside the bounds but outside the box and
    // must be white, and (70, 20) lies beyond the width of 64.
    EXPECT_EQ(pixel(surface, 30, 20), QColor(Qt::red));
    EXPECT_EQ(pixel(surface, 15, 25), QColor(Qt::red));
    EXPECT_EQ(pixel(surface, 5, 40), QColor(Qt::white));
    EXPECT_EQ(pixel(surface, 0, 20), QColor(Qt::black)) << "the frame";
    EXPECT_EQ(pixel(surface, 70, 20), background()) << "nothing outside the bounds";
}

// The EMF expects 63 x 47 because its header stores inclusive edges: QRect(0, 0, 64, 48) ends at
// 63 and 47. The WMF and SVG store width and height, so they keep 64 x 48.
INSTANTIATE_TEST_SUITE_P(
    Formats, MetafilePicture,
    ::testing::Values(MetafileCase{"emf", "pic.emf",
                                   fixtures::EmfWithRect(QRect(0, 0, 64, 48), QRect(10, 10, 40, 20),
                                                         Qt::red),
                                   CRect(0, 0, 63, 47)},
                      MetafileCase{"wmf", "pic.wmf",
                                   fixtures::WmfWithRect(64, 48, QRect(10, 10, 40, 20), Qt::red),
                                   CRect(0, 0, 64, 48)},
                      MetafileCase{"svg", "pic.svg",
                                   fixtures::SvgWithRect(64, 48, QRect(10, 10, 40, 20), Qt::red),
                                   CRect(0, 0, 64, 48)}),
    [](const auto& info) { return std::string(info.param.name); });

// `bBitmap` is the kind the key claims for the file: 1 for a raster image, 0 for a metafile or
// SVG.
struct DamagedCase {
    const char* name;
    const char* file;
    int bBitmap;
    QByteArray bytes;
};

// Builds a 24-bit BMP with a complete 54-byte header but only 16 bytes of pixels, whatever size it
// claims. 100000 x 100000 would need about 30 GB and 30000 x 30000 about 2.7 GB, so a reader that
// believes the header asks for far more than the file holds.
QByteArray bmpHeader(std::int32_t width, std::int32_t height) {
    QByteArray b("BM");
    auto put32 = [&b](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.append(char(v >> (8 * i)));
    };
    put32(54 + 16);
    put32(0);
    put32(54);
    put32(40);
    put32(std::uint32_t(width));
    put32(std::uint32_t(height));
    // One plane and 24 bits per pixel, each a 16-bit field. The six zero words that follow
    // complete the 40-byte info header.
    b.append(char(1)).append(char(0)).append(char(24)).append(char(0));
    for (int i = 0; i < 6; ++i)
        put32(0);
    return b + QByteArray(16, '\x7f');
}

// Overwrites four bytes with `value` in little-endian order. The array is taken by value, so the
// shared originals stay intact; offset + 3 must lie within it.
QByteArray corrupted(QByteArray b, int offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        b[offset + i] = char(value >> (8 * i));
    return b;
}

class DamagedImage : public ImagePicture, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedImage, DrawsNothingAndLeavesTheRectangle) {
    const DamagedCase& c = GetParam();
    ASSERT_TRUE(fixtures::WriteFile(path(c.file), c.bytes));
    EXPECT_EQ(draw(path(c.file), c.bBitmap), CRect(0, 0, 35, 35));
}

const QByteArray kEmf = fixtures::EmfWithRect(QRect(0, 0, 64, 48), QRect(10, 10, 40, 20), Qt::red);
const QByteArray kWmf = fixtures::WmfWithRect(64, 48, QRect(10, 10, 40, 20), Qt::red);

// The oversized lengths land on record size fields. The EMF header is 108 bytes, so 108 + 4 is the
// size of the record after it. In the WMF, 22 bytes of placeable header and 18 of standard header
// put the first record's size at 40.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedImage,
    ::testing::Values(
        DamagedCase{"emptyBitmap", "a.bmp", 1, QByteArray()},
        DamagedCase{"noiseBitmap", "b.bmp", 1, QByteArray(300, '\x55')},
        DamagedCase{"hugeBitmap", "c.bmp", 1, bmpHeader(100000, 100000)},
        DamagedCase{"truncatedBitmap", "d.bmp", 1, bmpHeader(30000, 30000)},
        DamagedCase{"emptyMetafile", "e.wmf", 0, QByteArray()},
        DamagedCase{"truncatedEmf", "f.emf", 0, kEmf.left(kEmf.size() - 30)},
        DamagedCase{"emfRecordPastTheEnd", "g.emf", 0, corrupted(kEmf, 108 + 4, 0x7FFFFFF0)},
        DamagedCase{"truncatedWmf", "h.wmf", 0, kWmf.left(kWmf.size() - 10)},
        DamagedCase{"wmfRecordPastTheEnd", "i.wmf", 0, corrupted(kWmf, 40, 0x7FFFFFF0)},
        DamagedCase{"notSvg", "j.svg", 0, QByteArray("<svg><rect")}),
    [](const auto& info) { return std::string(info.param.name); });

// Damaged metafiles that pass the header checks reach the converters, which run isolated: whatever
// they do with the bytes, the key is either drawn within the surface or not drawn at all.
TEST_F(ImagePicture, MutatedMetafilesNeverTakeTheProgramDown) {
    // A fixed seed gives the same 200 files in each run, so a failure can be repeated.
    std::mt19937 random(2024);
    const QByteArray originals[] = {kEmf, kWmf};
    for (int i = 0; i < 200; ++i) {
        // Even rounds alter the EMF and odd ones the WMF, 100 of each; the extension chosen below
        // follows the same parity.
        QByteArray bytes = originals[i % 2];
        // Writes one to six random bytes. Positions may repeat and a new byte may equal the old
        // one, so fewer bytes can end up different.
        for (int n = 1 + int(random() % 6); n > 0; --n)
            bytes[qsizetype(random() % std::uint32_t(bytes.size()))] = char(random());
        const QString file = path(QString("m%1.%2").arg(i).arg(i % 2 ? "wmf" : "emf"));
        ASSERT_TRUE(fixtures::WriteFile(file, bytes));
        const CRect rect = draw(file, 0);
        // Either outcome passes: the untouched preset for a picture that was not drawn, or a
        // rectangle that stays within the surface.
        EXPECT_TRUE(rect == CRect(0, 0, 35, 35) ||
                    (rect.left >= 0 && rect.top >= 0 && rect.right <= CNod::Surface()->width() &&
                     rect.bottom <= CNod::Surface()->height()));
    }
}

// The limit is a file's length, not a round number: a metafile of exactly the limit is drawn, one
// byte longer is not.
TEST_F(ImagePicture, AMetafileOfThePictureLimitIsDrawnAndOneByteLongerIsNot) {
    QByteArray svg = fixtures::SvgWithRect(64, 48, QRect(10, 10, 40, 20), Qt::red);
    svg.append(QByteArray(platform::kMaxMetafileBytes - svg.size(), ' '));
    ASSERT_TRUE(fixtures::WriteFile(path("limit.svg"), svg));
    ASSERT_TRUE(fixtures::WriteFile(path("over.svg"), svg + ' '));
    QDir::setCurrent(m_dir.path());
    EXPECT_EQ(draw("limit.svg", 0), CRect(0, 0, 64, 48));
    EXPECT_EQ(draw("over.svg", 0), CRect(0, 0, 35, 35));
}

// Lets the process take on at most `extra` more bytes of address space than it has now.
void limitAddressSpace(rlim_t extra) {
    QFile statm(QStringLiteral("/proc/self/statm"));
    ASSERT_TRUE(statm.open(QIODevice::ReadOnly));
    const rlim_t pages = statm.readLine().split(' ').value(0).toULongLong();
    const rlimit limit{pages * rlim_t(sysconf(_SC_PAGESIZE)) + extra, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
}

// /proc/self/pagemap is a regular file that says it is empty and reads on for as long as the
// address space is (terabytes). A key naming it, bitmap or metafile, paints as a missing file: it
// is read no further than the picture limit, where the program used to run out of memory and
// abort. Checked in a child process with its address space bounded, so that a fault costs a
// gigabyte and not the machine.
TEST(ImageFile, AFileThatNeverEndsIsReadNoFurtherThanThePictureLimit) {
    const QString endless = QStringLiteral("/proc/self/pagemap");
    if (!QFileInfo(endless).isFile()) GTEST_SKIP() << "no " << endless.toStdString();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            limitAddressSpace(rlim_t(1) << 30);
            QImage picture(40, 40, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QPainter painter(&picture);
            for (int bBitmap : {0, 1})
                CNodBMP(endless, bBitmap).PaintNod(painter, QRectF(0, 0, 40, 40));
            painter.end();
            const bool missing = picture.pixel(20, 20) == background().rgb() &&
                                 !nodes::LoadVector(endless).renderer;
            std::_Exit(missing ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
