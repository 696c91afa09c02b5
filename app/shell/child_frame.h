// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CChildFrame: the window of one view of one document inside the main frame's MDI area. Its
// title is the document's title, with ":n" when the document has several windows, and "*" while
// the document is modified.
//
// Closing the last window of a document closes the document, after "Save changes to %1?" for a
// modified one; Cancel keeps both. Closing one of several windows closes only that window.
#pragma once

#include "platform/cmd_target.h"

#include <QMdiSubWindow>
#include <functional>

class CKorvelDoc;
class CKorvelView;

class CChildFrame : public QMdiSubWindow, public CCmdTarget {
    Q_OBJECT

public:
    // Asked when the user closes the window: true lets it close. For a document's last window
    // it asks to save and closes the document (which calls CloseForDocument on its windows).
    using CloseHandler = std::function<bool(CChildFrame*)>;

    // A window with a new view of `doc`; the view is laid out by OnInitialUpdate once the window
    // is in the MDI area.
    CChildFrame(CKorvelDoc* doc, CloseHandler onClose);
    ~CChildFrame() override;

    CKorvelDoc* GetDocument() const { return m_pDocument; }
    // The frame's view; null once the frame is closing.
    CKorvelView* GetActiveView() const { return m_pView; }

    // Number among the document's windows (1, 2, ...), 0 when it is the only one.
    void SetWindowNumber(int number);
    virtual void UpdateFrameTitle();

    // Closes the window because its document goes: no question, the view goes at once.
    void CloseForDocument();

signals:
    // The window closed and its view is gone (the window itself is deleted later).
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // The document and view the route reaches in this window (a twin's halves take turns).
    void SetCurrent(CKorvelDoc* doc, CKorvelView* view);
    // Deletes the window's views before their documents go.
    virtual void destroyView();

private:
    CKorvelDoc* m_pDocument; // not owned; outlives the view
    CKorvelView* m_pView;    // owned through the widget tree
    CloseHandler m_fnClose;
    int m_nWindow = 0;
    bool m_bForced = false;
};
