// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CNod: the application's key base. A serializable object and an engine key, it adds editing in a
// dialog, random runs, drawing on a surface shared by all nodes, and the type's display name.
//
// Random run (AskRandom, then NextRandom until it returns 0):
//   AskRandom asks a count k and a limits mode, and returns k (0: nothing to do).
//   NextRandom puts k values, each between the limits, into this node, returning 1 each time; the
//   (k+1)-th call returns 0 and ends the run.
//   Mode 0 uses the limits kept from an earlier run (none kept: the type's whole range); mode 1
//   asks new limits and keeps them after the run; mode 2 asks new limits and erases them at its
//   end.
//
// Drawing one paint: BeginDraw once on a node of the type to draw (the document's working node);
// DrawNod on each key, which draws the key's picture on the shared surface, sets *rect to the part
// of the surface holding it and returns the surface; EndDraw once on the node of BeginDraw. Keys
// drawn must be of the type of that node, because the surface's size depends on the type.
// PaintNod paints a key straight into its box on the picture's own painter instead, at the box's
// real size and the device's resolution; the tree picture draws its keys that way.
#pragma once

#include "platform/object.h"
#include "platform/rect.h"

#include <zalt.h>

#include <QImage>
#include <cstdint>
#include <memory>

class QPaintDevice;
class QPainter;
class QRectF;

class CNod : public CObject, public NodZALT {
public:
    ~CNod() override; // destroys the limit nodes

    // Starts a random run; returns its number of values, 0 when cancelled or a count of 0.
    virtual unsigned AskRandom();
    // The next value of the run into this node: 1, or 0 once the run is over.
    virtual int NextRandom() = 0;
    // `device` is the device being painted (may be null: the screen).
    virtual void BeginDraw(const QPaintDevice* device);
    virtual void EndDraw();
    // Draws this key on the surface; sets *rect (preset by the caller, left as it was when the key
    // cannot be drawn) to the picture's part of the surface. Between BeginDraw and EndDraw only.
    virtual const QImage* DrawNod(CRect* rect) = 0;
    // Paints this key so that it fills `box` (logical pixels of `painter`), drawn at the box's
    // real size and the device's resolution: what the tree picture shows of the key. Needs no
    // BeginDraw. This default stretches DrawNod's picture smoothly into the box.
    virtual void PaintNod(QPainter& painter, const QRectF& box);
    // The smallest key side, in pixels, at which PaintNod still shows this key legibly.
    virtual int LegibleSide() const { return 8; }
    virtual const char* TypeName() const = 0;
    // Shows the type's editor: 1 and the value stored when confirmed, 0 and unchanged on Cancel.
    virtual int Edit() = 0;

    // A new node of the same class with an equal key, no limits and fresh fields; null when memory
    // is exhausted.
    CNod* Clone() const override = 0;

    // Starts a run of `count` values without the dialog, as a run in mode 0 ("Don't set limits")
    // does: between the limits kept (none: the type's whole range). The caller seeds the
    // generator (platform::Srand).
    void StartRandom(std::uint32_t count) {
        m_nLimits = 0;
        m_nRandom = count;
    }

    // Replaces the limits with two clones of this node, each edited with the type's editor (a
    // cancelled editor leaves that limit at this node's value).
    void SetLimits();
    void EraseLimits();

    const CNod* MinLimit() const { return m_pMin; }
    const CNod* MaxLimit() const { return m_pMax; }
    std::uint32_t RandomLeft() const { return m_nRandom; }
    int LimitsMode() const { return m_nLimits; }

    // The shared surface between BeginDraw and EndDraw; null outside a paint.
    static const QImage* Surface() { return m_pBmpMem.get(); }

    int m_bInTree = 0; // statistics shadow copies only: 1 while the tree holds an equal key
    int m_xBox = 0;    // the key's box as last painted, layout pixels
    int m_yBox = 0;

protected:
    CNod() = default;
    // Copies nothing of the base but the key's class: limits null, fields fresh.
    CNod(const CNod&) : CObject(), NodZALT() {}
    CNod& operator=(const CNod&) = delete;

    // The frame shared by the types whose values lie between two limit nodes.
    int NextRandomBetweenLimits();
    // Draws a value between `lo` and `hi` (either null: the type's bound) into this node.
    virtual void DrawRandomValue(const CNod* lo, const CNod* hi);

    // Replaces the surface with a new image of `size`, filled with the window background colour.
    static QImage* NewSurface(QSize size);

    // Invariant: m_pMin and m_pMax are both null or both set (SetLimits sets both).
    CNod* m_pMin = nullptr;      // owned
    CNod* m_pMax = nullptr;      // owned
    std::uint32_t m_nRandom = 0; // values still to produce in the current run
    int m_nLimits = 1;           // limits mode of the current run: 0, 1 or 2

    static std::unique_ptr<QImage>
        m_pBmpMem; // the shared surface, set between BeginDraw and EndDraw
};
