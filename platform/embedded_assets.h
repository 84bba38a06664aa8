#pragma once
// The files of assets/, compiled into the game at build time.
#include <span>
#include <string_view>

namespace tw {

struct EmbeddedAsset {
  std::string_view path;  // relative to assets/, e.g. "text/enemyData.txt"
  std::string_view bytes;
};

std::span<const EmbeddedAsset> embeddedAssets();

}  // namespace tw
