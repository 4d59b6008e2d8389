/*
 * Takes its address from `AppLinks`, the same one as `Settings::MoreGames`.
 */
#include "rooms/settings/btnMoreGames.h"

#include "base/AppLinks.h"
#include "engine/platform/Application.h"

void btnMoreGames::OnMouseUpAsButton() { engine::Application::OpenURL(AppLinks::kDeveloperPage); }
