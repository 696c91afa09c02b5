// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CNodColor: RGB colours chosen in the colour chooser, drawn as a filled square, stored as one
// 4-byte value 0x00BBGGRR (bytes red, green, blue, 0), ordered by that number (the .btr layout:
// document/korvel_doc.h).
#pragma once

#include "nodes/nod.h"

#include <QColor>
#include <QList>

class CNodColor : public CNod {
public:
    static const CRuntimeClass classCNodColor; // "CNodColor", schema 1

    CNodColor() = default;
    explicit CNodColor(std::uint32_t color) : m_color(color) {}

    const CRuntimeClass* GetRuntimeClass() const override { return &classCNodColor; }
    void Serialize(CArchive& ar) override;
    int NextRandom() override { return NextRandomBetweenLimits(); }
    void BeginDraw(const QPaintDevice* device) override;
    const QImage* DrawNod(CRect* rect) override;
    // The box filled with the key's colour.
    void PaintNod(QPainter& painter, const QRectF& box) override;
    int LegibleSide() const override { return 4; }
    const char* TypeName() const override { return QT_TRANSLATE_NOOP("nodes", "RGB color"); }
    int Edit() override;
    CNodColor* Clone() const override;
    int operator==(const NodZALT& other) const override;
    int operator<(const NodZALT& other) const override;

    static std::uint32_t ToColorRef(const QColor& color);
    static QColor FromColorRef(std::uint32_t colorRef);
    // The chooser's 16 custom colours, kept for the whole run of the program (white at start).
    static QList<QColor>& CustomColors();

    // Red in bits 0-7, green 8-15, blue 16-23, bits 24-31 zero. A new node holds black.
    std::uint32_t m_color = 0;

protected:
    void DrawRandomValue(const CNod* lo, const CNod* hi) override;
};
