// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FaultWindow: "Find the Fault", a window of its own. It draws a tree of a chosen order and size
// that breaks exactly one rule at one page (exercise/fault_maker.h), from a seed shown in the
// window, so a teacher can hand out the same exercise. The student chooses the page (a click, or
// the arrows and Space) and the rule (its button, or its number 1 to 5), then Check grades both
// and explains the rule with the faulty page marked. Each tree is graded once; New Tree draws
// another from a fresh seed, Draw the seed typed in.
#pragma once

#include "exercise/fault_maker.h"
#include "exercise/questions.h"

#include <QWidget>
#include <optional>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace exercise {

class ModelPicture;

class FaultWindow : public QWidget {
    Q_OBJECT

public:
    explicit FaultWindow(QWidget* parent = nullptr);

    // The tree of `seed` with the order and size chosen in the window.
    void Draw(quint64 seed);
    // A tree of a fresh seed.
    void NewTree();
    const std::optional<FaultTree>& Tree() const { return tree_; }
    quint64 Seed() const { return seed_; }

    // What the widgets do, for the keys and the tests.
    void ChoosePage(const PagePath& page);
    void ChooseRule(Rule rule);
    void Check();
    bool IsChecked() const { return checked_; }

    ModelPicture* Picture() const { return picture_; }
    QSpinBox* OrderBox() const { return order_; }
    QSpinBox* KeysBox() const { return keys_; }
    QLineEdit* SeedEdit() const { return seedEdit_; }
    QPushButton* CheckButton() const { return check_; }
    QPushButton* RuleButton(Rule rule) const;
    QString Verdict() const;
    QString TreeText() const;

signals:
    // The page and the rule, each graded when Check is pressed.
    void graded(exercise::QuestionKind kind, bool right);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildChoices();
    QWidget* buildRules();
    void drawTyped();
    void showTree();
    void updateCheck();
    void markVerdict(bool pageRight, bool ruleRight);

    std::optional<FaultTree> tree_;
    quint64 seed_ = 0;
    std::optional<PagePath> page_;
    std::optional<Rule> rule_;
    bool checked_ = false;

    QSpinBox* order_ = nullptr;
    QSpinBox* keys_ = nullptr;
    QLineEdit* seedEdit_ = nullptr;
    QLabel* task_ = nullptr;
    ModelPicture* picture_ = nullptr;
    QLabel* text_ = nullptr;
    QButtonGroup* rules_ = nullptr;
    QPushButton* check_ = nullptr;
    QPushButton* newTree_ = nullptr;
    QLabel* verdict_ = nullptr;
};

} // namespace exercise
