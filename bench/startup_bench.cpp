// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of Korvel to a shown main window: the application object, InitInstance and the first
// exposure of the window. Runs on the offscreen platform unless a display is named.
//
//   WithFile/N the command line names a tree file of N keys: it opens in its window
//   NewCancel  no argument: the new-tree dialog appears and is cancelled at once
// Every dialog (the new-tree dialog, the new view's "Display features") is answered Cancel at
// once, so the figures are the program's own time.
#include "document/korvel_doc.h"
#include "document/korvel_tree.h"
#include "nodes/nod_int.h"
#include "platform/seam.h"
#include "shell/korvel_app.h"
#include "shell/main_frame.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QWindow>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir* g_pDir = nullptr;

QString treeFile(std::uint32_t keys) {
    const QString path = g_pDir->filePath(QStringLiteral("bench%1.btr").arg(keys));
    if (QFile::exists(path)) return path;
    CKorvelDoc doc;
    doc.NewTree(3, 1, 0);
    for (std::uint32_t key = 1; key <= keys; ++key) {
        auto* node = new CNodInt(key * 7919 % (5 * keys));
        if (!doc.m_pTree->Insert(node)) delete node;
    }
    doc.OnSaveDocument(path);
    return path;
}

// One start-up: constructed, started, shown and exposed; then shut down.
void startOnce(benchmark::State& state, const QStringList& arguments) {
    CKorvelApp::Options options;
    options.settingsFile = g_pDir->filePath(QStringLiteral("profile.ini"));
    options.singleInstance = false;
    CKorvelApp app(options);
    if (!app.InitInstance(arguments)) {
        state.SkipWithError("start-up failed");
        return;
    }
    QWindow* window = app.GetMainFrame()->windowHandle();
    while (!window || !window->isExposed()) {
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        window = app.GetMainFrame()->windowHandle();
    }
    state.PauseTiming();
    app.GetMainFrame()->close();
    app.ExitInstance();
    state.ResumeTiming();
}

void BM_StartupWithFile(benchmark::State& state) {
    const QStringList arguments{treeFile(std::uint32_t(state.range(0)))};
    for (auto _ : state)
        startOnce(state, arguments);
}
BENCHMARK(BM_StartupWithFile)->Arg(200)->Arg(32000)->Unit(benchmark::kMillisecond);

void BM_StartupNewCancel(benchmark::State& state) {
    for (auto _ : state)
        startOnce(state, {});
}
BENCHMARK(BM_StartupNewCancel)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    QTemporaryDir dir;
    g_pDir = &dir;
    platform::Hooks().runModal = [](QDialog&) { return platform::IDCANCEL; };
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
