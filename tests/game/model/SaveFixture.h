// A game's save data on the headless stage, with the means to fill every field of a profile and to restart the app.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/model/SaveKeys.h"
#include "game/model/TSaveGame.h"
#include "tests/support/HeadlessStage.h"

namespace game {

/// Gives every field of the slot a value of its own, unlike the default and unlike that of any other profile.
void fillSlot(SaveSlot& slot, int profile);
/// Whether the two hold the same value under that key.
[[nodiscard]] bool sameUnder(const SaveKey& key, SaveSlot& left, SaveSlot& right);
/// Every key under which the two differ, for a readable failure.
[[nodiscard]] std::string differences(SaveSlot& expected, SaveSlot& actual);

struct SaveFixture : testing::Test {
  SaveFixture();
  ~SaveFixture() override;

  support::HeadlessStage app;
  /// Held apart, so that a test that never reads the context needs no sight of its class.
  std::unique_ptr<TGlobalClass> heldContext;
  TGlobalClass& context;
  std::optional<TSaveGame> saves;

  /// As the game starts: the defaults, then whatever the stores hold.
  void start() {
    saves.emplace(context);
    saves->init();
    saves->loadAll();
  }
  /// Closes the app and opens it again over the same saves, which `meanwhile` may change on the disk.
  void restart(const std::function<void(const std::filesystem::path& stores)>& meanwhile = {}) {
    saves.reset();
    app.restart();
    if (meanwhile) meanwhile(app.storageFolder() / "stores");
    start();
  }
  TSaveGame& data() { return *saves; }
};

}  // namespace game
