// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/doc_manager.h"

#include "platform/document.h"
#include "platform/object.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

// Keeps an owned list of documents, made from the class record of one template. New and Open both
// build a document outside the list, let it fill itself and only then hand it to add, so a refused
// or unreadable one is deleted without a signal. Closing goes through CloseDocument, which
// signals, unlists and deletes in that order. Asking to save is a separate step, which CloseAll
// runs before it closes the first document.
QStringList CDocTemplate::FileFilters() const {
    return {m_strFilterName, QObject::tr("All Files (*)")};
}

platform::FileDialogRequest CDocTemplate::OpenRequest() const {
    platform::FileDialogRequest request;
    request.nameFilters = FileFilters();
    // The suffix goes without its dot: ".btr" gives "btr".
    request.defaultSuffix = m_strExtension.mid(1);
    request.multiple = false;
    return request;
}

CDocManager::CDocManager(const CDocTemplate& docTemplate, QObject* parent)
    : QObject(parent), m_template(docTemplate) {}

CDocManager::~CDocManager() {
    while (!m_documents.isEmpty())
        CloseDocument(m_documents.constLast());
}

CDocument* CDocManager::createDocument() const {
    if (!m_template.m_pDocClass) return nullptr;
    CObject* object = m_template.m_pDocClass->CreateObject();
    auto* document = dynamic_cast<CDocument*>(object);
    if (!document) {
        delete object;
        return nullptr;
    }
    // The document points into this manager's own copy of the template, so the destructor deletes
    // the listed documents in its body, while m_template still exists.
    document->SetDocTemplate(&m_template);
    return document;
}

void CDocManager::add(CDocument* document) {
    document->SetDocManager(this);
    m_documents.append(document);
    emit documentAdded(document);
}

CDocument* CDocManager::OpenNewDocument() {
    return OpenNewDocument([](CDocument& document) { return document.OnNewDocument(); });
}

CDocument* CDocManager::OpenNewDocument(const std::function<bool(CDocument&)>& make) {
    CDocument* document = createDocument();
    if (!document) return nullptr;
    // The title is there while the document is made; the number is spent only on success.
    document->SetTitle(m_template.m_strBaseName + QString::number(m_nUntitledCount + 1));
    if (!make(*document)) {
        delete document;
        return nullptr;
    }
    ++m_nUntitledCount;
    add(document);
    return document;
}

CDocument* CDocManager::OpenDocumentFile(const QString& path) {
    if (CDocument* open = FindDocument(path)) return open;
    CDocument* document = createDocument();
    if (!document) return nullptr;
    if (!document->OnOpenDocument(path)) {
        delete document;
        return nullptr;
    }
    // Set only after a successful read and before add, so listeners of documentAdded already find
    // the file's path and title.
    document->SetPathName(path);
    add(document);
    return document;
}

CDocument* CDocManager::FindDocument(const QString& path) const {
    const QString wanted = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (CDocument* document : m_documents)
        if (!document->GetPathName().isEmpty() && document->GetPathName() == wanted)
            return document;
    return nullptr;
}

bool CDocManager::SaveAllModified() {
    // Each question runs an event loop: documents may come and go meanwhile. Those of the list
    // as it was are asked, as long as they still exist.
    QList<QPointer<CDocument>> documents;
    for (CDocument* document : m_documents)
        documents.append(document);
    // Being alive is not enough: a document that has left the list during an earlier question is
    // skipped too.
    for (const QPointer<CDocument>& document : documents)
        if (document && m_documents.contains(document.data()) && !document->SaveModified())
            return false;
    return true;
}

bool CDocManager::CloseAll() {
    if (!SaveAllModified()) return false;
    while (!m_documents.isEmpty())
        CloseDocument(m_documents.constFirst());
    return true;
}

void CDocManager::CloseDocument(CDocument* document) {
    if (!m_documents.contains(document)) return;
    // Listeners see a document that is whole and still listed; unlisting it before the delete
    // keeps a dangling pointer out of m_documents.
    emit documentAboutToClose(document);
    m_documents.removeOne(document);
    delete document;
}
