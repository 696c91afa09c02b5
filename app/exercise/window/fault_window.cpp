// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/window/fault_window.h"

#include "exercise/fault_words.h"
#include "exercise/model_text.h"
#include "exercise/window/model_picture.h"
#include "nodes/nod_int.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <map>
#include <memory>

namespace exercise {

namespace {

// Builds a window that draws a tree from a seed and grades an answer of two halves, a page and a
// rule. New trees come through Draw, which makes the tree, forgets the last answer and has
// showTree reset the widgets. ChoosePage and ChooseRule store the halves and call updateCheck,
// which opens the Check button once both are there. Check sets checked_, emits two graded signals
// and leaves the explanation to markVerdict; from then on choices are ignored until the next Draw
// clears the flag.
constexpr quint32 kFreshSeeds = 1000000; // New Tree's seeds are short enough to read out

// The integer keys a model tree of values paints, one per value, for as long as the window lives.
const CNod* keyOfValue(int value) {
    // Static, so the keys are shared by all windows and last until the program ends. The map owns
    // them through pointers, so an address handed to a picture stays good as the map grows.
    static std::map<int, std::unique_ptr<CNodInt>> keys;
    std::unique_ptr<CNodInt>& key = keys[value];
    if (!key) key = std::make_unique<CNodInt>(std::uint32_t(value));
    return key.get();
}

// The context matches the class whose tr() titles the buttons in buildRules, so a verdict and its
// button read the same in a translation.
QString ruleTitle(Rule rule) {
    return QCoreApplication::translate("exercise::FaultWindow", RowOf(rule).title);
}

} // namespace

FaultWindow::FaultWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("faultWindow"));
    setWindowTitle(tr("Find the Fault"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(buildChoices());
    task_ = new QLabel(this);
    task_->setWordWrap(true);
    column->addWidget(task_);
    QWidget* scroll = nullptr;
    picture_ = ModelPicture::InScrollArea(this, QStringLiteral("faultPicture"), &scroll);
    column->addWidget(scroll, 1);
    connect(picture_, &ModelPicture::pageChosen, this, &FaultWindow::ChoosePage);
    text_ = new QLabel(this);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text_->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(text_);
    column->addWidget(buildRules());
    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("faultVerdict"));
    verdict_->setWordWrap(true);
    verdict_->setTextFormat(Qt::RichText);
    verdict_->setMinimumHeight(verdict_->fontMetrics().height() * 3);
    column->addWidget(verdict_);
    resize(820, 640);
    // Must come last: Draw reads the spin boxes and writes to the labels, the picture and the rule
    // buttons made above.
    NewTree();
}

// Order, keys and seed; Draw and New Tree.
QWidget* FaultWindow::buildChoices() {
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    order_ = new QSpinBox(row);
    order_->setRange(1, int(MaxFaultOrder));
    order_->setValue(2);
    keys_ = new QSpinBox(row);
    keys_->setRange(MinFaultKeys, MaxFaultKeys);
    keys_->setValue(15);
    seedEdit_ = new QLineEdit(row);
    // Twenty digits are what the largest 64-bit seed, 18446744073709551615, needs. The pattern
    // still lets through larger numbers such as 99999999999999999999, which drawTyped turns down.
    seedEdit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{1,20}")), row));
    seedEdit_->setToolTip(tr("The same seed, order and keys always draw the same tree"));
    auto* draw = new QPushButton(tr("&Draw"), row);
    draw->setToolTip(tr("Draw the tree of this seed"));
    newTree_ =
        new QPushButton(QIcon::fromTheme(QStringLiteral("view-refresh")), tr("New &Tree"), row);
    newTree_->setToolTip(tr("Draw a tree of a fresh seed"));
    for (auto [label, field] : {std::pair{tr("&Order:"), static_cast<QWidget*>(order_)},
                                std::pair{tr("&Keys:"), static_cast<QWidget*>(keys_)},
                                std::pair{tr("&Seed:"), static_cast<QWidget*>(seedEdit_)}}) {
        auto* name = new QLabel(label, row);
        name->setBuddy(field);
        line->addWidget(name);
        line->addWidget(field);
    }
    line->addWidget(draw);
    line->addWidget(newTree_);
    line->addStretch(1);
    connect(draw, &QPushButton::clicked, this, &FaultWindow::drawTyped);
    connect(seedEdit_, &QLineEdit::returnPressed, this, &FaultWindow::drawTyped);
    connect(newTree_, &QPushButton::clicked, this, &FaultWindow::NewTree);
    // Connected after the first setValue calls, so those do not draw before the window is built. A
    // later change redraws the seed in use, dropping the present answer and any seed typed but not
    // yet drawn.
    connect(order_, &QSpinBox::valueChanged, this, [this] { Draw(seed_); });
    connect(keys_, &QSpinBox::valueChanged, this, [this] { Draw(seed_); });
    return row;
}

// The five rules, numbered 1 to 5, and Check.
QWidget* FaultWindow::buildRules() {
    auto* row = new QWidget(this);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    rules_ = new QButtonGroup(row);
    int number = 1;
    for (const RuleRow& rule : FaultRules()) {
        auto* b = new QPushButton(QStringLiteral("&%1 %2").arg(number).arg(tr(rule.title)), row);
        b->setCheckable(true);
        b->setAutoDefault(false);
        // The rule's own value is the id, so idClicked and RuleButton convert straight between
        // rule and button; the number shown is just the position, counted from 1.
        rules_->addButton(b, int(rule.rule));
        line->addWidget(b);
        ++number;
    }
    // idClicked comes from a click and not from setChecked, so ChooseRule can check the button
    // itself without being called again.
    connect(rules_, &QButtonGroup::idClicked, this, [this](int id) { ChooseRule(Rule(id)); });
    check_ = new QPushButton(QIcon::fromTheme(QStringLiteral("dialog-ok")), tr("&Check"), row);
    check_->setDefault(true);
    connect(check_, &QPushButton::clicked, this, &FaultWindow::Check);
    line->addStretch(1);
    line->addWidget(check_);
    return row;
}

QPushButton* FaultWindow::RuleButton(Rule rule) const {
    return static_cast<QPushButton*>(rules_->button(int(rule)));
}

// --- drawing -----------------------------------------------------------------------------------

void FaultWindow::NewTree() {
    // The upper bound is excluded, so the seeds run from 1 to 999999.
    Draw(QRandomGenerator::global()->bounded(1u, kFreshSeeds));
}

void FaultWindow::drawTyped() {
    bool ok = false;
    const quint64 seed = seedEdit_->text().toULongLong(&ok);
    // Reached with an empty field or a number beyond 64 bits. The tree and the answer so far stay
    // as they are; the message takes the verdict's place.
    if (!ok) {
        verdict_->setText(tr("The seed must be a whole number from 0 to %1.").arg(~quint64(0)));
        return;
    }
    Draw(seed);
}

void FaultWindow::Draw(quint64 seed) {
    seed_ = seed;
    seedEdit_->setText(QString::number(seed));
    tree_ = MakeFaultTree(seed, unsigned(order_->value()), keys_->value());
    // All three are reset before showTree, whose updateCheck reads them to disable Check.
    page_.reset();
    rule_.reset();
    checked_ = false;
    showTree();
}

void FaultWindow::showTree() {
    // An exclusive group does not let its checked button be unchecked, so the rule of the last
    // tree could not be cleared without this.
    rules_->setExclusive(false);
    for (QAbstractButton* b : rules_->buttons()) {
        b->setChecked(false);
        // Check disabled these buttons, so a new tree has to enable them again.
        b->setEnabled(tree_.has_value());
        b->setToolTip(RuleStatement(Rule(rules_->id(b)), unsigned(order_->value())));
    }
    rules_->setExclusive(true);
    verdict_->clear();
    if (!tree_) {
        picture_->Clear();
        task_->setText(tr("No tree of this seed breaks one rule alone: try another."));
        text_->clear();
        return updateCheck();
    }
    // The picture gets its own copy of the pages, so replacing tree_ later does not disturb what
    // it shows.
    picture_->Show(tree_->root, &keyOfValue);
    std::vector<PagePath> pages;
    for (const LevelPage& p : PreOrder(tree_->root))
        pages.push_back(p.path);
    // Every page is a choice, without numbers: the picture then passes digits on, and
    // keyPressEvent below can take them as rules.
    picture_->SetChoices(pages, false);
    task_->setText(tr("This tree of order n = %1 (every page but the root holds %1 to %2 keys) "
                      "breaks one rule at one page. Click the page, choose the rule, then Check.")
                       .arg(tree_->order)
                       .arg(2 * tree_->order));
    text_->setText(TreeText());
    picture_->setAccessibleDescription(TreeText());
    updateCheck();
}

QString FaultWindow::TreeText() const {
    if (!tree_) return QString();
    QStringList lines;
    int level = 1;
    for (const std::string& line : LevelLines(tree_->root))
        lines.append(tr("Level %1: %2").arg(level++).arg(QString::fromStdString(line)));
    return lines.join(QLatin1Char('\n'));
}

// --- answering ---------------------------------------------------------------------------------

void FaultWindow::ChoosePage(const PagePath& page) {
    if (checked_ || !tree_) return;
    page_ = page;
    picture_->ClearMarks();
    picture_->MarkPage(page, ModelPicture::Mark::chosen, tr("your choice"));
    updateCheck();
}

void FaultWindow::ChooseRule(Rule rule) {
    if (checked_ || !tree_) return;
    rule_ = rule;
    // Needed when the rule came from a digit key, as no click has checked the button then.
    RuleButton(rule)->setChecked(true);
    updateCheck();
}

void FaultWindow::updateCheck() {
    check_->setEnabled(tree_ && !checked_ && page_ && rule_);
    check_->setToolTip(checked_ ? tr("Graded: draw a new tree")
                       : !page_ ? tr("Click the page that breaks a rule first")
                       : !rule_ ? tr("Choose the rule it breaks first")
                                : tr("Grade your answer"));
}

void FaultWindow::Check() {
    if (!tree_ || checked_ || !page_ || !rule_) return;
    // Set before the signals, so a slot that calls back into Check or a Choose method finds the
    // tree already graded.
    checked_ = true;
    const bool pageRight = *page_ == tree_->fault.page;
    const bool ruleRight = *rule_ == tree_->fault.rule;
    emit graded(QuestionKind::faultPage, pageRight);
    emit graded(QuestionKind::faultRule, ruleRight);
    markVerdict(pageRight, ruleRight);
    for (QAbstractButton* b : rules_->buttons())
        b->setEnabled(false);
    // Without choices the picture takes no more clicks on pages, and its marks stay, since
    // SetChoices does not clear them.
    picture_->SetChoices({}, false);
    updateCheck();
    newTree_->setFocus();
}

void FaultWindow::markVerdict(bool pageRight, bool ruleRight) {
    using Mark = ModelPicture::Mark;
    const FaultStory story = StoryOf(*tree_);
    const QString broken = ruleTitle(tree_->fault.rule);
    picture_->ClearMarks();
    // A page holds one mark, the last one set, so the student's page gets its own just when it
    // differs from the faulty one.
    if (!pageRight) picture_->MarkPage(*page_, Mark::wrong, tr("\u2718 your choice"));
    picture_->MarkPage(tree_->fault.page, Mark::fault,
                       pageRight ? tr("\u2714 %1").arg(broken) : broken);
    for (int key : story.keys)
        picture_->MarkKey(key, Mark::fault);
    QString head;
    if (pageRight && ruleRight)
        head = tr("\u2714 Right: the marked page breaks the rule \u201C%1\u201D.").arg(broken);
    else if (pageRight)
        head = tr("\u2718 The page is right, the rule is not: it breaks \u201C%1\u201D, not "
                  "\u201C%2\u201D.")
                   .arg(broken, ruleTitle(*rule_));
    else if (ruleRight)
        head = tr("\u2718 The rule is right, the page is not: the marked page breaks "
                  "\u201C%1\u201D.")
                   .arg(broken);
    else
        head = tr("\u2718 Not that page, nor that rule: the marked page breaks \u201C%1\u201D.")
                   .arg(broken);
    const QColor colour = ModelPicture::Colour(pageRight && ruleRight ? Mark::right : Mark::wrong);
    // The label shows rich text, so the texts are escaped. One arg call with all four fills the
    // places in one pass, so a percent sign and digit inside a text is not taken for a place.
    verdict_->setText(tr("<p><b style=\"color:%1\">%2</b><br>%3<br><i>The rule:</i> "
                         "%4</p>")
                          .arg(colour.darker(120).name(), head.toHtmlEscaped(),
                               story.here.toHtmlEscaped(), story.rule.toHtmlEscaped()));
}

QString FaultWindow::Verdict() const {
    return verdict_->text();
}

// The rules' numbers, when no field takes the digits.
void FaultWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const int count = int(FaultRules().size());
    // Digit keys have consecutive codes, so Key_3 gives index 2, the third rule, as its button is
    // numbered. Digits outside the rule count and keys with a modifier go on to QWidget.
    if (key >= Qt::Key_1 && key < Qt::Key_1 + count && !event->modifiers()) {
        ChooseRule(FaultRules()[std::size_t(key - Qt::Key_1)].rule);
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace exercise
