/*
 * Looks for a sound server or an ALSA playback device and, when it finds neither, sets
 * ALSOFT_DRIVERS to null in the process's own environment, where OpenAL Soft looks for its driver
 * choice.
 */
#include "platform/sfml/sound_device.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tw::sfml {
namespace {

bool pathExists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::exists(p, ec);
}

// A sound server's socket, or an ALSA playback device.
bool haveSoundOutput() {
  if (std::getenv("PULSE_SERVER")) return true;
  if (const char* run = std::getenv("XDG_RUNTIME_DIR")) {
    const std::filesystem::path dir(run);
    if (pathExists(dir / "pulse/native") || pathExists(dir / "pipewire-0")) return true;
  }
  std::error_code ec;
  // A missing /dev/snd sets ec and gives an empty range, so nothing is thrown.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/snd", ec)) {
    const std::string name = entry.path().filename().string();
    // ALSA names a playback device like pcmC0D0p and a capture device like pcmC0D0c.
    if (name.rfind("pcm", 0) == 0 && !name.empty() && name.back() == 'p') return true;
  }
  return false;
}

}  // namespace

bool prepareSoundOutput() {
  if (std::getenv("ALSOFT_DRIVERS")) return true;
  if (haveSoundOutput()) return true;
  setenv("ALSOFT_DRIVERS", "null", 0);
  return false;
}

}  // namespace tw::sfml
