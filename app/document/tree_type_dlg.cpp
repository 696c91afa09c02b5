// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "document/tree_type_dlg.h"

#include "forms/tree_forms.h"
#include "nodes/key_types.h"
#include "platform/dialog.h"
#include "platform/spin_button.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

CBTreeTypeDlg g_dlgTreeType;

namespace {

// One radio a key type, in code order, so that a radio's index is its type's code.
QStringList nodTypeLabels() {
    QStringList labels;
    for (const nodes::KeyType& type : nodes::KeyTypes())
        labels.append(QCoreApplication::translate("nodes", type.dialogLabel));
    return labels;
}

// One radio a form, in the engine's order, so that a radio's index is its form.
QStringList formLabels() {
    QStringList labels;
    for (const forms::TreeForm& form : forms::TreeForms())
        labels.append(QCoreApplication::translate("forms", form.dialogLabel));
    return labels;
}

// The window of one run of the dialog; it exchanges its controls with the lasting object.
class TreeTypeWindow : public platform::CDialog {
    Q_DECLARE_TR_FUNCTIONS(TreeTypeWindow)

public:
    explicit TreeTypeWindow(CBTreeTypeDlg& data);

protected:
    void DoDataExchange(platform::CDataExchange& dx) override;
    void OnInitDialog() override;

private:
    QGroupBox* radioGroup(const QString& title, int firstId, const QStringList& texts,
                          QList<QAbstractButton*>& buttons);
    QGroupBox* orderGroup();
    QHBoxLayout* buttonRow();
    // The checked form's consequences: the cursor radio and the order group's title.
    void followForm();

    CBTreeTypeDlg& m_data;
    QList<QAbstractButton*> m_form;     // radios 1007 onwards, one a form
    QList<QAbstractButton*> m_impl;     // radios 1000, 1001
    QList<QAbstractButton*> m_nodType;  // radios 1002 onwards, one a key type
    QGroupBox* m_pOrderGroup = nullptr; // named for the form's parameter
    QComboBox* m_pOrder = nullptr;      // combo 1006
    CSpinButtonCtrl* m_pSpin = nullptr; // spin 1040
};

TreeTypeWindow::TreeTypeWindow(CBTreeTypeDlg& data) : m_data(data) {
    setWindowTitle(tr("B Tree Type"));
    auto* choices = new QHBoxLayout;
    choices->addWidget(radioGroup(tr("Form"), 1007, formLabels(), m_form));
    choices->addWidget(
        radioGroup(tr("Implementation used"), 1000, {tr("&Cursors"), tr("&Pointers")}, m_impl));
    choices->addWidget(radioGroup(tr("Node type"), 1002, nodTypeLabels(), m_nodType));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(orderGroup());
    layout->addLayout(buttonRow());
    for (QAbstractButton* radio : m_form)
        connect(radio, &QAbstractButton::toggled, this, &TreeTypeWindow::followForm);
}

void TreeTypeWindow::followForm() {
    const qsizetype checked = std::find_if(m_form.begin(), m_form.end(),
                                           [](QAbstractButton* b) { return b->isChecked(); }) -
                              m_form.begin();
    const forms::TreeForm* form = forms::FormOf(int(checked));
    if (!form) return;
    m_impl[kCursors]->setEnabled(form->cursors);
    if (!form->cursors && m_impl[kCursors]->isChecked()) m_impl[kPointers]->setChecked(true);
    m_pOrderGroup->setTitle(QCoreApplication::translate("forms", form->parameterTitle));
    // An order the form cannot have (a minimum degree of 1) becomes its least.
    const long long given = LeadingNumber(m_pOrder->currentText());
    if (given > 0 && given < form->leastParameter)
        m_pOrder->setEditText(QString::number(form->leastParameter));
}

QGroupBox* TreeTypeWindow::radioGroup(const QString& title, int firstId, const QStringList& texts,
                                     QList<QAbstractButton*>& buttons) {
    auto* group = new QGroupBox(title, this);
    auto* column = new QVBoxLayout(group);
    for (int i = 0; i < texts.size(); ++i) {
        auto* radio = new QRadioButton(texts[i], group);
        radio->setObjectName(IdName(firstId + i));
        column->addWidget(radio);
        buttons.append(radio);
    }
    return group;
}

QGroupBox* TreeTypeWindow::orderGroup() {
    auto* group = new QGroupBox(tr(" &Order"), this);
    m_pOrderGroup = group;
    m_pOrder = new QComboBox(group);
    m_pOrder->setObjectName(IdName(1006));
    m_pOrder->setEditable(true);
    m_pOrder->setInsertPolicy(QComboBox::NoInsert);
    m_pOrder->setCompleter(nullptr); // "2" is order 2, not the listed "2047"
    m_pOrder->addItems(CBTreeTypeDlg::OrderChoices());
    m_pOrder->lineEdit()->setMaxLength(CBTreeTypeDlg::kOrderChars);
    m_pSpin = new CSpinButtonCtrl(group);
    m_pSpin->setObjectName(IdName(1040));
    m_pSpin->SetBuddy(m_pOrder);
    auto* row = new QHBoxLayout(group);
    row->setSpacing(0);
    row->addWidget(m_pSpin); // at the buddy's left edge
    row->addWidget(m_pOrder, 1);
    return group;
}

QHBoxLayout* TreeTypeWindow::buttonRow() {
    auto* ok = new QPushButton(tr("O&K"), this);
    ok->setObjectName(IdName(1));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TreeTypeWindow::accept);
    auto* cancel = new QPushButton(tr("Canc&el"), this);
    cancel->setObjectName(IdName(2));
    connect(cancel, &QPushButton::clicked, this, &TreeTypeWindow::reject);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

void TreeTypeWindow::OnInitDialog() {
    CDialog::OnInitDialog();
    m_pSpin->SetRange(CBTreeTypeDlg::kSpinMin, CBTreeTypeDlg::kSpinMax);
}

void TreeTypeWindow::DoDataExchange(platform::CDataExchange& dx) {
    platform::DDX_Radio(dx, m_form, m_data.m_nForm);
    platform::DDX_Radio(dx, m_impl, m_data.m_nImpl);
    if (!dx.m_bSaveAndValidate) followForm(); // after the store's radio, which it may change
    platform::DDX_Radio(dx, m_nodType, m_data.m_nNodType);
    if (dx.m_bSaveAndValidate) {
        platform::DDX_CBString(dx, m_pOrder, m_data.m_strOrder);
    } else {
        // The text exactly as last confirmed: "12" must not come back as the listed "127".
        dx.PrepareCtrl(m_pOrder);
        m_pOrder->setEditText(m_data.m_strOrder);
    }
    platform::DDV_MaxChars(dx, m_data.m_strOrder, CBTreeTypeDlg::kOrderChars);
}

} // namespace

// Each entry is one less than a power of two, though 7 and 255 are not among them. The list is
// only a set of suggestions, since the combo box also accepts typed text.
QStringList CBTreeTypeDlg::OrderChoices() {
    return {QStringLiteral("1"),   QStringLiteral("3"),    QStringLiteral("15"),
            QStringLiteral("31"),  QStringLiteral("63"),   QStringLiteral("127"),
            QStringLiteral("511"), QStringLiteral("1023"), QStringLiteral("2047"),
            QStringLiteral("4095")};
}

int CBTreeTypeDlg::DoModal() {
    TreeTypeWindow wnd(*this);
    const int result = wnd.DoModal();
    m_spinOrder = nullptr;
    return result;
}

// For "  -12ab" two blanks are skipped, the sign is noted, 1 and 2 give 12, and the letter ends
// the scan: the result is -12. Only one sign is taken, so "+-5" gives 0, as does an empty text.
long long LeadingNumber(const QString& text) {
    constexpr long long kCap = 1'000'000'000'000LL; // far above any order; keeps the sum in range
    qsizetype i = 0;
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) negative = text[i++] == u'-';
    long long value = 0;
    // The cap is applied after every digit, so value * 10 + 9 stays near 10^13 and cannot overflow
    // however long the text is. Once reached, the cap holds through all further digits.
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        value = std::min(kCap, value * 10 + (text[i].unicode() - u'0'));
    return negative ? -value : value;
}
