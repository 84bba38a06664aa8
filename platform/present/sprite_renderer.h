#pragma once
// A figure in the scene drawn with a material: a shader found by name, a second
// texture slot, and a texture offset for scrolling backdrops.
#include <map>
#include <string>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/resources.h"

namespace tw {

struct Material {
  std::string shader;                        // "" draws the sprite plainly
  std::map<std::string, Sprite> textures;    // extra texture slots by name ("_MainTex2")
  Vec2 textureOffset;                        // in texture widths/heights; wraps
  void setTexture(const std::string& slot, Sprite s) { textures[slot] = std::move(s); }
  const Sprite* texture(const std::string& slot) const {
    auto it = textures.find(slot);
    return it == textures.end() ? nullptr : &it->second;
  }
};

// Shaders the game can name. Unknown names draw plainly.
bool shaderExists(const std::string& name);

class SpriteRenderer : public Component {
 public:
  Sprite sprite;
  Color color = Color::white();
  bool flipX = false;
  int sortingOrder = 0;
  Material material;
};

}  // namespace tw
