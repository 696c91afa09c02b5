// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercises' words in the user's language: questions, answers and explanations of Predict
// mode and the story of a Find the Fault tree are written in English through `tr` (context
// "exercise"); korvel-cli exercise, which installs no catalogue, prints them in English.
#pragma once

#include <QString>

namespace exercise {

QString tr(const char* source);

} // namespace exercise
