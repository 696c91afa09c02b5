// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/unattended_print.h"

#include "document/korvel_doc.h"
#include "document/unattended_seam.h"
#include "view/korvel_view.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QStringList>

// Loads the file into a local document and prints it through a local view while a callback gathers
// the message texts; a failed open skips the printing.
bool PrintUnattended(const QString& path, QPrinter& printer, QString* reason) {
    QStringList messages;
    bool printed = false;
    {
        // Declared first, so it is destroyed last, after the view and then the document. The list
        // lies outside the block because the callback holds it by reference.
        UnattendedSeam seam([&messages](const QString& text) { messages.append(text); });
        CKorvelDoc doc;
        if (doc.OnOpenDocument(path)) {
            CKorvelView view(&doc);
            view.OnUpdate(nullptr, 0, nullptr);
            printed = view.PrintTo(printer);
            if (!printed)
                messages.append(QCoreApplication::translate("PrintUnattended",
                                                            "The printer %1 could not be started.")
                                    .arg(printer.printerName()));
        }
    }
    // On success `reason` is left as it was, even if messages were gathered.
    if (!printed) *reason = messages.join(u'\n');
    return printed;
}
