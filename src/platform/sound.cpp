#include "platform/sound.h"

#include <chrono>
#include <utility>

#if TRAVO_HAVE_ALSA
// The ALSA headers use zero-length arrays.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#include <alsa/asoundlib.h>
#pragma GCC diagnostic pop

#include <pthread.h>
#include <signal.h>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>
#endif

namespace travo::platform {
namespace {

// The terminal bell: one ring for a tone, but a burst of short tones (a two-note chirp, a tune)
// rings only once rather than rattling the terminal.
class BellSpeaker final : public SoundDevice {
 public:
  explicit BellSpeaker(std::function<void()> ring) : ring_(std::move(ring)) {}

  void start(int /*hertz*/) override {
    const auto now = std::chrono::steady_clock::now();
    if (rung_once_ && now - last_ring_ < kQuietSpell) return;
    rung_once_ = true;
    last_ring_ = now;
    if (ring_) ring_();
  }
  void stop() override {}

 private:
  static constexpr std::chrono::milliseconds kQuietSpell{250};
  std::function<void()> ring_;
  std::chrono::steady_clock::time_point last_ring_{};
  bool rung_once_ = false;
};

#if TRAVO_HAVE_ALSA

extern "C" void quiet_alsa_errors(const char*, int, const char*, int, const char*, ...) {}

// A square wave on the "default" PCM, written in 10 ms chunks by a thread of its own that sleeps
// on a condition variable while the speaker is off.
class AlsaSpeaker final : public SoundDevice {
 public:
  static std::unique_ptr<SoundDevice> open() {
    // ALSA reports a missing card on standard error, which would land in the middle of the screen.
    snd_lib_error_set_handler(quiet_alsa_errors);
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return nullptr;
    const int set = snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate, 1, kLatencyUs);
    if (set < 0) {
      snd_pcm_close(pcm);
      return nullptr;
    }
    return std::unique_ptr<SoundDevice>(new AlsaSpeaker(pcm));
  }

  ~AlsaSpeaker() override {
    {
      std::lock_guard lock(mutex_);
      quit_ = true;
    }
    wake_.notify_one();
    worker_.join();
    snd_pcm_close(pcm_);
  }

  void start(int hertz) override { set_hertz(hertz); }
  void stop() override { set_hertz(0); }

 private:
  static constexpr unsigned kRate = 44100;
  static constexpr unsigned kLatencyUs = 30000;
  static constexpr std::int16_t kAmplitude = 6000;

  explicit AlsaSpeaker(snd_pcm_t* pcm) : pcm_(pcm), worker_([this] { play(); }) {}

  void set_hertz(int hertz) {
    {
      std::lock_guard lock(mutex_);
      hertz_ = hertz > 0 ? hertz : 0;
    }
    wake_.notify_one();
  }

  void play() {
    // Signals are for the main thread (a resize must wake its wait, not this one).
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    std::vector<std::int16_t> chunk(kRate / 100);
    double phase = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return quit_ || hertz_ > 0; });
      if (quit_) return;
      const double step = hertz_ / static_cast<double>(kRate);
      lock.unlock();
      for (auto& sample : chunk) {
        sample = phase < 0.5 ? kAmplitude : static_cast<std::int16_t>(-kAmplitude);
        phase += step;
        if (phase >= 1) phase -= 1;
      }
      const snd_pcm_sframes_t written = snd_pcm_writei(pcm_, chunk.data(), chunk.size());
      if (written < 0) snd_pcm_recover(pcm_, static_cast<int>(written), 1);
      lock.lock();
      if (hertz_ == 0 && !quit_) {
        // Switched off: what is still queued would sound on past the end of the tone.
        lock.unlock();
        snd_pcm_drop(pcm_);
        snd_pcm_prepare(pcm_);
        lock.lock();
      }
    }
  }

  snd_pcm_t* pcm_;
  std::mutex mutex_;
  std::condition_variable wake_;
  int hertz_ = 0;
  bool quit_ = false;
  std::thread worker_;
};

#endif

// Opens the sound card at the first tone, so a run that never sounds never touches it.
class FirstUseSpeaker final : public SoundDevice {
 public:
  explicit FirstUseSpeaker(std::function<void()> ring) : ring_(std::move(ring)) {}

  void start(int hertz) override { device().start(hertz); }
  void stop() override {
    if (device_) device_->stop();
  }

 private:
  SoundDevice& device() {
    if (!device_) {
#if TRAVO_HAVE_ALSA
      device_ = AlsaSpeaker::open();
#endif
      if (!device_) device_ = std::make_unique<BellSpeaker>(std::move(ring_));
    }
    return *device_;
  }

  std::function<void()> ring_;
  std::unique_ptr<SoundDevice> device_;
};

}  // namespace

std::unique_ptr<SoundDevice> open_sound_device(std::function<void()> ring_bell) {
  return std::make_unique<FirstUseSpeaker>(std::move(ring_bell));
}

}  // namespace travo::platform
