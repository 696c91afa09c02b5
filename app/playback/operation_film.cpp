/*
 * Turns the engine's step reports into a film that no longer depends on the tree. Each report is
 * converted to film key numbers, joined with a snapshot of all levels, given its caption and
 * pseudocode line, and appended. Number() ties it together by mapping key addresses to indexes of
 * cloned keys.
 */
#include "playback/operation_film.h"

#include "nodes/key_text.h"
#include "nodes/nod.h"
#include "playback/step_text.h"

namespace playback {

COperationFilm::COperationFilm(Operation op, unsigned order, int result)
    : m_op(op), m_nOrder(order), m_nResult(result) {}

COperationFilm::~COperationFilm() = default;

QString COperationFilm::Title() const {
    return OperationName(m_op, true) + QLatin1Char(' ') + KeyText(m_nSought);
}

const CNod* COperationFilm::Key(int number) const {
    return number >= 0 && number < int(m_keys.size()) ? m_keys[std::size_t(number)].get() : nullptr;
}

QString COperationFilm::KeyText(int number) const {
    const CNod* key = Key(number);
    return key ? nodes::FormatKey(*key) : QString();
}

int COperationFilm::Number(const NodZALT* key) {
    if (!key) return -1;
    const auto found = m_numbers.find(key);
    if (found != m_numbers.end()) return found->second;
    // Every key of a Korvel tree, and every key it is asked about, is a CNod.
    const auto* nod = dynamic_cast<const CNod*>(key);
    CNod* copy = nod ? nod->Clone() : nullptr;
    if (!copy) return -1;
    // The number is the index just filled, so m_keys may only grow at its end: frames already
    // recorded refer to these indexes.
    m_keys.emplace_back(copy);
    const int number = int(m_keys.size()) - 1;
    m_numbers.emplace(key, number);
    return number;
}

FilmLevels COperationFilm::Levels(const ZALT& tree) {
    FilmLevels levels;
    for (const std::vector<tagLevelPageZALT>& level : tree.PageLevels()) {
        QList<FilmPage>& row = levels.emplace_back();
        for (const tagLevelPageZALT& page : level) {
            FilmPage& filmPage = row.emplace_back();
            filmPage.id = page.id;
            for (const NodZALT* key : page.keys)
                filmPage.keys.append(Number(key));
        }
    }
    return levels;
}

CFilmRecorder::CFilmRecorder(Operation op, const ZALT& tree, const NodZALT& key)
    : m_film(std::make_unique<COperationFilm>(op, tree.Ord())) {
    // Numbered before any tree key, so the sought key is number 0 whenever it can be copied.
    m_film->SetSought(m_film->Number(&key));
}

void CFilmRecorder::OnStepZALT(const ZALT& tree, const tagStepZALT& step) {
    if (!m_film) return;
    // Every operation begins with a step that changes nothing: its tree is the one before.
    if (m_film->Steps().isEmpty()) m_film->SetBefore(m_film->Levels(tree));
    FilmStep s;
    s.kind = step.kind;
    s.hit = step.hit;
    s.page = step.page;
    s.other = step.other;
    s.parent = step.parent;
    s.pos = step.pos;
    s.size = step.size;
    // Skipping nulls shifts later keys forward, so a visit reads its neighbours from step.keys by
    // position instead.
    for (const NodZALT* key : step.keys)
        if (key) s.keys.append(m_film->Number(key));
    if (step.kind == stepVisit) {
        s.lower = m_film->Number(step.keys[1]);
        s.higher = m_film->Number(step.keys[2]);
    }
    s.levels = m_film->Levels(tree);
    s.line = PseudocodeLine(m_film->op(), step.kind);
    // Caption() needs s.levels filled in, and takes the film's last step as the state before this
    // one, so it must run before Append().
    s.caption = Caption(*m_film, s);
    m_film->Append(std::move(s));
}

} // namespace playback
