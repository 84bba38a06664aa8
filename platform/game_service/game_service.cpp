/*
 * Keeps a GameService in an extension of the engine, making a LocalGameService on first use if
 * none is installed.
 */
#include "platform/game_service/game_service.h"

#include "platform/engine.h"
#include "platform/game_service/local_game_service.h"

namespace tw {

namespace {

struct ServiceSlot {
  std::unique_ptr<GameService> service;
};

}  // namespace

GameService& GameService::of(Engine& engine) {
  auto& slot = engine.extension<ServiceSlot>();
  if (!slot.service) slot.service = std::make_unique<LocalGameService>(engine.dataFolder(), engine.options().unixTime);
  return *slot.service;
}

// Destroys the earlier service, ending references `of` gave out; after null, `of` makes the local
// one.
void GameService::install(Engine& engine, std::unique_ptr<GameService> service) {
  engine.extension<ServiceSlot>().service = std::move(service);
}

}  // namespace tw
