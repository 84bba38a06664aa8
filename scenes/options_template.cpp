#include "scenes/options_template.h"

#include "art/art_names.h"
#include "platform/engine.h"
#include "platform/present/widgets.h"
#include "scenes/ui_parts.h"
#include "shell/options_button.h"
#include "shell/options_panel.h"

namespace tk {

namespace {

void buildOptionsPanel(tw::GameObject& root) {
  root.addComponent<tw::ScreenLayer>();
  ui::veil(root);
  auto& card = ui::panel(root, "Card", {360, 660}, {600, 720}, ui::parchment, 28.0f);
  auto& panel = root.addComponent<OptionsPanel>();
  ui::label(card, "Heading", {0, 300}, {520, 80}, "Options", 56.0f, ui::ink).bold = true;

  // The settings' captions line up with the slider's left end and their
  // controls with its right end.
  ui::label(card, "VolumeCaption", {-90, 195}, {300, 50}, "Music", 34.0f, ui::ink).align = tw::TextAlign::left;
  auto& bar = card.createChild("VolumeBar");
  bar.transform.localPosition = {0, 140};
  bar.transform.size = {480, 36};
  auto& volume = bar.addComponent<tw::Bar>();
  volume.draggable = true;
  volume.setMinValue(0.0f);
  volume.setMaxValue(1.0f);
  volume.fillColor = ui::ember;
  volume.onValueChanged.add([&panel](float) { panel.volumeChanged(); });
  panel.volume = &volume;

  ui::label(card, "VibrationCaption", {-90, 60}, {300, 50}, "Vibration", 34.0f, ui::ink).align = tw::TextAlign::left;
  // The toggle draws its own switch; a backing panel would box it in.
  auto& toggleObject = card.createChild("VibrationToggle");
  toggleObject.transform.localPosition = {190, 60};
  toggleObject.transform.size = {100, 56};
  panel.vibration = &toggleObject.addComponent<tw::Toggle>();

  auto& signIn =
      ui::button(card, "SignInButton", {0, -50}, {420, 90}, "Sign in", ui::stoneLight, [&panel] { panel.signIn(); });
  if (auto* caption = signIn.gameObject().find("Caption")) panel.signInCaption = caption->getComponent<tw::Label>();
  ui::button(card, "WipeButton", {0, -150}, {420, 90}, "Wipe progress", ui::badgeRed, [&panel] { panel.askToWipe(); });
  // What the wipe did, once it has: a tap that resets a save must say so.
  auto& note = ui::label(card, "WipeNote", {0, -232}, {540, 64}, "", 24.0f, ui::ink);
  panel.wipeNote = &note;
  panel.closeButton = &ui::button(card, "CloseOptions", {0, -310}, {300, 80}, "Close", ui::ember, {});
}

}  // namespace

void addOptionsButton(tw::GameObject& canvas, tw::Vec2 position, tw::Vec2 size) {
  auto& options = canvas.addComponent<OptionsButton>();
  options.optionPanel = tw::Template{"OptionsPanel", buildOptionsPanel};
  auto& button = ui::button(canvas, "OptionsButton", position, size, "", ui::stoneLight,
                            [&options] { options.openPanel(); });
  ui::icon(button.gameObject(), "Icon", art::key::gear, {0, 0}, size * 0.72f);
}

}  // namespace tk
