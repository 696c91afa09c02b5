// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/window/predict_panel.h"

#include "exercise/film_model.h"
#include "exercise/prediction_words.h"
#include "exercise/window/model_picture.h"
#include "platform/document.h"
#include "playback/step_text.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>

namespace exercise {

namespace {

// A repair's button text, its letter marked, and its key.
struct RepairButton {
    Repair repair;
    // Kept untranslated: the macro only marks the string for extraction, and offerChoices passes
    // it through tr() when it makes the button.
    const char* text;
    // Compared with the plain key press in keyPressEvent, so it must stay the same letter as the
    // one after & in `text`, or the button and the hint would disagree.
    int key;
};
// The buttons appear in this order. The context string must stay the class's qualified name, since
// tr() looks translations up under it.
constexpr RepairButton kRepairButtons[] = {
    {Repair::borrowLeft, QT_TRANSLATE_NOOP("exercise::PredictPanel", "Borrow from the &left"),
     Qt::Key_L},
    {Repair::borrowRight, QT_TRANSLATE_NOOP("exercise::PredictPanel", "Borrow from the &right"),
     Qt::Key_R},
    {Repair::merge, QT_TRANSLATE_NOOP("exercise::PredictPanel", "&Merge"), Qt::Key_M},
    {Repair::none, QT_TRANSLATE_NOOP("exercise::PredictPanel", "&None of these"), Qt::Key_N},
};

// Scales the label's own font, so the sizes follow the application's: from 10 points, 1.3 gives
// 13.
QLabel* wrappingLabel(QWidget* parent, qreal scale, bool bold) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

// build() must come first, because showIdle writes to the labels, the button and the picture that
// it creates. The object name is what QMainWindow's saved state knows a dock by.
PredictPanel::PredictPanel(QWidget* parent) : QDockWidget(tr("Predict"), parent) {
    setObjectName(QStringLiteral("predictPanel"));
    build();
    showIdle();
}

// --- the panel's parts -------------------------------------------------------------------------

void PredictPanel::build() {
    auto* body = new QWidget(this);
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(buildQuestion(body));
    // The stretch of 1 gives spare height to the tree and the answers, not to the question.
    column->addWidget(buildPictureAndAnswers(body), 1);
    setWidget(body);
}

// The operation and Play Now; the question, how to answer it, and its buttons.
QWidget* PredictPanel::buildQuestion(QWidget* body) {
    auto* part = new QWidget(body);
    auto* column = new QVBoxLayout(part);
    column->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    title_ = wrappingLabel(part, 1.0, false);
    playNow_ = new QPushButton(QIcon::fromTheme(QStringLiteral("media-playback-start")),
                               tr("&Play Now"), part);
    playNow_->setToolTip(tr("Play the film now, without the questions left"));
    connect(playNow_, &QPushButton::clicked, this, &PredictPanel::PlayNow);
    top->addWidget(title_, 1);
    top->addWidget(playNow_);
    column->addLayout(top);
    question_ = wrappingLabel(part, 1.3, true);
    question_->setObjectName(QStringLiteral("predictQuestion"));
    column->addWidget(question_);
    hint_ = wrappingLabel(part, 1.0, false);
    hint_->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(hint_);
    buttonRow_ = new QHBoxLayout;
    // This stretch stays the last item of the row; addButton inserts before it, which keeps the
    // buttons to the left.
    buttonRow_->addStretch(1);
    column->addLayout(buttonRow_);
    return part;
}

// The tree before the operation beside the answers given so far.
QWidget* PredictPanel::buildPictureAndAnswers(QWidget* body) {
    auto* split = new QSplitter(Qt::Horizontal, body);
    QWidget* scroll = nullptr;
    picture_ = ModelPicture::InScrollArea(split, QStringLiteral("predictPicture"), &scroll);
    // A page answer lies in the path alone, so the value is only filled with -1; markAnswer reads
    // `page` for this form and `value` for keys.
    connect(picture_, &ModelPicture::pageChosen, this, [this](const PagePath& page) {
        Give(Answer{page, -1});
    });
    connect(picture_, &ModelPicture::keyChosen, this, &PredictPanel::onKeyClicked);
    answers_ = new QListWidget(split);
    answers_->setObjectName(QStringLiteral("predictAnswers"));
    answers_->setWordWrap(true);
    answers_->setSpacing(4);
    answers_->setSelectionMode(QAbstractItemView::NoSelection);
    answers_->setToolTip(tr("Your answers, and why the right one is right"));
    answers_->hide(); // until the first answer
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 1);
    return split;
}

QString PredictPanel::QuestionShown() const {
    return question_->text();
}

QStringList PredictPanel::AnswersShown() const {
    QStringList lines;
    for (int i = 0; i < answers_->count(); ++i)
        lines.append(answers_->item(i)->text());
    return lines;
}

// --- a take's questions ------------------------------------------------------------------------

bool PredictPanel::Offer(const playback::Take& take) {
    // The new prediction is built aside and moved in only once it is known to have questions, so a
    // refused take leaves the questions being asked as they were.
    if (take.films.size() != 1) return false;
    Prediction prediction(take.films.front());
    if (prediction.IsEmpty()) return false;
    prediction_ = std::move(prediction);
    asking_ = true;
    doc_ = take.doc;
    // Without this, the end of an earlier take's document would stop the questions of the new one.
    disconnect(docGone_);
    // If the document goes while questions are open, the panel turns idle and `answered` is not
    // emitted.
    docGone_ = connect(take.doc, &QObject::destroyed, this, [this] { // its film went with it
        asking_ = false;
        showIdle();
    });
    answers_->clear();
    answers_->hide();
    // Comes before ask(), because showing a tree drops the picture's choices and marks, and ask()
    // sets the choices of the first question.
    showTree();
    show();
    raise();
    ask();
    return true;
}

// Resets the question area and the picture but leaves the list of answers, which Offer clears when
// the next take comes.
void PredictPanel::showIdle() {
    title_->setText(tr("Predict mode"));
    question_->setText(tr("Insert or extract a key: before its film plays, you say what will "
                          "happen."));
    hint_->clear();
    playNow_->setEnabled(false);
    // Deleting a button also takes it out of buttonRow_; the list must then be cleared, as its
    // pointers no longer point to anything.
    qDeleteAll(buttons_);
    buttons_.clear();
    picture_->Clear();
}

// The tree before the operation, its numbers the film's keys.
void PredictPanel::showTree() {
    const playback::FilmPtr film = prediction_.Film();
    // The function captures its own FilmPtr by value, since the picture keeps it and uses it for
    // painting after this method has returned.
    picture_->Show(ModelOf(film->Before()), [film](int number) { return film->Key(number); });
    // The label reads its text as rich text because of the <b>, so the title is escaped; otherwise
    // a < or & in it would be taken for markup.
    title_->setText(tr("<b>%1</b> \u2014 the tree before it. Predict, then watch the film.")
                        .arg(playback::FilmTitle(*film).toHtmlEscaped()));
}

// Moves to the question that is now current: first it takes away the last one's buttons and
// choices, so no answer to it can be given to the next, then it offers the new ones or finishes.
void PredictPanel::ask() {
    qDeleteAll(buttons_);
    buttons_.clear();
    picture_->SetChoices({}, false);
    picture_->SetKeysClickable(false);
    // After the last answer the take ends the same way as with the Play Now button, so both paths
    // emit `answered` from one place.
    if (prediction_.Done()) return PlayNow();
    const Question& q = prediction_.Questions()[std::size_t(prediction_.Current())];
    // Current() counts from 0, so the first of four reads "1 of 4". The question's text is filled
    // in last, so a % in it is not taken for a place still to fill.
    question_->setText(tr("%1 of %2: %3")
                           .arg(prediction_.Current() + 1)
                           .arg(prediction_.Questions().size())
                           .arg(QuestionText(prediction_, q)));
    playNow_->setEnabled(true);
    offerChoices(q);
}

// The lambda copies `answer`, because callers pass temporaries that are gone by the time of the
// click.
void PredictPanel::addButton(const QString& text, const Answer& answer) {
    auto* b = new QPushButton(text, this);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, answer] { Give(answer); });
    // Inserts just before the closing stretch: with two buttons and the stretch the count is 3, so
    // the third button goes in at index 2.
    buttonRow_->insertWidget(buttonRow_->count() - 1, b);
    buttons_.append(b);
}

// Sets up the widgets for one form of answer. Pages are answered in the picture, so that case
// returns early with the focus there; the other forms add buttons and end by focusing the first.
void PredictPanel::offerChoices(const Question& q) {
    switch (q.row->form) {
    case AnswerForm::page: {
        const std::vector<PagePath> leaves = prediction_.PageChoices(q);
        picture_->SetChoices(leaves, true);
        hint_->setText((q.row->anyPage ? tr("Click the page in the tree, or type its number (1 "
                                            "to %1).")
                                       : tr("Click the leaf in the tree, or type its number (1 "
                                            "to %1)."))
                           .arg(leaves.size()));
        // The picture reads the typed page numbers itself, so it needs the keyboard focus.
        picture_->setFocus();
        return;
    }
    case AnswerForm::yesNo:
        addButton(tr("&Yes"), Answer{{}, 1});
        addButton(tr("&No"), Answer{{}, 0});
        hint_->setText(tr("Press Y or N."));
        break;
    case AnswerForm::key: {
        const std::vector<int> keys = prediction_.KeyChoices();
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The number is the button's place counted from 1, and keyPressEvent turns the same
            // digit back into an index, so both depend on the order of KeyChoices().
            QString text = QStringLiteral("&%1: %2").arg(i + 1).arg(
                playback::KeyText(*prediction_.Film(), keys[i]));
            if (keys[i] == prediction_.Sought()) text += tr(" (new)");
            addButton(text, Answer{{}, keys[i]});
        }
        picture_->SetKeysClickable(true);
        hint_->setText(tr("Click the key in the tree or its button, or type its number."));
        break;
    }
    case AnswerForm::repair:
        for (const RepairButton& r : kRepairButtons)
            addButton(tr(r.text), Answer{{}, int(r.repair)});
        hint_->setText(tr("Press L, R, M or N."));
        break;
    }
    // A focused button ignores letters and digits, so they pass up through its parents to this
    // panel's keyPressEvent.
    if (!buttons_.isEmpty()) buttons_.front()->setFocus();
}

// A click on a key that is not among the choices is ignored, not graded as a wrong answer.
void PredictPanel::onKeyClicked(int number) {
    const std::vector<int> keys = prediction_.KeyChoices();
    if (std::find(keys.begin(), keys.end(), number) != keys.end()) Give(Answer{{}, number});
}

// The keys of the buttons: letters and digits, which no command of the main window takes.
void PredictPanel::keyPressEvent(QKeyEvent* event) {
    // Presses with Ctrl or Alt are left to shortcuts and button mnemonics. Shift is let through,
    // so a capital Y counts as Y.
    if (!IsAsking() || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return QDockWidget::keyPressEvent(event);
    // A current question exists here, because ask() ends the asking through PlayNow once the
    // prediction is done.
    const Question& q = prediction_.Questions()[std::size_t(prediction_.Current())];
    const int key = event->key();
    if (q.row->form == AnswerForm::yesNo && (key == Qt::Key_Y || key == Qt::Key_N))
        return Give(Answer{{}, key == Qt::Key_Y ? 1 : 0});
    if (q.row->form == AnswerForm::repair)
        for (const RepairButton& r : kRepairButtons)
            if (key == r.key) return Give(Answer{{}, int(r.repair)});
    // The digit becomes an index into the buttons: 3 gives index 2. With three buttons, 4 gives
    // index 3, fails the size test and goes on to the base class. Only 1 to 9 work; later buttons
    // need a click.
    if (q.row->form == AnswerForm::key && key >= Qt::Key_1 && key <= Qt::Key_9 &&
        key - Qt::Key_1 < buttons_.size())
        return buttons_[key - Qt::Key_1]->click();
    QDockWidget::keyPressEvent(event);
}

// Only announces the closing: the open questions and asking_ stay as they are, and the listener
// decides what follows.
void PredictPanel::closeEvent(QCloseEvent* event) {
    QDockWidget::closeEvent(event);
    emit closed();
}

// --- grading -----------------------------------------------------------------------------------

void PredictPanel::Give(const Answer& answer) {
    // Every way of answering ends here, so this one test drops answers that come when no question
    // is open.
    if (!IsAsking()) return;
    // Taken before grading, because the current question afterwards is the next one, while the
    // lines below still need the one just answered. Grading also fills in `given` and `right`,
    // which noteAnswer reads.
    const Question& q = prediction_.Questions()[std::size_t(prediction_.Current())];
    const bool right = prediction_.Give(answer);
    noteAnswer(q);
    markAnswer(q);
    // Sent before ask(), which after the last question emits `answered`; so the final grade is
    // known before the film is let go.
    emit graded(q.row->kind, right);
    ask();
}

// "✔ Which leaf receives 25? You said the leaf 20 30: right. ..." and why.
void PredictPanel::noteAnswer(const Question& q) {
    const QString given = AnswerWords(prediction_, q, *q.given);
    // The arg() calls with several texts fill all places in one pass, so a % inside a question or
    // answer is left alone.
    QString text =
        q.right
            ? tr("\u2714 Right. %1 You said %2.").arg(QuestionText(prediction_, q), given)
            : tr("\u2718 Not quite. %1 You said %2; the answer is %3.")
                  .arg(QuestionText(prediction_, q), given, AnswerWords(prediction_, q, q.answer));
    text += QLatin1Char('\n') + Explanation(prediction_, q);
    answers_->show();
    // Given the list as its parent, the item adds itself at the end and belongs to the list.
    auto* item = new QListWidgetItem(text, answers_);
    item->setForeground(
        ModelPicture::Colour(q.right ? ModelPicture::Mark::right : ModelPicture::Mark::wrong)
            .darker(130));
    answers_->scrollToItem(item);
}

// Marks the answer in the tree. A wrong page or key is marked beside the right one; when the
// answer was right, only the right mark is set.
void PredictPanel::markAnswer(const Question& q) {
    using Mark = ModelPicture::Mark;
    const QString key = playback::KeyText(*prediction_.Film(), prediction_.Sought());
    switch (q.row->form) {
    case AnswerForm::page:
        if (!q.right) picture_->MarkPage(q.given->page, Mark::wrong, tr("\u2718 yours"));
        picture_->MarkPage(q.answer.page, Mark::right,
                           q.row->kind == QuestionKind::splitFirst
                               ? tr("\u2714 splits first")
                               : tr("\u2714 %1 goes here").arg(key));
        break;
    case AnswerForm::key:
        if (!q.right) picture_->MarkKey(q.given->value, Mark::wrong);
        picture_->MarkKey(q.answer.value, Mark::right);
        break;
    case AnswerForm::yesNo:
    case AnswerForm::repair:
        // These answers name no page, so the leaf the step works on is marked instead, as neither
        // right nor wrong, and only if the prediction knows one.
        if (q.row->kind == QuestionKind::inLeaf || q.row->kind == QuestionKind::repair)
            if (const std::optional<PagePath> leaf = prediction_.LeafOfStep())
                picture_->MarkPage(*leaf, Mark::chosen, tr("gives up a key"));
        break;
    }
}

// Ends the asking, whether called by the button, by ask() after the last answer or from outside.
// The guard lets `answered` go out once for each take accepted.
void PredictPanel::PlayNow() {
    if (!asking_) return;
    // Cleared before the signal below, so its listeners already see IsAsking() as false.
    asking_ = false;
    qDeleteAll(buttons_);
    buttons_.clear();
    picture_->SetChoices({}, false);
    picture_->SetKeysClickable(false);
    playNow_->setEnabled(false);
    // Questions passed over with Play Now are neither answered nor counted.
    question_->setText(prediction_.Done() ? Summary(prediction_)
                                          : tr("%1: %2 right of %3 answered.")
                                                .arg(playback::FilmTitle(*prediction_.Film()))
                                                .arg(prediction_.Right())
                                                .arg(prediction_.Answered()));
    hint_->setText(tr("The film in the Steps panel shows why."));
    emit answered(doc_);
}

} // namespace exercise
