// CKorvelDoc: one tree in one .btr file. The document owns its tree and one working node of the
// tree's node type, which the editing commands edit, randomise and insert copies of.
//
// File layout: node-type code, order, implementation type (4 bytes each, little-endian), then the
// tree section of CKorvelTree. Reading refuses a file whose leading values no tree can have (a
// node-type code other than 0, 1, 2; an order of 0 or above ZALT::MaxOrder; a tree section that
// disagrees with them) as "Unexpected file format.", and a cursor tree whose keys do not fit in
// the page heap with a message of its own.
//
// Commands (doc_commands.cpp): insert, extract and search a key, random runs of them, the level
// cursor's moves, Root, Redraw, Lock and Properties. After every change of the tree or of its
// level cursor the document asks its views to update; a change of the keys also marks the
// document modified and brings the level cursor back to the root.
#pragma once

#include "platform/cmd_target.h"
#include "command_ids.h"
#include "platform/document.h"

#include <QString>
#include <memory>

class CKorvelTree;
class CNod;

// The tree a New command copies: the main frame sets it on every New (the active document's tree
// when Shift is held, else null); OnNewDocument only reads it.
extern CKorvelTree* g_pCopySource;

class CKorvelDoc : public CDocument, public CCmdTarget {
    Q_OBJECT

public:
    static const CRuntimeClass classCKorvelDoc; // "CKorvelDoc", created by the document list

    CKorvelDoc(); // an unsettled tree, no working node, an empty key
    // Unlocks a locked tree first, so that the engine releases its keys and pages.
    ~CKorvelDoc() override;

    const CRuntimeClass* GetRuntimeClass() const override { return &classCKorvelDoc; }

    // The tree of a new document: a copy of g_pCopySource, or the tree chosen in the "B Tree
    // Type" dialog (g_dlgTreeType, shown again until its order starts with a positive number).
    // False, without a message, when the user cancelled.
    bool OnNewDocument() override;
    // The whole file: the three leading values, then the tree section. Storing also brings the
    // views up to date; loading settles the (unsettled) tree and creates the working node.
    void Serialize(CArchive& ar) override;

    // Makes sure a page heap exists for a new cursor tree of `order`: prepares the first one
    // without asking, otherwise asks in the "Cursor" dialog whether to prepare a new heap or use
    // the current one. 0 when the user cancelled (or no heap can be had at all).
    int CheckHeap(unsigned order);

    // Settles the tree of a new document (order 1 to ZALT::MaxOrder; impl 0 cursors, else
    // pointers; node type 0 to 2) and creates the working node, without a dialog: a cursor tree
    // goes through CheckHeap first. 0, and the tree unsettled, when refused or cancelled.
    int NewTree(unsigned order, int impl, int nodType);

    // Message when a cursor tree's keys do not fit in its page heap.
    static QString MsgHeapFull();

    // --- commands (doc_commands.cpp) ---------------------------------------------------------
    bool OnCmdMsg(int id) override;
    // Enables the document's commands; the lock item is named for what it will do.
    bool OnUpdateCmdUI(CCmdUI& ui) override;

    // Edits the working node and inserts a copy; with Shift held, a random run of copies. With
    // m_bAsk 0 it inserts the working node's value as it is. Leaves m_bAsk 1.
    void OnBtreeInsert();
    // Edits the working node and extracts the equal key, offering to insert it when absent; with
    // Shift held, extracts a random run of values.
    void OnBtreeExtract();
    // Edits the working node and searches for it: offers to show the page that holds it, or to
    // insert it when absent.
    void OnBtreeSearch();
    void OnBtreeProperties();
    // Up, Right, Left, Down (the level cursor's moves) and Redraw; nothing on an empty tree.
    void OnWalk(int id);
    void OnDrawRoot();
    // Locks the tree with a key asked in the "Password" dialog, or unlocks it when the key
    // matches the one it was locked with.
    void OnBtreeLock();
    void OnUpdateBtreeLock(CCmdUI& ui);

    // Messages for the tree's refusals: a key refused for want of page-heap cells; `refused`
    // keys of a random insert refused so; insertion or extraction asked of a locked tree.
    static QString MsgKeyHeapFull();
    static QString MsgRandomHeapFull(unsigned refused);
    static QString MsgTreeLocked();

    CKorvelTree* m_pTree;         // owned; never null
    CNod* m_pNod = nullptr;       // working node of the tree's node type; owned; null until known
    CNod* m_pSavedNode = nullptr; // statistics benchmark: key to return the cursor to; owned
    QString m_strPassword;        // key of the tree's lock; never written to a file
    int m_bAsk = 1;               // 0 for the one Insert that inserts m_pNod's value unasked

    // A copy of the key the last successful Search found, which the views mark wherever they
    // show an equal key; null before the first, and after a Search that found nothing.
    const CNod* FoundKey() const { return m_pFoundNod.get(); }

signals:
    // The found key changed: the views repaint their marks (no new layout).
    void foundKeyChanged();
    // Redraw: the document's first view repaints all of itself, even when it draws on demand.
    void redrawRequested();

private:
    void setFoundKey(const CNod* key);
    std::unique_ptr<CNod> m_pFoundNod; // see FoundKey
    // Why a tree refused a key.
    enum class Refusal { duplicate, heapFull, noMemory };

    void finishChange();
    // Inserts `key` (the tree owns it on success, else it is destroyed): 1 inserted, else 0 and
    // `why` tells the refusal. The tree must be unlocked.
    int insertCopy(CNod* key, Refusal& why);
    void insertRandomRun();
    void insertWorkingNode();
    void extractRandomRun();
    // Tells the user that a locked tree takes no key and none leaves it; 1 when locked.
    int refuseWhileLocked();

    bool copySource(CKorvelTree& source);
    bool chooseNewTree();
    void storeFile(CArchive& ar);
    void loadFile(CArchive& ar);
    // Prepares a new heap after "&New"; tells the user when the heap table is full.
    static bool prepareNewHeap();
};
