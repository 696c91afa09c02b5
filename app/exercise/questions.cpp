// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/questions.h"
#include "exercise/catalogue.h"

#include <array>
#include <cstddef>

namespace exercise {

namespace {

// Holds the table of question kinds, the names and words of the repairs, and the choice of a tree
// form's rows. Kinds and repairs are looked up with the enum value as the index, so each table
// must follow its enum's order; for the kinds the compiler checks this. The titles are only marked
// for translation here and stay in English until a reader looks them up under the same context.
constexpr std::array kKinds{
    KindRow{QuestionKind::leaf, "leaf",
            QT_TRANSLATE_NOOP("exercise::ScorePanel", "Leaf taking the key")},
    KindRow{QuestionKind::split, "split",
            QT_TRANSLATE_NOOP("exercise::ScorePanel", "Split or not")},
    KindRow{QuestionKind::keyUp, "key-up",
            QT_TRANSLATE_NOOP("exercise::ScorePanel", "Key moving up")},
    KindRow{QuestionKind::inLeaf, "in-leaf",
            QT_TRANSLATE_NOOP("exercise::ScorePanel", "In a leaf or not")},
    KindRow{QuestionKind::repair, "repair",
            QT_TRANSLATE_NOOP("exercise::ScorePanel", "Repair of the leaf")},
    KindRow{QuestionKind::faultPage, "fault-page",
            QT_TRANSLATE_NOOP("exercise::ScorePanel", "Faulty page")},
    KindRow{QuestionKind::faultRule, "fault-rule",
            QT_TRANSLATE_NOOP("exercise::ScorePanel", "Broken rule")},
    KindRow{QuestionKind::splitFirst, "split-first",
            QT_TRANSLATE_NOOP("exercise::ScorePanel", "Full page splitting first")},
    KindRow{QuestionKind::topUp, "top-up",
            QT_TRANSLATE_NOOP("exercise::ScorePanel", "Top-up on the way down")},
    KindRow{QuestionKind::copyUp, "copy-up",
            QT_TRANSLATE_NOOP("exercise::ScorePanel", "Key copied up")},
};

constexpr bool kindsInOrder() {
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i].kind != QuestionKind(i)) return false;
    return true;
}
static_assert(kindsInOrder(), "RowOf reads a kind's row at the kind's own index");
// Together with the order check this gives each kind up to copyUp exactly one row: ten rows,
// copyUp at index 9. The count is derived from copyUp, so a kind added after it needs the count
// redefined as well.
static_assert(kKinds.size() == QuestionKindCount, "every kind has its row, and the count is true");

} // namespace

std::span<const KindRow> QuestionKinds() {
    return kKinds;
}

const KindRow& RowOf(QuestionKind kind) {
    return kKinds[std::size_t(kind)];
}

const char* RepairName(Repair repair) {
    // Must follow the order of Repair: merge has the value 2 and so reads the third entry.
    static constexpr const char* names[RepairCount] = {"borrow-left", "borrow-right", "merge",
                                                       "none"};
    return names[int(repair)];
}

QString RepairWords(Repair repair) {
    static constexpr const char* words[RepairCount] = {
        QT_TRANSLATE_NOOP("exercise", "borrow from the left"),
        QT_TRANSLATE_NOOP("exercise", "borrow from the right"),
        QT_TRANSLATE_NOOP("exercise", "merge"), QT_TRANSLATE_NOOP("exercise", "none of these")};
    return tr(words[int(repair)]);
}

std::span<const QuestionRow> QuestionRows(TreeForm form) {
    switch (form) {
    case TreeForm::minDegree:
        return DegreeQuestions();
    case TreeForm::plus:
        return PlusQuestions();
    case TreeForm::classic:
        // Classic leaves the switch for the return below, which gives the function a value on
        // every path.
        break;
    }
    return ClassicQuestions();
}

const QuestionRow& ClassicRow(QuestionKind kind) {
    for (const QuestionRow& row : ClassicQuestions())
        if (row.kind == kind) return row;
    // A kind without a classic row gets the first row, so ask only for kinds that ClassicQuestions
    // holds.
    return ClassicQuestions().front();
}

} // namespace exercise
