// The painting screen's touches: one finger paints and fills, two fingers zoom and pan
// the main camera, and a zoom out of its comfortable range settles back once the fingers
// are up.
#include <algorithm>
#include <cmath>
#include <string>

#include "colouring/Drawing.h"
#include "colouring/MainColoringScript.h"
#include "colouring/Painter.h"
#include "colouring/TextureExtension.h"
#include "colouring/UndoRedoControl.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

using engine::Input;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kZoomLog = "OVDE SREDJUJES ZOOOOOOM";
constexpr int kFramesBeforeOneFinger = 3;
// NoTouch still counts at 9, so the counter comes to rest at 10.
constexpr int kMaxFrameCount = 9;
constexpr float kTapPixels = 2.f;
constexpr float kSprayRadius = 100.f;
constexpr float kSprayHardness = 0.5f;
// Both are ratios of the finger distance to the previous one. Above 1.05 the orthographic size
// shrinks and the picture looks larger; below 0.95 the opposite happens.
constexpr float kZoomOut = 1.05f;
constexpr float kZoomIn = 0.95f;
constexpr float kMinSize = 1.f;
constexpr float kMaxSize = 9.f;
constexpr float kPanLimit = 7.f;
constexpr float kCameraZ = Painter::kCameraHome.z;
constexpr float kSettleFrom = 7.5f;
constexpr float kSettledSize = Painter::kCameraSize;
constexpr float kSettleStep = 1.f;
constexpr float kWidenFrom = 2.f;
constexpr float kWidenedSize = 2.1f;
constexpr float kWidenStep = 0.25f;
// Larger than the longest way back: a corner of the pan range is 7 * sqrt(2), about 9.9 units,
// from the centre, so one step recentres the camera.
constexpr float kRecentreStep = 10.f;
const engine::Color kEraser = engine::Color::white();

bool isNone(Vector2 p) { return p == Vector2::zero(); }

} // namespace

// Painter's flag is cleared at each touch-down, while the shell's is only ever raised here, so it
// outlasts the stroke.
void Painter::NoteChange() {
    if (changesMade) MainColoringScript::changesMade = true;
}

// Without a previous pixel the segment runs from p1 to p1, which leaves a single dab. Drawing
// changes the pixels in memory, Apply makes them visible, and NoteChange must come after the
// drawing that sets changesMade.
void Painter::Brush(Vector2 p1, Vector2 p2) {
    if (!baseTex) return;
    Drawing::NumSamples = AntiAlias;
    Drawing::PaintMultiplyOriginalPixels(p1, isNone(p2) ? p1 : p2, brush.width, MainColoringScript::colorToUse,
                                         brush.hardness, *baseTex);
    baseTex->Apply();
    NoteChange();
}

void Painter::Marker(Vector2 p1, Vector2 p2) {
    if (!baseTex) return;
    Drawing::NumSamples = AntiAlias;
    Drawing::PaintFlomaster(p1, isNone(p2) ? p1 : p2, brush.width, MainColoringScript::colorToUse, brush.hardness,
                            *baseTex);
    baseTex->Apply();
    NoteChange();
}

void Painter::Spray(Vector2 p1, Vector2 p2) {
    if (!baseTex) return;
    Drawing::NumSamples = AntiAlias;
    Drawing::Spray(isNone(p2) ? p1 : p2, kSprayRadius, MainColoringScript::colorToUse, kSprayHardness, *baseTex);
    baseTex->Apply();
    NoteChange();
}

void Painter::Update() {
    if (!MainColoringScript::gameOn) {
        // A finger still down when the game is switched on again must not continue the old stroke.
        downOnPicture_ = false;
        return;
    }
    switch (Input::touchCount()) {
    case 0: NoTouch(); break;
    case 1: OneTouch(); break;
    case 2: TwoTouches(); break;
    default: break;
    }
    // Runs after the touch handling, so during Held predrag is still the previous frame's pixel.
    // It also carries the zero point of ForgetStroke over, which keeps a new stroke from joining
    // up with an old one.
    predrag = end;
}

// Finds the canvas pixel under the pointer through the texture coordinate of the quad that was
// hit. x and y are written only when the result is Picture; Other means that something else was
// hit first.
Painter::Hit Painter::Cast(int& x, int& y) const {
    const engine::Camera* cam = engine::Camera::main();
    if (!cam || !baseTex || baseTex->width() == 0) return Hit::Nothing;
    const auto hit = engine::Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()));
    if (!hit) return Hit::Nothing;
    if (!hit->gameObject || !hit->gameObject->CompareTag(kPictureTag)) return Hit::Other;
    const int w = baseTex->width(), h = baseTex->height();
    // A coordinate of exactly 1 would be one past the last pixel.
    x = std::clamp(static_cast<int>(hit->textureCoord.x * static_cast<float>(w)), 0, w - 1);
    y = std::clamp(static_cast<int>(hit->textureCoord.y * static_cast<float>(h)), 0, h - 1);
    return Hit::Picture;
}

void Painter::ForgetStroke() {
    start = end = Vector2::zero();
    downOnPicture_ = false;
}

void Painter::StartPaintSound() {
    if (!paintingAsrc) return;
    paintingAsrc->SetEnabled(true);
    paintingAsrc->SetClip(audioToUseForPaint);
    if (audioToUseForPaint) paintingAsrc->Play();
}

void Painter::StopPaintSound() {
    if (paintingAsrc) paintingAsrc->SetEnabled(false);
}

void Painter::OneTouch() {
    // An undo on its way replaces the whole canvas when it lands: nothing is painted meanwhile.
    if (UndoRedoControl::busy) {
        StopPaintSound();
        ForgetStroke();
        return;
    }
    if (Input::GetMouseButtonDown(0)) {
        // After a pinch the counter is 0, so a finger put down too soon is refused here and cannot
        // leave a mark.
        if (frameCounter >= kFramesBeforeOneFinger && InBand(Input::GetTouch(0).position.y))
            TouchDown();
        else
            ForgetStroke();
        return;
    }
    // Also ignores the finger that remains when the other one of a pinch is lifted.
    if (frameCounter < kFramesBeforeOneFinger) return;
    if (Input::GetMouseButton(0))
        Held();
    else if (Input::GetMouseButtonUp(0))
        Release();
}

void Painter::TouchDown() {
    // Cleared for every new touch, so that Release stores a snapshot only for changes made since
    // this touch-down.
    changesMade = false;
    int x = 0, y = 0;
    if (Cast(x, y) != Hit::Picture) {
        ForgetStroke();
        return;
    }
    const int w = baseTex->width(), h = baseTex->height();
    switch (tool) {
    case Tool::Spray: StartPaintSound(); break;
    case Tool::Marker:
        StartPaintSound();
        // A fresh grid per stroke lets the marker paint again over pixels covered by earlier
        // strokes.
        isrecentlyPainted = CanvasGrid<bool>(h, w);
        break;
    case Tool::Brush:
        StartPaintSound();
        // The region search only marks pixels, so the marks of the previous stroke must be cleared
        // first. The grid the brush reads is then built from the result, which ties the whole
        // stroke to the region under the first touch.
        paintableArea.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), false);
        TextureExtension::GetDrawableArea(*baseTex, x, y);
        paintableArea2 = toRectangular(paintableArea, w);
        break;
    default: break;
    }
    start = end = Vector2(static_cast<float>(x), static_cast<float>(y));
    downOnPicture_ = true;
}

void Painter::Held() {
    // Pixel (0, 0) doubles as the sign for no point, so a start there does not paint while held.
    if (!downOnPicture_ || isNone(start)) return;
    int x = 0, y = 0;
    // end keeps the last pixel on the picture, so when the finger comes back the marker and brush
    // join up from there.
    if (Cast(x, y) != Hit::Picture) return;
    end = Vector2(static_cast<float>(x), static_cast<float>(y));
    switch (tool) {
    case Tool::Spray: Spray(end, predrag); break;
    case Tool::Marker: Marker(end, predrag); break;
    case Tool::Brush: Brush(end, predrag); break;
    default: break;
    }
}

// Ends the stroke: a short one counts as a tap and may fill, and whatever changed the canvas is
// then stored for undo. The sound is stopped first, so none of the early returns can leave it
// running.
void Painter::Release() {
    StopPaintSound();
    int x = 0, y = 0;
    const Hit hit = Cast(x, y);
    if (hit == Hit::Nothing || !InBand(Input::GetTouch(0).position.y)) {
        ForgetStroke();
        return;
    }
    // Copied before the flag is cleared, since the checks below still need to know whether this
    // touch began on the picture.
    const bool stroke = downOnPicture_;
    downOnPicture_ = false;
    if (hit != Hit::Picture || !stroke) return;
    // end is the last pixel seen while held. From (100, 100) to (101, 101) is about 1.4 pixels and
    // counts as a tap; to (102, 101) is about 2.2 and does not. The fill itself starts at the
    // release pixel.
    if (Vector2::Distance(start, end) <= kTapPixels) {
        MainColoringScript* shell = MainColoringScript::Instance;
        switch (tool) {
        case Tool::Ereaser:
            // The flag stays set until a fill clears it; a tap in the meantime is dropped.
            if (doingFloodFill) break;
            if (shell) shell->_PaintAudio();
            doingFloodFill = true;
            TextureExtension::FloodFillAreaNew(*baseTex, x, y, kEraser);
            break;
        case Tool::Texture:
            if (shell) shell->_PaintAudio();
            doingFloodFill = true;
            // Without a pattern no fill runs that would clear the flag, so it is taken back here;
            // otherwise the bucket and eraser would stay blocked.
            if (fillPattern)
                TextureExtension::FloodFillWithTexture(*baseTex, x, y, *fillPattern);
            else
                doingFloodFill = false;
            break;
        case Tool::Bucket:
            if (doingFloodFill) break;
            if (shell) shell->_PaintAudio();
            doingFloodFill = true;
            TextureExtension::FloodFillAreaNew(*baseTex, x, y, MainColoringScript::colorToUse);
            break;
        default: break;
        }
        NoteChange();
    }
    // Reached by long strokes as well as taps. The canvas is passed on after the change.
    if (changesMade) UndoRedoControl::AddActionToStack(*baseTex);
}

void Painter::NoTouch() {
    if (frameCounter <= kMaxFrameCount) ++frameCounter;
    // Forgets the last pinch, so the next one starts from its own finger positions instead of
    // jumping.
    oldTouchPositions = {};
    downOnPicture_ = false;
    if (shouldCheckForScaling) {
        // Cleared before the check, so one gesture leads to one check and not one per idle frame.
        shouldCheckForScaling = false;
        CheckIfCameraNeedsScaling();
    }
}

// The first frame of a gesture merely records the fingers; later frames compare against the
// previous positions and either zoom or pan, never both.
void Painter::TwoTouches() {
    frameCounter = 0;
    downOnPicture_ = false;
    const Vector2 p0 = Input::GetTouch(0).position, p1 = Input::GetTouch(1).position;
    if (!oldTouchPositions[1]) {
        oldTouchPositions = {p0, p1};
        oldTouchVector = p0 - p1;
        oldTouchDistance = oldTouchVector.magnitude();
        return;
    }
    if (!InBand(p0.y) || !InBand(p1.y)) return;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const Vector2 v = p0 - p1;
    const float d = v.magnitude();
    if (d > kZoomOut * oldTouchDistance || d < kZoomIn * oldTouchDistance) {
        // Scales the size by the inverse of the finger spread: at size 7, going from 200 to 250
        // pixels gives 7 * 200 / 250 = 5.6. Fingers that meet divide by zero, and the infinite
        // result is clamped to 9.
        const float size = cam->orthographicSize() * oldTouchDistance / d;
        engine::Log::Info(kZoomLog);
        cam->SetOrthographicSize(engine::Mathf::Clamp(std::isnan(size) ? cam->orthographicSize() : size, kMinSize, kMaxSize));
        ScaleColorEffect();
    } else {
        const Vector2 oldMiddle = (*oldTouchPositions[0] + *oldTouchPositions[1]) * 0.5f;
        const Vector2 newMiddle = (p0 + p1) * 0.5f;
        // The orthographic size is half the visible height, hence the factor 2 when turning pixels
        // into world units. At size 7 on 1400 pixels, fingers moving up by 100 shift the camera
        // down by 1, so the picture follows them.
        const Vector2 delta =
            (oldMiddle - newMiddle) * cam->orthographicSize() / static_cast<float>(cam->pixelHeight()) * 2.f;
        engine::Transform& t = transform();
        t.Translate({delta.x, delta.y, 0.f});
        const Vector3 p = t.position();
        t.SetPosition({engine::Mathf::Clamp(p.x, -kPanLimit, kPanLimit), engine::Mathf::Clamp(p.y, -kPanLimit, kPanLimit),
                       kCameraZ});
    }
    shouldCheckForScaling = true;
    oldTouchPositions = {p0, p1};
    oldTouchDistance = d;
    oldTouchVector = v;
}

void Painter::CheckIfCameraNeedsScaling() {
    // Guards against two settling routines pulling at the camera together; ScaleCameraBack clears
    // the flag when it ends.
    if (called) return;
    called = true;
    const engine::Camera* cam = engine::Camera::main();
    const float size = cam ? cam->orthographicSize() : kSettledSize;
    if (size >= kSettleFrom)
        StartCoroutine(ScaleCameraBack(kSettledSize, kSettleStep, true));
    else if (size <= kWidenFrom)
        StartCoroutine(ScaleCameraBack(kWidenedSize, kWidenStep, false));
    else
        called = false;
}

// Moves the size one step per frame: 9 reaches 7 in two steps, and 1 reaches 2.1 in five, the last
// one shortened. With movePos the position heads home alongside.
engine::Routine Painter::ScaleCameraBack(float nextSize, float speed, bool movePos) {
    for (;;) {
        engine::Camera* cam = engine::Camera::main();
        // The exact comparison relies on MoveTowards stopping at nextSize instead of passing it. A
        // camera that disappears also ends the loop, so `called` is still cleared.
        if (!cam || cam->orthographicSize() == nextSize) break;
        cam->SetOrthographicSize(engine::Mathf::MoveTowards(cam->orthographicSize(), nextSize, speed));
        if (movePos) {
            const Vector3 p = cam->transform().position();
            cam->transform().SetPosition(Vector3::MoveTowards(p, kCameraHome, kRecentreStep));
        }
        co_await engine::EndOfFrame();
    }
    called = false;
}
