// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The document list of our layer: one document template (the class to create and the strings of
// its files) and the open documents, in the order in which they were created.
//
// New:   creates a document by the template's class record, titles it by the base name and the
//        next running number ("BTree1", "BTree2", ...; a refused New uses no number) and runs its
//        OnNewDocument; false there discards it without a message.
// Open:  an already open file gives its document again; otherwise a new document reads the file
//        (OnOpenDocument) and a failure discards it (the message was shown by the document).
// Close: CloseAll asks to save each modified document first; Cancel closes nothing.
//
// Windows follow the list through its signals: documentAdded after a New or Open that succeeded,
// documentAboutToClose before a document is destroyed.
#pragma once

#include "platform/seam.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class CDocument;
struct CRuntimeClass;

// The strings and class of the one document template.
struct CDocTemplate {
    const CRuntimeClass* m_pDocClass = nullptr; // creates the documents; must give a CDocument
    QString m_strBaseName;                      // "BTree": titles of new documents
    QString m_strFilterName;                    // "BTree Files (*.btr)"
    QString m_strExtension;                     // ".btr"

    // The file dialogs' filter list: the template's filter, then all files.
    QStringList FileFilters() const;
    // Request for the file-open dialog (one existing file of the template's type).
    platform::FileDialogRequest OpenRequest() const;
};

class CDocManager : public QObject {
    Q_OBJECT

public:
    explicit CDocManager(const CDocTemplate& docTemplate, QObject* parent = nullptr);
    // Destroys the documents still open without asking (documentAboutToClose for each).
    ~CDocManager() override;

    const CDocTemplate& GetDocTemplate() const { return m_template; }

    // File New: the new document, or null when its OnNewDocument refused.
    CDocument* OpenNewDocument();
    // A new document made by `make` in place of OnNewDocument (titled and listed as New does);
    // null when `make` refused, the document discarded.
    CDocument* OpenNewDocument(const std::function<bool(CDocument&)>& make);
    // Opens `path` (see above); null when it could not be read.
    CDocument* OpenDocumentFile(const QString& path);

    // The open document whose file is `path` (compared as absolute clean paths), or null.
    CDocument* FindDocument(const QString& path) const;
    // Open documents in creation order.
    const QList<CDocument*>& Documents() const { return m_documents; }

    // Asks to save every modified document in list order; false as soon as one is cancelled
    // (or its save failed).
    bool SaveAllModified();
    // SaveAllModified, then closes every document; false and nothing closed when cancelled.
    bool CloseAll();
    // Closes one document without asking: documentAboutToClose, then it is destroyed.
    void CloseDocument(CDocument* document);

signals:
    void documentAdded(CDocument* document);
    void documentAboutToClose(CDocument* document);

private:
    CDocument* createDocument() const;
    void add(CDocument* document);

    CDocTemplate m_template;
    QList<CDocument*> m_documents; // owned
    int m_nUntitledCount = 0;      // new documents made so far
};
