// The board screen: sixteen cells in the lower half, the keeper's figure above
// them with the active minion beside it, where the adventurer will stand
// across, and the board's own components.
#include <string>

#include "art/art_names.h"
#include "art/layouts.h"
#include "art/tile_styles.h"
#include "board/board_controller.h"
#include "board/game_state_name.h"
#include "board/board_input.h"
#include "board/tile_cell.h"
#include "board/tile_style_table.h"
#include "combat/adventurer_controller.h"
#include "platform/engine.h"
#include "platform/headless/dump_sections.h"
#include "platform/present/animator.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/particle_emitter.h"
#include "platform/present/sprite_renderer.h"
#include "platform/present/widgets.h"
#include "scenes/board_combat.h"
#include "scenes/kept_objects.h"
#include "scenes/minion_scenes.h"
#include "scenes/run_screens.h"
#include "player/player_state.h"
#include "scenes/board_look.h"
#include "scenes/scene_builders.h"
#include "scenes/screen_layers.h"
#include "scenes/story_objects.h"
#include "story/dialog_table.h"

namespace tk {
namespace {

// The grid sits in the painted board frame, a 620-unit square whose centre is
// at (360, 350), leaving the upper half of the screen to the fight. Cells and
// gaps are the frame's wells scaled to that square, so every tile lands in a well.
constexpr float boardSize = 620.0f;
constexpr float frameScale = boardSize / static_cast<float>(art::boardFrameSize);
constexpr float cellSize = static_cast<float>(art::boardCell()) * frameScale;
constexpr float cellGap = static_cast<float>(art::boardGap) * frameScale;
constexpr float boardMargin = static_cast<float>(art::boardMargin) * frameScale;
constexpr tw::Vec2 boardCentre{360.0f, 350.0f};
// The keeper's spot on the fighting ground, across from the adventurer.
constexpr tw::Vec3 keeperSpot{190.0f, 860.0f, 0.0f};
// The active minion stands a step ahead of the keeper, in front of its robe.
constexpr tw::Vec2 minionSpot{345.0f, 812.0f};
constexpr float minionSide = 140.0f;
// A short pause between the steps of a line, so a slide reads as motion.
constexpr float stepDelay = 0.05f;

tw::Vec3 cellCentre(int row, int col) {
  const float left = boardCentre.x - boardSize / 2 + boardMargin + cellSize / 2;
  const float top = boardCentre.y + boardSize / 2 - boardMargin - cellSize / 2;
  return {left + static_cast<float>(col) * (cellSize + cellGap), top - static_cast<float>(row) * (cellSize + cellGap)};
}

// Made once under every cell: each merge the cell answers throws one burst.
tw::Template hitEffect() {
  return {"TileHit", [](tw::GameObject& o) {
            auto& p = o.addComponent<tw::ParticleEmitter>();
            p.burstSize = 12;
            p.lifetime = 0.45f;
            p.speed = 260.0f;
            p.gravity = -200.0f;
            p.startSize = 18.0f;
            p.endSize = 4.0f;
            p.startColor = tw::Color::rgb8(0xff, 0xd2, 0x7a);
            p.endColor = tw::Color::rgb8(0xff, 0x60, 0x20, 0);
          }};
}

tw::Template blastEffect() {
  return {"Fire", [](tw::GameObject& o) {
            auto& p = o.addComponent<tw::ParticleEmitter>();
            p.burstOnStart = 40;
            p.lifetime = 0.8f;
            p.speed = 420.0f;
            p.gravity = 120.0f;
            p.startSize = 34.0f;
            p.endSize = 6.0f;
            p.startColor = tw::Color::rgb8(0xff, 0xb0, 0x30);
            p.endColor = tw::Color::rgb8(0x90, 0x10, 0x08, 0);
            o.engine().destroyAfter(o, 0.9f);
          }};
}

tw::Template fingerTrail() {
  return {"FingerTrail", [](tw::GameObject& o) {
            auto& p = o.addComponent<tw::ParticleEmitter>();
            p.rate = 90.0f;
            p.lifetime = 0.35f;
            p.speed = 30.0f;
            p.gravity = 0.0f;
            p.startSize = 22.0f;
            p.endSize = 2.0f;
            p.startColor = tw::Color::rgb8(0xb8, 0xe8, 0xff, 200);
            p.endColor = tw::Color::rgb8(0x40, 0x80, 0xff, 0);
            p.play();
          }};
}

tw::Image& addImage(tw::GameObject& o, tw::Vec2 size, tw::Color color, float radius = 0.0f) {
  o.transform.size = size;
  auto& img = o.addComponent<tw::Image>();
  img.color = color;
  img.cornerRadius = radius;
  img.raycastTarget = false;
  return img;
}

void addCells(tw::Engine& e, tw::GameObject& canvas) {
  // The frame's own wells are the empty slots.
  auto& frame = e.createObject("BoardFrame", &canvas);
  frame.transform.localPosition = boardCentre;
  addImage(frame, {boardSize, boardSize}, tw::Color::white()).sprite = {std::string(art::key::boardFrame), {}};

  auto animations = tileAnimations();
  auto& cells = e.createObject("Cells", &canvas);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      auto& cell = e.createObject("Tile " + std::to_string(r) + " " + std::to_string(c), &cells);
      cell.transform.localPosition = cellCentre(r, c);
      cell.transform.size = {cellSize, cellSize};
      cell.addComponent<tw::Animator>().controller = animations;
      auto& face = cell.createChild("Face");
      addImage(face, {cellSize, cellSize}, tw::Color::white()).preserveAspect = true;
      auto& number = cell.createChild("Number");
      // Over every effect the board makes (merge sparks, blasts, the finger's
      // trail), so a tile's number is never hidden; it still moves with its cell.
      number.addComponent<tw::ScreenLayer>().sortingOrder = layer::tileNumbers;
      // The art's margins for the widest label, so 4096 keeps the size 2 has.
      number.transform.size = {cellSize * art::tileLabelMaxWidth, cellSize * 0.6f};
      auto& label = number.addComponent<tw::Label>();
      label.fontSize = cellSize * art::tileLabelScale(2);
      label.bold = true;
      label.wrap = false;
      auto& t = cell.addComponent<TileCell>();
      t.gridRow = r;
      t.gridColumn = c;
    }
}

void addDumpSections(tw::Engine& e) {
  auto& dump = e.extension<tw::DumpSections>();
  dump.add("board", [](tw::Engine&, nlohmann::json& j) {
    auto* board = BoardController::instance();
    if (!board) return;
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : board->values()) rows.push_back(row);
    j["board"] = rows;
  });
  dump.add("state", [](tw::Engine&, nlohmann::json& j) {
    auto* board = BoardController::instance();
    if (!board) return;
    j["state"] = std::string(gameStateName(board->state()));
    j["holds"] = board->holdReasons();
  });
  dump.add("highestTile", [](tw::Engine&, nlohmann::json& j) {
    if (auto* playerState = PlayerState::instance()) j["highestTile"] = playerState->player.highestTile;
  });
}

}  // namespace

void buildBoardScene(tw::Engine& e) {
  // Audio first: the board's start-up asks the music player for a track.
  addKeptObjects(e);

  auto& canvas = e.createObject("Canvas");
  canvas.addComponent<tw::ScreenLayer>();
  // The fight and the board jolt together when the keeper is struck.
  canvas.addComponent<tw::Animator>().controller = fightShake();
  auto& backdrop = e.createObject("Backdrop", &canvas);
  backdrop.transform.localPosition = {tw::Engine::sceneWidth / 2, tw::Engine::sceneHeight / 2};
  addImage(backdrop, {tw::Engine::sceneWidth, tw::Engine::sceneHeight}, tw::Color::rgb8(0x0c, 0x0b, 0x10));

  auto& styles = e.createObject("TileStyles", &canvas);
  auto& holder = styles.addComponent<TileStyleTable>();
  holder.styleEntries = boardTileStyles();
  holder.blastEffect = tw::pooled(blastEffect());

  addCells(e, canvas);

  // The keeper of the dungeon, on the left of the fighting ground, from its sheet.
  auto& player = e.createObject("Player", &canvas);
  player.transform.localPosition = keeperSpot;
  player.transform.size = {250.0f, 250.0f};
  auto& keeper = player.addComponent<tw::SpriteRenderer>();
  keeper.sprite = {std::string(art::key::keeper), art::sheet::keeper.frame(art::sheet::keeperIdle0)};
  auto& playerAnim = player.addComponent<tw::Animator>();
  playerAnim.controller = playerFigureAnimations();
  addMinionFigure(canvas, minionSpot, minionSide);
  // The player's record shows its slash and numbers where it stands: on the
  // keeper's chest, as the adventurer's rise from its own.
  e.forEachObject([](tw::GameObject& o) {
    if (o.getComponent<PlayerState>()) o.setPosition(keeperSpot + tw::Vec3{0.0f, 30.0f, 0.0f});
  });

  auto& overlayLayer = e.createObject("TransitionLayer");
  overlayLayer.addComponent<tw::ScreenLayer>().sortingOrder = layer::curtain;
  auto& overlay = e.createObject("Transition", &overlayLayer);
  overlay.transform.localPosition = {tw::Engine::sceneWidth / 2, tw::Engine::sceneHeight / 2};
  addImage(overlay, {tw::Engine::sceneWidth, tw::Engine::sceneHeight}, tw::Color::black());
  auto& overlayAnim = overlay.addComponent<tw::Animator>();
  overlayAnim.controller = transitionAnimations();

  auto& boardObject = e.createObject("Board", &canvas);
  auto& board = boardObject.addComponent<BoardController>();
  board.delay = stepDelay;
  board.tileHitEffect = hitEffect();
  board.playerAnimator = &playerAnim;
  board.transitionAnim = &overlayAnim;

  auto& input = e.createObject("Input");
  input.addComponent<BoardInput>().fingerTrail = tw::pooled(fingerTrail());

  // The fight's bars, names, counters and buttons lie over the fighters, the
  // board and their effects, so nothing that flies across the fight hides them.
  auto& hud = e.createObject("Hud");
  hud.addComponent<tw::ScreenLayer>().sortingOrder = layer::hud;

  addCombat(e, canvas, hud);
  addRunScreens(e, board, hud);
  addDumpSections(e);
  // Last: the tutorial pauses the board, so it must start after the board does.
  addStoryToScene(e, canvas, StoryScreen::board);
}

}  // namespace tk
