// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/seam.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>

namespace platform {

namespace {

// Puts each question to the user either to a hook, when one is installed, or to a Qt dialog. The
// public functions at the end choose between the two; the helpers before them build the Qt dialogs
// and translate flags and results to and from the MB_ and ID constants. Whatever opens a dialog
// holds a ModalScope for the whole call, hooks included, so ModalDepth also counts scripted runs.
// The depth counter and the hooks are shared, unlocked state for the GUI thread.
int runModalForReal(QDialog& dlg) {
    const int result = dlg.exec();
    if (result == QDialog::Accepted) return IDOK;
    if (result == QDialog::Rejected) return IDCANCEL;
    return result;
}

QMessageBox::Icon iconOf(unsigned type) {
    // The icon is a number in the second hex digit, not a set of flags: 0x30 contains the bits of
    // both 0x10 and 0x20. The whole digit is therefore compared. MB_YESNO | MB_ICONEXCLAMATION is
    // 0x34, which gives 0x30 here and 0x04 in buttonsOf.
    switch (type & 0xF0u) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons buttonsOf(unsigned type) {
    switch (type & 0x0Fu) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNOCANCEL:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        return QMessageBox::Ok;
    }
}

int messageBoxForReal(const QString& text, const QString& caption, unsigned type) {
    QMessageBox box(iconOf(type), caption, text, buttonsOf(type), nullptr); // no owner window
    switch (box.exec()) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    default:
        return IDOK;
    }
}

// Empty caption, folder and name leave Qt's defaults in place. The folder is set before the name,
// because a bare name is looked up in the dialog's current folder.
void prepareFileDialog(QFileDialog& dlg, const FileDialogRequest& request) {
    if (!request.caption.isEmpty()) dlg.setWindowTitle(request.caption);
    if (!request.startFolder.isEmpty()) dlg.setDirectory(request.startFolder);
    dlg.setNameFilters(request.nameFilters);
    dlg.setDefaultSuffix(request.defaultSuffix);
    if (!request.initialName.isEmpty()) dlg.selectFile(request.initialName);
}

QStringList getOpenFileNamesForReal(const FileDialogRequest& request) {
    QFileDialog dlg(nullptr);
    prepareFileDialog(dlg, request);
    dlg.setAcceptMode(QFileDialog::AcceptOpen);
    dlg.setFileMode(request.multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    if (dlg.exec() != QDialog::Accepted) return {};
    return dlg.selectedFiles();
}

// The request's choice as a row of Qt's own file dialog (a native one has no room for it).
QComboBox* addChoice(QFileDialog& dlg, const FileDialogRequest& request) {
    if (!request.chosen || request.choices.isEmpty()) return nullptr;
    // Must come before layout() is asked for: the grid that takes the extra row belongs to Qt's
    // own widget dialog.
    dlg.setOption(QFileDialog::DontUseNativeDialog);
    auto* grid = qobject_cast<QGridLayout*>(dlg.layout());
    // Without a grid the dialog still works; it just lacks the row, and `*chosen` keeps its value.
    if (!grid) return nullptr;
    auto* combo = new QComboBox(&dlg);
    combo->setObjectName(QStringLiteral("fileDialogChoice"));
    combo->addItems(request.choices);
    combo->setCurrentIndex(*request.chosen);
    auto* label = new QLabel(request.choiceLabel, &dlg);
    label->setBuddy(combo);
    // Rows count from 0, so rowCount() is the first free row below the existing ones.
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0);
    grid->addWidget(combo, row, 1);
    return combo;
}

QString getSaveFileNameForReal(const FileDialogRequest& request) {
    QFileDialog dlg(nullptr);
    prepareFileDialog(dlg, request);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setFileMode(QFileDialog::AnyFile);
    QComboBox* choice = addChoice(dlg, request);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
    // Reached only after acceptance, so cancelling leaves the caller's index alone. The combo is a
    // child of `dlg` and still alive here.
    if (choice) *request.chosen = choice->currentIndex();
    return dlg.selectedFiles().constFirst();
}

std::optional<QColor> getColorForReal(const ColorDialogRequest& request) {
    QList<QColor>* custom = request.customColors;
    // A null list gives 0 and turns both loops into no-ops; a shorter list touches only the first
    // slots, and entries beyond Qt's own count are left as they are.
    const int customCount =
        custom ? int(std::min<qsizetype>(custom->size(), QColorDialog::customCount())) : 0;
    // Qt keeps the custom colours for the whole process, not per dialog, so they are loaded before
    // the dialog is built.
    for (int i = 0; i < customCount; ++i)
        QColorDialog::setCustomColor(i, (*custom)[i]);
    QColorDialog dlg(request.initial, nullptr);
    const bool accepted = dlg.exec() == QDialog::Accepted;
    // Read back before the result is tested, so custom colours edited in a cancelled dialog are
    // kept too.
    for (int i = 0; i < customCount; ++i)
        (*custom)[i] = QColorDialog::customColor(i);
    if (!accepted) return std::nullopt;
    return dlg.selectedColor();
}

} // namespace

namespace {

int g_nModalDepth = 0;

// Counts one modal run of the seam for as long as it lives.
class ModalScope {
public:
    ModalScope() { ++g_nModalDepth; }
    ~ModalScope() { --g_nModalDepth; }
    // A copy would count down at its end without ever having counted up.
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

} // namespace

int ModalDepth() {
    return g_nModalDepth;
}

SeamHooks& Hooks() {
    // Built on the first call, so hooks can be installed whatever the order of static
    // initialisation.
    static SeamHooks hooks;
    return hooks;
}

QString AppTitle() {
    return QStringLiteral("Korvel");
}

int RunModal(QDialog& dlg) {
    ModalScope modal;
    return Hooks().runModal ? Hooks().runModal(dlg) : runModalForReal(dlg);
}

int MessageBox(const QString& text, const QString& caption, unsigned type) {
    ModalScope modal;
    return Hooks().messageBox ? Hooks().messageBox(text, caption, type)
                              : messageBoxForReal(text, caption, type);
}

bool IsShiftDown() {
    if (Hooks().isShiftDown) return Hooks().isShiftDown();
    // Asks for the state of the keys now; keyboardModifiers() would give the state as of the last
    // event handled.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

QStringList GetOpenFileNames(const FileDialogRequest& request) {
    ModalScope modal;
    return Hooks().getOpenFileNames ? Hooks().getOpenFileNames(request)
                                    : getOpenFileNamesForReal(request);
}

QString GetSaveFileName(const FileDialogRequest& request) {
    ModalScope modal;
    return Hooks().getSaveFileName ? Hooks().getSaveFileName(request)
                                   : getSaveFileNameForReal(request);
}

std::optional<QColor> GetColor(const ColorDialogRequest& request) {
    ModalScope modal;
    return Hooks().getColor ? Hooks().getColor(request) : getColorForReal(request);
}

} // namespace platform
