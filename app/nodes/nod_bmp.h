// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CNodBMP: image files, chosen in the file-open dialog and ordered by their stored name. Raster
// files (.bmp and the other formats Qt reads) are stored by full path with m_bBitmap 1; metafiles
// (.wmf, .emf, .svg) chosen singly are stored by name and extension only, with m_bBitmap 0.
// A random run is a multiple file selection: each file chosen becomes one value. Stored as the
// archive string m_strPath and the 4-byte flag (the .btr layout: document/korvel_doc.h).
#pragma once

#include "nodes/nod.h"

#include <QString>
#include <QStringList>

class CNodBMP : public CNod {
public:
    static const CRuntimeClass classCNodBMP; // "CNodBMP", schema 1

    CNodBMP() = default;
    CNodBMP(const QString& path, int bBitmap) : m_bBitmap(bBitmap), m_strPath(path) {}

    const CRuntimeClass* GetRuntimeClass() const override { return &classCNodBMP; }
    void Serialize(CArchive& ar) override;
    unsigned AskRandom() override;
    int NextRandom() override;
    void BeginDraw(const QPaintDevice* device) override;
    const QImage* DrawNod(CRect* rect) override;
    // Raster pictures scaled smoothly from the file to the box's device pixels, metafiles and
    // SVG played as vectors into the box.
    void PaintNod(QPainter& painter, const QRectF& box) override;
    int LegibleSide() const override { return 16; }
    const char* TypeName() const override { return QT_TRANSLATE_NOOP("nodes", "BMP image"); }
    int Edit() override;
    CNodBMP* Clone() const override;
    int operator==(const NodZALT& other) const override;
    int operator<(const NodZALT& other) const override;

    // The file dialogs' filter list: bitmaps, Windows metafiles, then the other formats drawn.
    static QStringList FileFilters();
    // True for the extensions stored as bitmaps (full path, flag 1), ignoring case: "bmp" and
    // the added raster formats png, jpg, jpeg and gif. The rule of Edit and of korvel-cli.
    static bool IsBitmapName(const QString& fileName);
    // The random run's rule: the name's last three characters are "bmp" ignoring case (so
    // "scan.xbmp" and "scanbmp" too), or its extension is one of the added raster formats.
    static bool IsBitmapRunName(const QString& fileName);

    // Folder searched, after the stored location, for a key's file that is not found there (the
    // folder of the open tree file); the current folder is searched last. Process-wide.
    static void SetSearchFolder(const QString& folder);
    static QString SearchFolder();
    // The file a key's stored name refers to, or empty when it is found nowhere.
    static QString LocateFile(const QString& storedName);

    int m_bBitmap = 0; // 1 raster file, 0 metafile
    QString m_strPath; // the name as stored; empty after construction

private:
    int drawBitmap(CRect* rect) const;   // 1 when drawn
    int drawMetafile(CRect* rect) const; // 1 when drawn
    bool paintBitmap(QPainter& painter, const QRectF& box, const QString& path) const;
    bool paintMetafile(QPainter& painter, const QRectF& box, const QString& path) const;

    // The selection of the current random run and the position of its next name (-1: none left).
    static QStringList m_selection;
    static qsizetype m_posFile;
};
