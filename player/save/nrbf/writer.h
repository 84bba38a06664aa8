#pragma once
// Lays a graph out the way the reference serializer does, so that our files
// and its files are the same bytes for the same graph:
// - one id counter from 1 for objects, strings and libraries; every lookup of
//   an object moves it on, except a lookup of the object looked up just before;
// - value-type class records (enumeration values) are written in place with a
//   negative id that also takes a step of the counter;
// - every other object is written in place as a reference and follows later,
//   in the order first met;
// - a class already described is written as ClassWithId;
// - runs of null array items are compressed;
// - the header says root id 1 and header id -1.
#include <cstdint>
#include <vector>

#include "player/save/nrbf/graph.h"

namespace tk::nrbf {

// Throws GraphError for a graph it cannot lay out.
std::vector<std::uint8_t> encode(const Graph& graph);

}  // namespace tk::nrbf
