#pragma once

namespace engine {
class GameObject;
}

// The two-column grids of the colouring book's menus: the catalogue of pictures and the
// gallery of stored work. Both have square cells of (width - 20) / 2, 10 units of padding
// left and right and none above or below; the width is the grid's own and stays as the
// scene set it. The height and where the grid stands follow the number of tiles:
//
//   catalogue  height ceil(n / 2) * (cell + 15) + 50       at (0, -(height + 500))
//   gallery    height ceil(n / 2) * cell + 150             at (0, -(height / 2 + 200)),
//              and a height below 1000 becomes 1000 at (0, -700)
class GalleryGrid {
public:
    struct Layout {
        float cell = 0.f;
        float height = 0.f;
        float y = 0.f;  // the anchored position's y; x is 0
    };

    static Layout Catalogue(float width, int tiles);
    static Layout Gallery(float width, int tiles);

    // Gives `grid` (an object with a rectangle and a grid layout) the layout: cell size,
    // padding, height and anchored position.
    static void Apply(engine::GameObject& grid, const Layout& layout);

private:
    GalleryGrid() = delete;
};
