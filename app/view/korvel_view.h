// CKorvelView: the one view of a tree document. A scrolling window that shows the subtree under
// its tree's current page, as many levels deep as fit into 32767 x 32767 pixels, painted by
// CTreePainter with the view's display settings.
//
// Layout and painting are separate steps: UpdateLayout lays the tree out (after every document
// update and frame activation) and sets the scroll sizes; a paint only paints the last layout,
// always the whole picture, subtracting the scroll position itself. While a statistics run is
// active (g_bWorkerActive) the view neither lays out nor paints: the worker owns the trees.
#pragma once

#include "platform/cmd_target.h"
#include "view/tree_painter.h"

#include <QAbstractScrollArea>
#include <QSize>

class CKorvelDoc;
class CObject;
class QPrinter;

class CKorvelView : public QAbstractScrollArea, public CCmdTarget, public CTreePainter {
    Q_OBJECT

public:
    // Command ids of the view's printing (the platform's standard numbers).
    static constexpr int ID_FILE_PRINT = 57607;
    static constexpr int ID_FILE_PRINT_DIRECT = 57608;
    static constexpr int ID_FILE_PRINT_PREVIEW = 57609;

    // A view of `doc` (which outlives it) with the initial display settings; nothing is laid
    // out until OnInitialUpdate.
    CKorvelView(CKorvelDoc* doc, QWidget* parent = nullptr);
    ~CKorvelView() override;

    CKorvelDoc* GetDocument() const { return m_pDocument; }

    // Once, right after the view was created and put into its frame: the first layout.
    void OnInitialUpdate();
    // The document changed (its tree or its level cursor); the hint is ignored.
    void OnUpdate(QObject* sender, qint64 hint, CObject* hintObject);
    // Its child frame became the active one: the engine's shared layout parameters become this
    // view's again.
    void OnActivateFrame();

    // Lays the tree out again, sets the scroll sizes and, unless drawing is on demand, repaints.
    // Does nothing while a statistics run is active.
    void UpdateLayout();

    // Paints the tree on `painter` as the window shows it, offset by the scroll position: the
    // window, the printer and print preview all paint through here.
    void OnDraw(QPainter& painter);

    bool OnCmdMsg(int id) override;
    bool OnUpdateCmdUI(CCmdUI& ui) override;

    // Print: the print dialog (through the seam), then the printout. Print Direct: the default
    // printer without a dialog. Print Preview: the preview window (through the seam).
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    // One page with the picture in the screen's pixel units; false when the printer could not
    // be started.
    bool PrintTo(QPrinter& printer);

    // Scroll sizes of the last successful layout, in pixels (empty before the first one).
    QSize GetTotalSize() const { return m_sizeTotal; }
    QSize GetPageSize() const { return m_sizePage; }
    QSize GetLineSize() const { return m_sizeLine; }
    // The scroll position, in pixels: the picture's point at the window's top-left corner.
    QPoint GetScrollPosition() const;
    void ScrollToPosition(QPoint position);

    CNod* m_pHitNod = nullptr; // key found by the last key hit test; the tree's
    int m_bHitKeys = 0;        // hit test mode: 0 pages, 1 keys

protected:
    // The window's paint: nothing while a statistics run is active.
    void paintEvent(QPaintEvent* event) override;
    // Every scroll repaints the whole window, because painting offsets coordinates itself.
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setScrollSizes(QSize total, QSize page, QSize line);
    // The scroll bars' ranges for the total size and the window's current size.
    void updateScrollRanges();

    CKorvelDoc* m_pDocument; // not owned
    QSize m_sizeTotal;
    QSize m_sizePage;
    QSize m_sizeLine;
};
