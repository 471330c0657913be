/*
 * Keeps labels from overlapping by filing each taken box, clipped to the picture, under every
 * 32-pixel cell it touches. A query then compares a box only with those filed in its own cells,
 * which is enough because two boxes that meet share a cell.
 */
#include "label_space.h"

#include <algorithm>

namespace varnela {

// Rounds up so that a partial last cell counts: a width of 100 gives (100 + 31) / 32 = 4 columns.
LabelSpace::LabelSpace(QSize picture)
    : bounds_(QPoint(0, 0), picture), columns_((std::max(picture.width(), 0) + kCell - 1) / kCell),
      cells_(static_cast<std::size_t>(columns_) *
             static_cast<std::size_t>((std::max(picture.height(), 0) + kCell - 1) / kCell)) {}

template <typename F> void LabelSpace::forEachCell(const QRect& box, F&& f) const {
    // Indexes are not checked here, so the box must lie inside the picture; take clips and isFree
    // rejects before calling.
    for (int row = box.top() / kCell; row <= box.bottom() / kCell; ++row)
        for (int column = box.left() / kCell; column <= box.right() / kCell; ++column)
            f(static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
              static_cast<std::size_t>(column));
}

void LabelSpace::take(const QRect& box) {
    const QRect inside = box.intersected(bounds_);
    if (inside.isEmpty()) return;
    forEachCell(inside, [&](std::size_t cell) { cells_[cell].push_back(inside); });
}

bool LabelSpace::isFree(const QRect& box) const {
    if (box.isEmpty() || !bounds_.contains(box)) return false;
    bool free = true;
    forEachCell(box, [&](std::size_t cell) {
        free = free && std::none_of(cells_[cell].begin(), cells_[cell].end(),
                                    [&](const QRect& taken) { return taken.intersects(box); });
    });
    return free;
}

std::optional<QRect> LabelSpace::place(std::initializer_list<QRect> candidates) {
    for (const QRect& box : candidates)
        if (isFree(box)) {
            take(box);
            return box;
        }
    return std::nullopt;
}

} // namespace varnela
