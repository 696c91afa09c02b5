#include "shell/unattended_print.h"

#include "document/heap_dlg.h"
#include "document/korvel_doc.h"
#include "platform/seam.h"
#include "view/korvel_view.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QStringList>

namespace {

// Messages are gathered instead of shown; the only question the reading may ask (which page
// heap a cursor tree takes) is answered "&New", any other dialog is cancelled.
class GatheringSeam {
public:
    explicit GatheringSeam(QStringList& messages) : m_saved(platform::Hooks()) {
        platform::SeamHooks& hooks = platform::Hooks();
        hooks.messageBox = [&messages](const QString& text, const QString&, unsigned type) {
            messages.append(text);
            return (type & 0x0Fu) == platform::MB_OK ? platform::IDOK : platform::IDCANCEL;
        };
        hooks.runModal = [](QDialog& dlg) {
            return dynamic_cast<CHeapDlg*>(&dlg) ? CHeapDlg::IDNEW : platform::IDCANCEL;
        };
    }
    ~GatheringSeam() { platform::Hooks() = m_saved; }
    GatheringSeam(const GatheringSeam&) = delete;
    GatheringSeam& operator=(const GatheringSeam&) = delete;

private:
    platform::SeamHooks m_saved;
};

} // namespace

bool PrintUnattended(const QString& path, QPrinter& printer, QString* reason) {
    QStringList messages;
    bool printed = false;
    {
        GatheringSeam seam(messages);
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
    if (!printed) *reason = messages.join(u'\n');
    return printed;
}
