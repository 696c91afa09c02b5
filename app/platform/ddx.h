// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Dialog data exchange: members to controls (m_bSaveAndValidate false) and back with the
// framework's validation (true). A failed exchange shows the framework's message through the seam,
// gives the control the focus and marks the exchange failed; every later DDX_/DDV_ call of the same
// exchange then does nothing, so the dialog stays open with the members unchanged past that point.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>

class QAbstractButton;
class QComboBox;
class QDialog;
class QLineEdit;
class QWidget;

namespace platform {

// The framework's validation messages.
QString MsgParseUInt();  // "Please enter a positive integer."
QString MsgParseInt();   // "Please enter an integer."
QString MsgParseReal();  // "Please enter a number."
QString MsgIntRange();   // "Please enter an integer between %1 and %2."
QString MsgRealRange();  // "Please enter a number between %1 and %2."
QString MsgStringSize(); // "Please enter no more than %1 characters."

class CDataExchange {
public:
    CDataExchange(QDialog* dialog, bool bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(dialog) {}

    bool Failed() const { return m_bFailed; }
    // Shows `message` (exclamation icon, OK), focuses the last control exchanged, marks failure.
    void Fail(const QString& message);
    // The control a following DDV_ check refers to.
    void PrepareCtrl(QWidget* control) { m_pLastControl = control; }
    QWidget* LastControl() const { return m_pLastControl; }

    const bool m_bSaveAndValidate;
    QDialog* const m_pDlgWnd;

private:
    QWidget* m_pLastControl = nullptr;
    bool m_bFailed = false;
};

// Text boxes. Numbers are decimal; surrounding blanks are allowed, nothing else.
void DDX_Text(CDataExchange& dx, QLineEdit* edit, std::uint32_t& value); // "%u"
void DDX_Text(CDataExchange& dx, QLineEdit* edit, int& value);           // "%d"
void DDX_Text(CDataExchange& dx, QLineEdit* edit, double& value);        // "%.15g"
void DDX_Text(CDataExchange& dx, QLineEdit* edit, QString& value);
// A read-only box showing a figure as platform::Figure does ("1.234,5" in German); saving leaves
// the value as it is.
void DDX_Figure(CDataExchange& dx, QLineEdit* edit, double value);
// Check box: 0 unchecked, 1 checked.
void DDX_Check(CDataExchange& dx, QAbstractButton* box, int& value);
// Radio group in tab order: the index of the checked button, -1 for none.
void DDX_Radio(CDataExchange& dx, const QList<QAbstractButton*>& group, int& value);
// Editable combo box text.
void DDX_CBString(CDataExchange& dx, QComboBox* combo, QString& value);

// Range and length checks; they act only while saving and refer to the last control exchanged.
// DDV_MaxChars also limits a text box's length while loading, as the platform does.
void DDV_MinMaxUInt(CDataExchange& dx, std::uint32_t value, std::uint32_t min, std::uint32_t max);
void DDV_MinMaxInt(CDataExchange& dx, int value, int min, int max);
void DDV_MinMaxDouble(CDataExchange& dx, double value, double min, double max);
void DDV_MaxChars(CDataExchange& dx, const QString& value, int nChars);

} // namespace platform
