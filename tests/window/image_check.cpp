// window-image-check: judges screenshots without a display.
//
//   window-image-check blank FILE                 fails when FILE is (nearly) one colour
//   window-image-check differ FILE1 FILE2         fails when the two are (nearly) the same
//   window-image-check pixel FILE X Y RRGGBB TOL  fails when the pixel at X,Y (from the top
//                                                 left) is farther than TOL from the colour
//   window-image-check notpixel FILE X Y RRGGBB TOL  fails when it is within TOL of it
//   window-image-check uncovered LOG [NAME...]     fails when, in the last dump the game printed
//                                                 to LOG, any of the named items of the screen
//                                                 (all of them without names; NAME* for a prefix)
//                                                 is missing or has something painted over it
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include <SFML/Graphics/Image.hpp>

namespace {

bool load(sf::Image& img, const std::string& path) {
  if (img.loadFromFile(path)) return true;
  std::cerr << "window-image-check: cannot read " << path << "\n";
  return false;
}

int blank(const std::string& path) {
  sf::Image img;
  if (!load(img, path)) return 2;
  std::map<sf::Uint32, std::size_t> counts;
  const auto size = img.getSize();
  for (unsigned y = 0; y < size.y; ++y)
    for (unsigned x = 0; x < size.x; ++x) ++counts[img.getPixel(x, y).toInteger()];
  std::size_t most = 0;
  for (const auto& [_, n] : counts) most = std::max(most, n);
  const double total = static_cast<double>(size.x) * size.y;
  const double other = (total - static_cast<double>(most)) / total;
  // Something drawn means more than a handful of colours (text alone brings
  // dozens through its smoothing) and more than a speck of the screen.
  if (counts.size() < 16 || other < 0.001) {
    std::cerr << path << " looks blank: " << counts.size() << " colours, " << other * 100 << "% away from the main one\n";
    return 1;
  }
  return 0;
}

int differ(const std::string& a, const std::string& b) {
  sf::Image x, y;
  if (!load(x, a) || !load(y, b)) return 2;
  if (x.getSize() != y.getSize()) return 0;
  std::size_t changed = 0;
  const auto size = x.getSize();
  for (unsigned j = 0; j < size.y; ++j)
    for (unsigned i = 0; i < size.x; ++i)
      if (x.getPixel(i, j) != y.getPixel(i, j)) ++changed;
  const double share = static_cast<double>(changed) / (static_cast<double>(size.x) * size.y);
  if (share < 0.001) {
    std::cerr << a << " and " << b << " are the same picture (" << share * 100 << "% of pixels differ)\n";
    return 1;
  }
  return 0;
}

int pixel(const std::string& path, unsigned x, unsigned y, const std::string& hex, int tolerance, bool wanted = true) {
  sf::Image img;
  if (!load(img, path)) return 2;
  if (x >= img.getSize().x || y >= img.getSize().y) {
    std::cerr << "pixel " << x << "," << y << " is outside " << path << "\n";
    return 1;
  }
  const unsigned long want = std::strtoul(hex.c_str(), nullptr, 16);
  const int r = static_cast<int>((want >> 16) & 0xFF), g = static_cast<int>((want >> 8) & 0xFF), b = static_cast<int>(want & 0xFF);
  const sf::Color got = img.getPixel(x, y);
  const bool near = std::abs(got.r - r) <= tolerance && std::abs(got.g - g) <= tolerance && std::abs(got.b - b) <= tolerance;
  if (near != wanted) {
    std::cerr << path << " at " << x << "," << y << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b) << (wanted ? ", want " : ", must not be ")
              << r << "," << g << "," << b << "\n";
    return 1;
  }
  return 0;
}

bool named(const std::string& name, const std::string& pattern) {
  if (!pattern.empty() && pattern.back() == '*') return name.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
  return name == pattern;
}

int uncovered(const std::string& path, const std::vector<std::string>& wanted) {
  std::ifstream in(path);
  std::string line, last;
  while (std::getline(in, line))
    if (line.rfind("dump ", 0) == 0) last = line.substr(5);
  if (last.empty()) {
    std::cerr << path << " holds no dump\n";
    return 2;
  }
  const auto ui = nlohmann::json::parse(last, nullptr, false).value("ui", nlohmann::json::array());
  int status = 0;
  for (const auto& pattern : wanted) {
    bool seen = false;
    for (const auto& item : ui) seen = seen || named(item.value("name", ""), pattern);
    if (!seen) {
      std::cerr << path << ": nothing named " << pattern << " is on the screen\n";
      status = 1;
    }
  }
  for (const auto& item : ui) {
    const std::string name = item.value("name", "");
    bool checked = wanted.empty();
    for (const auto& pattern : wanted) checked = checked || named(name, pattern);
    if (checked && item.contains("coveredBy")) {
      std::cerr << path << ": " << name << " (\"" << item.value("text", "") << "\") is covered by " << item["coveredBy"].dump() << "\n";
      status = 1;
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string cmd = argc > 1 ? argv[1] : "";
  if (cmd == "blank" && argc == 3) return blank(argv[2]);
  if (cmd == "differ" && argc == 4) return differ(argv[2], argv[3]);
  if ((cmd == "pixel" || cmd == "notpixel") && argc == 7)
    return pixel(argv[2], static_cast<unsigned>(std::atoi(argv[3])), static_cast<unsigned>(std::atoi(argv[4])), argv[5], std::atoi(argv[6]),
                 cmd == "pixel");
  if (cmd == "uncovered" && argc >= 3) return uncovered(argv[2], std::vector<std::string>(argv + 3, argv + argc));
  std::cerr << "usage: window-image-check blank FILE | differ FILE1 FILE2 | pixel|notpixel FILE X Y RRGGBB TOLERANCE |"
               " uncovered LOG [NAME...]\n";
  return 2;
}
