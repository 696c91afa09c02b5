// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CKorvelView: the one view of a tree document. A scrolling window that shows the subtree under
// its tree's current page, as many levels deep as fit into 32767 x 32767 pixels, painted by its
// own TreePainter with the view's display settings.
//
// Layout and painting are separate steps: UpdateLayout lays the tree out (after every document
// update and display command) and sets the scroll sizes; a paint only paints the view's own last
// layout, always the whole picture, subtracting the scroll position itself. Because the painter
// keeps that layout, a window repainted while another window's tree or view was laid out last
// still shows its own picture. Frame activation, the first update and the "Display features"
// dialog lay out only when the layout is not current (another view of the tree laid it out
// since, the settings changed, or the layout was dropped): the engine's layout parameters are
// read by nothing but the layout itself, and the tree's mark, which the hit test walks within, is
// then this view's already. So a new window is laid out once before its first paint. With
// drawing on demand (m_bOnDemand) a new layout leaves the window as it is until something
// repaints it: the document's Redraw repaints its first view (the earliest made of its views
// still open). While a statistics run owns the trees (RunOwnsTrees) the view neither lays out,
// nor paints, nor answers double-clicks.
//
// Mouse: a right double-click on a page shows the subtree under it; a left double-click on a key
// deletes it. Both find what is under the pointer by walking the picture's pages with the view as
// receiver (OnWalkZALT), against the boxes as this view last painted them. The painter holds the
// painting state, the view the hit-test state.
#pragma once

#include "command_ids.h"
#include "platform/cmd_target.h"
#include "view/picture_writer.h"
#include "view/tree_painter.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QSize>
#include <functional>

class BreadcrumbBar;
class CKorvelDoc;
class CObject;
class QMouseEvent;
class QPrinter;

class CKorvelView : public QAbstractScrollArea, public CCmdTarget, public virtual UserZALT {
    Q_OBJECT

public:
    // Zoom: key side, page gap and level gap change by ZoomStep pixels, up to ZoomMax (0x7FF0)
    // and down to 1; Zoom to Fit sets all three to ZoomFit.
    static constexpr unsigned ZoomStep = 5;
    static constexpr unsigned ZoomMax = 32752;
    static constexpr unsigned ZoomFit = 10;

    // A view of `doc` (which outlives it) with the initial display settings; nothing is laid
    // out until OnInitialUpdate.
    CKorvelView(CKorvelDoc* doc, QWidget* parent = nullptr);
    ~CKorvelView() override;

    CKorvelDoc* GetDocument() const { return m_pDocument; }

    // The view's display settings, which its painter lays out and paints with.
    DisplaySettings& Settings() { return m_painter.m_settings; }
    const DisplaySettings& Settings() const { return m_painter.m_settings; }
    // The painter and its last layout (what the window shows after its next paint).
    const TreePainter& Painter() const { return m_painter; }
    // The bar above the picture with the path from the root to the current page; it follows
    // every layout.
    BreadcrumbBar* Breadcrumb() const { return m_pBreadcrumb; }

    // Once, right after the view was created and put into its frame: the first layout (unless its
    // activation made it), then the "Display features" dialog, so that every new window starts by
    // asking for its settings.
    void OnInitialUpdate();
    // The hint of the update a left double-click sends when it deleted a key: the document's
    // other views are not laid out again, but their layouts held the key, so each drops its
    // layout and lays out again before its next paint.
    static constexpr qint64 kHintKeyDeleted = 1;
    // The document changed (its tree or its level cursor); see kHintKeyDeleted.
    void OnUpdate(QObject* sender, qint64 hint, CObject* hintObject);
    // Its child frame became the active one: the tree's layout becomes this view's again, unless
    // it is this view's already.
    void OnActivateFrame();
    // The document's Redraw, after its views were laid out again: the document's first view
    // repaints all of itself, also when it draws on demand; its other views do nothing more.
    void OnRedraw();

    // Lays the tree out again, sets the scroll sizes and, unless drawing is on demand, repaints.
    // While a statistics run owns the trees it only drops the layout, whose keys the run may
    // free: the first paint after the run lays out again.
    void UpdateLayout();
    // Layouts this view has made since it was created (what the start-up's one layout is
    // counted by).
    unsigned LayoutsMade() const { return m_layouts; }

    // Paints the tree on `painter` as the window shows it, offset by the scroll position, with
    // the marks of the current page (the picture's top page) and of the document's found key:
    // the window, the printer, print preview and Export Picture all paint through here.
    void OnDraw(QPainter& painter);

    // The display commands; each lays the tree out again afterwards.
    void OnZoomIn();
    void OnZoomOut();
    void OnZoomFit();
    void OnRotate(); // toggles the orientation
    // Fit to Window: the key side and the gaps with which the whole subtree under the current
    // page fits the window, centred, keys no smaller than they stay legible (when they would be,
    // the width fits and the window scrolls). The window stays fitted, and centred, as it is
    // resized, until another display command changes the settings.
    void OnFitToWindow();
    bool IsFitted() const { return m_bFitted; }
    // Puts back display settings taken earlier (`fitted`: they were Fit to Window's, which then
    // follows the window's size again) and lays the tree out with them.
    void RestoreDisplay(const DisplaySettings& settings, bool fitted);
    // The "Display features" dialog on this view's settings (through the platform seam); the
    // settings come back whatever button closed it.
    void OnCustomize();

    // Double-clicks at `point`, in window pixels. Right: the page under it becomes the top of the
    // picture (the level cursor moves there; the document is not modified). Left: the key under it
    // is extracted, the document marked modified, and the picture returns to the page that now
    // holds the former top page's first key (its second, when the first was deleted), or to the
    // root. Only this view is laid out again. Nothing happens on an empty tree, on empty space or
    // while a statistics run is active.
    void OnRButtonDblClk(QPoint point);
    void OnLButtonDblClk(QPoint point);

    bool OnCmdMsg(int id) override;
    bool OnUpdateCmdUI(CCmdUI& ui) override;

    // The printer of Print, Print Direct and Print Preview: the application's, whose settings
    // Print Setup edits (not owned; it outlives the view). Null: a new default printer for each
    // printout.
    void SetPrinter(QPrinter* printer) { m_pPrinter = printer; }

    // Print: the print dialog (through the seam), then the printout. Print Direct: the printer
    // as it is, without a dialog. Print Preview: the preview window (through the seam).
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    // The printout (see PaintPrintout); false when the printer could not be started.
    bool PrintTo(QPrinter& printer);
    // The printout on `painter`, pages of `page` device pixels at `dpi`: inside margins of
    // kPrintMargin millimetres a header line (PrintHeader), then the view's whole picture with
    // its marks, scaled to fit, never beyond the screen's size (96 pixels an inch). When its keys
    // would print smaller than kMinPrintedKey millimetres, they print at that size over as many
    // pages as it takes, row by row, `newPage` starting each next page (false: stop).
    void PaintPrintout(QPainter& painter, QSize page, int dpi, const std::function<bool()>& newPage);
    // "t.btr — order 2, Pointers, 9 keys": the file name (or the title), order, store, key count.
    QString PrintHeader() const;
    static constexpr double kPrintMargin = 10;  // millimetres
    static constexpr double kHeaderPoints = 10; // the header's font size
    static constexpr double kMinPrintedKey = 4; // millimetres of a key box's side

    // Export Picture: the save dialog (with the colours: "Black on white", the default, or
    // "Dark"), then whether the whole tree or the window, then the file
    // (PNG, SVG or PDF by its extension); failures in a message box. A writing that lasts more
    // than a second shows a window-modal progress dialog whose Cancel stops it, leaving no file
    // (and any earlier file at the path as it was) and a note in the status bar.
    void OnExportPicture();
    // What the window shows, at its size: 1, view::kPictureStopped when `progress` stopped it,
    // or 0 with `*message`.
    int ExportWindow(const QString& path, QString* message,
                     const view::PictureProgress& progress = {},
                     theme::PictureTheme colours = theme::PictureTheme::light);
    // The whole tree from its root, every level however wide, scaled down to 16384 pixels on its
    // longer side when larger; the level cursor stays on the current page: 1,
    // view::kPictureStopped when `progress` stopped it, or 0 with `*message`.
    int ExportWholeTree(const QString& path, QString* message,
                        const view::PictureProgress& progress = {},
                        theme::PictureTheme colours = theme::PictureTheme::light);

    // Scroll sizes of the last successful layout, in pixels (empty before the first one).
    QSize GetTotalSize() const { return m_sizeTotal; }
    QSize GetPageSize() const { return m_sizePage; }
    QSize GetLineSize() const { return m_sizeLine; }
    // The scroll position, in pixels: the picture's point at the window's top-left corner.
    QPoint GetScrollPosition() const;
    // The picture's point at the window's top-left corner as painted: the scroll position, less
    // the margin that centres a fitted picture smaller than the window.
    QPoint PaintOrigin() const;
    void ScrollToPosition(QPoint position);

    CNod* m_pHitNod = nullptr; // key found by the last key hit test; the tree's, or null
    int m_bHitKeys = 0;        // hit test mode: 0 pages, 1 keys
    QPoint m_ptOrg;            // during a double-click: the point clicked, in picture pixels
    CKorvelTree* m_pTree = nullptr; // the document's tree, fetched at each layout and click

    // The text of the key whose box, as this window last painted it, holds the window point
    // `point`; empty when there is none.
    QString KeyTextAt(QPoint point) const;
    // Where the window's last paint put `key`'s box, in layout pixels with the orientation
    // applied (as in the key's m_xBox, m_yBox); null when that paint did not show the key.
    const QPoint* ShownBox(const NodZALT* key) const;

protected:
    // The window's paint: nothing while a statistics run is active.
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Every scroll repaints the whole window, because painting offsets coordinates itself.
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The key under the pointer as text in a tooltip: the picture's text form, also for keys
    // too small to show their digits.
    bool viewportEvent(QEvent* event) override;
    // The hit test, once per page of the walk that a double-click starts: 1 stops the walk at
    // this page. Pages: the point lies inside the page's row of boxes. Keys: it lies inside one
    // of its boxes, which becomes m_pHitNod.
    int OnWalkZALT() override;

private:
    static const CommandEntry<CKorvelView> kCommands[]; // the commands it handles
    // The start of both double-clicks: false while a statistics run is active or when the tree
    // is empty; otherwise m_ptOrg is `point` in picture pixels and m_pTree the document's tree.
    bool beginHitTest(QPoint point);
    // Walks the picture's pages from the top page in snake order until the hit test (keys or
    // pages) accepts one: 1 with the level cursor on that page, 0 when nothing was hit.
    int walkToHit(int bHitKeys);
    int hitKey(unsigned keys);
    int hitPage(unsigned keys);

    // The layout step without the repaint: false when nothing could be laid out.
    bool layOut();
    // UpdateLayout unless the recorded layout is what it would record: the document did not
    // change since (m_bRelayout), this view laid the tree out last, with the settings it has.
    void refreshLayout();
    bool layoutIsCurrent() const;
    void setScrollSizes(QSize total, QSize page, QSize line);
    // The scroll bars' ranges for the total size and the window's current size.
    void updateScrollRanges();

    CKorvelDoc* m_pDocument;        // not owned
    TreePainter m_painter;         // the settings, the last layout and the painting state
    BreadcrumbBar* m_pBreadcrumb;   // owned through the widget tree
    bool m_bRelayout = false;       // the layout was dropped: lay out before the next paint
    unsigned m_layouts = 0;         // see LayoutsMade
    bool m_bFitted = false;         // the settings are Fit to Window's
    bool m_bFitting = false;        // inside the fit that a resize started
    QPrinter* m_pPrinter = nullptr; // not owned; see SetPrinter
    tagPageInfo m_walkInfo{};       // the communication buffer of the hit-test walks
    // Each key the window's last paint showed, with its box (see ShownBox). A key is hit only
    // where this window shows it: another window on the same tree writes its own boxes into the
    // keys, and a paint that shows nothing leaves nothing to hit.
    QHash<const NodZALT*, QPoint> m_shownBoxes;
    QSize m_sizeTotal;
    QSize m_sizePage;
    QSize m_sizeLine;
};
