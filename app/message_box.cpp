#include "message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace varnela {
namespace {

MessageBoxFunction& installedFunction() {
    static MessageBoxFunction function;
    return function;
}

void showRealBox(const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok);
    box.exec(); // application modal, centred by the toolkit
}

} // namespace

void showMessageBox(const QString& text) {
    const QString caption = QApplication::applicationName();
    if (installedFunction())
        installedFunction()(caption, text);
    else
        showRealBox(caption, text);
}

void setMessageBoxFunction(MessageBoxFunction function) {
    installedFunction() = std::move(function);
}

} // namespace varnela
