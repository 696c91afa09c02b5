// CKorvelDoc: one tree in one .btr file. The document owns its tree and one working node of the
// tree's node type, which the editing commands edit, randomise and insert copies of.
//
// File layout: node-type code, order, implementation type (4 bytes each, little-endian), then the
// tree section of CKorvelTree. Reading refuses a file whose leading values no tree can have (a
// node-type code other than 0, 1, 2; an order of 0 or above ZALT::MaxOrder; a tree section that
// disagrees with them) as "Unexpected file format.", and a cursor tree whose keys do not fit in
// the page heap with a message of its own.
#pragma once

#include "platform/document.h"

#include <QString>

class CKorvelTree;
class CNod;

// The tree a New command copies: the main frame sets it on every New (the active document's tree
// when Shift is held, else null); OnNewDocument only reads it.
extern CKorvelTree* g_pCopySource;

class CKorvelDoc : public CDocument {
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

    CKorvelTree* m_pTree;         // owned; never null
    CNod* m_pNod = nullptr;       // working node of the tree's node type; owned; null until known
    CNod* m_pSavedNode = nullptr; // statistics benchmark: key to return the cursor to; owned
    QString m_strPassword;        // key of the tree's lock; never written to a file
    int m_bAsk = 1;               // 0 for the one Insert that inserts m_pNod's value unasked

private:
    bool copySource(CKorvelTree& source);
    bool chooseNewTree();
    void storeFile(CArchive& ar);
    void loadFile(CArchive& ar);
    // Prepares a new heap after "&New"; tells the user when the heap table is full.
    static bool prepareNewHeap();
};
