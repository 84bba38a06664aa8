// The runner's view of the screen: labels and buttons in paint order, rows of a
// list told apart by their index, and a click that finds them by that name.
#include <gtest/gtest.h>

#include <sstream>

#include "engine_fixture.h"
#include "platform/headless/script_runner.h"
#include "platform/headless/ui_snapshot.h"
#include "platform/present/animator.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/particle_emitter.h"
#include "platform/present/widgets.h"

namespace {

using UiSnapshot = tktest::EngineTest;

// Creates an object at a position relative to its parent, or to the scene when parent is null, and
// returns it so that a component can be added in the same expression.
tw::GameObject& place(tw::Engine& e, const char* name, tw::GameObject* parent, tw::Vec2 at, tw::Vec2 size) {
  auto& o = e.createObject(name, parent);
  o.transform.localPosition = {at.x, at.y, 0};
  o.transform.size = size;
  return o;
}

TEST_F(UiSnapshot, ListsVisibleLabelsAndButtonsInPaintOrderWithRepeatedNamesIndexed) {
  auto& title = place(engine(), "Title", nullptr, {360, 1200}, {400, 60}).addComponent<tw::Label>();
  title.text = "<color=red>Feats</color> and <size=120%>more</size>";
  title.color = tw::Color::rgb8(255, 128, 0);
  place(engine(), "Hidden", nullptr, {0, 0}, {10, 10}).addComponent<tw::Label>().text = "";
  auto& list = place(engine(), "List", nullptr, {360, 600}, {600, 400});
  int pressed = -1;
  for (int i = 0; i < 3; ++i) {
    auto& row = place(engine(), "Row", &list, {0, 100.0f - 100.0f * static_cast<float>(i)}, {500, 80});
    auto& button = row.addComponent<tw::Button>();
    // Only the middle row is switched off, for the refused click below.
    button.interactable = i != 1;
    // i is captured by value, as the loop is over by the time a click calls this.
    button.onClick.add([&pressed, i] { pressed = i; });
    place(engine(), "Caption", &row, {0, 0}, {400, 60}).addComponent<tw::Label>().text = "Row " + std::to_string(i);
  }

  const auto ui = tw::uiSnapshot(engine());
  // The title, and a button and a caption for each of three rows: 1 + 3 * 2 = 7. The label with
  // empty text is left out.
  ASSERT_EQ(ui.size(), 7u);
  EXPECT_EQ(ui[0]["name"], "Title");
  EXPECT_EQ(ui[0]["text"], "Feats and more") << "without tags";
  EXPECT_EQ(ui[0]["color"], "#FF8000FF");
  // A position is the middle of its object, while the rect starts at a corner: 360 - 400 / 2 = 160
  // and 1200 - 60 / 2 = 1170.
  EXPECT_EQ(ui[0]["rect"], (nlohmann::json{160.0, 1170.0, 400.0, 60.0}));
  EXPECT_EQ(ui[1]["name"], "Row-0");
  EXPECT_EQ(ui[1]["text"], "Row 0") << "a button shows its caption";
  EXPECT_EQ(ui[1]["interactable"], true);
  // Captions are numbered as well, although each is the only one under its row.
  EXPECT_EQ(ui[2]["name"], "Caption-0");
  EXPECT_EQ(ui[3]["name"], "Row-1");
  EXPECT_EQ(ui[3]["interactable"], false);

  std::ostringstream out;
  tw::ScriptRunner runner(engine(), out);
  std::string error;
  EXPECT_TRUE(runner.runLine("click Row-2", error)) << error;
  // No frame has run since the click, so the button's listener was called within runLine.
  EXPECT_EQ(pressed, 2);
  EXPECT_FALSE(runner.runLine("click Row-1", error));
  EXPECT_EQ(error, "button 'Row-1' is not interactable");
  // A name that matches no button fails the line too.
  EXPECT_FALSE(runner.runLine("click Row-7", error));
}

TEST_F(UiSnapshot, EveryDumpCarriesTheScreen) {
  place(engine(), "Score", nullptr, {100, 100}, {100, 40}).addComponent<tw::Label>().text = "12";
  std::ostringstream out;
  tw::ScriptRunner runner(engine(), out);
  std::string error;
  ASSERT_TRUE(runner.runLine("dump", error)) << error;
  // Skips the five characters of "dump " before the JSON.
  const auto dump = nlohmann::json::parse(out.str().substr(5));
  ASSERT_TRUE(dump.contains("ui"));
  EXPECT_EQ(dump["ui"][0]["text"], "12");
}

// What the screenshot tests lean on to fail when a number is hidden: only what
// is painted later, where it is seen, and drawing something, covers a label.
TEST_F(UiSnapshot, ALabelIsCoveredOnlyByWhatIsPaintedOverItWhereItIsSeen) {
  place(engine(), "Back", nullptr, {100, 100}, {300, 300}).addComponent<tw::Image>();
  auto& score = place(engine(), "Score", nullptr, {100, 100}, {100, 40});
  score.addComponent<tw::Label>().text = "12";
  place(engine(), "Shadow", &score, {0, 0}, {100, 40}).addComponent<tw::Image>();  // its own part
  // Spans 350 to 450 across, well clear of the score at 50 to 150, until its animator moves it.
  auto& flash = place(engine(), "Flash", nullptr, {400, 100}, {100, 100});
  flash.addComponent<tw::Image>();
  // The emitter has no size of its own, so only its particles can cover anything. Without speed or
  // gravity they stay where they were emitted, here 200 above the score.
  auto& sparks = place(engine(), "Sparks", nullptr, {100, 300}, {0, 0}).addComponent<tw::ParticleEmitter>();
  sparks.speed = 0.0f;
  sparks.gravity = 0.0f;
  sparks.lifetime = 0.5f;
  sparks.burstOnStart = 4;
  frames(1);

  auto names = [this, &score] {
    std::vector<std::string> out;
    for (const auto* o : tw::coveredBy(engine(), score)) out.push_back(o->name);
    return out;
  };
  EXPECT_TRUE(names().empty()) << "the back lies under it, the shadow is its own, the rest is elsewhere";

  // The flash slides over the score on its animator; then it fades out.
  auto controller = std::make_shared<tw::AnimatorController>();
  controller->defaultState = "over";
  // One key holds the offset of -300 for the whole second, which shows the flash at 400 - 300 =
  // 100, right over the score, while its own position stays at 400. The state then passes on to
  // "gone", where alpha is 0.
  controller->states["over"] = tw::AnimationState{1.0f, false, "gone", {{tw::TweenProperty::offset, {{0.0f, {-300, 0, 0, 0}}}}}};
  controller->states["gone"] = tw::AnimationState{0.0f, false, "", {{tw::TweenProperty::alpha, {{0.0f, {0, 0, 0, 0}}}}}};
  auto& slide = flash.addComponent<tw::Animator>();
  slide.controller = controller;
  slide.play("over");
  frames(1);
  EXPECT_EQ(names(), std::vector<std::string>{"Flash"});
  const auto ui = tw::uiSnapshot(engine());
  // The first entry is the score, the only label in the scene.
  EXPECT_EQ(ui[0]["coveredBy"], (nlohmann::json{"Flash"})) << "the dump says so";
  // 70 frames are about 1.17 s, past the one second of "over".
  frames(70);
  EXPECT_TRUE(names().empty()) << "faded out";

  sparks.gameObject().setPosition({100, 100, 0});
  // The first burst lived 0.5 s and is long gone, so new particles are needed. They count at once,
  // with no frame in between.
  sparks.emit(4);
  EXPECT_EQ(names(), std::vector<std::string>{"Sparks"}) << "its live particles";
  // 40 frames are about 0.67 s, longer than the 0.5 s a particle lives.
  frames(40);
  EXPECT_TRUE(names().empty()) << "burnt out";
}

}  // namespace
