/*
 * Builds the templates for the achievement panel, one of its rows and the banner for a goal met.
 * Each template pairs a name with a builder that fills an empty root object, so the layout is made
 * anew for every copy. The builders also store pointers to the pieces they make in the component
 * on the root, which is how the panel and row code reach their list, texts and buttons. The panel
 * starts with an empty list and the rows with empty texts. Panel and banner share one grow-in
 * animation under different state names.
 */
#include "scenes/achievement_look.h"

#include <memory>

#include "art/art_names.h"
#include "art/layouts.h"
#include "collection/achievement_row.h"
#include "collection/achievement_tracker.h"
#include "platform/present/animator.h"
#include "platform/present/particle_emitter.h"
#include "scenes/ui_parts.h"
#include "story/destroy_after_time.h"

namespace tk {

namespace {

// Over the hub and its dialog box, under the reward bursts.
constexpr int kPanelLayer = 45;
// Higher than the panel's 45, so a banner that arrives while the panel is open lies over it.
constexpr int kCelebrationLayer = 56;
// Used both for the row's own size and for the row height handed to the panel, so the two cannot
// drift apart. The list is 840 tall: six rows take 744, a seventh makes 868 and needs scrolling.
constexpr float kRowHeight = 124.0f;
constexpr tw::Color kRowColor = tw::Color::rgb8(247, 238, 214);
constexpr tw::Color kDone = tw::Color::rgb8(70, 150, 60);
constexpr tw::Color kFaint = tw::Color::rgb8(110, 96, 80);

// A quick grow-in, so opening reads as something arriving.
std::shared_ptr<const tw::AnimatorController> popIn(const char* state) {
  using P = tw::TweenProperty;
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "shown";
  c->states["shown"] = tw::AnimationState{};
  // Runs once and falls back to the empty "shown" state. Alpha is full at 0.15 s, before the
  // growth ends at 0.25 s. The name passed in must not be "shown", or this entry would replace the
  // resting state.
  c->states[state] = tw::AnimationState{
      0.25f, false, "shown",
      {{P::scale, {{0.0f, {0.85f, 0.85f, 0, 0}, tw::Ease::outBack}, {0.25f, {1, 1, 0, 0}}}},
       {P::alpha, {{0.0f, {0, 0, 0, 0}}, {0.15f, {1, 0, 0, 0}}}}}};
  return c;
}

// Keeps decoration from catching presses; an object without an image is left as it is.
void unpressable(tw::GameObject& o) {
  if (auto* image = o.getComponent<tw::Image>()) image->raycastTarget = false;
}

}  // namespace

tw::Template achievementPanelTemplate() {
  return {"AchievementPanel", [](tw::GameObject& root) {
            root.addComponent<tw::ScreenLayer>().sortingOrder = kPanelLayer;
            ui::veil(root);
            auto& card = ui::panel(root, "Card", {360, 640}, {660, 1120}, ui::parchment, 28.0f);
            auto& parts = root.addComponent<AchievementPanelParts>();
            auto& anim = card.addComponent<tw::Animator>();
            anim.controller = popIn("openShop");
            // Only the controller is set here; "openShop" has to be played by whoever opens the
            // panel.
            parts.anim = &anim;
            ui::icon(card, "Trophy", art::key::trophy, {-150, 490}, {72, 72});
            ui::label(card, "Heading", {30, 490}, {300, 80}, "Feats", 60.0f, ui::ink).bold = true;
            ui::label(card, "Hint", {0, 425}, {600, 44}, "Meet a goal, then claim its reward.", 28.0f, kFaint);
            auto& list = ui::panel(card, "AchievementList", {0, -20}, {620, 840}, tw::Color::rgb8(222, 204, 166), 18.0f);
            list.addComponent<tw::ScrollContent>();
            parts.spawnPoint = &list;
            parts.rowHeight = kRowHeight;
            // The button gets no action of its own here; it is reached through the parts.
            parts.closeButton = &ui::button(card, "CloseAchievements", {0, -495}, {300, 90}, "Close", ui::ember, {});
          }};
}

tw::Template achievementRowTemplate() {
  return {"AchievementRow", [](tw::GameObject& root) {
            root.transform.size = {600, kRowHeight};
            auto& row = root.addComponent<AchievementRow>();
            auto& face = ui::panel(root, "Face", {0, 0}, {596, kRowHeight - 10}, kRowColor, 16.0f);
            unpressable(face);
            auto& check = ui::panel(root, "CheckMark", {-255, 0}, {64, 64}, kDone, 32.0f);
            unpressable(check);
            ui::label(check, "Tick", {0, 0}, {60, 60}, "\xE2\x9C\x93", 44.0f, tw::Color::white()).bold = true;
            // Hidden after the tick is added beneath it, so both appear together when the row
            // switches the mark on.
            check.setActive(false);
            row.checkMark = &check;
            auto& body = ui::label(root, "Body", {-35, 18}, {360, 64}, "", 28.0f, ui::ink);
            body.align = tw::TextAlign::left;
            row.bodyText = &body;
            auto& reward = ui::label(root, "Reward", {-35, -32}, {360, 36}, "", 22.0f, kFaint);
            reward.align = tw::TextAlign::left;
            row.rewardText = &reward;
            // The claim button starts hidden; the row shows it once the goal is met.
            auto& claim = ui::button(root, "ClaimButton", {220, 0}, {140, 76}, "Claim", ui::ember,
                                     [&row] { row.claimReward(); });
            claim.gameObject().setActive(false);
            // The row keeps the whole object rather than the button component, so it can show and
            // hide it.
            row.claimButton = &claim.gameObject();
          }};
}

tw::Template achievementCelebrationTemplate() {
  return {"FeatCelebration", [](tw::GameObject& root) {
            root.transform.localPosition = {360, 1010, 0};
            root.addComponent<tw::ScreenLayer>().sortingOrder = kCelebrationLayer;
            auto& banner = ui::panel(root, "Banner", {0, 0}, {600, 160}, ui::gold, 26.0f);
            unpressable(banner);
            auto& anim = banner.addComponent<tw::Animator>();
            anim.controller = popIn("arrive");
            // Played at once, because the default state has no motion.
            anim.play("arrive");
            ui::icon(root, "Trophy", art::key::trophy, {-240, 20}, {72, 72});
            ui::label(root, "FeatHeadline", {30, 38}, {460, 60}, "Feat complete!", 44.0f, ui::ink).bold = true;
            ui::label(root, "FeatDetail", {30, -32}, {500, 60}, "", 28.0f, ui::ink);
            auto& stars = root.addComponent<tw::ParticleEmitter>();
            stars.sheet = tw::Sprite{std::string(art::key::starBurst), {}};
            stars.frames = art::sheet::star.frames;
            stars.burstOnStart = 36;
            stars.speed = 520.0f;
            stars.gravity = -500.0f;
            stars.lifetime = 1.4f;
            stars.startSize = 40.0f;
            // Outlasts the 0.25 s grow-in and the stars' 1.4 s, leaving the text about 1.2 s more
            // to be read.
            root.addComponent<DestroyAfterTime>().secondsLeft = 2.6f;
          }};
}

}  // namespace tk
