// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// TwinFrame: the window of a twin (twin/twin.h), a child frame holding both documents' views
// side by side in a splitter with the counters strip between them. Above them the shared
// caption bar: over each picture its half's name, store and modified mark, the current half
// (the one commands go to) marked by a sign and bold type; the twin's note (which half refused
// what, and why); and "Break Link". A click into a picture or on its head, or Alt+1 /
// Alt+2, makes that half the current one.
//
// The window's title names both halves. Closing the window closes both documents (each asked
// to save first); breaking the link leaves each document in a window of its own.
#pragma once

#include "shell/child_frame.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace twin {
class CounterStrip;
class Twin;
} // namespace twin

class TwinFrame : public CChildFrame {
    Q_OBJECT

public:
    // Links `left` (the tree compared) and `right` (its twin) and shows both.
    TwinFrame(CKorvelDoc* left, CKorvelDoc* right, CloseHandler onClose);
    ~TwinFrame() override;

    twin::Twin& GetTwin() const { return *twin_; }
    // Whether `doc` is a half of this window's linked twin.
    bool Shows(const CKorvelDoc* doc) const;
    CKorvelView* View(int side) const { return views_[side]; }
    twin::CounterStrip* Strip() const { return strip_; }
    QString Note() const;
    // The side commands go to.
    int CurrentSide() const { return current_; }
    void MakeCurrent(int side);
    // The views go at once (the window is closing with its documents).
    void DropViews() { destroyView(); }

    void UpdateFrameTitle() override;

signals:
    void breakRequested();
    // The current half changed: the route reaches the other document now.
    void halfChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void destroyView() override;

private:
    QWidget* buildBody();
    QWidget* buildCaptionBar(QWidget* parent);
    void refresh();
    void showHeads();
    void showModified();
    // Alt+1 and Alt+2 choose the half (left, right): true when `key` was one of them.
    bool switchHalf(const QKeyEvent& key);

    std::unique_ptr<twin::Twin> twin_;
    std::array<CKorvelDoc*, 2> docs_;
    std::array<CKorvelView*, 2> views_;
    std::array<QLabel*, 2> heads_{};
    QLabel* note_ = nullptr;
    QPushButton* break_ = nullptr;
    twin::CounterStrip* strip_ = nullptr;
    int current_ = 0;
};
