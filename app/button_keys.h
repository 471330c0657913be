// Enter on a focused button clicks it, as Space does: in a window that is not a dialog Qt
// gives Enter to no button, and the program's users press Enter out of habit.
#pragma once

#include <QObject>

class QPushButton;

namespace varnela {

class EnterClicksButton : public QObject {
  public:
    explicit EnterClicksButton(QObject* parent) : QObject(parent) {}
    // Watches the button; it may be watched by one filter only.
    void watch(QPushButton* button);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace varnela
