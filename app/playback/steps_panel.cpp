/*
 * Plays the latest take of the document being followed. Takes are kept by document together with
 * the film and frame last shown, so that switching documents resumes where the user was. Frame 0
 * is the tree before the operation and frame k the tree after step k, which is why steps and log
 * rows are reached with frame - 1. Movement goes through Go(), which clamps the position;
 * fillFilm() rebuilds the lists when the film changes, and showFrame() then marks the current
 * frame in them.
 */
#include "playback/steps_panel.h"

#include "command_ids.h"
#include "playback/film_view.h"
#include "playback/step_text.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>

namespace playback {

namespace {

QToolButton* button(QWidget* parent, const char* icon, const QString& text, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    b->setText(text);
    b->setToolTip(tip);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}

// The frame must not exceed the number of steps: with 5 steps, frame 5 shows the caption at index
// 4.
QString frameCaption(const COperationFilm& film, int frame) {
    if (frame <= 0) return QStringLiteral("%1: the tree before the operation").arg(film.Title());
    return film.Steps().at(frame - 1).caption;
}

} // namespace

CStepsPanel::CStepsPanel(QWidget* parent) : QDockWidget(tr("Steps"), parent) {
    setObjectName(QStringLiteral("stepsPanel"));
    // The widgets have to exist before a take can arrive, so the hub is connected only after this.
    build();
    hide(); // until there is something to play
    connect(&m_timer, &QTimer::timeout, this, &CStepsPanel::tick);
    connect(&CFilmHub::Instance(), &CFilmHub::takeReady, this, &CStepsPanel::onTake);
}

void CStepsPanel::build() {
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(4, 4, 4, 4);

    // 1) The controls, their keys in their tooltips.
    auto* controls = new QHBoxLayout;
    m_pFilms = new QComboBox(body);
    m_pFilms->setToolTip(tr("The operations of the last command (previous: Ctrl+Left, next: "
                            "Ctrl+Right)"));
    QToolButton* first = button(body, "media-skip-backward", tr("First"), tr("First step (Home)"));
    QToolButton* back = button(body, "media-seek-backward", tr("Back"), tr("Step back (PageUp)"));
    m_pPlay = button(body, "media-playback-start", tr("Play"), tr("Play or pause (Space)"));
    QToolButton* forward =
        button(body, "media-seek-forward", tr("Forward"), tr("Step forward (PageDown)"));
    QToolButton* last =
        button(body, "media-skip-forward", tr("Last"), tr("Show the end at once (End or Esc)"));
    m_pSpeed = new QComboBox(body);
    m_pSpeed->setToolTip(tr("Playing speed"));
    for (const char* s : {"0.25x", "0.5x", "1x", "2x", "4x"})
        m_pSpeed->addItem(QString::fromLatin1(s));
    m_pSpeed->setCurrentIndex(2);
    m_pCounter = new QLabel(body);
    auto* record = new QCheckBox(tr("Play operations"), body);
    record->setToolTip(tr("Record each Insert, Extract, Search and double-click delete as a film"));
    record->setChecked(CFilmHub::Instance().IsEnabled());
    // Connected after setChecked(), so setting the first state does not write back to the hub.
    // From then on the box is what switches recording, and the record command works by toggling
    // it.
    connect(record, &QCheckBox::toggled, this,
            [](bool on) { CFilmHub::Instance().SetEnabled(on); });
    m_pRecord = record;
    controls->addWidget(record);
    controls->addWidget(m_pFilms, 1);
    for (QToolButton* b : {first, back, m_pPlay, forward, last})
        controls->addWidget(b);
    controls->addWidget(m_pSpeed);
    controls->addWidget(m_pCounter);
    column->addLayout(controls);
    connect(first, &QToolButton::clicked, this, [this] { Go(m_nFilm, 0); });
    connect(back, &QToolButton::clicked, this, [this] { step(-1); });
    connect(m_pPlay, &QToolButton::clicked, this, &CStepsPanel::togglePlay);
    connect(forward, &QToolButton::clicked, this, [this] { step(1); });
    connect(last, &QToolButton::clicked, this, &CStepsPanel::FinishPlaying);
    // activated comes only from a choice by the user, so fillFilm() can clear and refill the box
    // without jumping to another film.
    connect(m_pFilms, &QComboBox::activated, this, [this](int film) { Go(film, 0); });
    // A running timer keeps its old interval, so it is restarted with the new one. At 2x a tick
    // lasts half of TickMs, at 0.25x four times as long.
    connect(m_pSpeed, &QComboBox::currentIndexChanged, this, [this] {
        if (IsPlaying()) m_timer.start(int(TickMs / speed()));
    });

    // 2) The caption.
    m_pCaption = new QLabel(body);
    m_pCaption->setWordWrap(true);
    m_pCaption->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = m_pCaption->font();
    bold.setBold(true);
    m_pCaption->setFont(bold);
    column->addWidget(m_pCaption);

    // 3) The film beside the pseudocode and the log.
    auto* split = new QSplitter(Qt::Horizontal, body);
    auto* scroll = new QScrollArea(split);
    m_pView = new CFilmView;
    // The scroll area takes ownership of the view, which is why it was made without a parent.
    scroll->setWidget(m_pView);
    scroll->setBackgroundRole(QPalette::Base);
    auto* words = new QSplitter(Qt::Vertical, split);
    m_pCode = new QListWidget(words);
    m_pCode->setToolTip(tr("The algorithm; the current step's line is marked"));
    m_pCode->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_pCode->setSelectionMode(QAbstractItemView::NoSelection);
    m_pLog = new QListWidget(words);
    m_pLog->setToolTip(tr("Every step in words: choose one to see it; Ctrl+C copies the log"));
    m_pLog->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pLog->setWordWrap(true);
    auto* copy = new QAction(tr("&Copy the Log"), m_pLog);
    copy->setShortcut(QKeySequence::Copy);
    // Limits Ctrl+C to when the log has the focus, so that copying the selected caption still
    // works.
    copy->setShortcutContext(Qt::WidgetShortcut);
    m_pLog->addAction(copy);
    m_pLog->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setText(Log().join(QLatin1Char('\n'))); });
    // Row 0 is step 1, hence the + 1. A click is used rather than a change of the current row,
    // because showFrame() sets that row itself and would call back into Go().
    connect(m_pLog, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { Go(m_nFilm, m_pLog->row(item) + 1); });
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setSizes({720, 380}); // the film takes most of the width
    column->addWidget(split, 1);
    setWidget(body);
    fillFilm();
}

// Hiding the panel by setVisible() sends no close event, so the view command sets the flag itself.
void CStepsPanel::closeEvent(QCloseEvent* event) {
    m_bDismissed = true; // the user closed it: the next take does not bring it back
    QDockWidget::closeEvent(event);
}

// --- takes -------------------------------------------------------------------------------------

void CStepsPanel::onTake(const Take& take) {
    // Stored even when another document is shown; Follow() then finds the new take, at its first
    // frame.
    Position& position = m_takes[take.doc];
    position = Position{take, 0, 0};
    if (take.doc != m_pDoc) return;
    if (!m_bDismissed) show();
    // Stopped first, because togglePlay() below would otherwise pause a film that is still playing
    // instead of starting the new one.
    m_timer.stop();
    m_nFilm = 0;
    m_nFrame = 0;
    fillFilm();
    showFrame(false);
    if (isVisible()) togglePlay(); // playback is on: the film starts
}

void CStepsPanel::Follow(const CDocument* doc) {
    if (doc == m_pDoc) return;
    // The contains() test keeps the subscript from adding an empty take for a document that has
    // none.
    if (m_pDoc && m_takes.contains(m_pDoc)) {
        m_takes[m_pDoc].film = m_nFilm;
        m_takes[m_pDoc].frame = m_nFrame;
    }
    m_timer.stop();
    // Set before take() is called, since take() looks up m_pDoc. Playback stays stopped after the
    // switch; only the position is restored.
    m_pDoc = doc;
    const Take* t = take();
    m_nFilm = t ? m_takes[doc].film : 0;
    m_nFrame = t ? m_takes[doc].frame : 0;
    fillFilm();
    showFrame(false);
}

// The pointer serves only as a map key. Dropping it matters because a later document could be
// created at the same address and would inherit the old take.
void CStepsPanel::Forget(const CDocument* doc) {
    m_takes.remove(doc);
    if (doc == m_pDoc) {
        m_pDoc = nullptr;
        m_timer.stop();
        m_nFilm = m_nFrame = 0;
        fillFilm();
        showFrame(false);
    }
}

// The result points into m_takes, so it must not be kept across a change to that map. It is null
// when the document has no take.
const Take* CStepsPanel::take() const {
    const auto found = m_takes.constFind(m_pDoc);
    return found == m_takes.constEnd() ? nullptr : &found->take;
}

int CStepsPanel::FilmCount() const {
    const Take* t = take();
    return t ? int(t->films.size()) : 0;
}

// One more than the number of steps, for the tree before the operation: 5 steps give frames 0 to
// 5. Without a film it is 0.
int CStepsPanel::frames() const {
    const Take* t = take();
    if (!t || m_nFilm >= t->films.size()) return 0;
    return int(t->films[m_nFilm]->Steps().size()) + 1;
}

qreal CStepsPanel::speed() const {
    // In the order of the entries of the speed box, so the two lists must change together. The
    // bound also covers the index -1 of a box without a selection.
    static const qreal speeds[] = {0.25, 0.5, 1.0, 2.0, 4.0};
    return speeds[qBound(0, m_pSpeed->currentIndex(), 4)];
}

// --- moving through the take -------------------------------------------------------------------

void CStepsPanel::Go(int film, int frame, bool glide) {
    // Out-of-range arguments are allowed, and callers pass INT_MAX to mean the last frame.
    const int count = FilmCount();
    if (count == 0) return;
    const int newFilm = qBound(0, film, count - 1);
    const bool otherFilm = newFilm != m_nFilm;
    m_nFilm = newFilm;
    if (otherFilm) fillFilm();
    // Needs the new m_nFilm, since frames() counts the steps of that film.
    m_nFrame = qBound(0, frame, frames() - 1);
    // Key numbers belong to one film, so there is nothing to glide between when the film changes.
    showFrame(glide && !otherFilm);
}

// Crosses from film to film. With 6 frames, a step forward from frame 5 opens the next film at
// frame 0, and a step back from frame 0 opens the previous one at its end. At either end of the
// take, Go() clamps and the frame stays. The timer is left alone, because tick() steps through
// here too.
void CStepsPanel::step(int delta) {
    if (FilmCount() == 0) return;
    const int next = m_nFrame + delta;
    if (next >= frames() && m_nFilm + 1 < FilmCount())
        Go(m_nFilm + 1, 0);
    else if (next < 0 && m_nFilm > 0)
        Go(m_nFilm - 1, INT_MAX);
    else
        Go(m_nFilm, next, delta > 0);
}

// Beyond the first or last film, Go() keeps the current film and rewinds it to frame 0.
void CStepsPanel::changeFilm(int delta) {
    m_timer.stop();
    Go(m_nFilm + delta, delta > 0 ? 0 : 0);
}

void CStepsPanel::togglePlay() {
    if (IsPlaying()) {
        m_timer.stop();
    } else if (FilmCount() != 0) {
        // At the very end there is nothing left to play, so the last film, not the whole take,
        // starts over.
        if (m_nFrame == frames() - 1 && m_nFilm == FilmCount() - 1) Go(m_nFilm, 0); // again
        m_timer.start(int(TickMs / speed()));
    }
    // Redraws after the timer has changed, so the button shows the new state.
    showFrame(false);
}

void CStepsPanel::tick() {
    // The end is noticed one tick after the last frame was shown, so that frame stays up for a
    // full interval before the button returns to Play.
    if (m_nFrame == frames() - 1 && m_nFilm == FilmCount() - 1) {
        m_timer.stop();
        showFrame(false);
        return;
    }
    step(1);
}

void CStepsPanel::FinishPlaying() {
    // Stopped before Go() redraws, so the button is already drawn as Play.
    m_timer.stop();
    const int count = FilmCount();
    if (count == 0) return;
    m_pView->Settle();
    Go(count - 1, INT_MAX);
    showFrame(false);
}

// --- what is shown -----------------------------------------------------------------------------

void CStepsPanel::fillFilm() {
    // Cleared before the test for a take, so a document without one shows empty lists and not
    // those of the previous document.
    m_pFilms->clear();
    m_pCode->clear();
    m_pLog->clear();
    const Take* t = take();
    if (!t) return;
    // With several films an entry reads like "2 of 3: Insert 42"; a single film shows just its
    // title.
    for (int i = 0; i < t->films.size(); ++i)
        m_pFilms->addItem(
            t->films.size() == 1
                ? t->films[i]->Title()
                : tr("%1 of %2: %3").arg(i + 1).arg(t->films.size()).arg(t->films[i]->Title()));
    // Added after the films, so that an entry's index remains its film number. Choosing this entry
    // gives an index one past the last film, which Go() clamps to the last.
    if (t->unrecorded > 0)
        m_pFilms->addItem(tr("%1 more operations, not recorded").arg(t->unrecorded));
    m_pFilms->setCurrentIndex(m_nFilm);
    // Relies on the take having at least one film, which holds because the hub does not emit an
    // empty one, and on m_nFilm already being within it.
    const COperationFilm& film = *t->films[m_nFilm];
    m_pCode->addItems(Pseudocode(film.op()));
    const QList<FilmStep>& steps = film.Steps();
    for (int i = 0; i < steps.size(); ++i)
        m_pLog->addItem(QStringLiteral("%1. %2").arg(i + 1).arg(steps[i].caption));
}

void CStepsPanel::showFrame(bool glide) {
    const Take* t = take();
    // Done before the early return, so the button is right even when there is nothing to show.
    m_pPlay->setIcon(QIcon::fromTheme(IsPlaying() ? QStringLiteral("media-playback-pause")
                                                  : QStringLiteral("media-playback-start")));
    m_pPlay->setText(IsPlaying() ? tr("Pause") : tr("Play"));
    if (!t || t->films.isEmpty()) {
        m_pView->Clear();
        m_pCaption->setText(tr("No operation recorded yet: insert, extract or search a key."));
        m_pCounter->clear();
        return;
    }
    const FilmPtr& film = t->films[m_nFilm];
    // Glides shorten with the ticks as the speed rises; 0 is passed when the frame is not to
    // glide.
    m_pView->Show(film, m_nFrame, glide ? int(GlideMs / speed()) : 0);
    m_pCaption->setText(frameCaption(*film, m_nFrame));
    // The opening tree counts as step 0, so a film of 5 steps runs from "Step 0 of 5" to "Step 5
    // of 5".
    m_pCounter->setText(tr("Step %1 of %2").arg(m_nFrame).arg(frames() - 1));
    const int line = m_nFrame > 0 ? film->Steps().at(m_nFrame - 1).line : 0;
    for (int i = 0; i < m_pCode->count(); ++i) {
        QListWidgetItem* item = m_pCode->item(i);
        // Taken afresh from Pseudocode() and not from the item, whose text already carries a
        // marker from the previous frame.
        const QString text = Pseudocode(film->op()).value(i);
        const bool current = i == line && m_nFrame > 0;
        item->setText((current ? QStringLiteral("\u25B6 ") : QStringLiteral("  ")) + text);
        QFont font = item->font();
        font.setBold(current);
        item->setFont(font);
    }
    // At frame 0 this is row -1, which leaves no row current; there is also no item to scroll to
    // then.
    m_pLog->setCurrentRow(m_nFrame - 1);
    if (m_nFrame > 0) m_pLog->scrollToItem(m_pLog->item(m_nFrame - 1));
}

QString CStepsPanel::Caption() const {
    return m_pCaption->text();
}

// Reads the lines back from the list, so they carry their numbers, as in "1. ..." for the first
// step.
QStringList CStepsPanel::Log() const {
    QStringList lines;
    for (int i = 0; i < m_pLog->count(); ++i)
        lines.append(m_pLog->item(i)->text());
    return lines;
}

// --- commands ----------------------------------------------------------------------------------

const CommandEntry<CStepsPanel> CStepsPanel::kCommands[] = {
    {cmd::ID_PLAYBACK_RECORD,
     [](CStepsPanel& p) { p.m_pRecord->setChecked(!CFilmHub::Instance().IsEnabled()); },
     [](CStepsPanel&, CCmdUI& ui) {
         ui.SetCheck(CFilmHub::Instance().IsEnabled());
         ui.Enable(true);
     }},
    {cmd::ID_VIEW_STEPS,
     [](CStepsPanel& p) {
         p.setVisible(!p.isVisible());
         // Read after the change: hiding the panel here keeps later takes from reopening it, and
         // showing it lifts that again.
         p.m_bDismissed = !p.isVisible();
     },
     [](CStepsPanel& p, CCmdUI& ui) {
         ui.SetCheck(p.isVisible());
         ui.Enable(true);
     }},
    {cmd::ID_STEPS_PLAY, [](CStepsPanel& p) { p.togglePlay(); }, &CStepsPanel::updateHasFilm},
    {cmd::ID_STEPS_FIRST,
     [](CStepsPanel& p) {
         p.m_timer.stop();
         p.Go(p.m_nFilm, 0);
     },
     &CStepsPanel::updateHasFilm},
    {cmd::ID_STEPS_LAST, [](CStepsPanel& p) { p.FinishPlaying(); }, &CStepsPanel::updateHasFilm},
    {cmd::ID_STEPS_BACK,
     [](CStepsPanel& p) {
         // Stepping by command pauses playback; the timer is stopped before step() so that the
         // redraw shows Play.
         p.m_timer.stop();
         p.step(-1);
     },
     &CStepsPanel::updateHasFilm},
    {cmd::ID_STEPS_FORWARD,
     [](CStepsPanel& p) {
         p.m_timer.stop();
         p.step(1);
     },
     &CStepsPanel::updateHasFilm},
    {cmd::ID_STEPS_PREV_OPERATION, [](CStepsPanel& p) { p.changeFilm(-1); },
     &CStepsPanel::updateHasFilms},
    {cmd::ID_STEPS_NEXT_OPERATION, [](CStepsPanel& p) { p.changeFilm(1); },
     &CStepsPanel::updateHasFilms},
};

void CStepsPanel::updateHasFilm(CStepsPanel& p, CCmdUI& ui) {
    ui.Enable(p.FilmCount() != 0);
}

// Moving between operations needs at least two films, while the other playback commands need just
// one.
void CStepsPanel::updateHasFilms(CStepsPanel& p, CCmdUI& ui) {
    ui.Enable(p.FilmCount() > 1);
}

// Running a command and updating its state both use kCommands, so a new command needs its handler
// and its update function in one entry there.
bool CStepsPanel::OnCmdMsg(int id) {
    return RunCommand<CStepsPanel>(*this, kCommands, id);
}

bool CStepsPanel::OnUpdateCmdUI(CCmdUI& ui) {
    return UpdateCommand<CStepsPanel>(*this, kCommands, ui);
}

} // namespace playback
