// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What korvel-cli experiment shows on standard error while it runs: a bar redrawn in place on a
// terminal, lines for a program reading them (--progress), or only the skipped points.
#pragma once

#include <ostream>
#include <string>

namespace experiment {

class Progress {
public:
    enum Style { quiet, bar, lines };

    Progress(std::ostream& err, Style style) : m_err(err), m_style(style) {}

    void Starting(const std::string& point, unsigned long long done, unsigned long long total);
    void Measured(const std::string& row, unsigned long long done, unsigned long long total);
    // Always shown: a skipped point is news in every style.
    void Skipped(const std::string& why, unsigned long long done, unsigned long long total);
    // Ends the bar's line.
    void Finish();

private:
    void drawBar(unsigned long long done, unsigned long long total);
    void clearBar();

    std::ostream& m_err;
    Style m_style;
    std::string m_point;     // the point being measured, as the bar names it
    bool m_bBarShown = false;
};

} // namespace experiment
