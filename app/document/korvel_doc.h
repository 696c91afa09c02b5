// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CKorvelDoc: one tree in one .btr file. The document owns its tree and one working node of the
// tree's node type, which the editing commands edit, randomise and insert copies of.
//
// The .btr file, the one drawing of its layout (every value little-endian; u32 = 4 bytes):
//
//   offset  size  meaning                                          written by
//   0       4     node-type code: 0 integer, 1 colour, 2 image,    CKorvelDoc::storeFile
//                 in bits 0 to 7; the form's code in bits 8 to 15
//                 (forms/tree_forms.h: 0 classic, 1 min-degree,
//                 2 B+); bits 16 to 31 are 0
//   4       4     order n (a minimum degree t), 1 (t: 2) to        CKorvelDoc::storeFile
//                 ZALT::MaxOrder
//   8       4     implementation type: 0 kCursors, 1 kPointers     CKorvelDoc::storeFile
//                 (kPointers for every form but classic)
//   12      4     order again (the tree section starts here)       CKorvelTree::writeSection,
//                                                                  CKorvelTree::writePages
//   16      4     implementation type again                        CKorvelTree::writeSection
//   20      4     key count N (a B+ tree's: the keys of its        CKorvelTree::writeSection
//                 leaves; its separators are not counted)
//
// A classic tree (form code 0, the file of every earlier version byte for byte):
//   24      ...   N key records, page by page in pre-order from    CKorvelTree::OnPageZALT
//                 the root, each page's keys largest first
//
// A tree of another form (form_section.cpp), its pages exactly:
//   24      4     levels L (0 for an empty tree)                   CKorvelTree::writePages
//   28      4     pages P, leaves and the pages above them
//   32      ...   P page records in pre-order from the root (a page, then the subtree of each
//                 of its children from the leftmost), each:
//                   4   k, the page's keys (in a B+ tree's pages above the leaves, separators)
//                   4   B+ only: the pre-order number (from 0) of the next leaf in the chain;
//                       0xFFFFFFFF for the last leaf and for every page above the leaves
//                   ... k key records, ascending
// Since the classic reader takes no node-type code above 2, no earlier version reads such a
// file as a classic tree: it refuses it as "Unexpected file format.".
//
// A key record, by node-type code (each written by its class's Serialize; the codes and the fixed
// record sizes are the rows of nodes/key_types.h):
//   0 integer   4     the value, unsigned                          CNodInt
//   1 colour    4     0x00BBGGRR: bytes red, green, blue, 0        CNodColor
//   2 image     S+4   archive string S (platform/archive.h): the   CNodBMP
//                     full path of a raster file or the name of a
//                     metafile; then the bitmap flag m_bBitmap, 4
//
// Reading a classic tree inserts the records in file order, so the pages read back may differ
// from the pages written; keys, order and implementation type are the same. A record whose key
// is already in the tree does not count towards N. A tree of another form is read back into
// exactly its pages. Reading refuses a file whose leading values no tree can have (a node-type
// or form code without a row; an order of 0, below the form's least or above ZALT::MaxOrder; a
// form other than classic with cursors; a tree section that disagrees with them; pages that are
// no tree of the form, or a count N other than their leaves' keys, or bytes after the last page)
// as "Unexpected file format.", and a cursor tree whose keys do not fit in the page heap with a
// message of its own.
//
// Commands (doc_commands.cpp): insert, extract and search a key, random runs of them, the level
// cursor's moves, Root, Redraw, Lock and Properties. After every change of the tree or of its
// level cursor the document asks its views to update; a change of the keys also marks the
// document modified and brings the level cursor back to the root.
#pragma once

#include "command_ids.h"
#include "document/korvel_tree.h"
#include "platform/cmd_target.h"
#include "platform/document.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace history {
class TreeHistory;
enum class MoveResult;
enum class Origin;
}

class CKorvelTree;
class CNod;
class Lockstep;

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

    // Settles the tree of a new document (order 1 to ZALT::MaxOrder, a minimum degree from 2;
    // impl kCursors, else pointers; node type 0 to 2; a FormZALT, whose trees other than classic
    // are pointer trees whatever `impl` says) and creates the working node, without a dialog: a
    // cursor tree goes through CheckHeap first. 0, and the tree unsettled, when refused or
    // cancelled.
    int NewTree(unsigned order, int impl, int nodType, int form = formClassic);
    // Message when the dialog's order or degree is below the least its form has.
    static QString MsgParameterTooSmall(int form);

    // Message when a cursor tree's keys fit in its page heap in no order: how many keys, the
    // cells they need at the least, the cells the heap had free.
    static QString MsgHeapFull(unsigned keys, unsigned cells, unsigned freeCells);
    // Question before saving a cursor tree that a fresh default page heap could not hold.
    static QString MsgWontReopen(unsigned keys);
    // Message when a file is longer than the keys it announces can be.
    static QString MsgTooLarge(unsigned keys);

    // Asks first (MsgWontReopen) when the file could not be opened again; No saves nothing.
    bool OnSaveDocument(const QString& path) override;

    // --- commands (doc_commands.cpp) ---------------------------------------------------------
    // The document's own commands (kCommands); the file commands are CDocument's.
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
    // The key the user gave is in the tree already; is not, with the offer to insert it; was
    // found by a search, with the offer to show its page (titled MsgSuccess); the title of the
    // program's warnings ("Atention", the program's own spelling).
    static QString MsgDuplicate();
    static QString MsgAbsent();
    static QString MsgFound();
    static QString MsgSuccess();
    static QString MsgAttention();

    // --- operations given as data, no dialog asked (doc_script.cpp): a lesson's ---------------
    // Each is watched and recorded as the command it stands for: one change per key inserted or
    // extracted (as one Insert or Extract of it), one change for a random run; the level cursor
    // comes back to the root after a change. A key the tree refuses (a duplicate, an absent key,
    // no room) is passed over and counted. A locked tree does nothing and says so (MsgTreeLocked).
    struct ScriptOutcome {
        unsigned changed = 0; // keys inserted or extracted
        unsigned refused = 0; // keys the tree refused
        bool locked = false;  // nothing was tried
    };
    ScriptOutcome InsertKeys(const std::vector<CNod*>& keys);
    ScriptOutcome ExtractKeys(const std::vector<CNod*>& keys);
    // Searches as Search does, without its questions; the key found is marked. 1 when found.
    int SearchKey(CNod& key);
    // A Random Insert of `count` values after platform::Srand(seed), with no limits (the key
    // type's whole range), whatever limits the working node keeps.
    ScriptOutcome InsertRandom(std::uint32_t count, unsigned seed);

    // --- the history of the tree (doc_history.cpp) -------------------------------------------
    // Undo and Redo: the tree exactly as it was before (after) the change, the level cursor on the
    // root, modified unless that is the saved point. Refused on a locked tree.
    void OnEditUndo();
    void OnEditRedo();
    // Undoes or redoes every change between the current point and `point`.
    void MoveInHistory(unsigned point);
    // Shows change `change` happen again for the operation watch (the Steps panel's film): the
    // tree is taken to the pages before the change, the change's engine calls run watched, and
    // the tree comes back as it is (pages, counters, hit rate, finger, level cursor, modified
    // flag, history). Refused on a locked tree and when the change cannot be rebuilt, with the
    // same messages as Undo.
    void ReplayChange(unsigned change);
    // Whether ReplayChange(change) would be tried: a change of the history, an unlocked tree.
    bool CanReplayChange(unsigned change) const;
    // Deletes the stored key equal to `key` as one change (the view's left double-click): 1 when
    // a key went. A document in lockstep hands it to its lockstep instead.
    int DeleteKey(CNod& key);
    // DeleteKey in this document alone.
    int DeleteOwnKey(CNod& key);

    // --- keys given from outside (doc_given.cpp): a twin's halves ----------------------------
    // The lockstep asked before the document's own commands and given its double-clicks; null
    // (the default) for none. Not owned: its owner clears it before it goes.
    void SetLockstep(Lockstep* lockstep) { lockstep_ = lockstep; }
    Lockstep* GetLockstep() const { return lockstep_; }
    // NewTree, then copies of `keys` inserted in that order without films; the tree so made is
    // the start of the history, modified and saved nowhere. `refused` (if given) gets what
    // became of each key. 0 as NewTree.
    int NewTreeOf(unsigned order, int impl, int nodType, int form,
                  std::span<const CNod* const> keys,
                  std::vector<CKorvelTree::InsertResult>* refused = nullptr);
    // Inserts copies of `keys` in order, each watched, as one change of `origin`, and tells what
    // became of each (no message: the caller words refusals). A random run always finishes a
    // change; a typed key or a double-click only when a key went in. The tree must be unlocked.
    std::vector<CKorvelTree::InsertResult> InsertGiven(std::span<CNod* const> keys,
                                                       history::Origin origin);
    // Extracts the keys equal to `keys` in order, each watched, as one change of `origin`, then
    // finishes a change: whether each key was there. The tree must be unlocked.
    std::vector<bool> ExtractGiven(std::span<CNod* const> keys, history::Origin origin);
    // Searches for `key`, watched, and marks it found (FoundKey) or not: 1 when found.
    int SearchGiven(CNod& key);
    history::TreeHistory& History() const { return *m_pHistory; }
    static QString MsgUndoNoRoom();
    static QString MsgUndoNoMemory();
    static QString MsgHistoryLost();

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
    // A change was recorded, or the tree moved in its history, or the history started anew.
    void historyChanged();

private:
    static const CommandEntry<CKorvelDoc> kCommands[]; // the commands it handles

    std::unique_ptr<history::TreeHistory> m_pHistory; // of m_pTree; dropped with the document
    void OnUpdateEditUndo(CCmdUI& ui);
    void OnUpdateEditRedo(CCmdUI& ui, bool named = true);
    // A new history from the tree as it is; `saved`: the tree is what its file holds.
    void restartHistory(bool saved);
    void recordChange();
    void setFoundKey(const CNod* key);
    std::unique_ptr<CNod> m_pFoundNod; // see FoundKey
    Lockstep* lockstep_ = nullptr;     // see SetLockstep

    void finishChange();
    // Inserts `key` (the tree owns it on success, else it is destroyed) and tells how it went
    // (CKorvelTree::InsertKey). The tree must be unlocked.
    CKorvelTree::InsertResult insertCopy(CNod* key);
    void insertRandomRun();
    // The values `drawer`'s run gives, inserted as one change begun by the caller (duplicates
    // passed over unsaid); the keys the page heap had no room for are added to `heapRefused`.
    ScriptOutcome insertDrawn(CNod& drawer, unsigned* heapRefused);
    void insertWorkingNode();
    void extractRandomRun();
    // Tells the user that a locked tree takes no key and none leaves it; 1 when locked.
    int refuseWhileLocked();
    // True when the history moved; otherwise tells why not (Undo's messages) and shows what
    // became of the history.
    bool movedInHistory(history::MoveResult result);

    // Offset 0 holds the node-type code in its low byte and the form's file code above it.
    static constexpr unsigned kFormCodeShift = 8;
    static constexpr std::uint32_t kNodTypeMask = 0xFF;
    int formOfHeader(std::uint32_t nodType, std::uint32_t order, std::uint32_t type);

    bool copySource(CKorvelTree& source);
    bool chooseNewTree();
    void storeFile(CArchive& ar);
    void loadFile(CArchive& ar);
    // Prepares a new heap after "&New"; tells the user when the heap table is full.
    static bool prepareNewHeap();
};
