#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "colouring/BrushTool.h"
#include "colouring/CanvasGrid.h"
#include "colouring/Samples.h"
#include "colouring/Tool.h"
#include "engine/core/Behaviour.h"
#include "engine/gfx/Color32.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class AudioClip;
class AudioSource;
class Camera;
class Image;
class ParticleSystem;
class RectTransform;
class Texture2D;
class WebRequest;
}
class AssetScript;

// The painting screen, on the main camera's object. It holds the canvas model (the picture
// being coloured and the grids the brushes and fills read), opens pictures onto it, keeps
// the tools and the palette, and turns each frame's touches into strokes, fills, undo
// snapshots and the camera's zoom and pan. The operations are split by concern:
// PainterOpening.cpp, PainterTools.cpp and PainterInput.cpp.
//
// A picture is prepared by value banding: each pixel's value (its largest channel) is
// stepped down to a few levels, which posterises the line art so that its anti-aliased
// edges come out as a handful of grays; the gray value of every prepared pixel is kept for
// the fills (which stop at grays below 0.2) and the brushes (which shade by it). The grids
// always describe the catalogue picture, so a continued edit keeps its outlines.
//
// The canvas is a texture of its own, a copy of the catalogue picture: the picture itself
// is only ever read, so every opening of it prepares the same pixels.
//
// Painting. Only touches strictly between 20 % and 90 % of the screen's height (from the
// bottom) paint or zoom. One finger: a touch that goes down on the picture starts a stroke
// (the marker's painted-pixel grid and the brush's region are made then); while held, the
// spray, marker and brush paint from the previous frame's pixel to this one's; a release
// over the picture within 2 pixels of where it went down fills with the bucket, pattern
// or eraser, and every release over the picture that changed it stores an undo snapshot.
// A touch that does not go down on the picture inside the band starts no stroke: it clears
// the stroke's points, paints nothing while held and fills nothing on release. Touches
// are not taken while an undo is on its way, and one finger is only taken once three
// frames without any touch have passed since the last two-finger frame. Two fingers zoom
// (when their distance changes by more than 5 % from one frame to the next) within
// orthographic sizes 1 to 9, or else pan within 7 units either way; once all fingers are
// up a size of 7.5 or more settles back to 7 and recentres, a size of 2 or less widens to
// 2.1.
//
// Log lines:
//   "picture not square: <name> <w>x<h>"   a picture that cannot be a canvas; nothing changes
//   "no such picture: <id>"                 SelectImg / Continue for an id not in the catalogue
//   "picture not loaded: <id>"              a catalogue entry without its picture
//   "no such colour: <id>"                  SelectColor past the palette
//   "no such pattern: <id>"                 SelectTexture past the patterns
//   "edit not loaded: <name>: <reason>"     a stored edit that is not used for the canvas
//   "OVDE SREDJUJES ZOOOOOOM"               a pinch zooms
class Painter : public engine::Behaviour {
public:
    // The canvas: the prepared picture, or stored work loaded over it, and every stroke
    // and fill since. w x w pixels.
    static std::shared_ptr<engine::Texture2D> baseTex;
    // The prepared pixels, row by row from the bottom, as the canvas stores them.
    static std::vector<engine::Color32> originalPixelsForFlood;
    // The gray value of each prepared pixel, same order (index y * w + x).
    static std::vector<float> grayscales;
    // The same as a grid indexed (y, x).
    static CanvasGrid<float> grayscales2;
    static CanvasGrid<bool> isPixelPainted;
    // Pixels the marker has painted in the current stroke, (y, x).
    static CanvasGrid<bool> isrecentlyPainted;
    // The region of the current brush stroke: flat (y * w + x) as the region search marks
    // it, and as a grid (y, x) as the brush reads it.
    static std::vector<bool> paintableArea;
    static CanvasGrid<bool> paintableArea2;
    // Set by every painter and fill.
    static bool changesMade;
    // Set by the painting input before a fill, cleared by the fill.
    static bool doingFloodFill;

    // Makes `picture` the canvas: the canvas gets its size and name and the banded pixels
    // (uploaded), and the painted-pixel grids, `originalPixelsForFlood` and `grayscales`
    // start again. `grayscales2` is left to the opening, which builds it from `grayscales`.
    // False (logged) for a picture that is empty or not square.
    static bool PrepareCanvas(const engine::Texture2D& picture);
    // The level a value V is banded to.
    static float BandValue(float V);
    // 0.299 r + 0.587 g + 0.114 b, summed in double precision from the single-precision
    // weights 0.299 and 0.587 and the double 0.114, as a float.
    static float GetGrayscale(const engine::Color& c);

    // Element i of `flat` at (i / width, i % width), in ceil(size / width) rows; cells past
    // the end keep the default. An empty grid for a width below 1.
    template <class T, class Alloc>
    static CanvasGrid<T> toRectangular(const std::vector<T, Alloc>& flat, int width) {
        if (width < 1) return {};
        const int rows = static_cast<int>((flat.size() + static_cast<std::size_t>(width) - 1) / static_cast<std::size_t>(width));
        CanvasGrid<T> grid(rows, width);
        for (std::size_t i = 0; i < flat.size(); ++i)
            grid(static_cast<int>(i / static_cast<std::size_t>(width)), static_cast<int>(i % static_cast<std::size_t>(width))) = flat[i];
        return grid;
    }

    // Every canvas pixel transparent black, uploaded.
    void Clear();
    // Pictures opened so far; an opening counts before it changes the canvas.
    static int openings;
    // Where the camera stands over an open picture: orthographic size 7 at (0, 0, -20).
    static constexpr float kCameraSize = 7.f;
    static constexpr engine::Vector3 kCameraHome{0.f, 0.f, -20.f};
    // Puts the main camera there.
    static void HomeCamera();
    // The tag of the quad's collider, and the analytics event of an opening (+ the id).
    static constexpr const char* kPictureTag = "Img";
    static constexpr const char* kImageSelectedEvent = "ImageSelected***";

    // --- Scene values ---------------------------------------------------------------------
    // The quad that shows the canvas (its collider tagged "Img"), the spiral binding at the
    // top of the sheet, and the catalogue (found at start when not set).
    engine::GameObject* Quad = nullptr;
    engine::RectTransform* spiralaTop = nullptr;
    AssetScript* assetScr = nullptr;
    // The effect that marks the chosen colour; kept at the same size on screen.
    engine::ParticleSystem* colorEffect = nullptr;
    float colorEffectScaleFactor = 0.f;
    // The stroke sound and the clip of the current tool.
    engine::AudioSource* paintingAsrc = nullptr;
    std::shared_ptr<engine::AudioClip> audioToUseForPaint;
    Samples AntiAlias = Samples::Samples4;
    BrushTool brush;

    // --- Tools and palette ----------------------------------------------------------------
    Tool tool = Tool::Bucket;
    // Drawn at random when the screen starts; swatch i shows colour i in its first child.
    std::vector<engine::Color> palleteColors;
    std::vector<engine::Image*> markers;
    int lastUsedColor = 0;
    std::vector<std::shared_ptr<engine::Texture2D>> patterns;
    std::vector<engine::GameObject*> patternButtons;
    int lastUsedPattern = 0;
    std::shared_ptr<engine::Texture2D> fillPattern;
    engine::Image* bucketIcon = nullptr;
    engine::Image* sprayIcon = nullptr;
    engine::Image* markerIcon = nullptr;
    engine::Image* brushIcon = nullptr;
    engine::Image* textureIcon = nullptr;
    engine::Image* ereaserIcon = nullptr;
    engine::GameObject* bottomPanel = nullptr;
    engine::GameObject* texBottomPanel = nullptr;
    // The swatch's picture, then its child's, for each palette tool.
    std::array<std::string, 2> bucketSprites, spraySprites, markerSprites, brushSprites;
    std::shared_ptr<engine::AudioClip> bucketClick, sprayClick, markerClick;
    std::shared_ptr<engine::AudioClip> sprayPaint, markerPainting, brushPaint;

    // --- Painting input and camera --------------------------------------------------------
    // The stroke's touch-down pixel, the latest pixel and the previous frame's; (0, 0) is
    // no point.
    engine::Vector2 start, end, predrag;
    // Frames without a touch since the last two-finger frame, up to 10.
    int frameCounter = 0;
    std::array<std::optional<engine::Vector2>, 2> oldTouchPositions;
    engine::Vector2 oldTouchVector;
    float oldTouchDistance = 0.f;
    bool shouldCheckForScaling = false;
    // A zoom is settling.
    bool called = false;
    // The band of the screen that paints, in pixels from the bottom.
    float topScrLimit = 0.f;
    float botScrLimit = 0.f;
    // Kept with the class; no step reads them.
    engine::Vector2 dragStart, dragEnd, preDrag;
    int tool2 = 1;

    void Start() override;
    void Update() override;

    // Opening a picture (the catalogue's tiles, and the image select window through the
    // shell). A locked picture opens the free offers instead.
    void SelectImg(int ID);
    void Continue(int ID, int editID, bool saveCopy, bool createNew);
    // Whether `ID` is a picture of the catalogue; logs when it is not.
    bool IsPicture(int ID) const;
    engine::Routine _SelectImg(int ID);
    engine::Routine _Continue(int ID, int editID, bool saveCopy, bool createNew);
    // Painting is taken from the frame after the next one.
    engine::Routine EnablePainting();

    // Tools, colours and patterns (the tool bar, the swatches, the pattern buttons).
    void SetBucket();
    void SetSpray();
    void SetMarker();
    void SetBrush();
    void SetTexture();
    void SetEreaser();
    void SelectColor(int id);
    void SelectTexture(int id);

    // One frame of a stroke from p2 (the previous pixel, (0, 0) for none) to p1.
    void Brush(engine::Vector2 p1, engine::Vector2 p2);
    void Marker(engine::Vector2 p1, engine::Vector2 p2);
    void Spray(engine::Vector2 p1, engine::Vector2 p2);
    void CheckIfCameraNeedsScaling();
    engine::Routine ScaleCameraBack(float nextSize, float speed, bool movePos);

    const engine::MethodTable& Methods() const override;

private:
    enum class Hit { Nothing, Picture, Other };
    struct PaletteStyle;

    // Opening.
    bool Prepare(int ID);
    void OpenPaintingScreen(int ID, bool fromGallery, bool continues);
    bool TakeEdit(const engine::WebRequest& request, const std::string& name);

    // Tools.
    void PlaceColorEffect(const engine::Vector3& position, float angle, float radius);
    void ScaleColorEffect();
    void ShowIcon(engine::Image* icon);
    void StylePalette(const PaletteStyle& style);

    // Input.
    void OneTouch();
    void TouchDown();
    void Held();
    void Release();
    void NoTouch();
    void TwoTouches();
    Hit Cast(int& x, int& y) const;
    bool InBand(float y) const { return y > botScrLimit && y < topScrLimit; }
    void ForgetStroke();
    void StartPaintSound();
    void StopPaintSound();
    // Tells the shell that the canvas has changed since it was last saved.
    static void NoteChange();

    // The current touch went down on the picture inside the band.
    bool downOnPicture_ = false;
};
