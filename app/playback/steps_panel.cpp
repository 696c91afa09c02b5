// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/steps_panel.h"

#include "command_ids.h"
#include "document/korvel_doc.h"
#include "history/tree_history.h"
#include "playback/film_export_command.h"
#include "playback/film_legend.h"
#include "playback/film_view.h"
#include "playback/pseudocode.h"
#include "playback/step_text.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QSplitter>
#include <QToolButton>

#include <array>
#include <iterator>

namespace playback {

namespace {

// The playing speeds, as the speed box lists them.
struct Speed {
    const char* label;
    // Divides the tick and glide times rather than multiplying them: 2.0 halves the wait between
    // frames, 0.25 makes it four times as long. It must therefore never be zero.
    qreal factor; // of the speed at 1x
};
constexpr Speed kSpeeds[] = {{"0.25x", 0.25}, {"0.5x", 0.5}, {"1x", 1.0}, {"2x", 2.0}, {"4x", 4.0}};
// An index into kSpeeds, so a row added before 1x has to move it too.
constexpr int kNormalSpeed = 2; // 1x

QToolButton* button(QWidget* parent, const char* icon, const QString& text, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    b->setText(text);
    b->setToolTip(tip);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}

// Frames and steps are offset by one: frame 0 is the tree before anything happened, and frame n
// shows the outcome of step n - 1. Frame 3 thus takes the caption of step 2. As a free function it
// reaches playback::Caption, which inside StepsPanel is hidden by the member of the same name.
QString frameCaption(const OperationFilm& film, int frame) {
    if (frame <= 0) return tr("%1: the tree before the operation").arg(FilmTitle(film));
    return Caption(film, frame - 1);
}

} // namespace

StepsPanel::StepsPanel(QWidget* parent) : QDockWidget(tr("Steps"), parent) {
    setObjectName(QStringLiteral("stepsPanel"));
    // The parts must exist before the signals below are connected, since tick and onTake both work
    // on the widgets made here.
    build();
    hide(); // until there is something to play
    connect(&timer_, &QTimer::timeout, this, &StepsPanel::tick);
    connect(&FilmHub::Instance(), &FilmHub::takeReady, this, &StepsPanel::onTake);
}

// --- the panel's parts -------------------------------------------------------------------------

void StepsPanel::build() {
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(4, 4, 4, 4);
    column->addLayout(buildControls(body));
    note_ = buildNote(body, "stepsUndone");
    leftOut_ = buildNote(body, "stepsLeftOut");
    column->addWidget(note_);
    column->addWidget(leftOut_);
    column->addWidget(buildCaption(body));
    legend_ = new FilmLegend(body);
    column->addWidget(legend_);
    column->addWidget(buildFilmAndWords(body), 1);
    setWidget(body);
    // No take has arrived yet, so this only leaves the film list, code and log empty.
    fillFilm();
}

// The switch, the film, the moves and the speed in a row, their keys in their tooltips.
QLayout* StepsPanel::buildControls(QWidget* body) {
    auto* controls = new QHBoxLayout;
    controls->addWidget(buildRecordSwitch(body));
    controls->addWidget(buildFilmChooser(body), 1);
    QToolButton* first = button(body, "media-skip-backward", tr("First"), tr("First step (Home)"));
    QToolButton* back = button(body, "media-seek-backward", tr("Back"), tr("Step back (PageUp)"));
    play_ = button(body, "media-playback-start", tr("Play"), tr("Play or pause (Space)"));
    QToolButton* forward =
        button(body, "media-seek-forward", tr("Forward"), tr("Step forward (PageDown)"));
    QToolButton* last =
        button(body, "media-skip-forward", tr("Last"), tr("Show the end at once (End or Esc)"));
    for (QToolButton* b : {first, back, play_, forward, last})
        controls->addWidget(b);
    // The buttons move without stopping the timer, so a playing film goes on from the new frame;
    // the matching commands in kCommands stop it first.
    connect(first, &QToolButton::clicked, this, [this] { Go(film_, 0); });
    connect(back, &QToolButton::clicked, this, [this] { moveBy(-1); });
    connect(play_, &QToolButton::clicked, this, &StepsPanel::togglePlay);
    connect(forward, &QToolButton::clicked, this, [this] { moveBy(1); });
    connect(last, &QToolButton::clicked, this, &StepsPanel::FinishPlaying);
    controls->addWidget(buildSpeedChooser(body));
    counter_ = new QLabel(body);
    counter_->setAccessibleName(tr("Step number"));
    controls->addWidget(counter_);
    QToolButton* exportFilm = button(body, "document-export", tr("Export Film\u2026"),
                                     tr("Save this film as a GIF animation, a PDF handout or "
                                        "SVG frames"));
    exportFilm->setObjectName(QStringLiteral("exportFilm"));
    controls->addWidget(exportFilm);
    // Goes through the command table, so that the button and the command share one handler, which
    // stops the playing before it exports.
    connect(exportFilm, &QToolButton::clicked, this,
            [this] { OnCmdMsg(cmd::ID_STEPS_EXPORT_FILM); });
    return controls;
}

QWidget* StepsPanel::buildRecordSwitch(QWidget* body) {
    record_ = new QCheckBox(tr("Play operations"), body);
    record_->setToolTip(
        tr("Record each Insert, Extract, Search and double-click delete as a film"));
    // Set before the connection is made, so that taking over the hub's state does not write it
    // back to the hub.
    record_->setChecked(FilmHub::Instance().IsEnabled());
    connect(record_, &QCheckBox::toggled, this,
            [](bool on) { FilmHub::Instance().SetEnabled(on); });
    return record_;
}

QWidget* StepsPanel::buildFilmChooser(QWidget* body) {
    films_ = new QComboBox(body);
    films_->setAccessibleName(tr("Operation"));
    films_->setToolTip(tr("The operations of the last command (previous: Ctrl+Left, next: "
                          "Ctrl+Right)"));
    // `activated` comes only from the user's choice, not from setCurrentIndex, so fillFilm can
    // rebuild the list and select a row without starting another Go.
    connect(films_, &QComboBox::activated, this, [this](int film) { Go(film, 0); });
    return films_;
}

QWidget* StepsPanel::buildSpeedChooser(QWidget* body) {
    speed_ = new QComboBox(body);
    speed_->setAccessibleName(tr("Speed"));
    speed_->setToolTip(tr("Playing speed (faster: ], slower: [)"));
    for (const Speed& s : kSpeeds)
        speed_->addItem(QString::fromLatin1(s.label));
    // Chosen before the handler is connected; from then on each change of index, by the user or by
    // changeSpeed, reaches it.
    speed_->setCurrentIndex(kNormalSpeed);
    connect(speed_, &QComboBox::currentIndexChanged, this, [this] {
        // A running timer keeps its old interval, so it is started again with the new one. A
        // paused film stays paused and picks up the speed when it is next played.
        if (IsPlaying()) timer_.start(int(TickMs / speed()));
    });
    return speed_;
}

// The notes on the take, each shown only while it has something to say: that its operations
// stand undone, that it left operations unrecorded.
QLabel* StepsPanel::buildNote(QWidget* body, const char* name) {
    auto* note = new QLabel(body);
    note->setObjectName(QLatin1String(name));
    note->setWordWrap(true);
    // Hidden until showNote has a text for it; showNote sets both the text and the visibility.
    note->hide();
    return note;
}

QLabel* StepsPanel::buildCaption(QWidget* body) {
    caption_ = new QLabel(body);
    caption_->setAccessibleName(tr("Step"));
    caption_->setWordWrap(true);
    caption_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = caption_->font();
    bold.setBold(true);
    caption_->setFont(bold);
    // The caption's font at normal size, from which SetPresenting works out the large one and to
    // which it returns.
    captionFont_ = bold;
    return caption_;
}

// The film beside the pseudocode and the log.
QWidget* StepsPanel::buildFilmAndWords(QWidget* body) {
    auto* split = new QSplitter(Qt::Horizontal, body);
    filmSplit_ = split;
    auto* scroll = new QScrollArea(split);
    // Made without a parent because QScrollArea::setWidget takes ownership and puts it under the
    // viewport. eventFilter relies on that parentage to recognise the viewport.
    view_ = new FilmView;
    view_->setAccessibleName(tr("Film"));
    scroll->setWidget(view_);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setBackgroundRole(QPalette::Base);
    // Installed only once view_ is set, as the filter reads view_ on every event it is given.
    scroll->viewport()->installEventFilter(this); // the film fits its pane
    auto* words = new QSplitter(Qt::Vertical, split);
    code_ = buildCode(words);
    log_ = buildLog(words);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 1);
    split->setSizes({720, 380}); // the film takes most of the width
    return split;
}

QListWidget* StepsPanel::buildCode(QWidget* parent) {
    auto* code = new QListWidget(parent);
    code->setToolTip(tr("The algorithm; the current step's line is marked"));
    code->setAccessibleName(tr("Pseudocode"));
    code->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    code->setSelectionMode(QAbstractItemView::NoSelection);
    return code;
}

QListWidget* StepsPanel::buildLog(QWidget* parent) {
    auto* log = new QListWidget(parent);
    log->setToolTip(tr("Every step in words: choose one to see it; Ctrl+C copies the log"));
    log->setAccessibleName(tr("Log of steps"));
    log->setSelectionMode(QAbstractItemView::SingleSelection);
    log->setWordWrap(true);
    auto* copy = new QAction(tr("&Copy the Log"), log);
    copy->setShortcut(QKeySequence::Copy);
    // Limits Ctrl+C to the time when the log itself has the focus, leaving the key to other
    // widgets elsewhere.
    copy->setShortcutContext(Qt::WidgetShortcut);
    log->addAction(copy);
    log->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(copy, &QAction::triggered, this,
            [this] { QApplication::clipboard()->setText(Log().join(QLatin1Char('\n'))); });
    // The log has no row for frame 0, hence the + 1: a click on row 4, labelled "5.", goes to
    // frame 5. Clicks are used rather than changes of the current row because showFilmFrame sets
    // that row itself, which would lead straight back into Go.
    connect(log, &QListWidget::itemClicked, this,
            [this, log](QListWidgetItem* item) { Go(film_, log->row(item) + 1); });
    return log;
}

void StepsPanel::SetOutline(QWidget* outline) {
    // The cast holds because build gives the body a QVBoxLayout. Row 0 is the controls, so index 1
    // puts the outline above the notes and the caption.
    auto* column = static_cast<QBoxLayout*>(widget()->layout());
    column->insertWidget(1, outline); // below the controls
}

bool StepsPanel::eventFilter(QObject* watched, QEvent* event) {
    // Only passes the viewport's new size on to the film; the event still goes to the base class,
    // so the scroll area handles its resize as usual.
    if (event->type() == QEvent::Resize && watched == view_->parentWidget())
        view_->SetRoom(static_cast<QWidget*>(watched)->size());
    return QDockWidget::eventFilter(watched, event);
}

void StepsPanel::FollowSettings(const DisplaySettings& settings) {
    view_->SetSettings(settings);
}

// Larger type for the back of the room; the film itself follows the view, whose keys a
// presentation draws large.
void StepsPanel::SetPresenting(bool presenting) {
    // Needed for more than speed: a second call with true would save the already enlarged list
    // fonts as the normal ones, and leaving the presentation would not shrink them again.
    if (presenting == presenting_) return;
    presenting_ = presenting;
    constexpr qreal kLarge = 1.8;
    QFont caption = captionFont_;
    if (presenting) caption.setPointSizeF(caption.pointSizeF() * kLarge);
    caption_->setFont(caption);
    legend_->SetFactor(presenting ? 1.4 : 1.0);
    // Saved on entering only, so that leaving puts back just what was there. Lists at 10 points go
    // to 14 and return to 10, without rounding errors building up over several presentations.
    if (presenting) wordsFonts_ = {code_->font(), log_->font()};
    const std::array<QListWidget*, 2> lists{code_, log_};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        QFont font = wordsFonts_[i];
        if (presenting) font.setPointSizeF(font.pointSizeF() * 1.4);
        lists[i]->setFont(font);
    }
}

void StepsPanel::closeEvent(QCloseEvent* event) {
    // play reads this before it shows the panel; the view command keeps it in step with the
    // visibility it sets.
    dismissed_ = true; // the user closed it: the next take does not bring it back
    QDockWidget::closeEvent(event);
}

// --- takes -------------------------------------------------------------------------------------

void StepsPanel::onTake(const Take& take) {
    if (held_ && held_->doc == take.doc) held_.reset(); // a newer take replaces it
    // Only a take of the document on show can be held. One for another document goes to play,
    // which stores it without showing anything.
    if (take.doc == doc_ && hold_ && hold_(take)) {
        held_ = take; // kept, shown and played by Release
        return;
    }
    play(take);
}

void StepsPanel::play(const Take& take) {
    // Stored for every document, shown or not, and set to the first frame of the first film.
    // Follow finds it here when the user turns to that document later.
    Position& position = takes_[take.doc];
    position = Position{take, 0, 0};
    watchHistory(take.doc);
    if (take.doc != doc_) return;
    if (!dismissed_) show();
    // The old film's timer must not tick into the new take while film_ and frame_ are being reset.
    timer_.stop();
    film_ = 0;
    frame_ = 0;
    fillFilm();
    // Comes after show(), so a panel just brought up counts as visible, and before showFrame,
    // which takes the Play or Pause face of the button from the timer. In a hidden panel the take
    // waits at frame 0.
    if (isVisible()) timer_.start(int(TickMs / speed())); // playback is on: the film starts
    showFrame(false);
}

// Asked for, the film shows even when the user closed the panel.
void StepsPanel::Release(const CDocument* doc) {
    if (!held_ || held_->doc != doc) return;
    // A copy, since the reset on the next line destroys the held take while play still needs it.
    const Take take = *held_;
    held_.reset();
    if (doc == doc_) {
        // Shown before play is called, so that play finds the panel visible and starts the timer.
        // dismissed_ keeps its value, so later takes still respect the user's closing.
        show();
        raise();
    }
    play(take);
}

// Undo, Redo and moves in the History window tell through the document's history signal.
void StepsPanel::watchHistory(const CDocument* doc) {
    const auto* korvel = qobject_cast<const CKorvelDoc*>(doc);
    // One connection per document: play comes here for each take, and without this check every
    // take would add another. Forget removes the entry.
    if (!korvel || historyWatch_.contains(doc)) return;
    historyWatch_.insert(doc, connect(korvel, &CKorvelDoc::historyChanged, this, [this, doc] {
                             if (doc == doc_) showNote();
                         }));
}

void StepsPanel::Follow(const CDocument* doc) {
    if (doc == doc_) return;
    // While a document is shown, film_ and frame_ hold its live position and the entry in takes_
    // may lag behind; it is brought up to date only here. The contains test keeps operator[] from
    // creating an empty take for a document that has none.
    if (doc_ && takes_.contains(doc_)) {
        takes_[doc_].film = film_;
        takes_[doc_].frame = frame_;
    }
    // Playing does not carry over: the document turned to, even one left while playing, shows its
    // remembered frame and waits.
    timer_.stop();
    doc_ = doc;
    const Take* t = take();
    // Set before fillFilm, which uses film_ to choose the row, the pseudocode and the log.
    film_ = t ? takes_[doc].film : 0;
    frame_ = t ? takes_[doc].frame : 0;
    fillFilm();
    showFrame(false);
}

void StepsPanel::Forget(const CDocument* doc) {
    if (held_ && held_->doc == doc) held_.reset();
    takes_.remove(doc);
    // For a document that was never watched, this takes a default connection, and disconnecting
    // that does nothing.
    disconnect(historyWatch_.take(doc));
    if (doc == doc_) {
        // The take is already gone from takes_, so the calls below find none and leave the panel
        // in its empty state.
        doc_ = nullptr;
        timer_.stop();
        film_ = frame_ = 0;
        fillFilm();
        showFrame(false);
    }
}

// Points into takes_, so do not keep it across a change to that container. constFind is used so
// that asking about a document without a take adds no entry.
const Take* StepsPanel::take() const {
    const auto found = takes_.constFind(doc_);
    return found == takes_.constEnd() ? nullptr : &found->take;
}

int StepsPanel::FilmCount() const {
    const Take* t = take();
    return t ? int(t->films.size()) : 0;
}

// One more than the steps, for the tree before the operation: 7 steps give frames 0 to 7. It is 0
// when there is no film, so callers that use frames() - 1 check for films first or must cope with
// -1.
int StepsPanel::frames() const {
    const Take* t = take();
    if (!t || film_ >= t->films.size()) return 0;
    return int(t->films[film_]->Steps().size()) + 1;
}

qreal StepsPanel::speed() const {
    // The bound covers the index -1 that a combo box gives when nothing is selected.
    return kSpeeds[qBound(0, speed_->currentIndex(), int(std::size(kSpeeds)) - 1)].factor;
}

// The take's step was made (or replayed) at the point after it; the history is before that
// point now. A history begun anew knows no such step.
bool StepsPanel::undone() const {
    const Take* t = take();
    const auto* korvel = qobject_cast<const CKorvelDoc*>(doc_);
    // A negative historyChange never counts as undone, and testing it first makes the casts below
    // sound. With historyChange 4 and 6 changes in all, Current() at 4 or less means undone and 5
    // or more means not; with only 3 changes the answer is no.
    if (!t || !korvel || t->historyChange < 0) return false;
    const history::TreeHistory& h = korvel->History();
    return unsigned(t->historyChange) < h.Changes() && h.Current() <= unsigned(t->historyChange);
}

// --- moving through the take -------------------------------------------------------------------

void StepsPanel::Go(int film, int frame, bool glide) {
    const int count = FilmCount();
    if (count == 0) return;
    // Out-of-range films are brought to the nearest one. The film list may end in a row that only
    // tells of unrecorded operations; with 3 films that is row 3, which becomes film 2.
    const int newFilm = qBound(0, film, count - 1);
    const bool otherFilm = newFilm != film_;
    film_ = newFilm;
    if (otherFilm) fillFilm();
    // Bound after film_ has changed, because frames() counts the new film's. INT_MAX thus stands
    // for the last frame: frame 7 of a film with 7 steps.
    frame_ = qBound(0, frame, frames() - 1);
    // A glide joins two frames of one film; between films the picture jumps.
    showFrame(glide && !otherFilm);
}

void StepsPanel::moveBy(int by) {
    if (FilmCount() == 0) return;
    // Steps past either end run on into the neighbouring film. From frame 7 of a 7-step film 0,
    // forward gives 8, which is past its 8 frames, so film 1 opens at frame 0; back from there
    // returns to frame 7 of film 0. At the ends of the take, Go holds the frame where it is.
    const int next = frame_ + by;
    if (next >= frames() && film_ + 1 < FilmCount())
        Go(film_ + 1, 0);
    else if (next < 0 && film_ > 0)
        Go(film_ - 1, INT_MAX);
    else
        Go(film_, next, true); // back glides as forward does
}

void StepsPanel::changeFilm(int delta) {
    timer_.stop();
    Go(film_ + delta, 0);
}

void StepsPanel::togglePlay() {
    if (IsPlaying()) {
        timer_.stop();
    } else if (FilmCount() != 0) {
        // Play at the very end of the take starts over from the current film, which is the last
        // one, not from the first.
        if (frame_ == frames() - 1 && film_ == FilmCount() - 1) Go(film_, 0); // again
        timer_.start(int(TickMs / speed()));
    }
    // Needed even after the Go above, which drew the button while the timer was still stopped.
    showFrame(false);
}

void StepsPanel::changeSpeed(int delta) {
    // The box's own signal restarts a running timer. At either end the bound leaves the index as
    // it was, so no signal comes and the playing is not disturbed.
    speed_->setCurrentIndex(qBound(0, speed_->currentIndex() + delta, int(std::size(kSpeeds)) - 1));
}

QString StepsPanel::SpeedText() const {
    return speed_->currentText();
}

void StepsPanel::tick() {
    // The end is noticed one tick after the last frame appeared, so that frame gets its full time
    // before the button turns back to Play.
    if (frame_ == frames() - 1 && film_ == FilmCount() - 1) {
        timer_.stop();
        showFrame(false);
        return;
    }
    moveBy(1);
}

void StepsPanel::FinishPlaying() {
    // Stopped first, so that the frames drawn below show the button as Play.
    timer_.stop();
    const int count = FilmCount();
    if (count == 0) return;
    view_->Settle();
    Go(count - 1, INT_MAX);
    showFrame(false);
}

// --- what is shown -----------------------------------------------------------------------------

// The film list, and the current film's pseudocode and log, their words made here.
void StepsPanel::fillFilm() {
    films_->clear();
    code_->clear();
    log_->clear();
    const Take* t = take();
    if (!t) return;
    // A lone film is listed by its title alone, several with their place: the second of three
    // might read "2 of 3: Insert 42".
    for (int i = 0; i < t->films.size(); ++i)
        films_->addItem(
            t->films.size() == 1
                ? FilmTitle(*t->films[i])
                : tr("%1 of %2: %3").arg(i + 1).arg(t->films.size()).arg(FilmTitle(*t->films[i])));
    if (t->unrecorded > 0)
        films_->addItem(tr("%1 more operations, not recorded").arg(t->unrecorded));
    films_->setCurrentIndex(film_);
    const OperationFilm& film = *t->films[film_];
    code_->addItems(PseudocodeText(film));
    // Makes row i for step i, numbered from 1. The playback:: is required, since plain Caption
    // here would name the panel's own member, which takes no arguments.
    for (int i = 0; i < int(film.Steps().size()); ++i)
        log_->addItem(QStringLiteral("%1. %2").arg(i + 1).arg(playback::Caption(film, i)));
}

void StepsPanel::SetCompanion(QWidget* companion, FrameFollower follow) {
    // Goes between the film and the words, so the three sizes below are for film, companion and
    // words in that order.
    filmSplit_->insertWidget(1, companion);
    filmSplit_->setStretchFactor(1, 3);
    filmSplit_->setSizes({540, 540, 300}); // two films share the film's room
    follow_ = std::move(follow);
}

void StepsPanel::showFrame(bool glide) {
    showFilmFrame(glide);
    // Given the same glide time as the panel's own film, so that both arrive together; 0 means a
    // jump.
    if (follow_) follow_(doc_, film_, frame_, glide ? int(GlideMs / speed()) : 0);
    const Take* t = take();
    const bool shown = t && film_ < t->films.size();
    // Sent with a null film when there is nothing to show, so receivers have to allow for that.
    emit frameShown(doc_, shown ? t->films[film_].get() : nullptr, frame_);
}

void StepsPanel::showFilmFrame(bool glide) {
    const Take* t = take();
    // The button is derived from the timer on each showing, which is why callers start or stop the
    // timer before they call showFrame.
    play_->setIcon(QIcon::fromTheme(IsPlaying() ? QStringLiteral("media-playback-pause")
                                                : QStringLiteral("media-playback-start")));
    play_->setText(IsPlaying() ? tr("Pause") : tr("Play"));
    // Ahead of the early return, so that the notes of an earlier take also go away when there is
    // none now.
    showNote();
    if (!t || t->films.isEmpty()) {
        view_->Clear();
        caption_->setText(tr("No operation recorded yet: insert, extract or search a key."));
        view_->setAccessibleDescription(caption_->text());
        counter_->clear();
        return;
    }
    const FilmPtr& film = t->films[film_];
    view_->Show(film, frame_, glide ? int(GlideMs / speed()) : 0);
    caption_->setText(frameCaption(*film, frame_));
    view_->setAccessibleDescription(caption_->text()); // what a screen reader says of the film
    // Counts steps, not frames: a film with 7 steps runs from "Step 0 of 7" to "Step 7 of 7".
    counter_->setText(tr("Step %1 of %2").arg(frame_).arg(frames() - 1));
    showCode(*film);
    // Frame 0 gives row -1, which clears the selection, as no step has been made yet.
    log_->setCurrentRow(frame_ - 1);
    if (frame_ > 0) log_->scrollToItem(log_->item(frame_ - 1));
}

// The line of the frame's step is marked: an arrow and bold type.
void StepsPanel::showCode(const OperationFilm& film) {
    // Fetched anew because the items' own texts already carry a mark or its padding; building on
    // those would add another prefix with each frame.
    const QStringList text = PseudocodeText(film);
    // At frame 0 the -1 matches no row, so every line is shown unmarked.
    const int line = frame_ > 0 ? PseudocodeLine(film, frame_ - 1) : -1;
    for (int i = 0; i < code_->count(); ++i) {
        QListWidgetItem* item = code_->item(i);
        const bool current = i == line;
        item->setText((current ? QStringLiteral("\u25B6 ") : QStringLiteral("  ")) + text.value(i));
        QFont font = item->font();
        font.setBold(current);
        item->setFont(font);
        if (current) code_->scrollToItem(item);
    }
}

void StepsPanel::showNote() {
    const Take* t = take();
    leftOut_->setText(t && t->unrecorded > 0
                          ? tr("This run recorded its first %1 operations; %2 more were left "
                               "out.")
                                .arg(t->films.size())
                                .arg(t->unrecorded)
                          : QString());
    leftOut_->setVisible(!leftOut_->text().isEmpty());
    // True only when there is a take, so the text below may use t without a test of its own.
    const bool show = undone();
    note_->setText(!show                  ? QString()
                   : t->films.size() == 1 ? tr("Undone: the tree is back as it was before this "
                                               "operation.")
                                          : tr("Undone: the tree is back as it was before these "
                                               "operations."));
    note_->setVisible(show);
}

QString StepsPanel::Caption() const {
    return caption_->text();
}

QString StepsPanel::Note() const {
    return note_->text();
}

QString StepsPanel::LeftOut() const {
    return leftOut_->text();
}

QStringList StepsPanel::Log() const {
    // Read back from the list, so each line keeps its number, as in the copied text.
    QStringList lines;
    for (int i = 0; i < log_->count(); ++i)
        lines.append(log_->item(i)->text());
    return lines;
}

QStringList StepsPanel::Code() const {
    // As displayed: each line includes the arrow or the blanks that showCode put before it.
    QStringList lines;
    for (int i = 0; i < code_->count(); ++i)
        lines.append(code_->item(i)->text());
    return lines;
}

// --- commands ----------------------------------------------------------------------------------

const CommandEntry<StepsPanel> StepsPanel::kCommands[] = {
    {cmd::ID_PLAYBACK_RECORD,
     [](StepsPanel& p) { p.record_->setChecked(!FilmHub::Instance().IsEnabled()); },
     [](StepsPanel&, CCmdUI& ui) {
         // The check follows the hub, not the checkbox. The command above sets the checkbox alone,
         // whose toggled signal then passes the state to the hub.
         ui.SetCheck(FilmHub::Instance().IsEnabled());
         ui.Enable(true);
     }},
    {cmd::ID_VIEW_STEPS,
     [](StepsPanel& p) {
         p.setVisible(!p.isVisible());
         // Hiding by this command counts as closing, so the next take does not bring the panel
         // back; showing it lifts that.
         p.dismissed_ = !p.isVisible();
     },
     [](StepsPanel& p, CCmdUI& ui) {
         ui.SetCheck(p.isVisible());
         ui.Enable(true);
     }},
    {cmd::ID_STEPS_PLAY, [](StepsPanel& p) { p.togglePlay(); }, &StepsPanel::updateHasFilm},
    {cmd::ID_STEPS_FIRST,
     [](StepsPanel& p) {
         // A move by command pauses the film, so the frame asked for stays on show instead of
         // being played past.
         p.timer_.stop();
         p.Go(p.film_, 0);
     },
     &StepsPanel::updateHasFilm},
    {cmd::ID_STEPS_LAST, [](StepsPanel& p) { p.FinishPlaying(); }, &StepsPanel::updateHasFilm},
    {cmd::ID_STEPS_BACK,
     [](StepsPanel& p) {
         p.timer_.stop();
         p.moveBy(-1);
     },
     &StepsPanel::updateHasFilm},
    {cmd::ID_STEPS_FORWARD,
     [](StepsPanel& p) {
         p.timer_.stop();
         p.moveBy(1);
     },
     &StepsPanel::updateHasFilm},
    {cmd::ID_STEPS_PREV_OPERATION, [](StepsPanel& p) { p.changeFilm(-1); },
     &StepsPanel::updateHasFilms},
    {cmd::ID_STEPS_NEXT_OPERATION, [](StepsPanel& p) { p.changeFilm(1); },
     &StepsPanel::updateHasFilms},
    {cmd::ID_STEPS_EXPORT_FILM,
     [](StepsPanel& p) {
         p.timer_.stop();
         // Exports the film on show, not the whole take.
         if (const Take* t = p.take(); t && p.film_ < t->films.size())
             ExportFilmAsked(p.window(), t->films[p.film_]);
     },
     &StepsPanel::updateHasFilm},
    {cmd::ID_STEPS_FASTER, [](StepsPanel& p) { p.changeSpeed(1); }, &StepsPanel::updateFaster},
    {cmd::ID_STEPS_SLOWER, [](StepsPanel& p) { p.changeSpeed(-1); }, &StepsPanel::updateSlower},
};

void StepsPanel::updateFaster(StepsPanel& p, CCmdUI& ui) {
    // With five speeds, index 4 is the fastest: 4 + 1 is not below 5, so the command is off there.
    ui.Enable(p.speed_->currentIndex() + 1 < int(std::size(kSpeeds)));
}

void StepsPanel::updateSlower(StepsPanel& p, CCmdUI& ui) {
    ui.Enable(p.speed_->currentIndex() > 0);
}

void StepsPanel::updateHasFilm(StepsPanel& p, CCmdUI& ui) {
    ui.Enable(p.FilmCount() != 0);
}

void StepsPanel::updateHasFilms(StepsPanel& p, CCmdUI& ui) {
    // Moving between operations needs at least two of them; it stays enabled at the first and last
    // film, where changeFilm goes to the start of the same film.
    ui.Enable(p.FilmCount() > 1);
}

bool StepsPanel::OnCmdMsg(int id) {
    return RunCommand<StepsPanel>(*this, kCommands, id);
}

bool StepsPanel::OnUpdateCmdUI(CCmdUI& ui) {
    return UpdateCommand<StepsPanel>(*this, kCommands, ui);
}

} // namespace playback
