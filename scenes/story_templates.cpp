#include "scenes/story_templates.h"

#include <memory>

#include "art/art_names.h"
#include "art/sound_names.h"
#include "platform/present/animator.h"
#include "platform/present/audio_channel.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"
#include "story/destroy_after_time.h"
#include "scenes/screen_layers.h"
#include "story/dialog_box.h"
#include "story/yes_no_pop_up.h"
#include "story/prompt.h"
#include "story/warning_message.h"

namespace tk {

namespace {

// Layers above everything the screens draw: dialogs over the board, questions
// over dialogs, warnings over all.
constexpr float kWarningSeconds = 5.0f;
constexpr float kWarningStep = 125.0f;  // one strip and a gap

const tw::Color kInk{0.96f, 0.92f, 0.84f, 1.0f};
const tw::Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
const tw::Color kButtonInk{0.25f, 0.13f, 0.05f, 1.0f};
tw::Sprite whole(std::string_view key) { return tw::Sprite{std::string(key), {}}; }
const tw::Sprite kPanel = whole(art::key::panel);
const tw::Sprite kButton = whole(art::key::button);

tw::GameObject& place(tw::GameObject& parent, const char* name, tw::Vec2 at, tw::Vec2 size) {
  auto& o = parent.createChild(name);
  o.transform.localPosition = tw::Vec3{at.x, at.y, 0.0f};
  o.transform.size = size;
  return o;
}

tw::Label& label(tw::GameObject& parent, const char* name, tw::Vec2 at, tw::Vec2 size, float fontSize) {
  auto& l = place(parent, name, at, size).addComponent<tw::Label>();
  l.fontSize = fontSize;
  l.color = kInk;
  return l;
}

tw::Image& panel(tw::GameObject& parent, const char* name, tw::Vec2 at, tw::Vec2 size) {
  auto& img = place(parent, name, at, size).addComponent<tw::Image>();
  img.sprite = kPanel;
  return img;
}

// A button with its caption as a child label named "text".
tw::Button& button(tw::GameObject& parent, const char* name, tw::Vec2 at, tw::Vec2 size, tw::Label** caption) {
  auto& o = place(parent, name, at, size);
  o.addComponent<tw::Image>().sprite = kButton;
  auto& b = o.addComponent<tw::Button>();
  // Dark and bold: pale text would wash out on the button's amber.
  auto& text = label(o, "text", {0, 0}, {size.x - 24, size.y - 12}, 32);
  text.bold = true;
  text.color = kButtonInk;
  if (caption) *caption = &text;
  return b;
}

// A full-screen shade that swallows presses on what lies beneath.
void shade(tw::GameObject& root) {
  auto& img = place(root, "shade", {tw::Engine::sceneWidth / 2, tw::Engine::sceneHeight / 2},
                    {tw::Engine::sceneWidth, tw::Engine::sceneHeight})
                  .addComponent<tw::Image>();
  img.color = kShade;
}

std::shared_ptr<const tw::AnimatorController> dialogAnimation() {
  auto c = std::make_shared<tw::AnimatorController>();
  c->defaultState = "idle";
  c->states["idle"] = tw::AnimationState{};
  tw::AnimationState slide;
  slide.duration = 0.25f;
  slide.next = "idle";
  slide.tracks.push_back({tw::TweenProperty::offset, {{0.0f, {0, -120, 0, 0}, tw::Ease::outBack}, {0.25f, {0, 0, 0, 0}}}});
  slide.tracks.push_back({tw::TweenProperty::alpha, {{0.0f, {0, 0, 0, 0}}, {0.15f, {1, 0, 0, 0}}}});
  c->states["dialog_animation"] = slide;
  return c;
}

}  // namespace

DialogBox& buildDialogBox(tw::Engine& engine, tw::GameObject& canvas) {
  auto& root = engine.createObject("DialogManager", &canvas);
  root.addComponent<tw::ScreenLayer>().sortingOrder = layer::dialog;
  auto& sound = root.addComponent<tw::AudioChannel>();
  sound.clip = art::sound::sfxName(art::sound::sfx::dialogBlip);
  sound.volume = 0.6f;
  root.addComponent<tw::Animator>().controller = dialogAnimation();
  auto& dm = root.addComponent<DialogBox>();

  // Low on the screen, with its name plate under the hub's lowest row of
  // rooms, so a page never cuts through a room's caption.
  auto& box = root.createChild("DialogBox");
  box.transform.localPosition = {360, 165, 0};
  box.transform.size = {700, 290};
  // The whole box takes presses so a tap that turns a page never reaches the board.
  box.addComponent<tw::Image>().sprite = whole(art::key::dialogBox);
  auto& frame = place(box, "PortraitFrame", {-225, -5}, {190, 190});
  frame.addComponent<tw::Image>().sprite = whole(art::key::portraitFrame);
  auto& portrait = place(frame, "Portrait", {0, 0}, {170, 170}).addComponent<tw::Image>();
  portrait.preserveAspect = true;
  // Clear of the portrait on the left and inside the frame's inner line on the right.
  auto& text = label(box, "DialogText", {95, -5}, {400, 200}, 30);
  text.align = tw::TextAlign::left;
  text.autoShrink = false;

  // Wide enough for a name of the twenty letters name entry takes; a long one
  // stays on one line and shrinks, where it used to wrap out of the plate.
  auto& plate = place(box, "NamePlate", {-195, 130}, {300, 60});
  plate.addComponent<tw::Image>().sprite = kButton;
  auto& name = label(plate, "SpeakerName", {0, 0}, {276, 44}, 28);
  name.bold = true;
  name.wrap = false;

  dm.dialogBox = &box;
  dm.pageText = &text;
  dm.namePlate = &plate;
  dm.speakerName = &name;
  dm.speakerImage = &portrait;
  plate.setActive(false);
  box.setActive(false);
  return dm;
}

tw::Template promptTemplate() {
  return {"Prompt", [](tw::GameObject& root) {
            root.addComponent<tw::ScreenLayer>().sortingOrder = layer::question;
            shade(root);
            auto& p = root.addComponent<Prompt>();
            tw::Ref<Prompt> ref(p);
            auto& body = panel(root, "panel", {360, 660}, {620, 440}).gameObject();
            // The question sits over the buttons, not up against the frame.
            p.questionText = &label(body, "question", {0, 55}, {520, 190}, 34);
            tw::Label* caption = nullptr;
            button(body, "PromptPositive", {-140, -130}, {240, 90}, &caption).onClick.add([ref] {
              if (ref) ref->answerPositive();
            });
            p.positiveButtonText = caption;
            button(body, "PromptNegative", {140, -130}, {240, 90}, &caption).onClick.add([ref] {
              if (ref) ref->answerNegative();
            });
            p.negativeButtonText = caption;
            auto& third = button(body, "PromptThird", {0, -250}, {300, 80}, &caption);
            third.onClick.add([ref] {
              if (ref) ref->answerThird();
            });
            p.thirdOptionText = caption;
            p.thirdOptionButton = &third.gameObject();
            third.gameObject().setActive(false);
          }};
}

tw::Template popUpTemplate() {
  return {"PopUp", [](tw::GameObject& root) {
            root.addComponent<tw::ScreenLayer>().sortingOrder = layer::question;
            shade(root);
            auto& body = panel(root, "panel", {360, 660}, {620, 480}).gameObject();
            auto& p = root.addComponent<YesNoPopUp>();
            p.parentObject = &root;
            p.titleText = &label(body, "title", {0, 170}, {540, 70}, 40);
            p.titleText->bold = true;
            p.bodyText = &label(body, "body", {0, 40}, {540, 180}, 30);
            tw::Label* caption = nullptr;
            p.yesButton = &button(body, "PopUpYes", {-140, -160}, {240, 90}, &caption);
            p.yesText = caption;
            caption->text = "Yes";
            p.noButton = &button(body, "PopUpNo", {140, -160}, {240, 90}, &caption);
            p.noText = caption;
            caption->text = "No";
          }};
}

tw::Template warningTemplate() {
  return {"WarningMessage", [](tw::GameObject& root) {
            root.addComponent<tw::ScreenLayer>().sortingOrder = layer::warning;
            auto& w = root.addComponent<WarningMessage>();
            // Long enough to read a check's line and the verdict that replaces it.
            root.addComponent<DestroyAfterTime>().secondsLeft = kWarningSeconds;
            // Beneath the warnings already up, not over them: the daily reward's
            // and the dungeon's time check can both find no connection at once.
            std::size_t shownAlready = 0;
            for (const WarningMessage* other : root.engine().findObjectsOfType<WarningMessage>())
              if (other != &w) ++shownAlready;
            const float y = 1040.0f - kWarningStep * static_cast<float>(shownAlready);
            auto& strip = panel(root, "strip", {360, y}, {680, 110}).gameObject();
            w.message = &label(strip, "message", {0, 0}, {640, 90}, 30);
            auto& flash = label(strip, "messageFlash", {0, 0}, {640, 90}, 30);
            flash.color = tw::Color{1.0f, 0.35f, 0.25f, 1.0f};
            w.messageFlash = &flash;
            // The copy pulses over the steady line.
            auto c = std::make_shared<tw::AnimatorController>();
            c->defaultState = "flash";
            tw::AnimationState pulse;
            pulse.duration = 0.8f;
            pulse.loop = true;
            pulse.tracks.push_back({tw::TweenProperty::alpha,
                                    {{0.0f, {0, 0, 0, 0}, tw::Ease::inOutSine},
                                     {0.4f, {1, 0, 0, 0}, tw::Ease::inOutSine},
                                     {0.8f, {0, 0, 0, 0}}}});
            c->states["flash"] = pulse;
            flash.gameObject().addComponent<tw::Animator>().controller = c;
          }};
}

}  // namespace tk
