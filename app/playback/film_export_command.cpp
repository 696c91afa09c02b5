// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playback/film_export_command.h"

#include "platform/seam.h"
#include "playback/film_export.h"
#include "playback/step_text.h"
#include "view/export_progress.h"

#include <QMainWindow>
#include <QProgressDialog>
#include <QStatusBar>

namespace playback {

namespace {

// How long a writing runs before its progress dialog shows, milliseconds.
constexpr int kProgressAfter = 1000;

// "insert-42.gif": the film's operation and key, as a file's name.
QString suggestedName(const OperationFilm& film) {
    QString name = FilmTitle(film).toLower();
    // Characters are replaced one for one, so two in a row that are neither letters nor digits
    // leave two dashes.
    for (QChar& c : name)
        if (!c.isLetterOrNumber()) c = u'-';
    return name + QStringLiteral(".gif");
}

QString chosenOutput(const OperationFilm& film) {
    platform::FileDialogRequest request;
    request.caption = tr("Export Film");
    request.nameFilters = {tr("GIF Animations (*.gif)"),
                           tr("PDF Handouts (*.pdf)"),
                           tr("SVG Frames, a new folder of step-001.svg and on (*)")};
    request.initialName = suggestedName(film);
    const QString chosen = platform::GetSaveFileName(request);
    // A cancelled chooser gives an empty name, which must stay empty: FilmOutputOf adds a slash to
    // a name of unknown format, and ExportFilmAsked stops only on an empty one.
    return chosen.isEmpty() ? chosen : FilmOutputOf(chosen);
}

// Does nothing unless `window` is a main window that already has a status bar as its direct child;
// QMainWindow::statusBar() would create a missing one.
void noteCancelled(QWidget* window) {
    if (auto* frame = qobject_cast<QMainWindow*>(window))
        if (auto* bar = frame->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
            bar->showMessage(tr("Export Film cancelled: no file written."), 5000);
}

} // namespace

QString FilmOutputOf(const QString& chosen) {
    if (FilmFormatOf(chosen) != FilmFormat::unknown) return chosen;
    return chosen + u'/';
}

void ExportFilmAsked(QWidget* window, const FilmPtr& film) {
    if (!film) return;
    const QString out = chosenOutput(*film);
    if (out.isEmpty()) return;
    // Window-modal: while events are processed between two frames nothing reaches the panel.
    QProgressDialog dialog(tr("Exporting film…"), tr("Cancel"), 0, 0,
                           window);
    dialog.setWindowTitle(tr("Export Film"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(kProgressAfter);
    // With auto-reset on, reaching the maximum would reset the dialog, and its cancelled state
    // with it, while ExportFilm may still be working.
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    QString message;
    const int written = ExportFilm(film, out, FilmExport{}, &message, view::ProgressOn(dialog));
    // Stops the wait set by setMinimumDuration, so a dialog not yet shown cannot pop up while the
    // message box below runs its event loop.
    dialog.reset();
    // A result of 1 is success and stays silent; any result other than that and kStopped shows the
    // text ExportFilm left in `message`.
    if (written == filmfile::kStopped)
        noteCancelled(window);
    else if (written != 1)
        platform::MessageBox(message, platform::AppTitle(),
                             platform::MB_OK | platform::MB_ICONEXCLAMATION);
}

} // namespace playback
