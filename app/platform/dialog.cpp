/*
 * Runs a dialog modally around its data exchange; each UpdateData call starts a fresh one, so OK
 * can be retried after a failure.
 */
#include "platform/dialog.h"

#include "platform/seam.h"

namespace platform {

CDialog::CDialog(QWidget* parent) : QDialog(parent) {}

int CDialog::DoModal() {
    OnInitDialog();
    return RunModal(*this);
}

bool CDialog::UpdateData(bool bSaveAndValidate) {
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(dx);
    return !dx.Failed();
}

void CDialog::OnOK() {
    if (UpdateData(true)) QDialog::accept();
}

} // namespace platform
