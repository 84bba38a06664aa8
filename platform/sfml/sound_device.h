#pragma once
// The sound device the game's voices play on, and the choice of OpenAL Soft's
// silent output when the machine has nothing to play sound on, so a game
// without a sound card runs quietly instead of logging an error for every clip.
namespace tw::sfml {

// True when sound goes to a real device (or the user chose the driver). Must
// run before the device is opened.
bool prepareSoundOutput();

// The default output device with one context, current for the whole process
// while this lives. Clips and voices are made only while one is open.
class SoundDevice {
 public:
  SoundDevice();  // opens it; open() says whether that worked
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;
  bool open() const { return context_ != nullptr; }

 private:
  void* device_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace tw::sfml
