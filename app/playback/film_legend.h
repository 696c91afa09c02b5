// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// FilmLegend: the rows under the Steps panel's caption that name every highlight of the film,
// each beside a small page drawn with its mark (film_marks.h), so the legend shows exactly what
// the frames show. Its entries flow into as many rows as the panel's width needs.
#pragma once

#include <QWidget>

class QGridLayout;

namespace playback {

class FilmLegend : public QWidget {
    Q_OBJECT

public:
    explicit FilmLegend(QWidget* parent = nullptr);
    // The names as shown, in order.
    QStringList Names() const;
    // Sample pages and names drawn `factor` times as large (a presentation's).
    void SetFactor(qreal factor);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fill();
    void flow(); // the entries into rows as wide as the legend

    qreal factor_ = 1.0;
    QGridLayout* grid_;
    QList<QWidget*> entries_; // a sample and its name, side by side
    int columns_ = 0;
};

} // namespace playback
