// Window tests run in a real application object with the program's error handler. A modal
// dialog the test did not ask for fails it as it opens (ModalWatchdog); a box or dialog still
// open when a test ends is a failure of that test, and is closed so the next test starts
// clean.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <cstdlib>

#include "modal_watchdog.h"
#include "t_except.h"
#include "varnela_application.h"

namespace {

class OpenDialogGuard : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        QCoreApplication::processEvents();
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(widget);
            if (!widget->isVisible() || !(dialog || widget->isModal())) continue;
            ADD_FAILURE() << "a " << widget->metaObject()->className() << " titled \""
                          << widget->windowTitle().toStdString() << "\" was left open";
            if (dialog)
                dialog->reject();
            else
                widget->close();
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testing::InitGoogleTest(&argc, argv);
    varnela::TExcept handler;
    varnela::VarnelaApplication app(argc, argv);
    varnela::VarnelaApplication::setApplicationName(QStringLiteral("Varnela N-M"));
    app.setExceptionHandler(&handler);
    const varnela::test::ModalWatchdog watchdog;
    testing::UnitTest::GetInstance()->listeners().Append(new OpenDialogGuard);
    const int result = RUN_ALL_TESTS();
    app.setExceptionHandler(nullptr);
    return result;
}
