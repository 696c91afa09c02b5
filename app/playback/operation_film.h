// COperationFilm: the steps of one Search, Insert or Extract as the engine reported them, each
// with the whole tree as it stood after the step, its caption and its pseudocode line. The film
// owns copies of every key it shows, so it outlives the tree's keys (an extracted key, a closed
// document). CFilmRecorder is the engine receiver that makes one.
//
// Keys are numbered by the film (an index into `keys`): a key object of the tree keeps its
// number for the whole operation, so a key can be followed from frame to frame.
#pragma once

#include <zalt.h>

#include <QList>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <unordered_map>
#include <vector>

class CNod;

namespace playback {

enum class Operation { search, insert, extract }; // in the order of TreeOp

// One page of a frame: its identity (the engine's, stable for the operation) and its keys.
struct FilmPage {
    quintptr id = 0;
    QList<int> keys; // film key numbers, ascending
};
using FilmLevels = QList<QList<FilmPage>>; // from the root level down, pages left to right

struct FilmStep {
    int kind = stepFinger; // StepKindZALT
    int hit = 0;
    quintptr page = 0;
    quintptr other = 0;
    quintptr parent = 0;
    unsigned pos = 0;
    unsigned size = 0;
    QList<int> keys; // the step's keys that are present, in the engine's order
    int lower = -1;  // visit: film numbers of the keys around the sought one (-1: none)
    int higher = -1;
    FilmLevels levels; // the tree after the step
    QString caption;
    int line = 0; // the pseudocode line the step belongs to
};

class COperationFilm {
public:
    COperationFilm(Operation op, unsigned order, int result = 0);
    ~COperationFilm();
    COperationFilm(const COperationFilm&) = delete;
    COperationFilm& operator=(const COperationFilm&) = delete;

    Operation op() const { return m_op; }
    unsigned order() const { return m_nOrder; }
    // "Insert 42": the operation and its key.
    QString Title() const;
    // The tree before the first step (the first step changes nothing).
    const FilmLevels& Before() const { return m_before; }
    const QList<FilmStep>& Steps() const { return m_steps; }
    // The tree the film ends with: after its last step, or as it began.
    const FilmLevels& Last() const { return m_steps.isEmpty() ? m_before : m_steps.back().levels; }
    const CNod* Key(int number) const;
    QString KeyText(int number) const;
    int sought() const { return m_nSought; }
    int result() const { return m_nResult; }
    void setResult(int result) { m_nResult = result; }

    // --- building (CFilmRecorder) -------------------------------------------------------------
    // The film number of `key`, copying it at its first appearance; -1 for null, or when no copy
    // can be had.
    int Number(const NodZALT* key);
    FilmLevels Levels(const ZALT& tree);
    void SetBefore(FilmLevels before) { m_before = std::move(before); }
    void Append(FilmStep step) { m_steps.append(std::move(step)); }
    void SetSought(int number) { m_nSought = number; }

private:
    Operation m_op;
    unsigned m_nOrder;
    int m_nResult;
    int m_nSought = -1;
    FilmLevels m_before;
    QList<FilmStep> m_steps;
    std::vector<std::unique_ptr<CNod>> m_keys;         // the copies, by film number
    std::unordered_map<const NodZALT*, int> m_numbers; // the tree's key objects -> numbers
};

// Records the steps of one operation of `tree` into a film while it is the tree's receiver.
// Set it right before the operation and clear it right after (CFilming does both).
class CFilmRecorder : public StepSinkZALT {
public:
    CFilmRecorder(Operation op, const ZALT& tree, const NodZALT& key);
    void OnStepZALT(const ZALT& tree, const tagStepZALT& step) override;
    // The film so far; the recorder keeps no part of it.
    std::unique_ptr<COperationFilm> Take() { return std::move(m_film); }

private:
    std::unique_ptr<COperationFilm> m_film;
};

} // namespace playback
