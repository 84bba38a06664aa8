// window-showcase: one scene with every kind of thing the window draws, laid
// out so a screenshot can be checked pixel by pixel: the SwapTwo figure, a
// screen layer above another, scroll content that clips, and a marker that a
// swipe moves (the window's own input path, independent of any game scene).
//
//   window-showcase [--scene showcase|artBoard] [--screenshot FILE] [--frames N] [--script FILE] [--screen WxH]
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <unistd.h>

#include "art/register_art.h"
#include "art/register_sounds.h"
#include "platform/engine.h"
#include "platform/present/animator.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/particle_emitter.h"
#include "platform/present/sprite_renderer.h"
#include "platform/present/widgets.h"
#include "platform/sfml/window_backend.h"
#include "tests/window/art_scene.h"

namespace {

tw::ImageData solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
  tw::ImageData img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      auto* p = img.pixel(x, y);
      p[0] = r, p[1] = g, p[2] = b, p[3] = a;
    }
  return img;
}

// A grey figure.
tw::ImageData greyFigure() { return solid(64, 64, 96, 96, 96); }

// Its other look: four bands across, each the full height; SwapTwo must take
// the band under each point of the figure.
tw::ImageData palette() {
  tw::ImageData img(64, 64);
  const std::uint8_t bands[4][3] = {{230, 40, 40}, {40, 220, 60}, {40, 80, 230}, {240, 200, 40}};
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      auto* p = img.pixel(x, y);
      const auto* c = bands[x / 16];
      p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
    }
  return img;
}

// Four particle frames side by side: yellow sparks of growing size.
tw::ImageData sparks() {
  tw::ImageData img(128, 32);
  for (int f = 0; f < 4; ++f)
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        const float dx = static_cast<float>(x) - 15.5f, dy = static_cast<float>(y) - 15.5f;
        const float r = 6.0f + 3.0f * static_cast<float>(f);
        auto* p = img.pixel(f * 32 + x, y);
        p[0] = 255, p[1] = 220, p[2] = 90, p[3] = dx * dx + dy * dy < r * r ? 255 : 0;
      }
  return img;
}

// Stripes that scroll sideways behind the top of the scene.
tw::ImageData stripes() {
  tw::ImageData img(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      auto* p = img.pixel(x, y);
      const bool dark = (x / 16) % 2 == 0;
      p[0] = dark ? 40 : 70, p[1] = dark ? 30 : 50, p[2] = dark ? 60 : 90, p[3] = 255;
    }
  return img;
}

// A frame for nine slices: a 12-pixel light border around a dark middle.
tw::ImageData frame() {
  tw::ImageData img(48, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) {
      auto* p = img.pixel(x, y);
      const bool border = x < 12 || y < 12 || x >= 36 || y >= 36;
      p[0] = border ? 240 : 20, p[1] = border ? 240 : 90, p[2] = border ? 240 : 60, p[3] = 255;
    }
  return img;
}

// Moves itself a step in the direction of each finished swipe.
class SwipeMarker : public tw::Component {
 protected:
  void onUpdate() override {
    for (const auto& t : engine().input().touches()) {
      if (t.fingerId != 0) continue;
      if (t.phase == tw::TouchPhase::began) start_ = t.position;
      if (t.phase == tw::TouchPhase::ended) {
        const tw::Vec2 d = t.position - start_;
        if (d.length() > 40.0f) {
          auto& p = transform().localPosition;
          if (std::abs(d.x) > std::abs(d.y)) p.x += d.x > 0 ? 120.0f : -120.0f;
          else p.y += d.y > 0 ? 120.0f : -120.0f;
        }
      }
    }
  }

 private:
  tw::Vec2 start_;
};

tw::GameObject& box(tw::Engine& e, const std::string& name, tw::GameObject* parent, tw::Vec2 at, tw::Vec2 size) {
  auto& o = e.createObject(name, parent);
  o.transform.localPosition = {at.x, at.y};
  o.transform.size = size;
  return o;
}

tw::Image& rect(tw::Engine& e, const std::string& name, tw::GameObject* parent, tw::Vec2 at, tw::Vec2 size, tw::Color c,
                float radius = 0.0f) {
  auto& img = box(e, name, parent, at, size).addComponent<tw::Image>();
  img.color = c;
  img.cornerRadius = radius;
  return img;
}

tw::Label& label(tw::Engine& e, const std::string& name, tw::GameObject* parent, tw::Vec2 at, tw::Vec2 size,
                 const std::string& text, float fontSize = 32.0f) {
  auto& l = box(e, name, parent, at, size).addComponent<tw::Label>();
  l.text = text;
  l.fontSize = fontSize;
  return l;
}

void button(tw::Engine& e, const std::string& name, tw::GameObject* parent, tw::Vec2 at, const std::string& text, bool pressed,
            bool enabled) {
  auto& img = rect(e, name, parent, at, {200, 80}, tw::Color::rgb8(214, 140, 48), 18);
  auto& b = img.gameObject().addComponent<tw::Button>();
  b.pressed = pressed;
  b.interactable = enabled;
  auto& l = label(e, name + "Label", &img.gameObject(), {0, 0}, {180, 64}, text, 30);
  l.bold = true;
}

void buildShowcase(tw::Engine& e) {
  auto& root = e.createObject("Canvas");
  root.addComponent<tw::ScreenLayer>().sortingOrder = 0;
  rect(e, "Backdrop", &root, {360, 640}, {720, 1280}, tw::Color::rgb8(34, 28, 44));

  // Scrolling stripes across the top.
  auto& band = box(e, "Stripes", &root, {360, 1230}, {720, 100});
  auto& stripesRenderer = band.addComponent<tw::SpriteRenderer>();
  stripesRenderer.sprite = {"showcase/stripes", {}};
  stripesRenderer.material.textureOffset = {0.25f, 0.0f};
  label(e, "Heading", &root, {360, 1230}, {680, 80},
        "<color=yellow>Show</color><size=60%>case of <color=#66CCFF>every</color> widget</size>", 56)
      .outline = tw::Color::black();

  // Markup, wrapping and shrinking.
  label(e, "Markup", &root, {360, 1120}, {680, 80},
        "<color=red>red</color> <size=150%>big <color=#33CC66>green</color></size> plain <color=orange>or<size=70%>ange</color> small</size>",
        36);
  label(e, "Paragraph", &root, {200, 990}, {360, 150},
        "A long paragraph that has to wrap over several lines and then shrink, because the box it was given is far "
        "too small for it at this size.",
        40);
  label(e, "OneLine", &root, {560, 990}, {300, 60}, "A single line far too long to fit", 40).wrap = false;

  // Buttons: normal, pressed, disabled.
  button(e, "Normal", &root, {130, 860}, "Play", false, true);
  button(e, "Pressed", &root, {360, 860}, "Pressed", true, true);
  button(e, "Disabled", &root, {590, 860}, "Locked", false, false);

  // Bars, a slider and toggles.
  auto& health = box(e, "Health", &root, {200, 760}, {340, 36}).addComponent<tw::Bar>();
  health.setMaxValue(100);
  health.setValue(70);
  auto& slider = box(e, "Volume", &root, {200, 690}, {340, 30}).addComponent<tw::Bar>();
  slider.draggable = true;
  slider.fillColor = tw::Color::rgb8(90, 160, 240);
  slider.setValue(0.4f);
  box(e, "ToggleOn", &root, {500, 760}, {120, 56}).addComponent<tw::Toggle>().setIsOn(true);
  box(e, "ToggleOff", &root, {640, 760}, {120, 56}).addComponent<tw::Toggle>();

  // Text inputs: one typed into and focused, one showing its placeholder.
  auto& name = box(e, "Name", &root, {200, 610}, {340, 70}).addComponent<tw::TextInput>();
  name.text = "Zo\xC3\xAB";
  name.focused = true;
  box(e, "Empty", &root, {200, 530}, {340, 70}).addComponent<tw::TextInput>().placeholder = "Your name";

  // Scroll content: rows above and below the view must not show.
  auto& view = rect(e, "List", &root, {560, 570}, {260, 200}, tw::Color::rgb8(20, 18, 26), 8);
  auto& scroll = view.gameObject().addComponent<tw::ScrollContent>();
  scroll.contentSize = {260, 600};
  scroll.scroll = {0, 60};
  for (int i = 0; i < 10; ++i) {
    auto& row = rect(e, "Row" + std::to_string(i), &view.gameObject(), {0, 70.0f - static_cast<float>(i) * 60.0f}, {240, 50},
                     i % 2 ? tw::Color::rgb8(70, 110, 200) : tw::Color::rgb8(200, 90, 70), 6);
    label(e, "RowLabel", &row.gameObject(), {0, 0}, {220, 44}, "Row " + std::to_string(i), 28);
  }

  // SwapTwo: the same grey figure plain and swapped.
  auto& plain = box(e, "PlainFigure", &root, {110, 360}, {128, 128}).addComponent<tw::SpriteRenderer>();
  plain.sprite = {"showcase/figure", {}};
  auto& swapped = box(e, "SwappedFigure", &root, {270, 360}, {128, 128}).addComponent<tw::SpriteRenderer>();
  swapped.sprite = {"showcase/figure", {}};
  swapped.material.shader = "Custom/SwapTwo";
  swapped.material.setTexture("_MainTex2", {"showcase/palette", {}});

  // An animated pop (looping scale and tint) and a particle burst.
  auto controller = std::make_shared<tw::AnimatorController>();
  controller->defaultState = "pulse";
  controller->states["pulse"] = {1.0f, true, "", {{tw::TweenProperty::scale, {{0.0f, {1, 1, 0, 0}}, {0.5f, {1.25f, 1.25f, 0, 0}}, {1.0f, {1, 1, 0, 0}}}}}};
  auto& pulse = rect(e, "Pulse", &root, {450, 360}, {110, 110}, tw::Color::rgb8(120, 200, 120), 24);
  pulse.gameObject().addComponent<tw::Animator>().controller = controller;
  label(e, "PulseLabel", &pulse.gameObject(), {0, 0}, {90, 60}, "2048", 40).bold = true;
  auto& emitter = box(e, "Sparks", &root, {610, 360}, {10, 10}).addComponent<tw::ParticleEmitter>();
  emitter.sheet = {"showcase/sparks", {}};
  emitter.frames = 4;
  emitter.burstOnStart = 24;
  emitter.lifetime = 3.0f;
  emitter.speed = 60.0f;
  emitter.gravity = 0.0f;

  // Two layers: the later one in the tree sorts below the earlier one.
  auto& top = e.createObject("TopLayer");
  top.addComponent<tw::ScreenLayer>().sortingOrder = 10;
  rect(e, "OnTop", &top, {110, 180}, {120, 120}, tw::Color::rgb8(230, 40, 40));
  auto& low = e.createObject("LowLayer");
  low.addComponent<tw::ScreenLayer>().sortingOrder = 5;
  rect(e, "Beneath", &low, {110, 180}, {160, 160}, tw::Color::rgb8(40, 80, 230));

  // A frame stretched wide keeps its 12-unit border.
  auto& framed = rect(e, "Framed", &root, {360, 60}, {600, 60}, tw::Color::white());
  framed.sprite = {"showcase/frame", {}};
  framed.slice = {12, 12, 12, 12};

  // The swipe marker starts in the middle of its track.
  auto& track = rect(e, "Track", &root, {480, 180}, {360, 120}, tw::Color::rgb8(50, 44, 60), 12);
  auto& marker = rect(e, "Marker", &track.gameObject(), {0, 0}, {80, 80}, tw::Color::white(), 40);
  marker.gameObject().addComponent<SwipeMarker>();
}

}  // namespace

int main(int argc, char** argv) {
  tw::sfml::WindowOptions window;
  int width = 720, height = 1280;
  std::string scene = "showcase";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i], value = argv[i + 1];
    if (arg == "--screenshot") window.screenshotPath = value;
    else if (arg == "--scene") scene = value;
    else if (arg == "--script") window.scriptPath = value;
    else if (arg == "--frames") window.frames = std::atoi(value.c_str());
    else if (arg == "--screen") {
      width = std::atoi(value.c_str());
      height = std::atoi(value.substr(value.find('x') + 1).c_str());
    } else {
      std::cerr << "window-showcase: unknown option " << arg << "\n";
      return 2;
    }
  }
  const auto data = std::filesystem::temp_directory_path() / ("tallowick-showcase-" + std::to_string(::getpid()));
  tw::EngineOptions options;
  options.dataDir = data;
  options.screenWidth = width;
  options.screenHeight = height;
  int status = 0;
  {
    tw::Engine engine(options);
    engine.resources().addTexture("showcase", "figure", greyFigure, 64, 64);
    engine.resources().addTexture("showcase", "palette", palette, 64, 64);
    engine.resources().addTexture("showcase", "sparks", sparks, 128, 32);
    engine.resources().addTexture("showcase", "stripes", stripes, 64, 64);
    engine.resources().addTexture("showcase", "frame", frame, 48, 48);
    tk::art::registerArt(engine.resources());
    tk::art::registerSounds(engine.resources());
    engine.registerScene("showcase", buildShowcase);
    engine.registerScene("artBoard", buildArtBoard);
    if (!engine.hasScene(scene)) {
      std::cerr << "window-showcase: no scene named '" << scene << "'\n";
      return 2;
    }
    engine.loadSceneNow(scene);
    status = tw::sfml::runWindow(engine, window);
  }
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  return status;
}
