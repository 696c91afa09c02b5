// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/window/lessons.h"

#include "command_ids.h"
#include "document/korvel_doc.h"
#include "lesson/window/lesson_outline.h"
#include "platform/doc_manager.h"
#include "platform/run_flags.h"
#include "platform/seam.h"
#include "playback/filming.h"
#include "playback/steps_panel.h"
#include "view/korvel_view.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace lesson {

namespace {

constexpr int kProblemsTold = 12; // bad lines a message lists before it counts the rest

} // namespace

// The trees of a lesson in new documents of the document list, each shown in a window of its
// own by the main frame.
class Lessons::WindowStage : public Stage {
public:
    explicit WindowStage(CDocManager& docs) : docs_(docs) {}

    // A document of another class fails the cast and is refused before MakeTree sees it. When no
    // document comes back, the cast of the null pointer gives null, as Stage::Open promises.
    CKorvelDoc* Open(const TreeSpec& spec) override {
        CDocument* doc = docs_.OpenNewDocument([&spec](CDocument& made) {
            auto* korvel = qobject_cast<CKorvelDoc*>(&made);
            return korvel && MakeTree(*korvel, spec);
        });
        return qobject_cast<CKorvelDoc*>(doc);
    }

private:
    CDocManager& docs_;
};

Lessons::Lessons(QMainWindow& frame, CDocManager& docs, playback::StepsPanel& steps)
    : QObject(&frame), frame_(frame), docs_(docs), steps_(&steps),
      outline_(new LessonOutline(&steps)), stage_(std::make_unique<WindowStage>(docs)) {
    steps.SetOutline(outline_);
    outline_->hide();
    connect(outline_, &LessonOutline::jumpRequested, this, &Lessons::Jump);
    connect(outline_, &LessonOutline::nextRequested, this, &Lessons::Next);
    connect(outline_, &LessonOutline::previousRequested, this, &Lessons::Previous);
    connect(outline_, &LessonOutline::endRequested, this, &Lessons::End);
    // The hub reports the takes of ordinary commands too, and this connection lasts as long as
    // Lessons does; onTake sorts out the ones that belong to the lesson.
    connect(&playback::FilmHub::Instance(), &playback::FilmHub::takeReady, this,
            &Lessons::onTake);
    connect(&poll_, &QTimer::timeout, this, &Lessons::poll);
}

Lessons::~Lessons() = default;

bool Lessons::IsLessonFile(const QString& path) {
    return path.endsWith(QStringLiteral(".klesson"), Qt::CaseInsensitive);
}

// --- opening ---------------------------------------------------------------------------------

void Lessons::openChosen() {
    // Only the first of the chosen files is opened, and a cancelled dialog, which leaves the list
    // empty, changes nothing.
    platform::FileDialogRequest request;
    request.caption = tr("Open Lesson");
    request.nameFilters = {tr("Lessons (*.klesson)"), tr("All Files (*)")};
    request.defaultSuffix = QStringLiteral("klesson");
    const QStringList files = platform::GetOpenFileNames(request);
    if (!files.isEmpty()) Open(files.constFirst());
}

CDocument* Lessons::Open(const QString& path) {
    std::vector<Problem> problems;
    QString error;
    std::optional<Lesson> read = ReadLesson(path, &problems, &error);
    if (!read || !problems.empty()) {
        tellProblems(path, problems, error);
        return nullptr;
    }
    // Reached only when the new lesson read without a problem, so a bad file leaves the lesson in
    // progress as it was. End also makes the outline let go of the old player before the next line
    // but one replaces it.
    End();
    title_ = tr("Lesson: %1").arg(QFileInfo(path).fileName());
    player_ = std::make_unique<LessonPlayer>(std::move(*read), *stage_);
    // Tree 0 exists, because a lesson without a tree line is reported as a problem by the reader.
    // Making it now gives the user a window even when the lesson pauses before its first
    // operation.
    CKorvelDoc* first = player_->OpenTree(0);
    if (!first) { // the document said why
        player_.reset();
        return nullptr;
    }
    outline_->Show(player_.get(), title_);
    outline_->show();
    if (steps_) {
        steps_->show();
        steps_->raise();
    }
    showState();
    // From the event loop: a lesson given on the command line starts once the window is shown.
    QTimer::singleShot(0, this, &Lessons::begin);
    return first;
}

bool Lessons::tellProblems(const QString& path, const std::vector<Problem>& problems,
                           const QString& error) {
    const QString name = QFileInfo(path).fileName();
    QString text = tr("The lesson %1 cannot be played:").arg(name) + u'\n';
    if (!error.isEmpty()) text += u'\n' + error;
    for (std::size_t i = 0; i < problems.size() && i < std::size_t(kProblemsTold); ++i) {
        const Problem& p = problems[i];
        text += u'\n' + (p.line > 0 ? QStringLiteral("%1:%2: %3").arg(name).arg(p.line).arg(p.what)
                                    : QStringLiteral("%1: %2").arg(name, p.what));
    }
    // With 15 problems the loop above lists 12 and this line adds that there are 3 more.
    if (problems.size() > std::size_t(kProblemsTold))
        text += u'\n' + tr("... and %1 more.").arg(problems.size() - std::size_t(kProblemsTold));
    platform::MessageBox(text, platform::AppTitle(), platform::MB_OK | platform::MB_ICONEXCLAMATION);
    return false;
}

// Runs a turn of the event loop after Open, so the lesson may have ended or moved on meanwhile;
// the first test covers both. A lesson that pauses first waits for Next.
void Lessons::begin() {
    if (!player_ || player_->Current() >= 0 || busy_) return;
    if (!player_->PausesFirst() && !player_->Operations().empty()) play(0, true);
}

// --- moving through the lesson ---------------------------------------------------------------

void Lessons::Next() {
    // Current() is -1 before the first operation, so this plays operation 0 then; past the last
    // one play() turns the index away.
    if (player_ && !RunOwnsTrees()) play(player_->Current() + 1, true);
}

void Lessons::Previous() {
    if (!player_ || busy_ || RunOwnsTrees() || player_->Current() < 0) return;
    if (player_->Current() > 0) return play(player_->Current() - 1, false);
    // From operation 0 there is no operation to go back to, so the player rewinds to the first
    // tree instead. The running state, the timer and the film are settled here because play(),
    // which does it otherwise, is not called.
    running_ = false;
    poll_.stop();
    if (steps_) steps_->FinishPlaying();
    stopped_ = !player_->Rewind();
    activate(player_->Document(0));
    showState();
}

void Lessons::Jump(int operation) {
    // Without running on, a lesson jumped to stays at that operation until Next is chosen.
    if (player_ && !RunOwnsTrees()) play(operation, false);
}

void Lessons::End() {
    running_ = false;
    poll_.stop();
    // The outline keeps a plain pointer to the player, so it must be emptied before player_ is
    // reset. The documents belong to the stage's document list, not the player, and stay open.
    outline_->Show(nullptr, QString());
    outline_->hide();
    player_.reset();
}

// Every move to an operation comes through here: the film before is finished, the operation is
// played, its take is measured by onTake, and the timer is started when the lesson goes on by
// itself. Indexes out of range are ignored, which Next and Jump rely on.
void Lessons::play(int operation, bool runOn) {
    if (busy_ || operation < 0 || operation >= int(player_->Operations().size())) return;
    // While the player works, busy_ keeps begin, poll and the user's moves from starting a second
    // operation inside this one.
    busy_ = true;
    running_ = false;
    poll_.stop();
    if (steps_) {
        steps_->FinishPlaying(); // the film before shows its end, as for any command
        steps_->show();
    }
    // -1 means that no take is known. It stays so when the operation brings no films, and
    // filmPlayed then reports the film as over at once.
    filmFrames_ = -1;
    filmCount_ = 0;
    stopped_ = !player_->Play(operation);
    busy_ = false;
    if (!stopped_) {
        activate(player_->Document(player_->Operations()[std::size_t(operation)].tree));
        // A take of its own for each operation, even for two played in one turn, and at once.
        awaitingTake_ = true;
        playback::FilmHub::Instance().SealNow();
        awaitingTake_ = false;
        const LessonPlayer::Operation& op = player_->Operations()[std::size_t(operation)];
        // Of 5 operations, operation 4 never runs on, since 4 + 1 is not below 5; a pause line
        // after the operation stops the run as well.
        running_ = runOn && !op.pauseAfter && operation + 1 < int(player_->Operations().size());
        if (running_) poll_.start(PollMs);
    }
    held_ = 0;
    showState();
}

namespace {

CKorvelDoc* documentOf(const QMdiSubWindow* window) {
    const auto* view = window ? qobject_cast<const CKorvelView*>(window->widget()) : nullptr;
    return view ? view->GetDocument() : nullptr;
}

} // namespace

// The document's window becomes the active one, so that the Steps panel follows it.
void Lessons::activate(CKorvelDoc* doc) {
    auto* area = qobject_cast<QMdiArea*>(frame_.centralWidget());
    if (!doc || !area) return;
    for (QMdiSubWindow* window : area->subWindowList()) {
        // A document may have no window in the area, or a window may hold another kind of view;
        // then nothing is activated.
        if (documentOf(window) != doc) continue;
        if (area->activeSubWindow() != window) area->setActiveSubWindow(window);
        return;
    }
}

// The document the Steps panel follows: the active window's.
CKorvelDoc* Lessons::followed() const {
    const auto* area = qobject_cast<const QMdiArea*>(frame_.centralWidget());
    return area ? documentOf(area->activeSubWindow()) : nullptr;
}

void Lessons::onTake(const playback::Take& take) {
    if (!awaitingTake_ || !player_ || player_->Current() < 0 || take.films.isEmpty()) return;
    const auto& op = player_->Operations()[std::size_t(player_->Current())];
    if (take.doc != player_->Document(op.tree)) return;
    // Notes where the panel will stand when the take is over: at the last film, on the frame
    // numbered by that film's count of steps.
    filmCount_ = int(take.films.size());
    filmFrames_ = int(take.films.last()->Steps().size());
}

// The operation's take has played to its last frame in the panel (or there was none to play).
bool Lessons::filmPlayed() const {
    if (filmFrames_ < 0) return true;
    if (!steps_ || steps_->IsPlaying()) return false;
    const auto& op = player_->Operations()[std::size_t(player_->Current())];
    if (followed() != player_->Document(op.tree)) return false; // the panel shows another take
    // For a take of 3 films whose last has 8 steps, this holds when the panel shows film 2 at
    // frame 8. The count is compared too, so that a take of another length is not mistaken for
    // this one.
    return steps_->FilmCount() == filmCount_ && steps_->Film() == filmCount_ - 1 &&
           steps_->Frame() == filmFrames_;
}

void Lessons::poll() {
    if (!player_ || !running_) {
        poll_.stop();
        return;
    }
    // A dialog or another run only suspends the wait: held_ keeps its count, while a film not yet
    // over sets it back to 0 below.
    if (busy_ || platform::ModalDepth() > 0 || RunOwnsTrees()) return;
    if (!filmPlayed()) {
        held_ = 0;
        return;
    }
    // The film's end must be seen on HoldPolls polls, so it stays in view for about HoldPolls
    // times PollMs. play() then decides anew whether to run on, which carries the lesson to its
    // next pause or its end.
    if (++held_ >= HoldPolls) play(player_->Current() + 1, true);
}

void Lessons::showState() {
    if (!player_) return;
    const int current = player_->Current();
    const int count = int(player_->Operations().size());
    QString state;
    // The order of the cases matters: a failure hides all the others, and the end comes before the
    // pause so that a pause line after the last operation does not promise more.
    if (stopped_)
        state = tr("The lesson stopped: this operation could not be played.");
    else if (current < 0)
        state = tr("Next (Alt+Right) plays the first operation.");
    else if (current + 1 == count)
        state = tr("The end of the lesson.");
    else if (running_)
        state = tr("Operation %1 of %2; the lesson goes on by itself.").arg(current + 1).arg(count);
    else if (player_->Operations()[std::size_t(current)].pauseAfter)
        state = tr("Operation %1 of %2. Paused: Next (Alt+Right) goes on.").arg(current + 1).arg(count);
    else
        state = tr("Operation %1 of %2. Next (Alt+Right) goes on.").arg(current + 1).arg(count);
    // The outcome counts only once an operation has been played and did not fail; the sentence on
    // refused keys then goes before the state.
    const unsigned refused = current >= 0 ? player_->LastOutcome().refused : 0;
    if (refused > 0 && !stopped_)
        state = (refused == 1 ? tr("The tree refused a key: the film shows why. ")
                              : tr("The tree refused %1 keys: the film shows why. ").arg(refused)) +
                state;
    outline_->Update(state);
}

// --- commands --------------------------------------------------------------------------------

const CommandEntry<Lessons> Lessons::kCommands[] = {
    {cmd::ID_FILE_OPEN_LESSON, [](Lessons& l) { l.openChosen(); }},
    {cmd::ID_LESSON_NEXT, [](Lessons& l) { l.Next(); },
     [](Lessons& l, CCmdUI& ui) {
         // In a lesson of one operation Next is enabled at the start, as -1 + 1 is below 1, and
         // disabled once operation 0 has played.
         ui.Enable(l.player_ && l.player_->Current() + 1 < int(l.player_->Operations().size()));
     }},
    {cmd::ID_LESSON_PREVIOUS, [](Lessons& l) { l.Previous(); },
     [](Lessons& l, CCmdUI& ui) { ui.Enable(l.player_ && l.player_->Current() >= 0); }},
    {cmd::ID_LESSON_END, [](Lessons& l) { l.End(); },
     [](Lessons& l, CCmdUI& ui) { ui.Enable(l.player_ != nullptr); }},
};

bool Lessons::OnCmdMsg(int id) {
    return RunCommand<Lessons>(*this, kCommands, id);
}

bool Lessons::OnUpdateCmdUI(CCmdUI& ui) {
    return UpdateCommand<Lessons>(*this, kCommands, ui);
}

} // namespace lesson
