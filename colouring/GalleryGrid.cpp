/*
 * Computes the size and place of the two menu grids from a width and a tile count; Apply then
 * writes the result to the grid object.
 */
#include "colouring/GalleryGrid.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kPadding = 10.f;
constexpr float kCatalogueRowGap = 15.f;
constexpr float kCatalogueFoot = 50.f;
constexpr float kCatalogueDrop = 500.f;
constexpr float kGalleryFoot = 150.f;
constexpr float kGalleryDrop = 200.f;
constexpr float kGalleryMinHeight = 1000.f;
constexpr float kGalleryMinY = -700.f;

float cellOf(float width) { return (width - 2 * kPadding) * 0.5f; }
// An odd last tile takes a row of its own: 5 tiles make 3 rows.
float rowsOf(int tiles) { return std::ceil(static_cast<float>(tiles) * 0.5f); }

} // namespace

GalleryGrid::Layout GalleryGrid::Catalogue(float width, int tiles) {
    Layout l;
    l.cell = cellOf(width);
    // Width 420 and 5 tiles give cell 200, height 3 * 215 + 50 = 695 and y -1195.
    l.height = rowsOf(tiles) * (l.cell + kCatalogueRowGap) + kCatalogueFoot;
    l.y = -(l.height + kCatalogueDrop);
    return l;
}

GalleryGrid::Layout GalleryGrid::Gallery(float width, int tiles) {
    Layout l;
    l.cell = cellOf(width);
    l.height = l.cell * rowsOf(tiles) + kGalleryFoot;
    l.y = -(l.height * 0.5f + kGalleryDrop);
    // The formula above also gives -700 at height 1000, so the grid does not jump where the
    // minimum takes over.
    if (l.height < kGalleryMinHeight) {
        l.height = kGalleryMinHeight;
        l.y = kGalleryMinY;
    }
    return l;
}

void GalleryGrid::Apply(engine::GameObject& grid, const Layout& layout) {
    engine::RectTransform& rt = engine::RectTransform::Of(grid);
    if (auto* g = grid.GetComponent<engine::GridLayoutGroup>()) {
        g->cellSize = {layout.cell, layout.cell};
        g->padding = {kPadding, kPadding, 0.f, 0.f};
    }
    rt.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, layout.height);
    rt.SetAnchoredPosition({0.f, layout.y});
}
