// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/tree_view_accessible.h"

#include "document/korvel_doc.h"
#include "view/korvel_view.h"
#include "view/page_words.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace view_access {

namespace {

// Keeps no text of its own: each Description or Value query goes through the view to its
// document's current tree, so a change needs only an event, not a stored string to update.
class TreeViewAccessible : public QAccessibleWidget {
public:
    explicit TreeViewAccessible(CKorvelView* view)
        : QAccessibleWidget(view, QAccessible::Canvas,
                            QCoreApplication::translate("CKorvelView", kTreeViewName)) {}

    QString text(QAccessible::Text t) const override {
        // Other kinds, such as Name, fall to the base class, which holds the translated name
        // passed to the constructor.
        if (t != QAccessible::Description && t != QAccessible::Value)
            return QAccessibleWidget::text(t);
        // The cast holds because treeViewFactory builds this interface only for a CKorvelView.
        auto* view = static_cast<CKorvelView*>(widget());
        CKorvelDoc* doc = view->GetDocument();
        return doc->m_pTree ? CurrentPageWords(*doc->m_pTree, doc->FoundKey()) : QString();
    }
};

QAccessibleInterface* treeViewFactory(const QString& className, QObject* object) {
    // Qt also tries the names of an object's base classes, so null here just lets its search go
    // on.
    if (className != QLatin1String(CKorvelView::staticMetaObject.className())) return nullptr;
    auto* view = qobject_cast<CKorvelView*>(object);
    return view ? new TreeViewAccessible(view) : nullptr;
}

} // namespace

void InstallTreeViewAccessible() {
    // The static's initializer runs on the first call only, so later calls install nothing.
    static const bool installed = [] {
        QAccessible::installFactory(treeViewFactory);
        return true;
    }();
    (void)installed;
}

namespace {
Listener listener = nullptr;
} // namespace

// There is one slot: a new listener replaces the previous one.
void SetListener(Listener l) {
    listener = l;
}

void NotifyTreeViewChanged(CKorvelView* view) {
    if (listener) listener(view);
    if (!QAccessible::isActive()) return; // no reader: nobody to tell
    QAccessibleEvent event(view, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace view_access
