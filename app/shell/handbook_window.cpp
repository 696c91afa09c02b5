// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/handbook_window.h"

#include "shell/theme_icon.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>

namespace {

// The one handbook window, shared by all callers of Show. The QPointer turns null when the window
// is destroyed, for instance along with its parent, and the next Show then builds a new one.
QPointer<HandbookWindow> g_pWindow;

// The role of a contents item's page, with its #section.
constexpr int kPageRole = Qt::UserRole;

// The document of chapter `page`, read from the resource; empty when the page is missing.
QString pageHtml(const QString& page) {
    // The name is joined to the path as it stands, so it must be a bare file name: a #section
    // would be taken as part of it and the file wouldn't open.
    QFile file(QStringLiteral(":/handbook/") + page);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The sections of a chapter: each <h2> with its anchor (id), in their order.
struct Section {
    QString title;
    QString anchor;
};

// Walks the laid-out text blocks rather than the HTML source, so the titles come without markup
// and with entities resolved.
QList<Section> sectionsOf(const QTextDocument& doc) {
    QList<Section> sections;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 2) continue;
        // Qt keeps an element's id in the character format of its text, not in the block, so the
        // fragments are searched until one has a name. A heading without an id keeps an empty
        // anchor.
        QString anchor;
        for (auto it = block.begin(); !it.atEnd() && anchor.isEmpty(); ++it)
            if (const QStringList names = it.fragment().charFormat().anchorNames(); !names.isEmpty())
                anchor = names.first();
        sections.append({block.text().trimmed(), anchor});
    }
    return sections;
}

} // namespace

// The order here is the order of the contents tree. The first entry is also the start page and the
// target of the Contents button, so the list must not be empty.
QStringList HandbookWindow::Chapters() {
    return {
        QStringLiteral("index.html"),      QStringLiteral("getting-started.html"),
        QStringLiteral("b-trees.html"),    QStringLiteral("forms.html"),
        QStringLiteral("commands.html"),   QStringLiteral("stores.html"),
        QStringLiteral("playback.html"),   QStringLiteral("history.html"),
        QStringLiteral("exercises.html"),  QStringLiteral("experiments.html"),
        QStringLiteral("heap-map.html"),   QStringLiteral("file-format.html"),
        QStringLiteral("korvel-cli.html"), QStringLiteral("keys.html"),
        QStringLiteral("about.html"),
    };
}

// The closing slash matters: resolving "forms.html" against it gives qrc:/handbook/forms.html,
// while without it the last path segment would be replaced.
const QUrl& HandbookWindow::Root() {
    static const QUrl root(QStringLiteral("qrc:/handbook/"));
    return root;
}

// The order of the steps counts: the toolbar connects to the browser, and the first Open runs
// onSourceChanged, which searches the contents tree. Open therefore comes last.
HandbookWindow::HandbookWindow(QWidget* parent) : QMainWindow(parent, Qt::Window) {
    setObjectName(QStringLiteral("handbook"));
    setWindowTitle(tr("Korvel Handbook"));
    createBrowser();
    createContents();
    createToolBar();
    auto* split = new QSplitter(this);
    split->addWidget(m_pContents);
    split->addWidget(m_pBrowser);
    // Extra width goes to the page when the window is enlarged; the contents keep theirs.
    split->setStretchFactor(1, 1);
    setCentralWidget(split);
    // Wide enough for a page of text beside the contents, within the screen.
    const QRect room = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // With 1024 by 768 available this gives 921 by 691, since nine tenths is below both limits; a
    // large screen gives 960 by 720.
    resize(std::min(960, room.width() * 9 / 10), std::min(720, room.height() * 9 / 10));
    // Uses the width just set: 921 is split into 230 for the contents and 690 for the page.
    split->setSizes({width() / 4, width() * 3 / 4});
    Open(Chapters().constFirst());
}

// The parent matters only on the call that creates the window; later calls reuse the window with
// the parent it has.
HandbookWindow* HandbookWindow::Show(QWidget* parent, const QString& page) {
    if (!g_pWindow) {
        g_pWindow = new HandbookWindow(parent);
        // First seen over the middle of the window it helps with, where the desktop lets it.
        if (parent && parent->isVisible())
            g_pWindow->move(parent->geometry().center() - g_pWindow->rect().center());
    }
    // An empty page leaves a window that already exists on the page it was showing.
    if (!page.isEmpty()) g_pWindow->Open(page);
    g_pWindow->show();
    // Showing a window that is already visible doesn't bring it forward, so it is also raised and
    // activated.
    g_pWindow->raise();
    g_pWindow->activateWindow();
    return g_pWindow;
}

// Accepts a file name with or without a #section. Setting the source makes the browser emit
// sourceChanged, through which the title and the contents follow.
void HandbookWindow::Open(const QString& page) {
    m_pBrowser->setSource(Root().resolved(QUrl(page)));
}

void HandbookWindow::createBrowser() {
    m_pBrowser = new QTextBrowser(this);
    m_pBrowser->setObjectName(QStringLiteral("page"));
    m_pBrowser->setOpenExternalLinks(true); // the web in the desktop's browser
    m_pBrowser->setSearchPaths({QStringLiteral(":/handbook")});
    // Connected before the constructor opens the first page, so that page sets the title and
    // current item too.
    connect(m_pBrowser, &QTextBrowser::sourceChanged, this, &HandbookWindow::onSourceChanged);
}

// One item per chapter, titled by its page's <title>, with an item per section (<h2 id>).
void HandbookWindow::createContents() {
    m_pContents = new QTreeWidget(this);
    m_pContents->setObjectName(QStringLiteral("contents"));
    m_pContents->setHeaderHidden(true);
    m_pContents->setRootIsDecorated(true);
    for (const QString& page : Chapters()) {
        // A throwaway document, parsed only for the title and headings; the browser loads the page
        // itself when it is opened. A missing page still gets an item, with an empty title.
        QTextDocument doc;
        doc.setHtml(pageHtml(page));
        auto* chapter = new QTreeWidgetItem(m_pContents);
        chapter->setText(0, doc.metaInformation(QTextDocument::DocumentTitle));
        chapter->setData(0, kPageRole, page);
        for (const Section& section : sectionsOf(doc)) {
            auto* item = new QTreeWidgetItem(chapter);
            item->setText(0, section.title);
            // Stored as "page#anchor", the same form itemFor builds from an address; the two are
            // compared as whole strings and must stay alike. Without an anchor the item opens the
            // top of its chapter.
            item->setData(0, kPageRole,
                          section.anchor.isEmpty() ? page : page + u'#' + section.anchor);
        }
    }
    // Activation covers the keyboard, and the click below makes a single click enough on desktops
    // that activate by double click.
    connect(m_pContents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { Open(item->data(0, kPageRole).toString()); });
    connect(m_pContents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { Open(item->data(0, kPageRole).toString()); });
}

void HandbookWindow::createToolBar() {
    QToolBar* bar = addToolBar(tr("Navigation"));
    bar->setObjectName(QStringLiteral("navigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_pBack = bar->addAction(ThemeIcon(QStringLiteral("go-previous")), tr("&Back"), m_pBrowser,
                             &QTextBrowser::backward);
    m_pBack->setShortcut(QKeySequence::Back);
    m_pForward = bar->addAction(ThemeIcon(QStringLiteral("go-next")), tr("&Forward"), m_pBrowser,
                                &QTextBrowser::forward);
    m_pForward->setShortcut(QKeySequence::Forward);
    QAction* home = bar->addAction(ThemeIcon(QStringLiteral("go-home")), tr("&Contents"), this,
                                   [this] { Open(Chapters().constFirst()); });
    home->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    // Both start disabled because there is no history yet; from then on the browser's signals
    // switch them.
    m_pBack->setEnabled(false);
    m_pForward->setEnabled(false);
    connect(m_pBrowser, &QTextBrowser::backwardAvailable, m_pBack, &QAction::setEnabled);
    connect(m_pBrowser, &QTextBrowser::forwardAvailable, m_pForward, &QAction::setEnabled);
}

// The contents follow the page shown: its section, else its chapter, is the current item.
void HandbookWindow::onSourceChanged(const QUrl& url) {
    setWindowTitle(tr("%1 - Korvel Handbook").arg(m_pBrowser->documentTitle()));
    // A page outside the contents has no item, and the previous one then stays current.
    if (QTreeWidgetItem* item = itemFor(url)) {
        // Keeps the tree from emitting selection signals while it is only following the browser.
        const QSignalBlocker quiet(m_pContents);
        m_pContents->setCurrentItem(item);
        m_pContents->scrollToItem(item);
    }
}

QTreeWidgetItem* HandbookWindow::itemFor(const QUrl& url) const {
    // For qrc:/handbook/forms.html#x this is "forms.html" and the wanted text "forms.html#x". An
    // address outside the handbook gives an empty name, which matches no chapter.
    const QString page = Root().isParentOf(url) ? url.fileName() : QString();
    const QString wanted = url.hasFragment() ? page + u'#' + url.fragment() : page;
    QTreeWidgetItem* chapterItem = nullptr;
    for (int i = 0; i < m_pContents->topLevelItemCount(); ++i) {
        QTreeWidgetItem* chapter = m_pContents->topLevelItem(i);
        if (chapter->data(0, kPageRole).toString() != page) continue;
        // Kept as the fallback for a fragment that names no listed section, such as an anchor
        // within the text.
        chapterItem = chapter;
        for (int j = 0; j < chapter->childCount(); ++j)
            if (chapter->child(j)->data(0, kPageRole).toString() == wanted)
                return chapter->child(j);
    }
    return chapterItem;
}
