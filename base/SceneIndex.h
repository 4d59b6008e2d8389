#pragma once

// Every scene of the game: the build index it is loaded by and the name it is registered
// under (the bird game also loads its two scenes by these names). A scene's builder is
// registered in app/GameScenes.cpp with the index and the name given here.
namespace SceneIndex {

inline constexpr int kBoot = 0;               // the boot scene: loads the house
inline constexpr int kHouse = 1;              // the pet's house
inline constexpr int kColourCircle = 2;
inline constexpr int kTapAndJump = 3;
inline constexpr int kClockJump = 4;
inline constexpr int kBowAndArrow = 5;
inline constexpr int kCarGame = 6;
inline constexpr int kReturn = 7;             // the return scene: loads the house
inline constexpr int kTicTacToe = 8;
inline constexpr int kMatchThree = 9;
inline constexpr int kColouringBook = 10;
inline constexpr int kColouringLoading = 11;  // the colouring book's loading scene
inline constexpr int k2048 = 12;
inline constexpr int kBirdMenu = 13;
inline constexpr int kBirdPlay = 14;
inline constexpr int kBricks = 15;
inline constexpr int kColourLines = 16;
inline constexpr int kDonut = 17;
inline constexpr int kRunner = 18;
// The bird game's other screens, loaded by name.
inline constexpr int kBirds = 19;     // the bird list
inline constexpr int kShop = 20;
inline constexpr int kShopMenu = 21;
inline constexpr int kSplash = 22;    // the bird game's opening screen

struct Scene {
    int index;
    const char* name;
};

// In build-index order: position i holds scene i.
inline constexpr Scene kScenes[] = {
    {kBoot, "Loading"},         {kHouse, "MainScena"},         {kColourCircle, "ColourCircle"},
    {kTapAndJump, "TapAndJump"}, {kClockJump, "ClockJump"},     {kBowAndArrow, "BowAndArrow"},
    {kCarGame, "CarGame"},      {kReturn, "LoadingMain"},      {kTicTacToe, "TicTacToe"},
    {kMatchThree, "MatchThree"}, {kColouringBook, "Bojanka"}, {kColouringLoading, "LoadingBojanka"},
    {k2048, "Game2048"},        {kBirdMenu, "MainMenu"},       {kBirdPlay, "Scene"},
    {kBricks, "Bricks"},        {kColourLines, "ColourLines"}, {kDonut, "Donut"},
    {kRunner, "EndlessRunner"},
    {kBirds, "Birds"},          {kShop, "Shop"},               {kShopMenu, "ShopMenu"},
    {kSplash, "Splash"},
};

// The name of scene `index`; "" for an index that is no scene of the game.
constexpr const char* NameOf(int index) {
    for (const Scene& s : kScenes)
        if (s.index == index) return s.name;
    return "";
}

} // namespace SceneIndex
