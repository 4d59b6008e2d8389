#pragma once
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "colouring/Drawing.h"
#include "colouring/Painter.h"
#include "engine/gfx/Texture2D.h"
#include "engine/io/DataFolders.h"
#include "engine/io/TempFolder.h"
#include "support/EngineFixture.h"

namespace engine {
inline void PrintTo(const Color32& c, std::ostream* os) {
    *os << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace engine

// Pictures most tests draw on. kSquare: a one-pixel square outline with a light gray
// pixel inside at (3, 3); its inside is x and y from 2 to 5. kWall: two regions either
// side of a wall at x = 2.
inline const std::vector<std::string> kSquare = {
    "........",
    ".######.",
    ".#....#.",
    ".#....#.",
    ".#.o..#.",
    ".#....#.",
    ".######.",
    "........",
};
inline const std::vector<std::string> kWall = {
    "..#..",
    "..#..",
    "..#..",
    "..#..",
    "..#..",
};

// A clean engine with a fresh writable folder, and pictures drawn as text.
class CanvasTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_FALSE(temp.path().empty());
        saves = temp.path();
        engine::DataFolders::SetWritable(saves);
        Painter::baseTex.reset();
        Painter::grayscales.clear();
        Painter::grayscales2 = {};
        Painter::paintableArea.clear();
        Painter::paintableArea2 = {};
        Painter::isrecentlyPainted = {};
        Painter::changesMade = false;
        Painter::doingFloodFill = false;
        Drawing::NumSamples = Samples::Samples4;
    }
    void TearDown() override {
        engine::DataFolders::SetWritable({});
        Painter::baseTex.reset();
        EngineTest::TearDown();
    }

    // Rows as drawn, top row first: '#' black, '.' white, 'o' light gray (235), '-' mid
    // gray (150), 'r' red, 'b' blue; every pixel opaque.
    static std::shared_ptr<engine::Texture2D> Picture(const std::vector<std::string>& rows) {
        const int h = static_cast<int>(rows.size());
        const int w = static_cast<int>(rows.front().size());
        auto t = std::make_shared<engine::Texture2D>(w, h);
        t->SetName("picture");
        for (int r = 0; r < h; ++r)
            for (int x = 0; x < w; ++x) t->SetPixel(x, h - 1 - r, Colour(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)]));
        t->Apply();
        return t;
    }
    static engine::Color Colour(char c) {
        const auto gray = [](int v) { return engine::Color32(static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v), 255).ToColor(); };
        switch (c) {
        case '#': return engine::Color::black();
        case 'o': return gray(235);
        case '-': return gray(150);
        case 'r': return engine::Color::red();
        case 'b': return engine::Color::blue();
        default: return engine::Color::white();
        }
    }

    // Opens a picture as the opening does: the canvas prepared and its gray grid built.
    engine::Texture2D& Open(const engine::Texture2D& picture) {
        EXPECT_TRUE(Painter::PrepareCanvas(picture));
        Painter::grayscales2 = Painter::toRectangular(Painter::grayscales, picture.width());
        return *Painter::baseTex;
    }
    engine::Texture2D& Open(const std::vector<std::string>& rows) {
        picture = Picture(rows);
        return Open(*picture);
    }

    static engine::Color32 Pixel(int x, int y) {
        return Painter::baseTex->GetPixels32()[static_cast<std::size_t>(y * Painter::baseTex->width() + x)];
    }
    static std::vector<engine::Color32> Canvas() { return Painter::baseTex->GetPixels32(); }
    // The indices where two canvases differ.
    static std::vector<int> Changed(const std::vector<engine::Color32>& before, const std::vector<engine::Color32>& after) {
        std::vector<int> out;
        for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
            if (!(before[i] == after[i])) out.push_back(static_cast<int>(i));
        return out;
    }

    TempFolder temp;
    std::filesystem::path saves;
    std::shared_ptr<engine::Texture2D> picture;
};
