// The view's display commands: Zoom In, Zoom Out, Zoom to Fit, Rotate by 90° and Customize. Each
// changes only this view's settings and then lays the tree out again; with drawing on demand the
// window keeps its picture until it is repainted.
#include "view/display_features_dlg.h"
#include "view/korvel_view.h"

#include <algorithm>

namespace {

// One zoom step up; a value already at or above the cap (the dialog allows up to 32767) stays.
unsigned zoomedIn(unsigned value) {
    if (value >= CKorvelView::ZoomMax) return value;
    return std::min(value + CKorvelView::ZoomStep, CKorvelView::ZoomMax);
}

// One zoom step down, never below one pixel.
unsigned zoomedOut(unsigned value) {
    return value > CKorvelView::ZoomStep ? std::max(value - CKorvelView::ZoomStep, 1u) : 1u;
}

} // namespace

void CKorvelView::OnZoomIn() {
    m_nNodeSize = zoomedIn(m_nNodeSize);
    m_nPageGap = zoomedIn(m_nPageGap);
    m_nLevelGap = zoomedIn(m_nLevelGap);
    UpdateLayout();
}

void CKorvelView::OnZoomOut() {
    m_nNodeSize = zoomedOut(m_nNodeSize);
    m_nPageGap = zoomedOut(m_nPageGap);
    m_nLevelGap = zoomedOut(m_nLevelGap);
    UpdateLayout();
}

void CKorvelView::OnZoomFit() {
    m_nNodeSize = ZoomFit;
    m_nPageGap = ZoomFit;
    m_nLevelGap = ZoomFit;
    UpdateLayout();
}

void CKorvelView::OnRotate() {
    m_bVertical = m_bVertical ? 0 : 1;
    UpdateLayout();
}

void CKorvelView::OnCustomize() {
    DisplaySettings s{m_bSepLine, m_bEllipse, m_bVertical, m_bOnDemand, m_nLevelGap,
                      m_nPageGap, m_nLink,    m_nNodeSize, m_nEllipse};
    RunDisplayFeatures(s);
    m_bSepLine = s.bSepLine;
    m_bEllipse = s.bEllipse;
    m_bVertical = s.bVertical;
    m_bOnDemand = s.bOnDemand;
    m_nLevelGap = s.nLevelGap;
    m_nPageGap = s.nPageGap;
    m_nLink = s.nLink;
    m_nNodeSize = s.nNodeSize;
    m_nEllipse = s.nEllipse;
    UpdateLayout();
}
