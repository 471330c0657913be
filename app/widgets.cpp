/*
 * Implements the controls as child widgets at fixed pixel positions. An edit field's label is its
 * sibling, not its child, so it is placed again after each move or caption change. The spinner
 * keeps the number itself and writes it into its field, whose Up and Down keys it intercepts; it
 * never reads the field's text back. A picture paints from its stored image and fills the rest
 * white.
 */
#include "widgets.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

namespace varnela {

Panel::Panel(QWidget* parent, const QString& name, QRect geometry, QColor colour) : QFrame(parent) {
    setObjectName(name);
    setGeometry(geometry);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // A child widget does not fill its background by default; without this the Window colour set
    // below would not show.
    setAutoFillBackground(true);
    setColour(colour);
}

void Panel::setColour(QColor colour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

QColor Panel::colour() const {
    return palette().color(QPalette::Window);
}

namespace {
constexpr int kEditHeight = 21;
constexpr int kLabelHeight = 13;
constexpr int kLabelGap = 3;
} // namespace

LabelledEdit::LabelledEdit(QWidget* parent, const QString& name, QPoint topLeft, int width,
                           QColor colour, const QString& caption, const QString& text)
    : QLineEdit(text, parent), label_(new QLabel(caption, parent)) {
    setObjectName(name);
    label_->setObjectName(name + "label");
    setGeometry(topLeft.x(), topLeft.y(), width, kEditHeight);
    if (colour.isValid()) {
        QPalette p = palette();
        p.setColor(QPalette::Base, colour);
        setPalette(p);
    }
    // Construction leaves the cursor at the end of the text; position 0 shows the beginning of a
    // text wider than the field.
    setCursorPosition(0);
    // Qt holds back move events until a widget is shown, so the label is placed directly here.
    placeLabel();
}

void LabelledEdit::setCaption(const QString& caption) {
    label_->setText(caption);
    placeLabel();
}

void LabelledEdit::moveEvent(QMoveEvent* event) {
    QLineEdit::moveEvent(event);
    placeLabel();
}

void LabelledEdit::placeLabel() {
    const int width = label_->fontMetrics().horizontalAdvance(label_->text());
    // For a field at y = 25 the label's top is 25 - 3 - 13 = 9, and it ends at 22.
    label_->setGeometry(x(), y() - kLabelGap - kLabelHeight, width, kLabelHeight);
}

UpDown::UpDown(QWidget* parent, const QString& name, QPoint topLeft, QLineEdit* buddy, int minimum,
               int maximum, int increment, int position)
    : QWidget(parent), buddy_(buddy), minimum_(minimum), maximum_(maximum), increment_(increment),
      position_(position) {
    setObjectName(name);
    setGeometry(topLeft.x(), topLeft.y(), 15, kEditHeight);
    auto* up = new QToolButton(this);
    up->setObjectName(name + "up");
    up->setArrowType(Qt::UpArrow);
    up->setGeometry(0, 0, 15, 11);
    up->setFocusPolicy(Qt::NoFocus);
    up->setAutoRepeat(true);
    auto* down = new QToolButton(this);
    down->setObjectName(name + "down");
    down->setArrowType(Qt::DownArrow);
    // The two buttons, 11 and 10 pixels high, fill the 21 pixels of kEditHeight.
    down->setGeometry(0, 11, 15, 10);
    down->setFocusPolicy(Qt::NoFocus);
    down->setAutoRepeat(true);
    connect(up, &QToolButton::clicked, this, [this] { stepUp(); });
    connect(down, &QToolButton::clicked, this, [this] { stepDown(); });
    buddy_->installEventFilter(this);
    // Written directly, since setPosition returns early for an unchanged position and would leave
    // the field as it was.
    buddy_->setText(QString::number(position_));
}

bool UpDown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == buddy_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up) {
            stepUp();
            // Returning true consumes the key, so the field itself does not see it.
            return true;
        }
        if (key == Qt::Key_Down) {
            stepDown();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::setPosition(int position) {
    // Needs minimum_ not above maximum_. With limits 4 and 12, a step of 2 from 11 gives 13 and is
    // held at 12.
    position = std::clamp(position, minimum_, maximum_);
    if (position == position_) return; // at either end a further step leaves the value where it is
    position_ = position;
    buddy_->setText(QString::number(position_));
}

PictureBox::PictureBox(QWidget* parent, const QString& name, QRect geometry) : QWidget(parent) {
    setObjectName(name);
    setGeometry(geometry);
    // The bitmap covers the whole area, so nothing beneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setImage(const QImage& image) {
    image_ = image;
    // Schedules the repaint; pixels changed through image() instead need an update() call of their
    // own.
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // With no image set, width and height are 0, and the first strip below covers the whole area.
    painter.drawImage(0, 0, image_);
    // Any part of the area the bitmap does not cover shows white.
    if (image_.width() < width())
        painter.fillRect(image_.width(), 0, width() - image_.width(), height(), Qt::white);
    if (image_.height() < height())
        painter.fillRect(0, image_.height(), width(), height() - image_.height(), Qt::white);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release to the widget that was pressed, even when the pointer has left it;
    // dragging out of the area therefore cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace varnela
