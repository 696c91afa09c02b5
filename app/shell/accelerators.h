// The accelerator table at work: a key filter on the application that turns the keys pressed in
// the main frame's windows into commands, before any widget sees them. Keys pressed in a dialog,
// a menu or a message box are left alone, as are keys that match no accelerator.
//
// Matching: the key code with exactly the modifiers of the table (the keypad flag aside; the
// keypad's own keys must come from the keypad); Enter is the main keyboard's Return and the
// keypad's Enter; the Properties key is the typed character \ whatever key produced it.
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

namespace cmd {

// The command of the key `key` pressed with `modifiers`, producing `text`; 0 for none.
int MatchAccelerator(int key, Qt::KeyboardModifiers modifiers, const QString& text);

class AcceleratorFilter : public QObject {
public:
    // Keys pressed in `window` or its children (not in other top-level windows) are offered to
    // `dispatch` as command ids. The filter is installed on the application while it lives.
    AcceleratorFilter(QWidget* window, std::function<void(int)> dispatch);
    ~AcceleratorFilter() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isForWindow(QObject* watched) const;

    QWidget* m_pWindow;
    std::function<void(int)> m_fnDispatch;
};

} // namespace cmd
