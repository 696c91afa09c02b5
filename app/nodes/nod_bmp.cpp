// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nodes/nod_bmp.h"

#include "nodes/picture_file.h"
#include "platform/archive.h"
#include "platform/cp1252.h"
#include "platform/seam.h"
#include "theme/picture_colours.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QScreen>
#include <QSvgRenderer>
#include <new>

const CRuntimeClass CNodBMP::classCNodBMP = {"CNodBMP", 1, &CreateObjectOf<CNodBMP>};

QStringList CNodBMP::m_selection;
qsizetype CNodBMP::m_posFile = -1;

namespace {

QString& searchFolder() {
    static QString folder;
    return folder;
}

// The folder of the last selection: each dialog opens where the one before was left.
QString& lastFolder() {
    static QString folder;
    return folder;
}

// The name and extension of a stored name, whichever separator it was written with.
QString baseName(const QString& stored) {
    const qsizetype cut = std::max(stored.lastIndexOf(u'/'), stored.lastIndexOf(u'\\'));
    return stored.mid(cut + 1);
}

// Largest side of the surface, pixels; a paint needs no more than a screen.
constexpr int kMaxSurfaceSide = 8192;

platform::FileDialogRequest fileRequest(bool multiple) {
    platform::FileDialogRequest request;
    request.nameFilters = CNodBMP::FileFilters();
    request.defaultSuffix = QStringLiteral("BMP");
    request.startFolder = lastFolder();
    request.multiple = multiple;
    return request;
}

// A chosen file's folder becomes the current folder, where keys stored by name alone are found.
void rememberFolderOf(const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    lastFolder() = folder;
    QDir::setCurrent(folder);
}

// Clears the part of the surface a failed picture would have used, so that no earlier key's
// picture shows in its box.
void clearPicture(QImage* surface, const CRect& rect) {
    QPainter painter(surface);
    painter.fillRect(rect.ToQRect(), theme::CurrentPictureColours().paper);
}

CRect clipToSurface(const CRect& r, const QImage& surface) {
    return CRect(std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, surface.width()),
                 std::min(r.bottom, surface.height()));
}

} // namespace

QStringList CNodBMP::FileFilters() {
    return {QCoreApplication::translate("nodes", "Bitmap Files ( *.bmp ) (*.bmp)"),
            QCoreApplication::translate("nodes", "Windows Meta Files ( *.wmf ) (*.wmf)"),
            QCoreApplication::translate("nodes", "Enhanced Meta Files ( *.emf ) (*.emf)"),
            QCoreApplication::translate("nodes", "SVG Images ( *.svg ) (*.svg)"),
            QCoreApplication::translate(
                "nodes", "Other Images ( *.png *.jpg *.jpeg *.gif ) (*.png *.jpg *.jpeg *.gif)")};
}

namespace {

bool isAddedRasterSuffix(const QString& suffix) {
    return suffix == u"png" || suffix == u"jpg" || suffix == u"jpeg" || suffix == u"gif";
}

QString suffixOf(const QString& fileName) {
    return QFileInfo(baseName(fileName)).suffix().toLower();
}

} // namespace

bool CNodBMP::IsBitmapName(const QString& fileName) {
    const QString suffix = suffixOf(fileName);
    return suffix == u"bmp" || isAddedRasterSuffix(suffix);
}

bool CNodBMP::IsBitmapRunName(const QString& fileName) {
    return fileName.right(3).compare(u"bmp", Qt::CaseInsensitive) == 0 ||
           isAddedRasterSuffix(suffixOf(fileName));
}

void CNodBMP::SetSearchFolder(const QString& folder) {
    searchFolder() = folder;
}
QString CNodBMP::SearchFolder() {
    return searchFolder();
}

QString CNodBMP::LocateFile(const QString& storedName) {
    if (storedName.isEmpty()) return {};
    const QString name = baseName(storedName);
    const QString candidates[] = {
        storedName, // as stored; a name alone is looked up in the current folder
        searchFolder().isEmpty() ? QString() : QDir(searchFolder()).filePath(name),
        QDir::current().filePath(name),
    };
    for (const QString& candidate : candidates)
        if (!candidate.isEmpty() && QFileInfo(candidate).isFile()) return candidate;
    return {};
}

// ---------------------------------------------------------------------------------------------
// Key

void CNodBMP::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strPath << static_cast<std::int32_t>(m_bBitmap);
    } else {
        std::int32_t flag;
        ar >> m_strPath >> flag;
        m_bBitmap = flag;
    }
}

int CNodBMP::Edit() {
    const QStringList chosen = platform::GetOpenFileNames(fileRequest(false));
    if (chosen.isEmpty()) return 0;
    const QString path = chosen.constFirst();
    rememberFolderOf(path);
    m_bBitmap = IsBitmapName(path) ? 1 : 0;
    m_strPath = m_bBitmap ? path : QFileInfo(path).fileName();
    return 1;
}

CNodBMP* CNodBMP::Clone() const {
    return new (std::nothrow) CNodBMP(m_strPath, m_bBitmap);
}

int CNodBMP::operator==(const NodZALT& other) const {
    return m_strPath == static_cast<const CNodBMP&>(other).m_strPath ? 1 : 0;
}

int CNodBMP::operator<(const NodZALT& other) const {
    return platform::CompareAnsi(m_strPath, static_cast<const CNodBMP&>(other).m_strPath) < 0 ? 1
                                                                                              : 0;
}

// ---------------------------------------------------------------------------------------------
// Random run: every file of one multiple selection, in the order the dialog gives them

unsigned CNodBMP::AskRandom() {
    const QStringList chosen = platform::GetOpenFileNames(fileRequest(true));
    if (chosen.isEmpty()) return 0;
    rememberFolderOf(chosen.constFirst());
    m_selection = chosen;
    m_posFile = 0;
    return 1;
}

int CNodBMP::NextRandom() {
    if (m_posFile < 0 || m_posFile >= m_selection.size()) {
        m_selection.clear();
        m_posFile = -1;
        return 0;
    }
    m_strPath = m_selection[m_posFile++];
    m_bBitmap = IsBitmapRunName(m_strPath) ? 1 : 0;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Drawing

// A square surface as large as the screen's larger side.
void CNodBMP::BeginDraw(const QPaintDevice* device) {
    CNod::BeginDraw(device);
    QSize screen(800, 600);
    if (const QScreen* primary = QGuiApplication::primaryScreen()) screen = primary->size();
    const int side = std::clamp(std::max(screen.width(), screen.height()), 1, kMaxSurfaceSide);
    NewSurface(QSize(side, side));
}

const QImage* CNodBMP::DrawNod(CRect* rect) {
    QImage* surface = m_pBmpMem.get();
    if (!surface) return surface;
    const int drawn = m_bBitmap ? drawBitmap(rect) : drawMetafile(rect);
    if (!drawn) clearPicture(surface, *rect);
    return surface;
}

// The bitmap's top-left (w - 1) x (h - 1) pixels at the surface's top left: its last row and
// column are not part of the picture.
int CNodBMP::drawBitmap(CRect* rect) const {
    QImage* surface = m_pBmpMem.get();
    const QString path = LocateFile(m_strPath);
    if (path.isEmpty()) return 0;
    QSize full;
    const QSize wanted(surface->width(), surface->height());
    const QImage image = nodes::LoadRaster(path, wanted, &full);
    if (image.isNull()) return 0;
    const CRect picture = clipToSurface(CRect(0, 0, full.width() - 1, full.height() - 1), *surface);
    QPainter painter(surface);
    painter.fillRect(picture.ToQRect(), theme::CurrentPictureColours().paper);
    painter.drawImage(picture.ToQRect(), image, picture.ToQRect());
    *rect = picture;
    return 1;
}

// The metafile framed in the bounds its header records and played into them.
int CNodBMP::drawMetafile(CRect* rect) const {
    QImage* surface = m_pBmpMem.get();
    const QString path = LocateFile(m_strPath);
    if (path.isEmpty()) return 0;
    const nodes::VectorPicture picture = nodes::LoadVector(path);
    if (!picture.renderer) return 0;
    const CRect bounds = picture.bounds;
    if (clipToSurface(bounds, *surface).IsRectEmpty()) return 0;
    QPainter painter(surface);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(bounds.left, bounds.top, bounds.Width() - 1, bounds.Height() - 1);
    picture.renderer->render(&painter, QRectF(bounds.ToQRect()));
    *rect = clipToSurface(bounds, *surface);
    return 1;
}

void CNodBMP::PaintNod(QPainter& painter, const QRectF& box) {
    const QString path = LocateFile(m_strPath);
    if (!path.isEmpty() && (m_bBitmap ? paintBitmap(painter, box, path)
                                      : paintMetafile(painter, box, path)))
        return;
    painter.fillRect(box, theme::CurrentPictureColours().paper);
}

// The picture is the file's top-left (w - 1) x (h - 1) pixels, as on the surface; it is scaled
// once to the pixels the box covers on the device, so that nothing is stretched afterwards.
bool CNodBMP::paintBitmap(QPainter& painter, const QRectF& box, const QString& path) const {
    QSize full;
    const QImage image = nodes::LoadRaster(path, QSize(), &full);
    if (image.isNull()) return false;
    const QRect picture(0, 0, std::max(1, full.width() - 1), std::max(1, full.height() - 1));
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSizeF onDevice = painter.transform().mapRect(box).size() * ratio;
    const QSize target(std::max(1, qRound(onDevice.width())), std::max(1, qRound(onDevice.height())));
    const QImage scaled = image.copy(picture).scaled(target, Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawImage(box, scaled);
    painter.restore();
    return true;
}

bool CNodBMP::paintMetafile(QPainter& painter, const QRectF& box, const QString& path) const {
    const nodes::VectorPicture picture = nodes::LoadVector(path);
    if (!picture.renderer) return false;
    painter.save();
    painter.fillRect(box, Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, true);
    picture.renderer->render(&painter, box);
    painter.restore();
    return true;
}
