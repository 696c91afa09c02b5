// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The locale of the figures the user reads (dialog boxes, status panes, chart axes): the user's
// own, so a German desktop reads "1.234,5". An English or C locale keeps the plain digits the
// program always showed ("1234.5", no grouping). Files, CSV, JSON and korvel-cli never use it.
#pragma once

#include <QLocale>
#include <QString>

namespace platform {

QLocale FigureLocale();

// `value` in the figure locale: an integer as its digits, a real number with up to 15
// significant digits as "%.15g" writes it.
QString Figure(double value);

} // namespace platform
