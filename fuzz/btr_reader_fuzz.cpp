// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target over the .btr reader: each input is read as a tree file into a fresh document,
// which must either open or be refused with a message, never crash, hang or leak. No display is
// needed: the widgets of the heap question are built on the offscreen platform and never shown.
#include "document/heap_dlg.h"
#include "document/heap_table.h"
#include "document/korvel_doc.h"
#include "platform/seam.h"

#include <QApplication>
#include <QBuffer>
#include <cstddef>
#include <cstdint>

namespace {

void installAnswers() {
    platform::SeamHooks& hooks = platform::Hooks();
    hooks.messageBox = [](const QString&, const QString&, unsigned) { return platform::IDOK; };
    // The heap question of a second cursor tree: "&Current", so the heaps never pile up.
    hooks.runModal = [](QDialog& dlg) {
        return dynamic_cast<CHeapDlg*>(&dlg) ? CHeapDlg::IDCURRENT : platform::IDCANCEL;
    };
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    static HeapTableStorage heapTable;
    installAnswers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    {
        CKorvelDoc doc;
        doc.LoadFrom(buffer);
    }
    // A heap prepared for a file refused afterwards stays unused; each input starts with none.
    HeapTableStorage::ReleaseUnusedHeaps();
    return 0;
}
