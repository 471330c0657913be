// Fails a window test as soon as a modal dialog opens that the test did not ask for (a seam
// left unset shows a real file, print or message dialog, whose event loop would wait for a
// user until the test's time-out), and closes it, so the test goes on and reports.
#pragma once

#include <QObject>

namespace varnela::test {

class ModalWatchdog : public QObject {
  public:
    // Watches every widget of the application.
    ModalWatchdog();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// While one lives, real modal dialogs are expected: the test drives them itself.
class RealDialogsExpected {
  public:
    RealDialogsExpected();
    ~RealDialogsExpected();
    RealDialogsExpected(const RealDialogsExpected&) = delete;
    RealDialogsExpected& operator=(const RealDialogsExpected&) = delete;
};

} // namespace varnela::test
