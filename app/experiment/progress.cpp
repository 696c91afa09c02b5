// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "experiment/progress.h"

namespace experiment {

namespace {

constexpr unsigned kBarWidth = 30; // characters between the brackets

} // namespace

void Progress::Starting(const std::string& point, unsigned long long done,
                        unsigned long long total) {
    // Kept in every style and before any drawing, because drawBar reads the name from here, also
    // when Measured or Skipped redraws the bar later.
    m_point = point;
    if (m_style == lines)
        m_err << "measuring " << done << ' ' << total << ' ' << point << std::endl;
    else if (m_style == bar)
        drawBar(done, total);
}

void Progress::Measured(const std::string& row, unsigned long long done,
                        unsigned long long total) {
    if (m_style == lines) m_err << "point " << done << ' ' << total << ' ' << row << std::endl;
    else if (m_style == bar) drawBar(done, total);
}

void Progress::Skipped(const std::string& why, unsigned long long done,
                       unsigned long long total) {
    if (m_style == lines) {
        m_err << "skipped " << done << ' ' << total << ' ' << why << std::endl;
        return;
    }
    // The bar has to go first, or the message would start in the middle of its line. In the quiet
    // style none was drawn and this writes nothing.
    clearBar();
    m_err << why << std::endl;
    if (m_style == bar) drawBar(done, total);
}

// The flag makes a second call, or one without a bar on screen, write nothing.
void Progress::Finish() {
    if (m_bBarShown) m_err << std::endl;
    m_bBarShown = false;
}

void Progress::drawBar(unsigned long long done, unsigned long long total) {
    // Multiplying before dividing keeps the fraction: 7 of 20 gives 210 / 20, so 10 marks. A total
    // of 0 shows a full bar. done must not exceed total, or the count of blanks below would wrap
    // around.
    const unsigned filled =
        total ? static_cast<unsigned>(done * kBarWidth / total) : kBarWidth;
    std::string line = "\r[" + std::string(filled, '#') + std::string(kBarWidth - filled, ' ') +
                       "] " + std::to_string(done) + '/' + std::to_string(total) + "  " + m_point;
    m_err << line << "\x1b[K" << std::flush; // erase what a longer name left
    m_bBarShown = true;
}

void Progress::clearBar() {
    if (m_bBarShown) m_err << "\r\x1b[K";
    m_bBarShown = false;
}

} // namespace experiment
