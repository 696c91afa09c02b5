// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The Korvel Handbook window (Help > Korvel Handbook, F1): the HTML pages of doc/handbook/ in a
// text browser, with their contents beside them (each chapter and its sections) and Back,
// Forward and Contents above. One window per program, a top-level window of its own that stays
// open beside the documents.
//
// The pages are carried by the program as a Qt resource (":/handbook/"), so that the handbook
// shown is always the one of this build, installed or not; the same files are installed to the
// documentation folder for other browsers. Links between pages and to a page's sections work
// inside the window; links to the web open in the desktop's browser.
#pragma once

#include <QMainWindow>
#include <QUrl>

class QAction;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

class HandbookWindow : public QMainWindow {
    Q_OBJECT

public:
    // The chapters in their order, as file names below Root(); index.html is the first.
    static QStringList Chapters();
    static const QUrl& Root(); // qrc:/handbook/

    explicit HandbookWindow(QWidget* parent = nullptr);

    // The program's one window (made on first use, a top-level window owned by `parent`), shown
    // and raised; it opens at `page` (a chapter's file name, maybe with #section) when given.
    static HandbookWindow* Show(QWidget* parent, const QString& page = {});

    // Shows `page` of the handbook: a file name below Root(), with #section or not.
    void Open(const QString& page);
    QTextBrowser* Browser() const { return m_pBrowser; }
    QTreeWidget* Contents() const { return m_pContents; }

private:
    void createBrowser();
    void createContents();
    void createToolBar();
    void onSourceChanged(const QUrl& url);
    QTreeWidgetItem* itemFor(const QUrl& url) const;

    QTextBrowser* m_pBrowser = nullptr;
    QTreeWidget* m_pContents = nullptr;
    QAction* m_pBack = nullptr;
    QAction* m_pForward = nullptr;
};
