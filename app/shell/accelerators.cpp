#include "shell/accelerators.h"

#include "shell/command_table.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace cmd {

namespace {

constexpr Qt::KeyboardModifiers kChordModifiers =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool sameKey(int wanted, int pressed) {
    if (wanted == Qt::Key_Return) return pressed == Qt::Key_Return || pressed == Qt::Key_Enter;
    return wanted == pressed;
}

bool matches(const AccelKey& accel, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    if (accel.character != 0) return text == QChar(QLatin1Char(accel.character));
    if (accel.key == 0 || !sameKey(accel.key, key)) return false;
    if ((modifiers & kChordModifiers) != accel.modifiers) return false;
    return !accel.keypad || modifiers.testFlag(Qt::KeypadModifier);
}

} // namespace

int MatchAccelerator(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (const CommandInfo& info : Commands())
        if (matches(info.accel, key, modifiers, text) ||
            matches(info.secondKey, key, modifiers, text))
            return info.id;
    return 0;
}

AcceleratorFilter::AcceleratorFilter(QWidget* window, std::function<void(int)> dispatch)
    : QObject(window), m_pWindow(window), m_fnDispatch(std::move(dispatch)) {
    qApp->installEventFilter(this);
}

AcceleratorFilter::~AcceleratorFilter() {
    qApp->removeEventFilter(this);
}

bool AcceleratorFilter::isForWindow(QObject* watched) const {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != m_pWindow) return false;
    // A modal dialog or an open menu has the keyboard, even when the event still goes here.
    return !QApplication::activeModalWidget() && !QApplication::activePopupWidget();
}

bool AcceleratorFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !isForWindow(watched)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const int id = MatchAccelerator(key->key(), key->modifiers(), key->text());
    if (id == 0) return false;
    key->accept();
    m_fnDispatch(id);
    return true;
}

} // namespace cmd
