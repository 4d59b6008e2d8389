#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "colouring/ArtworkName.h"
#include "colouring/MainColoringScript.h"
#include "colouring/Painter.h"
#include "colouring/UndoRedoControl.h"
#include "engine/camera/Camera.h"
#include "engine/gfx/Texture2D.h"
#include "engine/input/Input.h"
#include "engine/io/DataFolders.h"
#include "engine/io/TempFolder.h"
#include "engine/platform/Application.h"
#include "engine/platform/HostActivity.h"
#include "engine/platform/StandInHost.h"
#include "engine/ui/UiPress.h"
#include "support/HouseFixture.h"

// The colouring book's scene (10) with the shipped pictures, on a fresh writable folder.
class ColouringTest : public testkit::HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        ASSERT_FALSE(temp.path().empty());
        saves = temp.path();
        engine::DataFolders::SetWritable(saves);
        UndoRedoControl::position = 0;
        UndoRedoControl::busy = false;
        MainColoringScript::changesMade = false;
        MainColoringScript::picToUnlock = 0;
        Painter::baseTex.reset();
        Painter::changesMade = false;
        Painter::doingFloodFill = false;
    }
    void TearDown() override {
        HouseTest::TearDown();
        engine::DataFolders::SetWritable({});
        Painter::baseTex.reset();
    }

    // On a phone whose host records every call and answers as a phone would.
    std::shared_ptr<engine::StandInHost> OnDevice() {
        auto host = std::make_shared<engine::StandInHost>();
        engine::HostActivity::SetCurrent(host);
        engine::Application::SetIsDevice(true);
        return host;
    }

    // The scene built and started, its stored work listed (a file a frame).
    void Start() {
        OpenScene(10);
        Frame();
        for (int i = 0; i < 60 && !shell().artworkFetched; ++i) Frame();
        Frames(2);
    }
    // And its splash ended: nothing stands over the menus.
    void StartPastSplash() {
        Start();
        Seconds(2.6);
    }
    MainColoringScript& shell() { return *MainColoringScript::Instance; }
    Painter& painter() { return *engine::GameObject::FindAny("MainCamera")->GetComponent<Painter>(); }
    engine::Camera& camera() { return *engine::Camera::main(); }
    static engine::GameObject* Object(const std::string& name) { return engine::GameObject::FindAny(name); }
    static bool Shown(const std::string& name) {
        const engine::GameObject* o = Object(name);
        return o && o->activeInHierarchy();
    }
    static void Press(const std::string& name) {
        engine::GameObject* o = Object(name);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_TRUE(engine::UiPress(*o)) << name;
    }
    // Opens a catalogue picture and waits until painting is taken: the frames of the
    // opening, then three without a touch.
    void OpenPicture(int id) {
        Press("Picture" + std::to_string(id));
        for (int i = 0; i < 10 && !MainColoringScript::gameOn; ++i) Frame();
        ASSERT_TRUE(MainColoringScript::gameOn) << "picture " << id << " did not open";
        Frames(3);
    }
    void Back() {
        engine::Input::PushKeyDown(engine::KeyCode::Escape);
        Frame();
        engine::Input::PushKeyUp(engine::KeyCode::Escape);
    }

    // Where canvas pixel (x, y) is on the screen.
    engine::Vector2 ScreenOf(int x, int y) {
        const engine::Transform& quad = painter().Quad->transform();
        const float w = static_cast<float>(Painter::baseTex->width());
        const engine::Vector3 world = quad.TransformPoint({(x + 0.5f) / w - 0.5f, (y + 0.5f) / w - 0.5f, 0.f});
        return engine::Vector2(camera().WorldToScreenPoint(world));
    }
    void Tap(engine::Vector2 at) {
        engine::Input::PushPointerDown(at);
        Frame();
        engine::Input::PushPointerUp(at);
        Frame();
    }
    // Down at `from`, one frame at each point of `through`, up at the last.
    void Stroke(engine::Vector2 from, const std::vector<engine::Vector2>& through) {
        engine::Input::PushPointerDown(from);
        Frame();
        for (const engine::Vector2& p : through) {
            engine::Input::PushPointerMove(p);
            Frame();
        }
        engine::Input::PushPointerUp(through.empty() ? from : through.back());
        Frame();
    }
    static engine::Color32 Pixel(int x, int y) {
        return Painter::baseTex->GetPixels32()[static_cast<std::size_t>(y * Painter::baseTex->width() + x)];
    }
    static engine::Color32 Prepared(int x, int y) {
        return Painter::originalPixelsForFlood[static_cast<std::size_t>(y * Painter::baseTex->width() + x)];
    }

    // A picture of the catalogue's size, every pixel `c` but the bottom rows of noise that
    // keep its PNG well above the size a stored edit needs.
    static engine::Texture2D Painted(const engine::Color& c, int side = 1024) {
        engine::Texture2D t(side, side);
        const engine::Color32 fill = engine::Color32::FromColor(c);
        std::span<engine::Color32> pixels = t.GetRawTextureData();
        std::uint32_t noise = 12345;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            if (i >= 8u * static_cast<std::size_t>(side)) {
                pixels[i] = fill;
                continue;
            }
            noise = noise * 1664525u + 1013904223u;
            pixels[i] = engine::Color32(static_cast<std::uint8_t>(noise >> 24), static_cast<std::uint8_t>(noise >> 16), 0, 255);
        }
        return t;
    }
    // Writes stored work as the game names it, written `minutesAgo` before now.
    std::filesystem::path PutArtwork(const std::string& fileName, const std::vector<std::uint8_t>& bytes,
                                     int minutesAgo = 0) {
        const std::filesystem::path file = saves / fileName;
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() -
                                                   std::chrono::minutes(minutesAgo));
        return file;
    }
    std::filesystem::path PutEdit(int id, int edit, const engine::Texture2D& picture, int minutesAgo = 0) {
        return PutArtwork(ArtworkName::FileOf(id, edit), picture.EncodeToPNG(), minutesAgo);
    }
    // The PNG with a text chunk added so that it is exactly `size` bytes long.
    static std::vector<std::uint8_t> PaddedTo(std::vector<std::uint8_t> png, std::size_t size) {
        constexpr std::size_t kChunkOverhead = 12;  // length, type, CRC
        EXPECT_LE(png.size() + kChunkOverhead, size) << "the picture is too large to pad";
        const std::size_t length = size - png.size() - kChunkOverhead;
        std::vector<std::uint8_t> chunk = {static_cast<std::uint8_t>(length >> 24), static_cast<std::uint8_t>(length >> 16),
                                           static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(length),
                                           't', 'E', 'X', 't'};
        chunk.push_back('c');  // the keyword, then its text
        chunk.push_back(0);
        chunk.resize(8 + length, 'x');
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::size_t i = 4; i < chunk.size(); ++i) {
            crc ^= chunk[i];
            for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        crc ^= 0xFFFFFFFFu;
        for (int shift : {24, 16, 8, 0}) chunk.push_back(static_cast<std::uint8_t>(crc >> shift));
        png.insert(png.end() - static_cast<std::ptrdiff_t>(kChunkOverhead), chunk.begin(), chunk.end());  // before IEND
        return png;
    }
    static std::vector<std::string> TileNames() {
        std::vector<std::string> names;
        for (const engine::GameObject* tile : MainColoringScript::Instance->GalleryTiles()) names.push_back(tile->name());
        return names;
    }
    // The stored edits on storage, by file name.
    std::vector<std::string> StoredFiles() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(saves))
            if (e.is_regular_file() && ArtworkName::ParseFile(e.path().filename().string()))
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static engine::Texture2D Decoded(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        engine::Texture2D t;
        t.LoadImage(bytes);
        return t;
    }

    TempFolder temp;
    std::filesystem::path saves;
};
