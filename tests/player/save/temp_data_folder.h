#pragma once
// A fresh, empty data folder made current for one test, removed afterwards.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/data_folder.h"

namespace tk::test {

class TempDataFolder {
 public:
  TempDataFolder() : root_(makeRoot()), folder_(root_), scope_(folder_) {}
  ~TempDataFolder() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempDataFolder(const TempDataFolder&) = delete;
  TempDataFolder& operator=(const TempDataFolder&) = delete;

  tw::DataFolder& folder() { return folder_; }
  std::string path(std::string_view literal) const { return folder_.fullPath(literal); }

  // What is on disk, once the saves made so far are written.
  std::vector<std::uint8_t> bytes(std::string_view literal) {
    folder_.finishWrites();
    std::ifstream in(path(literal), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Plants a file as something outside the game would, after the game's own saves.
  void put(std::string_view literal, const std::vector<std::uint8_t>& data) {
    folder_.finishWrites();
    std::ofstream out(path(literal), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
  }
  // The names of the files in the folder, once the saves made so far are written.
  std::vector<std::string> names() {
    folder_.finishWrites();
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(root_)) out.push_back(e.path().filename().string());
    return out;
  }

 private:
  static std::filesystem::path makeRoot() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tallowick-saves-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
  }

  std::filesystem::path root_;
  tw::DataFolder folder_;
  tw::DataFolderScope scope_;
};

}  // namespace tk::test
