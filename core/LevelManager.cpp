#include "core/LevelManager.h"

// Filled in with the level-up.
void LevelManager::Startup() { status_ = ManagerStatus::Started; }
void LevelManager::addXp(float) {}
void LevelManager::levelUP() {}
void LevelManager::ExitLevelUpSplash() {}
void LevelManager::ExitFunkcija() {}
void LevelManager::WatchVideoLevel() {}
void LevelManager::OdgledaoVideo() {}
void LevelManager::Bla() {}
void LevelManager::DisplayLevels() {}
engine::Routine LevelManager::CekajOpet() { co_return; }
engine::Routine LevelManager::OpenCanvas() { co_return; }
engine::Routine LevelManager::Sacekaj() { co_return; }
engine::Routine LevelManager::ExitAnimacija() { co_return; }
const engine::MethodTable& LevelManager::Methods() const { return engine::MethodTable::Empty(); }
