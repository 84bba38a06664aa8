// A table of slides works every row out side by side; each row must still be
// where seenAt puts its slide, to the bit, after every change to the table: a
// placing sums these figures, and a stale or last-bit different row can
// choose another place.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine_fixture.h"
#include "platform/present/animator.h"
#include "platform/present/draw_order.h"
#include "platform/present/seen_slides.h"

namespace {

using P = tw::TweenProperty;

class SeenSlides : public tktest::EngineTest {
 protected:
  // A figure near the origin (where sums round) whose one state has `tracks`,
  // read as a placing reads it.
  const tw::SlideReading& slideOf(std::vector<tw::TweenTrack> tracks, tw::Vec2 at) {
    auto& o = engine().createObject("figure");
    o.transform.localPosition = {at.x, at.y, 0.0f};
    o.transform.size = {126.37f, 48.11f};
    auto& anim = o.addComponent<tw::Animator>();
    auto controller = std::make_shared<tw::AnimatorController>();
    controller->states["rise"] = {0.9f, false, "", std::move(tracks)};
    anim.controller = controller;
    anim.play("rise");
    tw::SeenFrame frame;
    EXPECT_TRUE(tw::seenFrame(o, frame));
    kept.push_back(std::make_unique<tw::SeenSlide>());
    EXPECT_TRUE(tw::seenSlide(frame, *kept.back()));
    return kept.back()->reading;
  }
  std::vector<std::unique_ptr<tw::SeenSlide>> kept;
};

// What a row should hold: nothing, or a slide from when it began.
struct Row {
  const tw::SlideReading* slide;
  double began;
  float speed;
};

std::vector<std::uint32_t> bitsOf(const tw::Edges& e) {
  return {std::bit_cast<std::uint32_t>(e.left), std::bit_cast<std::uint32_t>(e.bottom), std::bit_cast<std::uint32_t>(e.right),
          std::bit_cast<std::uint32_t>(e.top)};
}

TEST_F(SeenSlides, EveryRowIsWhereSeenAtSaysAfterEveryChange) {
  const tw::SlideReading& rise = slideOf({{P::offset, {{0.0f, {0, 0, 0, 0}}, {0.9f, {3.3f, 70, 0, 0}}}},
                                          {P::alpha, {{0.55f, {1, 0, 0, 0}}, {0.9f, {0, 0, 0, 0}}}}},
                                         {0.3f, 0.7f});
  const tw::SlideReading& fade = slideOf({{P::alpha, {{0.1f, {1, 0, 0, 0}}, {0.7f, {0.2f, 0, 0, 0}}}}}, {-71.3f, -20.7f});
  const tw::SlideReading& lateFall = slideOf({{P::offset, {{0.2f, {0.1f, 5, 0, 0}}, {0.7f, {-41.9f, -61.3f, 0, 0}}}}}, {-7919.37f, -3313.71f});
  const tw::SlideReading& jump = slideOf({{P::offset, {{0.4f, {0, 0, 0, 0}}, {0.4f, {0, 30, 0, 0}}}}}, {512.3f, 901.9f});
  const tw::SlideReading& eased =
      slideOf({{P::offset, {{0.0f, {0, 0, 0, 0}, tw::Ease::outBack}, {0.9f, {0, 70, 0, 0}}}}}, {0.3f, 0.7f});
  ASSERT_TRUE(rise.straight && fade.straight && lateFall.straight && jump.straight);
  ASSERT_FALSE(eased.straight);

  tw::SeenSlides table;
  std::vector<std::optional<Row>> model;
  const auto now = [&] { return engine().clock().timeExact(); };
  const auto set = [&](std::size_t row, const tw::SlideReading& s, double ago, float speed) {
    EXPECT_EQ(table.set(row, s, now() - ago, speed), s.straight);
    model[row] = s.straight ? std::optional<Row>(Row{&s, now() - ago, speed}) : std::nullopt;
  };
  const auto resize = [&](std::size_t rows) {
    table.resize(rows);
    model.resize(rows);
  };
  struct Step {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Step> steps = {
      {"eleven rows, across two blocks, each begun at another time",
       [&] {
         resize(11);
         const tw::SlideReading* slides[] = {&rise, &fade, &lateFall, &jump};
         for (std::size_t i = 0; i < 11; ++i) set(i, *slides[i % 4], 0.09 * static_cast<double>(i), i == 5 ? 1.25f : 1.0f);
       }},
      {"a later frame", [&] { frames(7); }},
      {"rows set again in a frame the table has already worked out",
       [&] {
         set(2, rise, 0.0, 1.0f);
         set(9, fade, 0.31, 0.5f);
       }},
      {"an eased slide, which the table leaves to its reader", [&] { set(4, eased, 0.0, 1.0f); }},
      {"a row hidden", [&] {
         table.hide(6);
         model[6].reset();
       }},
      {"rows packed towards the front",
       [&] {
         for (std::size_t to = 3; to < 10; ++to) {
           table.copyRow(to + 1, to);
           model[to] = model[to + 1];
         }
         resize(10);
       }},
      {"fewer rows, then more again: the new ones show nothing", [&] {
         resize(3);
         resize(13);
       }},
      {"past the end of every track", [&] { frames(60); }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.apply();
    table.seeAt(now());
    ASSERT_EQ(table.size(), model.size());
    for (std::size_t i = 0; i < model.size(); ++i) {
      SCOPED_TRACE(i);
      if (!model[i]) {
        EXPECT_FALSE(table.shows(i));
        continue;
      }
      const tw::Seen seen = tw::seenAt(*model[i]->slide, tw::Animator::stateTimeAt(now(), model[i]->began, model[i]->speed));
      EXPECT_EQ(table.shows(i), seen.alpha > 0.0f);
      EXPECT_EQ(bitsOf(table.edges(i)), bitsOf(tw::edgesOf(seen.rect)));
    }
    // The rows that meet a box, from a row on, are those whose area over it
    // is above zero, in order, each with where it is seen.
    const tw::Edges box{-80.0f, -30.0f, 200.0f, 60.0f};
    for (const std::size_t from : {std::size_t{0}, std::size_t{3}, std::size_t{9}}) {
      std::vector<std::size_t> rows, expected;
      table.forEachMeeting(box, from, [&](std::size_t row, const tw::Edges& e) {
        rows.push_back(row);
        EXPECT_EQ(bitsOf(e), bitsOf(table.edges(row)));
      });
      for (std::size_t i = from; i < model.size(); ++i) {
        const tw::Edges e = table.edges(i);
        const float w = std::min(box.right, e.right) - std::max(box.left, e.left);
        const float h = std::min(box.top, e.top) - std::max(box.bottom, e.bottom);
        if (table.shows(i) && w > 0.0f && h > 0.0f && w * h > 0.0f) expected.push_back(i);
      }
      EXPECT_EQ(rows, expected) << "from row " << from;
    }
  }
}

}  // namespace

namespace {

// A row meets a box only where their overlap has an area: a box that shares
// just an edge or a corner with where a row is seen, or covers a row that has
// faded out, meets nothing; a box one step over the edge meets it. The rows
// sit in the second block, so a start inside a block is tried too.
TEST_F(SeenSlides, ARowMeetsABoxOnlyWhereTheirOverlapHasAnArea) {
  const tw::SlideReading& still = slideOf({{P::offset, {{0.0f, {0, 0, 0, 0}}, {0.9f, {0, 0, 0, 0}}}}}, {40.0f, 20.0f});
  const tw::SlideReading& gone = slideOf({{P::alpha, {{0.0f, {0, 0, 0, 0}}, {0.9f, {0, 0, 0, 0}}}}}, {40.0f, 20.0f});
  tw::SeenSlides table;
  table.resize(11);
  const double now = engine().clock().timeExact();
  ASSERT_TRUE(table.set(9, still, now, 1.0f));
  ASSERT_TRUE(table.set(10, gone, now, 1.0f));
  table.seeAt(now);
  const tw::Edges e = table.edges(9);
  ASSERT_EQ(bitsOf(e), bitsOf(table.edges(10)));
  const float up = std::nextafter(e.left, e.right);  // one step inside the row from its left
  struct Case {
    const char* what;
    tw::Edges box;
    std::size_t from;
    std::vector<std::size_t> met;
  };
  const std::vector<Case> cases = {
      {"over it", {e.left - 5, e.bottom - 5, e.left + 5, e.bottom + 5}, 0, {9}},
      {"from the row itself, inside a block", {e.left - 5, e.bottom - 5, e.left + 5, e.bottom + 5}, 9, {9}},
      {"from past it", {e.left - 5, e.bottom - 5, e.left + 5, e.bottom + 5}, 10, {}},
      {"along its left edge", {e.left - 5, e.bottom, e.left, e.top}, 0, {}},
      {"along its top edge", {e.left, e.top, e.right, e.top + 5}, 0, {}},
      {"at a corner", {e.right, e.top, e.right + 5, e.top + 5}, 0, {}},
      {"one step over its left edge", {e.left - 5, e.bottom, up, e.top}, 0, {9}},
  };
  for (const Case& c : cases) {
    std::vector<std::size_t> met;
    table.forEachMeeting(c.box, c.from, [&](std::size_t row, const tw::Edges&) { met.push_back(row); });
    EXPECT_EQ(met, c.met) << c.what;
  }
}

}  // namespace
