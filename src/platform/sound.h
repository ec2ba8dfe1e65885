#pragma once
// The speaker on a real machine: a square wave through ALSA where the program was built with it
// and a sound card answers, else the terminal bell.
#include <functional>
#include <memory>

namespace travo::platform {

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Starts a square wave of the frequency (replacing any tone playing); returns at once.
  virtual void start(int hertz) = 0;
  virtual void stop() = 0;
};

// The best device there is; ring_bell sounds the terminal bell when no sound card can be used.
std::unique_ptr<SoundDevice> open_sound_device(std::function<void()> ring_bell);

}  // namespace travo::platform
