// The window's building blocks: panels with a raised frame, edit fields with their label
// above, the bar-count spinner, and pictures that show a bitmap unscaled.
#pragma once

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace varnela {

// A panel: a one-pixel raised frame inside its edge, a background colour, no text.
class Panel : public QFrame {
  public:
    Panel(QWidget* parent, const QString& name, QRect geometry, QColor colour);
    void setColour(QColor colour);
    QColor colour() const;
};

// A one-line edit field with its label: the label is as wide as its text, 13 pixels high,
// left-aligned with the field, its bottom 3 pixels above the field's top.
class LabelledEdit : public QLineEdit {
  public:
    LabelledEdit(QWidget* parent, const QString& name, QPoint topLeft, int width, QColor colour,
                 const QString& caption, const QString& text);
    QLabel* label() const { return label_; }
    void setCaption(const QString& caption);
    QString caption() const { return label_->text(); }

  protected:
    void moveEvent(QMoveEvent* event) override;

  private:
    void placeLabel();
    QLabel* label_;
};

// An up-down spinner bound to an edit field: writes its position as a plain integer, steps
// between a minimum and a maximum without wrapping, and steps on Up/Down in the field.
class UpDown : public QWidget {
  public:
    UpDown(QWidget* parent, const QString& name, QPoint topLeft, QLineEdit* buddy, int minimum,
           int maximum, int increment, int position);
    int position() const { return position_; }
    void stepUp() { setPosition(position_ + increment_); }
    void stepDown() { setPosition(position_ - increment_); }
    // Moves to a position (held between the minimum and the maximum) and writes it.
    void setPosition(int position);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* buddy_;
    int minimum_, maximum_, increment_, position_;
};

// A picture area: shows its bitmap at the top-left corner, unscaled, and reports clicks.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    PictureBox(QWidget* parent, const QString& name, QRect geometry);
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    void setImage(const QImage& image);

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage image_;
};

} // namespace varnela
