#pragma once

// The bird game's screens around its play scene.
// The menu ("MainMenu"): play, the bird list, the shop, and the exit prompt home.
void BuildBirdMenuScene();
// The bird list ("Birds"): buy birds with candies and choose the one that flies.
void BuildBirdListScene();
// The shop ("Shop") and its candy screen ("ShopMenu"), drawn in the immediate-mode pass.
void BuildBirdShopScene();
void BuildBirdShopMenuScene();
// The opening screen ("Splash"): sets the candy balance and opens the menu.
void BuildBirdSplashScene();
