#pragma once
// Chooses OpenAL Soft's silent output when the machine has nothing to play
// sound on, so a game without a sound card runs quietly instead of logging an
// error for every clip. Must run before the first sound object is made.
namespace tw::sfml {

// True when sound goes to a real device (or the user chose the driver).
bool prepareSoundOutput();

}  // namespace tw::sfml
