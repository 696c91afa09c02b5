// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CNodInt: positive whole numbers, edited in the "Positive number" dialog, drawn as decimal text,
// stored as one 4-byte value (the .btr layout: document/korvel_doc.h).
#pragma once

#include "nodes/nod.h"

class CNodInt : public CNod {
public:
    static const CRuntimeClass classCNodInt; // "CNodInt", schema 1

    CNodInt() = default;
    explicit CNodInt(std::uint32_t value) : m_dwValue(value) {}

    const CRuntimeClass* GetRuntimeClass() const override { return &classCNodInt; }
    void Serialize(CArchive& ar) override;
    int NextRandom() override { return NextRandomBetweenLimits(); }
    void BeginDraw(const QPaintDevice* device) override;
    const QImage* DrawNod(CRect* rect) override;
    // The digits as text fitted to the box (one line, or wrapped over two or three).
    void PaintNod(QPainter& painter, const QRectF& box) override;
    int LegibleSide() const override;
    const char* TypeName() const override {
        return QT_TRANSLATE_NOOP("nodes", "Positive number on 16 bits");
    }
    int Edit() override;
    CNodInt* Clone() const override;
    int operator==(const NodZALT& other) const override;
    int operator<(const NodZALT& other) const override;

    // The key; the editor admits 1 to 4294967295. A new node holds 1.
    std::uint32_t m_dwValue = 1;

protected:
    void DrawRandomValue(const CNod* lo, const CNod* hi) override;
};
