// SPDX-FileCopyrightText: 2026 The Korvel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view/display_features_dlg.h"

#include "platform/dialog.h"
#include "platform/dialog_units.h"
#include "platform/spin_button.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyleOptionFrame>
#include <QStylePainter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

CDisplayFeaturesDlg g_dlgDisplay;

namespace {

// The dialog's layout in dialog units, in the resource's order, which is also the tab order.
enum class Kind { DefButton, Button, Radio, Label, Edit, ReadOnlyEdit, Spin, Check, Group };

struct ControlDef {
    Kind kind;
    int id; // 0: no id (labels, group boxes)
    const char* text;
    int x, y, cx, cy;
    Qt::Alignment align = Qt::AlignLeft; // group box captions
};

constexpr ControlDef kControls[] = {
    {Kind::DefButton, 1, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "OK"), 116, 113, 32, 13},
    {Kind::Button, 2, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "Cancel"), 116, 129, 32, 13},
    {Kind::Radio, 1042, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "&Left"), 13, 113, 31, 10},
    {Kind::Radio, 1043, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "&Right"), 45, 113, 32, 10},
    {Kind::Radio, 1044, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "&Center"), 13, 126, 30, 10},
    {Kind::Radio, 1045, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "&Natural"), 45, 126, 46, 10},
    {Kind::Label, 0, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "L&evels:"), 20, 19, 23, 8},
    {Kind::Edit, 1020, "", 45, 18, 34, 12},
    {Kind::Spin, 1019, "", 80, 19, 9, 10},
    {Kind::Label, 0, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "Pa&ges:"), 20, 35, 23, 8},
    {Kind::Edit, 1023, "", 45, 34, 34, 12},
    {Kind::Spin, 1024, "", 80, 35, 8, 10},
    {Kind::Label, 0, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "&Size:"), 18, 70, 26, 8},
    {Kind::Edit, 1022, "", 45, 69, 34, 12},
    {Kind::Spin, 1021, "", 80, 70, 8, 10},
    {Kind::Check, 1026, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "Se&paration Line"), 17, 86, 63,
     10},
    {Kind::Radio, 1028, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "&Automatic"), 107, 16, 48, 8},
    {Kind::Radio, 1029, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "On &demand"), 107, 28, 48, 8},
    {Kind::Check, 1039, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "&Vertical"), 107, 38, 39, 10},
    {Kind::Radio, 1030, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "Rec&tangle"), 107, 64, 47, 8},
    {Kind::Radio, 1031, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "Ell&ipsis"), 107, 76, 44, 10},
    {Kind::ReadOnlyEdit, 1033, "", 120, 86, 22, 12},
    {Kind::Spin, 1032, "", 146, 87, 10, 10},
    {Kind::Group, 0, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "Distance between"), 7, 7, 87, 44},
    {Kind::Group, 0, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "Node box"), 7, 55, 87, 46},
    {Kind::Group, 0, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "Drawing"), 99, 7, 62, 44},
    {Kind::Group, 0, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "Page frame"), 99, 55, 62, 46,
     Qt::AlignRight},
    {Kind::Group, 0, QT_TRANSLATE_NOOP("DisplayFeaturesWindow", "Link"), 7, 102, 87, 40},
};
constexpr int kDialogCx = 168; // client size, dialog units
constexpr int kDialogCy = 149;

// The radio groups, each in tab order.
constexpr std::array kLinkIds{1042, 1043, 1044, 1045};
constexpr std::array kDrawingIds{1028, 1029};
constexpr std::array kFrameIds{1030, 1031};

// A group box with its caption on the frame's top line, at the left or the right, the way the
// dialog was laid out (some styles put the caption above the frame, into the space of the
// controls below it).
class CaptionOnFrameBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        const QFontMetrics fm = fontMetrics();
        QStyleOptionFrame frame;
        frame.initFrom(this);
        frame.rect = rect().adjusted(0, fm.height() / 2, 0, 0);
        frame.lineWidth = 1;
        painter.drawPrimitive(QStyle::PE_Frame, frame);

        const int inset = fm.averageCharWidth(); // from the frame's end to the caption
        const int pad = inset / 2;               // line left out each side of the text
        const int width = fm.horizontalAdvance(title()) + 2 * pad;
        const QRect caption(alignment() & Qt::AlignRight ? rect().width() - inset - width : inset,
                            0, width, fm.height());
        painter.fillRect(caption, palette().brush(backgroundRole()));
        painter.drawItemText(caption, Qt::AlignCenter, palette(), isEnabled(), title(),
                             foregroundRole());
    }
};

// A spin position is a 16-bit value: only the low 16 bits of a member reach the control.
int Low16(unsigned value) {
    return static_cast<std::int16_t>(value & 0xFFFFu);
}

// The window of one run of the dialog; it exchanges its controls with the lasting object.
class DisplayFeaturesWindow : public platform::CDialog {
    Q_DECLARE_TR_FUNCTIONS(DisplayFeaturesWindow)

public:
    explicit DisplayFeaturesWindow(CDisplayFeaturesDlg& data);

    // Every way of closing the window ends here: the numbers are read back whatever closed it.
    void done(int result) override;

protected:
    void DoDataExchange(platform::CDataExchange& dx) override;
    void OnInitDialog() override;

private:
    void createControls();
    QWidget* createControl(const ControlDef& def, QWidget* previous);
    void layOutControls();
    template <std::size_t N> QList<QAbstractButton*> radioGroup(const std::array<int, N>& ids);
    template <class T> T* control(int id) const { return findChild<T*>(IdName(id)); }
    void enableEllipse(bool bEnable);

    CDisplayFeaturesDlg& m_data;
    std::vector<QWidget*> m_controls;  // in the order of kControls
    QList<QAbstractButton*> m_link;    // radios 1042 to 1045
    QList<QAbstractButton*> m_drawing; // radios 1028, 1029
    QList<QAbstractButton*> m_frame;   // radios 1030, 1031
};

// Owned by the window the user works in, so it opens centred over it.
DisplayFeaturesWindow::DisplayFeaturesWindow(CDisplayFeaturesDlg& data)
    : CDialog(QApplication::activeWindow()), m_data(data) {
    setWindowTitle(tr("Display features"));
    createControls();
    m_link = radioGroup(kLinkIds);
    m_drawing = radioGroup(kDrawingIds);
    m_frame = radioGroup(kFrameIds);
    m_data.m_spinLevels = control<CSpinButtonCtrl>(1019);
    m_data.m_spinPages = control<CSpinButtonCtrl>(1024);
    m_data.m_spinSize = control<CSpinButtonCtrl>(1021);
    m_data.m_spinEllipse = control<CSpinButtonCtrl>(1032);
    connect(control<QPushButton>(1), &QPushButton::clicked, this, &DisplayFeaturesWindow::accept);
    connect(control<QPushButton>(2), &QPushButton::clicked, this, &DisplayFeaturesWindow::reject);
    connect(control<QRadioButton>(1031), &QRadioButton::toggled, this,
            &DisplayFeaturesWindow::enableEllipse);
    layOutControls();
}

void DisplayFeaturesWindow::createControls() {
    QWidget* previous = nullptr;
    for (const ControlDef& def : kControls)
        m_controls.push_back(previous = createControl(def, previous));
}

// `previous` is the control made just before: a label's edit box names it as its buddy for the
// mnemonic, and a spin button takes it as its buddy.
QWidget* DisplayFeaturesWindow::createControl(const ControlDef& def, QWidget* previous) {
    const QString text = tr(def.text);
    QWidget* w = nullptr;
    switch (def.kind) {
    case Kind::DefButton:
    case Kind::Button: {
        auto* button = new QPushButton(text, this);
        button->setDefault(def.kind == Kind::DefButton);
        w = button;
        break;
    }
    case Kind::Radio:
        w = new QRadioButton(text, this);
        break;
    case Kind::Check:
        w = new QCheckBox(text, this);
        break;
    case Kind::Label:
        w = new QLabel(text, this);
        static_cast<QLabel*>(w)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
    case Kind::Edit:
    case Kind::ReadOnlyEdit: {
        auto* edit = new QLineEdit(this);
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
        edit->setReadOnly(def.kind == Kind::ReadOnlyEdit);
        if (auto* label = qobject_cast<QLabel*>(previous)) label->setBuddy(edit);
        w = edit;
        break;
    }
    case Kind::Spin:
        w = new CSpinButtonCtrl(this);
        static_cast<CSpinButtonCtrl*>(w)->SetBuddy(previous);
        break;
    case Kind::Group: {
        auto* group = new CaptionOnFrameBox(text, this);
        group->setAlignment(def.align);
        group->setFocusPolicy(Qt::NoFocus);
        group->lower(); // behind the controls it frames, so it takes none of their clicks
        w = group;
        break;
    }
    }
    if (def.id != 0) w->setObjectName(IdName(def.id));
    return w;
}

// The positions of the resource in this window's dialog units. The check boxes and radio buttons
// of this platform may need more room than the layout gives them; then the whole layout grows
// evenly until every text fits, so it keeps its proportions.
void DisplayFeaturesWindow::layOutControls() {
    CDialogUnits units(fontMetrics());
    double growth = 1.0;
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const Kind kind = kControls[i].kind;
        if (kind == Kind::Radio || kind == Kind::Check || kind == Kind::Label)
            growth = std::max(growth,
                              m_controls[i]->sizeHint().width() / (kControls[i].cx * units.PerX()));
    }
    units = units.Scaled(growth);
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const ControlDef& c = kControls[i];
        m_controls[i]->setGeometry(units.Rect(c.x, c.y, c.cx, c.cy));
        if (kControls[i].kind == Kind::Spin)
            static_cast<CSpinButtonCtrl*>(m_controls[i])->AlignToBuddy(units.X(kControls[i].cx));
    }
    setFixedSize(units.X(kDialogCx), units.Y(kDialogCy));
}

template <std::size_t N>
QList<QAbstractButton*> DisplayFeaturesWindow::radioGroup(const std::array<int, N>& ids) {
    auto* group = new QButtonGroup(this);
    QList<QAbstractButton*> buttons;
    for (int id : ids) {
        auto* radio = control<QRadioButton>(id);
        group->addButton(radio);
        buttons.append(radio);
    }
    return buttons;
}

void DisplayFeaturesWindow::enableEllipse(bool bEnable) {
    control<QLineEdit>(1033)->setEnabled(bEnable);
    m_data.m_spinEllipse->setEnabled(bEnable);
}

void DisplayFeaturesWindow::OnInitDialog() {
    CDialog::OnInitDialog();
    enableEllipse(m_data.m_nFrame == 1);
    using D = CDisplayFeaturesDlg;
    m_data.m_spinLevels->SetRange(D::kSpinMin, D::kDistanceMax);
    m_data.m_spinLevels->SetPos(Low16(m_data.m_nLevelGap));
    m_data.m_spinPages->SetRange(D::kSpinMin, D::kDistanceMax);
    m_data.m_spinPages->SetPos(Low16(m_data.m_nPageGap));
    m_data.m_spinSize->SetRange(D::kSpinMin, D::kDistanceMax);
    m_data.m_spinSize->SetPos(Low16(m_data.m_nNodeSize));
    m_data.m_spinEllipse->SetRange(D::kSpinMin, D::kPercentMax);
    m_data.m_spinEllipse->SetPos(Low16(m_data.m_nEllipse));
}

void DisplayFeaturesWindow::DoDataExchange(platform::CDataExchange& dx) {
    platform::DDX_Check(dx, control<QCheckBox>(1026), m_data.m_bSepLine);
    platform::DDX_Radio(dx, m_frame, m_data.m_nFrame);
    platform::DDX_Radio(dx, m_drawing, m_data.m_nDrawing);
    platform::DDX_Check(dx, control<QCheckBox>(1039), m_data.m_bVertical);
    platform::DDX_Radio(dx, m_link, m_data.m_nLink);
}

void DisplayFeaturesWindow::done(int result) {
    // Positions are within 1 to 32767, so they fit the unsigned members unchanged.
    m_data.m_nLevelGap = static_cast<unsigned>(m_data.m_spinLevels->GetPos());
    m_data.m_nPageGap = static_cast<unsigned>(m_data.m_spinPages->GetPos());
    m_data.m_nNodeSize = static_cast<unsigned>(m_data.m_spinSize->GetPos());
    m_data.m_nEllipse = static_cast<unsigned>(m_data.m_spinEllipse->GetPos());
    CDialog::done(result);
}

} // namespace

int CDisplayFeaturesDlg::DoModal() {
    DisplayFeaturesWindow wnd(*this);
    const int result = wnd.DoModal();
    m_spinPages = m_spinEllipse = m_spinSize = m_spinLevels = nullptr;
    return result;
}

void RunDisplayFeatures(DisplaySettings& s) {
    CDisplayFeaturesDlg& dlg = g_dlgDisplay;
    dlg.m_bSepLine = s.bSepLine;
    dlg.m_nFrame = s.bEllipse;
    dlg.m_nNodeSize = s.nNodeSize;
    dlg.m_nPageGap = s.nPageGap;
    dlg.m_nLevelGap = s.nLevelGap;
    dlg.m_bVertical = s.bVertical;
    dlg.m_nDrawing = s.bOnDemand;
    dlg.m_nLink = s.nLink;
    dlg.m_nEllipse = s.nEllipse;
    dlg.DoModal();
    s.bSepLine = dlg.m_bSepLine;
    s.bEllipse = dlg.m_nFrame;
    s.nNodeSize = dlg.m_nNodeSize;
    s.nPageGap = dlg.m_nPageGap;
    s.nLevelGap = dlg.m_nLevelGap;
    s.bVertical = dlg.m_bVertical;
    s.bOnDemand = dlg.m_nDrawing;
    s.nLink = dlg.m_nLink;
    s.nEllipse = dlg.m_nEllipse;
}
