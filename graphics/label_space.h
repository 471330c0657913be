// Room for labels in a picture: the boxes taken so far (labels placed, and the marks they
// must keep clear of), and the first of a label's candidate places that lies wholly inside
// the picture and clear of them all. Boxes are found through a grid of cells, so placing
// a thousand labels costs about as much as a thousand boxes.
#pragma once

#include <QRect>
#include <QSize>

#include <initializer_list>
#include <optional>
#include <vector>

namespace varnela {

class LabelSpace {
  public:
    explicit LabelSpace(QSize picture);

    // The box is taken; its part outside the picture counts for nothing.
    void take(const QRect& box);
    // Wholly inside the picture and meeting no box taken.
    bool isFree(const QRect& box) const;
    // The first free candidate, then taken; nothing when none is free.
    std::optional<QRect> place(std::initializer_list<QRect> candidates);

  private:
    static constexpr int kCell = 32; // pixels
    // The cells a box inside the picture covers: columns c0..c1, rows r0..r1.
    template <typename F> void forEachCell(const QRect& box, F&& f) const;

    QRect bounds_;
    int columns_ = 0;
    std::vector<std::vector<QRect>> cells_;
};

} // namespace varnela
