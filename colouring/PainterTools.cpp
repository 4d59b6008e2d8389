// The painting screen's tools, palette and patterns. Each palette tool restyles the
// palette (its swatch pictures, the grids' cells and the swatch children's insets), plays
// its click, chooses the stroke sound and places the effect that marks the chosen colour.
#include <string>

#include "colouring/MainColoringScript.h"
#include "colouring/Painter.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"

using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kNoSuchColour = "no such colour: ";
constexpr const char* kNoSuchPattern = "no such pattern: ";
constexpr int kSwatchesPerGrid = 10;
const Vector3 kChosenScale{1.1f, 1.1f, 1.f};
const Vector3 kBucketEffect{0.f, 40.8f, -750.f};
const Vector3 kSprayEffect{5.f, 40.8f, -750.f};
// The marker and the brush park the effect here instead of deactivating it, so going back to the
// bucket or the spray only has to place it again.
const Vector3 kEffectOutOfView{2000.f, 2000.f, -2000.f};
constexpr float kBucketRadius = 0.3f;
constexpr float kSprayRadius = 0.05f;
constexpr float kSprayAngle = 45.f;

// Shows or hides the outline of a swatch or pattern button (on it or inside it) and sets
// its scale.
void highlight(engine::GameObject* o, bool on, const Vector3& scale) {
    if (!o) return;
    if (auto* outline = o->GetComponentInChildren<engine::Outline>(true)) outline->SetEnabled(on);
    o->transform().SetLocalScale(scale);
}

// For the pattern buttons, which keep their own scale whether chosen or not.
void highlight(engine::GameObject* o, bool on) {
    if (!o) return;
    if (auto* outline = o->GetComponentInChildren<engine::Outline>(true)) outline->SetEnabled(on);
}

void playOnEffects(const std::shared_ptr<engine::AudioClip>& clip) {
    if (MainColoringScript* s = MainColoringScript::Instance) s->PlayOnEffects(clip);
}

} // namespace

// What differs in the palette from tool to tool. The tools fill it by position, so the order of
// the fields matters. The first sprite name is for the swatch and the second for its first child;
// they are pointed to, not copied, so the array must outlive the style.
struct Painter::PaletteStyle {
    Vector2 spacing;
    int constraintCount;
    Vector2 cell;
    Vector2 childOffsetMax;
    Vector2 childOffsetMin;
    const std::array<std::string, 2>* sprites;
};

// The scale grows in step with the camera's view: a factor of 0.5 and an orthographic size of 4
// give a scale of 2. Without a main camera the size counts as 1.
void Painter::ScaleColorEffect() {
    if (!colorEffect) return;
    const engine::Camera* cam = engine::Camera::main();
    const float size = cam ? cam->orthographicSize() : 1.f;
    colorEffect->transform().SetLocalScale(Vector3::one() * (colorEffectScaleFactor * size));
}

// The position is local, so it is measured from the swatch the effect was last parented to. The
// colour is copied from colorToUse, which must therefore be set before the call.
void Painter::PlaceColorEffect(const Vector3& position, float angle, float radius) {
    if (!colorEffect) return;
    colorEffect->transform().SetLocalPosition(position);
    colorEffect->transform().SetLocalEulerAngles({0.f, angle, 0.f});
    colorEffect->shape.radius = radius;
    ScaleColorEffect();
    colorEffect->main.startColor = MainColoringScript::colorToUse;
}

// Enables the given icon and disables the others. A null icon matches none of them, so it turns
// them all off.
void Painter::ShowIcon(engine::Image* icon) {
    for (engine::Image* i : {bucketIcon, sprayIcon, markerIcon, brushIcon, textureIcon, ereaserIcon})
        if (i) i->SetEnabled(i == icon);
}

// Shared by the four palette tools. It also brings the colour panel back after the pattern tool or
// the eraser has hidden it.
void Painter::StylePalette(const PaletteStyle& style) {
    if (bottomPanel) bottomPanel->SetActive(true);
    if (texBottomPanel) texBottomPanel->SetActive(false);
    // Visits one swatch per grid to reach the grid through its parents: 35 markers give k = 0, 10,
    // 20 and 30. The markers must therefore be listed grid by grid, and a null at one of these
    // places leaves that grid's layout unchanged.
    for (std::size_t k = 0; k < markers.size(); k += kSwatchesPerGrid) {
        if (!markers[k]) continue;
        if (auto* grid = markers[k]->gameObject().GetComponentInParent<engine::GridLayoutGroup>()) {
            grid->spacing = style.spacing;
            grid->constraintCount = style.constraintCount;
            grid->cellSize = style.cell;
        }
    }
    for (engine::Image* swatch : markers) {
        if (!swatch) continue;
        swatch->spriteName = (*style.sprites)[0];
        engine::Transform* child = swatch->gameObject().transform().GetChild(0);
        // A swatch without a child has its own picture changed but has no insets to set.
        if (!child) continue;
        if (auto* image = child->gameObject().GetComponent<engine::Image>()) image->spriteName = (*style.sprites)[1];
        engine::RectTransform& rt = engine::RectTransform::Of(child->gameObject());
        rt.SetOffsetMax(style.childOffsetMax);
        rt.SetOffsetMin(style.childOffsetMin);
    }
}

// OpenPaintingScreen calls this before a colour is chosen, so the effect first takes the colour
// used last and SelectColor then recolours it. Without the shell the stroke sound stays that of
// the previous tool.
void Painter::SetBucket() {
    PlaceColorEffect(kBucketEffect, 0.f, kBucketRadius);
    tool = Tool::Bucket;
    playOnEffects(bucketClick);
    if (MainColoringScript::Instance) audioToUseForPaint = MainColoringScript::Instance->paintAudio;
    ShowIcon(bucketIcon);
    StylePalette({{0, 0}, 2, {100, 100}, {5, -6.3f}, {-3, 25.7f}, &bucketSprites});
}

void Painter::SetSpray() {
    PlaceColorEffect(kSprayEffect, kSprayAngle, kSprayRadius);
    tool = Tool::Spray;
    playOnEffects(sprayClick);
    audioToUseForPaint = sprayPaint;
    ShowIcon(sprayIcon);
    StylePalette({{5, 5}, 2, {100, 100}, {0, -6}, {0, 0}, &spraySprites});
}

// Marks the chosen colour by the swatch's outline and scale alone, since the colour effect is
// moved out of view; SetBrush does the same.
void Painter::SetMarker() {
    PlaceColorEffect(kEffectOutOfView, 0.f, kBucketRadius);
    tool = Tool::Marker;
    playOnEffects(markerClick);
    audioToUseForPaint = markerPainting;
    ShowIcon(markerIcon);
    StylePalette({{0, 0}, 1, {50, 180}, {0, 0}, {0, 0}, &markerSprites});
}

void Painter::SetBrush() {
    PlaceColorEffect(kEffectOutOfView, 0.f, kBucketRadius);
    tool = Tool::Brush;
    if (MainColoringScript::Instance) MainColoringScript::Instance->_ClickAudio();
    audioToUseForPaint = brushPaint;
    ShowIcon(brushIcon);
    StylePalette({{0, 0}, 1, {50, 180}, {-5.5f, 3.549999f}, {0, 112.85f}, &brushSprites});
}

// Unlike the palette tools it neither restyles the swatches nor moves the colour effect. It only
// swaps the colour panel for the pattern panel.
void Painter::SetTexture() {
    if (MainColoringScript* s = MainColoringScript::Instance) {
        s->_ClickAudio();
        audioToUseForPaint = s->paintAudio;
        s->_ClickAudio();  // two clicks, one over the other
    }
    if (!patterns.empty()) fillPattern = patterns.front();
    if (bottomPanel) bottomPanel->SetActive(false);
    if (texBottomPanel) texBottomPanel->SetActive(true);
    ShowIcon(textureIcon);
    tool = Tool::Texture;
}

// Hides both panels, as erasing fills with white and needs neither a colour nor a pattern.
// colorToUse is left alone, so the chosen colour is still there for the next palette tool.
void Painter::SetEreaser() {
    if (MainColoringScript* s = MainColoringScript::Instance) {
        s->_ClickAudio();
        audioToUseForPaint = s->paintAudio;
    }
    if (bottomPanel) bottomPanel->SetActive(false);
    if (texBottomPanel) texBottomPanel->SetActive(false);
    ShowIcon(ereaserIcon);
    tool = Tool::Ereaser;
}

// The ID must fit both lists: with 40 colours but 36 markers, 36 is refused. A refused ID changes
// nothing, not even the highlight.
void Painter::SelectColor(int id) {
    if (id < 0 || id >= static_cast<int>(palleteColors.size()) || id >= static_cast<int>(markers.size())) {
        engine::Log::Warning(kNoSuchColour + std::to_string(id));
        return;
    }
    if (MainColoringScript::Instance) MainColoringScript::Instance->_ClickAudio();
    // Gives null for an index outside the markers or an unset marker, and highlight ignores null.
    // This lets lastUsedColor hold a value that names no swatch.
    const auto swatch = [&](int i) -> engine::GameObject* {
        engine::Image* m = i >= 0 && i < static_cast<int>(markers.size()) ? markers[static_cast<std::size_t>(i)] : nullptr;
        return m ? &m->gameObject() : nullptr;
    };
    // The old swatch is reset before the new one is marked. In the other order, choosing the same
    // colour twice would leave it without its highlight.
    highlight(swatch(lastUsedColor), false, Vector3::one());
    // Set before the effect is placed below, because PlaceColorEffect copies this colour into the
    // particles.
    MainColoringScript::colorToUse = palleteColors[static_cast<std::size_t>(id)];
    highlight(swatch(id), true, kChosenScale);
    lastUsedColor = id;
    // With the other tools the effect is not touched, so a colour chosen for the marker or the
    // brush does not bring it back into view.
    if ((tool == Tool::Spray || tool == Tool::Bucket) && colorEffect && swatch(id)) {
        // Parented first and placed afterwards, so that the local position is measured from the
        // new swatch.
        colorEffect->gameObject().SetParent(swatch(id), false);
        if (tool == Tool::Spray)
            PlaceColorEffect(kSprayEffect, kSprayAngle, kSprayRadius);
        else
            PlaceColorEffect(kBucketEffect, 0.f, kBucketRadius);
    }
}

// Chooses the pattern without switching the tool, which is why an opening can preset a pattern
// while the bucket stays in hand.
void Painter::SelectTexture(int id) {
    if (id < 0 || id >= static_cast<int>(patterns.size()) || id >= static_cast<int>(patternButtons.size())) {
        engine::Log::Warning(kNoSuchPattern + std::to_string(id));
        return;
    }
    // The last index is checked on its own, since it may name no button. As with the colours, the
    // old highlight goes off before the new one comes on, so choosing the same pattern again keeps
    // it marked.
    if (lastUsedPattern >= 0 && lastUsedPattern < static_cast<int>(patternButtons.size()))
        highlight(patternButtons[static_cast<std::size_t>(lastUsedPattern)], false);
    fillPattern = patterns[static_cast<std::size_t>(id)];
    highlight(patternButtons[static_cast<std::size_t>(id)], true);
    if (MainColoringScript::Instance) MainColoringScript::Instance->_ClickAudio();
    lastUsedPattern = id;
}
