// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "nodes/nod.h"

#include "nodes/random_dlg.h"
#include "platform/crt_random.h"
#include "platform/seam.h"
#include "theme/picture_colours.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

std::unique_ptr<QImage> CNod::m_pBmpMem;

CNod::~CNod() {
    EraseLimits();
}

// ---------------------------------------------------------------------------------------------
// Random runs

unsigned CNod::AskRandom() {
    RandomNodesDlg dlg;
    m_nRandom = 0;
    if (dlg.DoModal() != platform::IDOK) return 0;
    // A count of 0 is a confirmed run too: it seeds, sets the mode and asks the limits, which a
    // later run in mode 0 uses; the caller then draws nothing.
    platform::SrandFromTime();
    m_nLimits = dlg.m_nLimits;
    if (m_nLimits != 0) SetLimits();
    m_nRandom = dlg.m_nRandom;
    return m_nRandom;
}

void CNod::SetLimits() {
    EraseLimits();
    // A limit whose editor is cancelled keeps the value copied from this node.
    m_pMin = Clone();
    if (m_pMin) m_pMin->Edit();
    m_pMax = Clone();
    if (m_pMax) m_pMax->Edit();
}

void CNod::EraseLimits() {
    delete m_pMin;
    delete m_pMax;
    m_pMin = nullptr;
    m_pMax = nullptr;
}

int CNod::NextRandomBetweenLimits() {
    if (m_nRandom != 0) {
        --m_nRandom;
        DrawRandomValue(m_pMin, m_pMax);
        return 1;
    }
    // The end of the run; the count stays 0, so a further call ends it again instead of
    // starting a run of 4294967295 values.
    if (m_nLimits == 2) EraseLimits();
    return 0;
}

void CNod::DrawRandomValue(const CNod*, const CNod*) {}

// ---------------------------------------------------------------------------------------------
// The shared drawing surface

void CNod::BeginDraw(const QPaintDevice*) {
    m_pBmpMem.reset();
}

void CNod::EndDraw() {
    m_pBmpMem.reset();
}

QImage* CNod::NewSurface(QSize size) {
    m_pBmpMem = std::make_unique<QImage>(size, QImage::Format_RGB32);
    if (m_pBmpMem->isNull()) { // no memory for it: nothing can be drawn this paint
        m_pBmpMem.reset();
        return nullptr;
    }
    m_pBmpMem->fill(theme::CurrentPictureColours().paper);
    return m_pBmpMem.get();
}

void CNod::PaintNod(QPainter& painter, const QRectF& box) {
    BeginDraw(painter.device());
    CRect rect(0, 0, int(box.width()), int(box.height()));
    if (const QImage* surface = DrawNod(&rect)) {
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(box, *surface, QRectF(rect.ToQRect()));
        painter.restore();
    }
    EndDraw();
}
