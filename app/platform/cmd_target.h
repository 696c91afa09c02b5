// Numbered commands of our layer. Every menu item, accelerator and toolbar button is one command
// id; the main frame filters each command and then offers it along the route
//   active view -> its document -> child frame -> main frame -> application
// to each object that is a CCmdTarget, until one handles it. Update handlers run the same route
// when a menu is shown and on an idle timer for the toolbar and the status panes.
#pragma once

#include <QString>

// What an update handler may change of one command's user-interface items.
class CCmdUI {
public:
    explicit CCmdUI(int id) : m_nID(id) {}

    void Enable(bool on = true) { m_bEnabled = on; m_bEnableSet = true; }
    void SetCheck(bool on = true) { m_bChecked = on; m_bCheckSet = true; }
    void SetText(const QString& text) { m_strText = text; m_bTextSet = true; }

    int m_nID;
    bool m_bEnabled = true;
    bool m_bEnableSet = false;
    bool m_bChecked = false;
    bool m_bCheckSet = false;
    QString m_strText;
    bool m_bTextSet = false;
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Handles command `id`; false passes it on along the route.
    virtual bool OnCmdMsg(int id) { (void)id; return false; }
    // Updates the items of command `id`; false passes it on. A command that no target on the
    // route handles is shown disabled.
    virtual bool OnUpdateCmdUI(CCmdUI& ui) { (void)ui; return false; }
};
