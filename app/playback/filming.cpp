#include "playback/filming.h"

#include "platform/run_flags.h"

#include <QTimer>

namespace playback {

CFilmHub& CFilmHub::Instance() {
    static CFilmHub hub;
    return hub;
}

CFilmHub::CFilmHub() {
    COperationWatch::SetWatcher([](const CDocument* doc, ZALT& tree, TreeOp op,
                                   const NodZALT& key) -> std::unique_ptr<CWatchedOperation> {
        return std::make_unique<CFilming>(doc, tree, static_cast<Operation>(op), key);
    });
}

bool CFilmHub::Admit(const CDocument* doc) {
    // From a Statistic run's Start until its trees are restored they are the run's.
    if (!m_bEnabled || RunOwnsTrees()) return false;
    if (m_take.doc == doc && m_take.films.size() >= MaxFilms) {
        ++m_take.unrecorded;
        return false;
    }
    return true;
}

void CFilmHub::Deliver(const CDocument* doc, std::unique_ptr<COperationFilm> film) {
    if (!film || film->Steps().isEmpty()) return; // the tree refused before doing anything
    if (m_take.doc != doc && !m_take.films.isEmpty()) seal();
    m_take.doc = doc;
    m_take.films.append(FilmPtr(std::move(film)));
    if (!m_bSealPending) {
        m_bSealPending = true;
        QTimer::singleShot(0, this, [this] { seal(); });
    }
}

void CFilmHub::seal() {
    m_bSealPending = false;
    if (m_take.films.isEmpty()) return;
    const Take take = m_take;
    m_take = Take{};
    emit takeReady(take);
}

CFilming::CFilming(const CDocument* doc, ZALT& tree, Operation op, const NodZALT& key)
    : m_pDoc(doc), m_tree(tree) {
    if (tree.GetStepSink() != nullptr || !CFilmHub::Instance().Admit(doc)) return;
    m_pRecorder = std::make_unique<CFilmRecorder>(op, tree, key);
    tree.SetStepSink(m_pRecorder.get());
}

CFilming::~CFilming() {
    if (!m_pRecorder) return;
    if (m_tree.GetStepSink() == m_pRecorder.get()) m_tree.SetStepSink(nullptr);
    CFilmHub::Instance().Deliver(m_pDoc, m_pRecorder->Take());
}

} // namespace playback
