#include "exercise/questions.h"

#include <array>
#include <cstddef>

namespace exercise {

namespace {

constexpr std::array kKinds{
    KindRow{QuestionKind::leaf, "leaf", "Leaf taking the key"},
    KindRow{QuestionKind::split, "split", "Split or not"},
    KindRow{QuestionKind::keyUp, "key-up", "Key moving up"},
    KindRow{QuestionKind::inLeaf, "in-leaf", "In a leaf or not"},
    KindRow{QuestionKind::repair, "repair", "Repair of the leaf"},
    KindRow{QuestionKind::faultPage, "fault-page", "Faulty page"},
    KindRow{QuestionKind::faultRule, "fault-rule", "Broken rule"},
    KindRow{QuestionKind::splitFirst, "split-first", "Full page splitting first"},
    KindRow{QuestionKind::topUp, "top-up", "Top-up on the way down"},
    KindRow{QuestionKind::copyUp, "copy-up", "Key copied up"},
};

constexpr bool kindsInOrder() {
    for (std::size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i].kind != QuestionKind(i)) return false;
    return true;
}
static_assert(kindsInOrder(), "RowOf reads a kind's row at the kind's own index");
static_assert(kKinds.size() == QuestionKindCount, "every kind has its row, and the count is true");

} // namespace

std::span<const KindRow> QuestionKinds() {
    return kKinds;
}

const KindRow& RowOf(QuestionKind kind) {
    return kKinds[std::size_t(kind)];
}

const char* RepairName(Repair repair) {
    static constexpr const char* names[RepairCount] = {"borrow-left", "borrow-right", "merge",
                                                       "none"};
    return names[int(repair)];
}

QString RepairWords(Repair repair) {
    static constexpr const char* words[RepairCount] = {
        "borrow from the left", "borrow from the right", "merge", "none of these"};
    return QString::fromLatin1(words[int(repair)]);
}

std::span<const QuestionRow> QuestionRows(TreeForm form) {
    switch (form) {
    case TreeForm::minDegree:
        return DegreeQuestions();
    case TreeForm::plus:
        return PlusQuestions();
    case TreeForm::classic:
        break;
    }
    return ClassicQuestions();
}

const QuestionRow& ClassicRow(QuestionKind kind) {
    for (const QuestionRow& row : ClassicQuestions())
        if (row.kind == kind) return row;
    return ClassicQuestions().front();
}

} // namespace exercise
