// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// ModelPicture: a model tree (exercise/page_model.h) painted by the tree view's painter, as a
// student answers an exercise on it: pages to choose (each one numbered, if asked), keys to
// click, and marks that say what was chosen, what was right and where a fault is. Every mark is
// a line of its own dash and width as well as its own colour, with a word above the page, so
// colour is never the only signal.
//
// Mouse: a click chooses the page or key under it. Keys: a page's number (typed digits, the
// number complete when no other could follow, else after a short pause), or the arrows to move
// among the pages and Enter or Space to choose (a window whose keys are commands takes those).
#pragma once

#include "exercise/window/model_layout.h"

#include <QTimer>
#include <QWidget>
#include <map>
#include <optional>

namespace exercise {

class ModelPicture : public QWidget {
    Q_OBJECT

public:
    enum class Mark { chosen, right, wrong, fault };
    static constexpr int LabelRoom = 24; // pixels above the top page for a page's word
    static constexpr int BadgeRoom = 24; // pixels below the bottom pages: numbers, words

    explicit ModelPicture(QWidget* parent = nullptr);
    // A new picture named `name` in a scroll area of `parent`'s, which it fills.
    static ModelPicture* InScrollArea(QWidget* parent, const QString& name, QWidget** area);

    // Shows `root`, its numbers painted as `keyOf` gives them; no choices and no marks.
    void Show(ModelPage root, KeyOf keyOf);
    void Clear();
    const ModelPage& Tree() const { return root_; }
    static DisplaySettings Settings(); // how the exercises draw their trees

    // The pages a click may choose (none: no page), numbered 1, 2, ... in this order if asked.
    void SetChoices(std::vector<PagePath> pages, bool numbered);
    // Whether clicking a key chooses it (keyChosen), before any page under it.
    void SetKeysClickable(bool on) { keysClickable_ = on; }
    void MarkPage(const PagePath& page, Mark mark, const QString& word);
    void MarkKey(int number, Mark mark);
    void ClearMarks();

    QSize sizeHint() const override;
    // Where page `path` and key `number` are shown, in widget coordinates (for the tests and for
    // scrolling a mark into view); a null point when they are not.
    QPoint PageCentre(const PagePath& path) const;
    QPoint KeyCentre(int number) const;

    static const QColor& Colour(Mark mark);

signals:
    void pageChosen(const exercise::PagePath& page);
    void keyChosen(int number);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPoint origin() const;                        // the picture's top-left pixel in the widget
    int choiceAt(QPoint point) const;             // index into choices_, -1 for none
    std::optional<int> keyAt(QPoint point) const; // the number of the key under `point`
    QRect frameOf(int choice) const;              // widget coordinates
    void choose(int choice);
    void typeDigit(int digit);
    void paintHighlights(QPainter& p);
    void paintMarks(QPainter& p);
    void paintWord(QPainter& p, const QRect& frame, Mark mark, const QString& word);
    void paintBadges(QPainter& p, const QRect& exposed);

    ModelPage root_;
    KeyOf keyOf_;
    ModelLayout layout_;
    TreePainter painter_;
    std::vector<PagePath> choices_;
    std::vector<int> choiceIndex_; // each choice's picture page
    bool numbered_ = false;
    bool keysClickable_ = false;
    int hover_ = -1;  // choice under the mouse
    int cursor_ = -1; // choice the arrows stand on
    std::map<PagePath, std::pair<Mark, QString>> pageMarks_;
    std::map<int, Mark> keyMarks_;
    QString typed_; // digits of a page number being typed
    QTimer typing_;
};

} // namespace exercise
