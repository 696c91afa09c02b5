// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys of a point worked out from another point's keys and marks, against a set that takes the
// same marks one by one: random marks over small ranges (so that many fall on present keys, on
// both ends and on each other), whatever the order of equal marks.
#include "history/key_marks.h"
#include "nodes/nod_int.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>

namespace {

struct Case {
    int present; // keys 0, 2, 4, ... of them in the tree now
    int marks;   // marks drawn
    int range;   // of values 0 .. range - 1
};

TEST(KeyMarks, GiveTheKeysASetGetsFromTheSameMarksTheFirstOfEqualOnesDeciding) {
    std::mt19937 random(11);
    for (const Case c : {Case{0, 5, 8}, Case{1, 3, 3}, Case{7, 0, 14}, Case{40, 12, 90},
                         Case{300, 40, 600}, Case{300, 500, 700}, Case{5, 60, 12}}) {
        std::vector<std::unique_ptr<CNodInt>> keys;
        std::vector<const NodZALT*> present;
        std::set<std::uint32_t> model;
        for (int i = 0; i < c.present; ++i) {
            keys.push_back(std::make_unique<CNodInt>(std::uint32_t(2 * i)));
            present.push_back(keys.back().get());
            model.insert(std::uint32_t(2 * i));
        }
        std::vector<history::KeyMark> marks;
        std::set<std::uint32_t> decided;
        for (int i = 0; i < c.marks; ++i) {
            const auto value = std::uint32_t(random() % unsigned(c.range));
            const bool there = random() % 2 == 0;
            keys.push_back(std::make_unique<CNodInt>(value));
            marks.push_back({keys.back().get(), there});
            if (!decided.insert(value).second) continue; // an earlier mark decided
            if (there)
                model.insert(value);
            else
                model.erase(value);
        }
        std::vector<const NodZALT*> out;
        history::ApplyMarks(present, marks, out);
        std::vector<std::uint32_t> values;
        for (const NodZALT* key : out)
            values.push_back(static_cast<const CNodInt*>(key)->m_dwValue);
        EXPECT_EQ(values, std::vector<std::uint32_t>(model.begin(), model.end()))
            << c.present << " keys, " << c.marks << " marks";
    }
}

} // namespace
