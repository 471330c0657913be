/*
 * Filters the application's events: when a modal window is shown while no expecting scope lives, a
 * test failure is recorded and the window's closing is queued. The filter returns false on every
 * path, so the event still reaches its widget. The application object must exist before the
 * watchdog is made.
 */
#include "modal_watchdog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace varnela::test {

namespace {

// A count, so scopes may nest: with two alive, ending one leaves 1 and dialogs stay expected.
int expectedScopes = 0;

} // namespace

RealDialogsExpected::RealDialogsExpected() {
    ++expectedScopes;
}

RealDialogsExpected::~RealDialogsExpected() {
    --expectedScopes;
}

ModalWatchdog::ModalWatchdog() {
    QCoreApplication::instance()->installEventFilter(this);
}

bool ModalWatchdog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Show || expectedScopes > 0) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow() || !widget->isModal()) return false;
    ADD_FAILURE() << "an unexpected modal " << widget->metaObject()->className() << " titled \""
                  << widget->windowTitle().toStdString() << "\" opened";
    // Closed once its event loop runs, which then returns to the code that opened it.
    QMetaObject::invokeMethod(
        widget,
        [widget = QPointer<QWidget>(widget)] {
            // Null when the window was destroyed before the queued call ran.
            if (!widget) return;
            if (auto* dialog = qobject_cast<QDialog*>(widget.data()))
                dialog->reject();
            else
                widget->close();
        },
        Qt::QueuedConnection);
    return false;
}

} // namespace varnela::test
