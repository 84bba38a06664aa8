#pragma once
// A board screen made of the game's real art, for the window's showcase.
namespace tw {
class Engine;
}

void buildArtBoard(tw::Engine& engine);
