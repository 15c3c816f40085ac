/*
 * Fans each game service call out to the registered providers and folds their yes-or-no answers
 * into one. The single instance lives in a slot of the shell context and is made on first use, so
 * a provider may register before anything else has asked for the manager. The manager shares
 * ownership of its providers and has no call that removes one.
 */
#include "shell/services/gameservices/GameServicesManager.h"

#include "shell/ShellContext.h"

namespace shell::services {

std::shared_ptr<GameServicesManager>& GameServicesManager::REFERENCE() {
  return shell::context().held<std::shared_ptr<GameServicesManager>>();
}

GameServicesManager& GameServicesManager::getInstance() {
  if (!REFERENCE()) REFERENCE() = std::make_shared<GameServicesManager>();
  return *REFERENCE();
}

void GameServicesManager::addProvider(std::shared_ptr<IGameServicesAPI> service) {
  // Duplicates are not checked for: a service added twice would get each call twice, such as a
  // score submitted two times.
  getInstance().activeServices.push_back(std::move(service));
}

// Each call goes to every provider in the order they registered; one may add or drop nothing meanwhile, as providers
// register only from their constructors.
void GameServicesManager::openOverlay() {
  for (const auto& service : activeServices) service->openOverlay();
}

void GameServicesManager::displayScoreboard(const std::string& id) {
  for (const auto& service : activeServices) service->displayScoreboard(id);
}

void GameServicesManager::hideScoreboard() {
  for (const auto& service : activeServices) service->hideScoreboard();
}

void GameServicesManager::submitScore(const std::string& id, double score, const std::string& extra) {
  for (const auto& service : activeServices) service->submitScore(id, score, extra);
}

void GameServicesManager::displayAchievements() {
  for (const auto& service : activeServices) service->displayAchievements();
}

void GameServicesManager::grantAchievement(const std::string& id) {
  for (const auto& service : activeServices) service->grantAchievement(id);
}

bool GameServicesManager::hasAchievement(const std::string& id) {
  // Every provider is asked, also after one has said yes.
  bool any = false;
  // The call stands to the left of ||. The other way round, a true `any` would short-circuit and
  // skip the remaining providers.
  for (const auto& service : activeServices) any = service->hasAchievement(id) || any;
  return any;
}

void GameServicesManager::receiveGameState(const std::string& state) {
  for (const auto& service : activeServices) service->receiveGameState(state);
}

bool GameServicesManager::disableAds() {
  bool any = false;
  // One veto is enough: answers of true, then false, leave `any` true. With no providers the
  // result is false and adverts run.
  for (const auto& service : activeServices) any = service->disableAds() || any;
  return any;
}

// The name must match exactly, including case, and the first match wins. The pointer is borrowed:
// the manager's list keeps the provider alive, so callers must not delete it.
IGameServicesAPI* GameServicesManager::provider(const std::string& name) const {
  for (const auto& service : activeServices) {
    if (service->getName() == name) return service.get();
  }
  return nullptr;
}

}  // namespace shell::services
