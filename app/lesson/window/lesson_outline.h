// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// LessonOutline: what the Steps panel shows of a lesson above its film. On the left the lesson's
// instructions as a list (the operation played last marked with an arrow and bold type, those
// played before it plain, those to come grey; a click asks to jump there); on the right the
// remark of the operation, what the lesson does next, and Previous, Next and End Lesson.
//
// It only shows: Lessons (lessons.h) plays the lesson and tells it where the lesson stands.
#pragma once

#include "lesson/lesson_player.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace lesson {

class LessonOutline : public QWidget {
    Q_OBJECT

public:
    explicit LessonOutline(QWidget* parent = nullptr);

    // The lesson of `player` from now on (null: none, the outline empty).
    void Show(const LessonPlayer* player, const QString& title);
    // Where the lesson stands: its current operation (the player's), and `state`, what it does
    // next in words.
    void Update(const QString& state);

    // For the tests and the screenshots: the rows as shown, the marked one, the remark.
    QStringList Rows() const;
    int MarkedRow() const;
    QString Remark() const;
    QString State() const;

signals:
    void jumpRequested(int operation); // a row was chosen: play that operation
    void nextRequested();
    void previousRequested();
    void endRequested();

private:
    QWidget* buildButtons();
    void fillRows();
    int operationOfRow(int row) const;

    const LessonPlayer* player_ = nullptr;
    QLabel* title_;
    QListWidget* rows_;
    QLabel* remark_;
    QLabel* state_;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
};

} // namespace lesson
