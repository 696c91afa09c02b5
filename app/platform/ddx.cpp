// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ddx.h"

#include "platform/figures.h"
#include "platform/seam.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>
#include <optional>

namespace platform {

// Moves values between dialog controls and variables, in the direction given by
// m_bSaveAndValidate: DDX functions show or fetch a value, DDV functions check one. A failed parse
// or check goes to Fail, which shows a message and returns the focus to the last control. From
// then on each exchange and check returns at once, so the user sees one message and later
// variables keep their values. A DDV call belongs right after the DDX call of the same value, or
// the focus would land on another control.
QString MsgParseUInt() {
    return QCoreApplication::translate("platform", "Please enter a positive integer.");
}
QString MsgParseInt() {
    return QCoreApplication::translate("platform", "Please enter an integer.");
}
QString MsgParseReal() {
    return QCoreApplication::translate("platform", "Please enter a number.");
}
QString MsgIntRange() {
    return QCoreApplication::translate("platform", "Please enter an integer between %1 and %2.");
}
QString MsgRealRange() {
    return QCoreApplication::translate("platform", "Please enter a number between %1 and %2.");
}
QString MsgStringSize() {
    return QCoreApplication::translate("platform", "Please enter no more than %1 characters.");
}

void CDataExchange::Fail(const QString& message) {
    m_bFailed = true;
    MessageBox(message, AppTitle(), MB_OK | MB_ICONEXCLAMATION);
    if (m_pLastControl) {
        m_pLastControl->setFocus(Qt::OtherFocusReason);
        // With the text selected, the next key typed replaces the bad entry. Combo boxes and
        // buttons fail the cast and just get the focus.
        if (auto* edit = qobject_cast<QLineEdit*>(m_pLastControl)) edit->selectAll();
    }
}

namespace {

// Decimal digits with optional surrounding blanks; nothing when out of 32 bits or malformed
// (a minus sign among them: "-1" is not a positive integer).
std::optional<std::uint32_t> parseUInt(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const QChar c : t) {
        // Refuses signs, inner blanks and digits of other scripts, which QChar's own digit test
        // would let through.
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // Tested after each digit, so value is at most 4294967295 before the next multiplication
        // and the 64-bit sum cannot wrap, however long the text. "4294967296" is refused at its
        // last digit.
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

std::optional<int> parseInt(const QString& text) {
    bool ok = false;
    // The C locale makes the result independent of the user's settings; empty text and numbers
    // beyond int clear ok.
    const int value = QLocale::c().toInt(text.trimmed(), &ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<double> parseReal(const QString& text) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString formatReal(double value) {
    // Fifteen significant digits show 0.1 as 0.1, where seventeen would give 0.10000000000000001.
    // A value with more digits is rounded when it is shown and then saved.
    return QString::asprintf("%.*g", 15, value);
}

// Saving: parses the edit's text into `value` or fails with `message`. Loading: shows `value`.
template <class T, class Parse, class Format>
void exchangeNumber(CDataExchange& dx, QLineEdit* edit, T& value, Parse parse, Format format,
                    const QString& message) {
    if (dx.Failed()) return;
    dx.PrepareCtrl(edit);
    if (!dx.m_bSaveAndValidate) {
        edit->setText(format(value));
        return;
    }
    // On failure `value` keeps what it had before.
    if (const auto parsed = parse(edit->text()))
        value = *parsed;
    else
        dx.Fail(message);
}

} // namespace

void DDX_Text(CDataExchange& dx, QLineEdit* edit, std::uint32_t& value) {
    exchangeNumber(
        dx, edit, value, parseUInt, [](std::uint32_t v) { return QString::number(v); },
        MsgParseUInt());
}

void DDX_Text(CDataExchange& dx, QLineEdit* edit, int& value) {
    exchangeNumber(
        dx, edit, value, parseInt, [](int v) { return QString::number(v); }, MsgParseInt());
}

void DDX_Text(CDataExchange& dx, QLineEdit* edit, double& value) {
    exchangeNumber(dx, edit, value, parseReal, formatReal, MsgParseReal());
}

void DDX_Text(CDataExchange& dx, QLineEdit* edit, QString& value) {
    if (dx.Failed()) return;
    dx.PrepareCtrl(edit);
    if (dx.m_bSaveAndValidate)
        value = edit->text();
    else
        edit->setText(value);
}

// One-way: `value` comes by copy, and saving leaves both it and the edit alone.
void DDX_Figure(CDataExchange& dx, QLineEdit* edit, double value) {
    if (dx.Failed()) return;
    dx.PrepareCtrl(edit);
    if (!dx.m_bSaveAndValidate) edit->setText(Figure(value));
}

void DDX_Check(CDataExchange& dx, QAbstractButton* box, int& value) {
    if (dx.Failed()) return;
    dx.PrepareCtrl(box);
    if (dx.m_bSaveAndValidate)
        value = box->isChecked() ? 1 : 0;
    else
        box->setChecked(value != 0);
}

void DDX_Radio(CDataExchange& dx, const QList<QAbstractButton*>& group, int& value) {
    // The empty test also guards constFirst, which needs at least one element.
    if (dx.Failed() || group.isEmpty()) return;
    dx.PrepareCtrl(group.constFirst());
    if (dx.m_bSaveAndValidate) {
        // Stays -1 when no button is checked. Loading -1 does the reverse: no index equals it, so
        // the whole group is unchecked.
        value = -1;
        for (qsizetype i = 0; i < group.size(); ++i)
            if (group[i]->isChecked()) value = int(i);
        return;
    }
    for (qsizetype i = 0; i < group.size(); ++i) {
        // Auto-exclusive buttons refuse to be unchecked one by one; switch that off meanwhile.
        const bool exclusive = group[i]->autoExclusive();
        group[i]->setAutoExclusive(false);
        group[i]->setChecked(i == value);
        group[i]->setAutoExclusive(exclusive);
    }
}

void DDX_CBString(CDataExchange& dx, QComboBox* combo, QString& value) {
    if (dx.Failed()) return;
    dx.PrepareCtrl(combo);
    if (dx.m_bSaveAndValidate) {
        value = combo->currentText();
        return;
    }
    // Select the first entry that starts with the text, as the platform does; else show the text.
    const int index = combo->findText(value, Qt::MatchStartsWith);
    if (index >= 0)
        combo->setCurrentIndex(index);
    else if (combo->isEditable())
        combo->setEditText(value);
}

void DDV_MinMaxUInt(CDataExchange& dx, std::uint32_t value, std::uint32_t min, std::uint32_t max) {
    // Checks only while saving; a value out of range is still shown on loading. Both ends are
    // allowed.
    if (dx.Failed() || !dx.m_bSaveAndValidate) return;
    if (value < min || value > max) dx.Fail(MsgIntRange().arg(min).arg(max));
}

void DDV_MinMaxInt(CDataExchange& dx, int value, int min, int max) {
    if (dx.Failed() || !dx.m_bSaveAndValidate) return;
    if (value < min || value > max) dx.Fail(MsgIntRange().arg(min).arg(max));
}

void DDV_MinMaxDouble(CDataExchange& dx, double value, double min, double max) {
    if (dx.Failed() || !dx.m_bSaveAndValidate) return;
    // Written as a negated "inside" test so that NaN fails too, since its comparisons are all
    // false.
    if (!(value >= min && value <= max))
        dx.Fail(MsgRealRange().arg(formatReal(min), formatReal(max)));
}

void DDV_MaxChars(CDataExchange& dx, const QString& value, int nChars) {
    if (dx.Failed()) return;
    if (!dx.m_bSaveAndValidate) {
        // Acts on the control of the preceding DDX call. QLineEdit cuts text already longer than
        // the limit, so the shown text may be shortened here.
        if (auto* edit = qobject_cast<QLineEdit*>(dx.LastControl())) edit->setMaxLength(nChars);
        return;
    }
    // Still needed when saving, as the last control may not be a QLineEdit and then has no limit
    // set here.
    if (value.size() > nChars) dx.Fail(MsgStringSize().arg(nChars));
}

} // namespace platform
