#include "button_keys.h"

#include <QKeyEvent>
#include <QPushButton>

namespace varnela {

void EnterClicksButton::watch(QPushButton* button) {
    button->installEventFilter(this);
}

bool EnterClicksButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button || !button->isEnabled()) return false;
    // One click per press: a held key repeats the press, and a repeated box is no help.
    if (!key->isAutoRepeat()) button->click();
    return true;
}

} // namespace varnela
