/*
 * Builds the canvas that strokes and fills work on, and sets up the palette, the paintable band
 * and the camera's home position. A picture is turned into banded pixels and matching gray values,
 * which are kept in static fields while the pixels are also uploaded to the canvas texture.
 * Painting code elsewhere reads those same fields, so a picture has to be prepared successfully
 * before strokes or fills can work. The band limits are computed at start and must exist before
 * touches are judged.
 */
#include "colouring/Painter.h"

#include <algorithm>
#include <string>

#include "colouring/AssetScript.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/gfx/ColorHSV.h"
#include "engine/gfx/Texture2D.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"

using engine::Color;
using engine::Color32;
using engine::Texture2D;

namespace {
constexpr const char* kNotSquare = "picture not square: ";
constexpr int kPaletteSize = 100;
constexpr float kBandTop = 0.9f;
constexpr float kBandBottom = 0.2f;
constexpr float kColorEffectScale = 1.f / 7.f;
} // namespace

// Static, so the canvas and its grids belong to the class and do not go away with a single Painter
// object.
std::shared_ptr<Texture2D> Painter::baseTex;
std::vector<Color32> Painter::originalPixelsForFlood;
std::vector<float> Painter::grayscales;
CanvasGrid<float> Painter::grayscales2;
CanvasGrid<bool> Painter::isPixelPainted;
CanvasGrid<bool> Painter::isrecentlyPainted;
std::vector<bool> Painter::paintableArea;
CanvasGrid<bool> Painter::paintableArea2;
bool Painter::changesMade = false;
bool Painter::doingFloodFill = false;
int Painter::openings = 0;

void Painter::Start() {
    // A new palette on every visit.
    palleteColors.resize(kPaletteSize);
    for (int i = 0; i < kPaletteSize; ++i) {
        palleteColors[static_cast<std::size_t>(i)] = engine::ColorHSV::Random(0.f, 1.f, 0.f, 1.f, 0.f, 1.f);
        // The colour is drawn even when no swatch exists for it, so palleteColors has its full 100
        // entries however many markers the scene provides.
        if (i >= static_cast<int>(markers.size()) || !markers[static_cast<std::size_t>(i)]) continue;
        if (auto* swatch = markers[static_cast<std::size_t>(i)]->gameObject().transform().GetChild(0))
            if (auto* image = swatch->gameObject().GetComponent<engine::Image>())
                image->color = palleteColors[static_cast<std::size_t>(i)];
    }
    const float height = static_cast<float>(engine::Application::screenHeight());
    // Computed once from the height at start: on a screen 2000 pixels high, touches between 400
    // and 1800 paint.
    topScrLimit = kBandTop * height;
    botScrLimit = kBandBottom * height;
    colorEffectScaleFactor = kColorEffectScale;
    if (!assetScr) assetScr = engine::GameObject::FindObjectOfType<AssetScript>();
}

// The first matching limit from the top wins, so 0.95 stays, 0.85 becomes 0.7 and 0.3 becomes 0.1.
// The wide step from 0.5 down to 0.1 decides what is an outline: a gray of 0.45 drops to 0.1,
// under the 0.2 at which fills stop, while 0.5 becomes 0.4 and can still be filled.
float Painter::BandValue(float V) {
    if (V >= 0.9f) return V;
    if (V >= 0.8f) return 0.7f;
    if (V >= 0.7f) return 0.6f;
    if (V >= 0.6f) return 0.5f;
    if (V >= 0.5f) return 0.4f;
    if (V >= 0.1f) return 0.1f;
    return 0.f;
}

// Colour matters as well as brightness: pure blue has the full value 1 but a gray of 0.114, so
// fills treat it like an outline.
float Painter::GetGrayscale(const Color& c) {
    return static_cast<float>(static_cast<double>(0.299f) * c.r + static_cast<double>(0.587f) * c.g + 0.114 * c.b);
}

bool Painter::PrepareCanvas(const Texture2D& picture) {
    const int w = picture.width();
    // Checked before anything is written, so a rejected picture leaves the current canvas and its
    // grids intact.
    if (w == 0 || w != picture.height()) {
        engine::Log::Error(kNotSquare + picture.name() + " " + std::to_string(w) + "x" + std::to_string(picture.height()));
        return false;
    }
    const std::vector<Color32>& source = picture.GetPixels32();
    const std::size_t count = source.size();
    originalPixelsForFlood.resize(count);
    grayscales.assign(count, 0.f);
    // Line art repeats its colours pixel after pixel; a repeat takes the previous result.
    Color32 last{};
    Color32 lastBanded{};
    float lastGray = 0.f;
    for (std::size_t i = 0; i < count; ++i) {
        // The test for i == 0 is needed because `last` starts with a default colour; a first pixel
        // equal to it would otherwise take results that were never computed.
        if (i == 0 || !(source[i] == last)) {
            last = source[i];
            float H = 0, S = 0, V = 0;
            engine::ColorHSV::RGBToHSV(last.ToColor(), H, S, V);
            // Hue and saturation are kept; the banding changes the value alone.
            const Color banded = engine::ColorHSV::HSVToRGB(H, S, BandValue(V));
            lastBanded = Color32::FromColor(banded);
            // Taken from the floating-point colour, before rounding to bytes can shift it.
            lastGray = GetGrayscale(banded);
        }
        originalPixelsForFlood[i] = lastBanded;
        grayscales[i] = lastGray;
    }

    // The pixels are read before the canvas changes, so the canvas itself may be the picture.
    if (!baseTex) baseTex = std::make_shared<Texture2D>();
    // The texture object is reused and resized only when needed, so holders of baseTex keep seeing
    // the current canvas.
    if (baseTex->width() != w || baseTex->height() != w) baseTex->Reinitialize(w, w);
    baseTex->SetName(picture.name());
    baseTex->SetPixels32(originalPixelsForFlood);
    baseTex->Apply();
    isPixelPainted = CanvasGrid<bool>(w, w);
    isrecentlyPainted = CanvasGrid<bool>(w, w);
    return true;
}

void Painter::HomeCamera() {
    if (engine::Camera* cam = engine::Camera::main()) {
        cam->SetOrthographicSize(kCameraSize);
        cam->transform().SetPosition(kCameraHome);
    }
}

void Painter::Clear() {
    if (!baseTex) return;
    // Writes directly into the texture's memory, which is why Apply has to follow.
    // originalPixelsForFlood and the gray values are left alone, so the outlines stay known.
    std::span<Color32> pixels = baseTex->GetRawTextureData();
    std::fill(pixels.begin(), pixels.end(), Color32(0, 0, 0, 0));
    baseTex->Apply();
}

// Extends the base class's table with methods that can be called by name. The names are plain
// text, so renaming a method here means changing the places that use its name too. The table is
// built on the first call and shared by later ones.
const engine::MethodTable& Painter::Methods() const {
    static const engine::MethodTable table = engine::MethodTable::Of<Painter>(Behaviour::Methods())
                                                 .Add("Clear", &Painter::Clear)
                                                 .Add("SelectImg", &Painter::SelectImg)
                                                 .AddRoutine("EnablePainting", &Painter::EnablePainting)
                                                 .Add("SetBucket", &Painter::SetBucket)
                                                 .Add("SetSpray", &Painter::SetSpray)
                                                 .Add("SetMarker", &Painter::SetMarker)
                                                 .Add("SetBrush", &Painter::SetBrush)
                                                 .Add("SetTexture", &Painter::SetTexture)
                                                 .Add("SetEreaser", &Painter::SetEreaser)
                                                 .Add("SelectColor", &Painter::SelectColor)
                                                 .Add("SelectTexture", &Painter::SelectTexture)
                                                 .Add("CheckIfCameraNeedsScaling", &Painter::CheckIfCameraNeedsScaling);
    return table;
}
