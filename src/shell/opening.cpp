#include "shell/opening.h"

#include <cmath>

#include "shell/app.h"
#include "codepage/cp437_literal.h"
#include "toolkit/settings.h"
#include "toolkit/keyboard.h"
#include "music/music.h"
#include "toolkit/context.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

bool effects_on() { return program_state().switches.effects != 0; }

// How long one read of the notices' key wait may sleep on a terminal; a key ends it at once.
constexpr int kKeyWaitReadMs = 250;

void growing_boxes(int& c1, int& c2, int& hertz) {
  int r1 = 11;
  int r2 = 15;
  int attr = 0x4C;
  do {
    draw_box(r1, c1, r2, c2, kDoubleBox, attr);
    --r1, --c1, ++r2, ++c2, ++attr;
    sound_tone(hertz, 1);
    hertz += 40;
  } while (r1 != 1);
}

// One text of the closing tune, as the music player would play it, but a key typed meanwhile ends
// it at once (with the speaker off). Whether it was played to its end.
bool played_to_the_end(std::string_view text) {
  platform::Console& speaker = console();
  double at = speaker.now_ticks();  // waits add up from the start, as the player's do
  for (const MusicEvent& event : music_events(text, travo_music_state(), MusicVariant::Travo)) {
    if (event.kind == MusicEvent::Kind::ToneOn) speaker.speaker_on(event.value);
    if (event.kind == MusicEvent::Kind::ToneOff) speaker.speaker_off();
    if (event.kind != MusicEvent::Kind::Wait) continue;
    at += static_cast<double>(event.value) / kMusicUnitsPerTick;
    if (speaker.key_comes_before(at)) {
      speaker.speaker_off();
      return false;
    }
  }
  return true;
}

void widening_boxes(int c1, int c2, int hertz) {
  do {
    draw_box(1, c1, 25, c2, kDoubleBox, 0x57);
    --c1, ++c2;
    sound_tone(hertz, 1);
    hertz -= 30;
  } while (c1 != 0);
}

}  // namespace

const std::array<OpeningNotice, 3>& opening_notices() {
  static const std::array<OpeningNotice, 3> notices = {{
      {"TRAVO - exterior ballistics and load development for the reloading shooter", 25, 440, 10},
      {"Shooting has a future only while shooters stand together: join and support your own "
       "shooters' association.",
       50, 220, 10},
      {"TRAVO is free software under the MIT licence, copyright the TRAVO authors: anyone may use, "
       "copy, change, merge, publish, distribute, sublicense and sell copies of it, provided this "
       "notice goes with every copy. It comes as it is, without warranty of any kind; the authors "
       "are not liable for any claim or damages arising from it or from its use.",
       25, 55, 18},
  }};
  return notices;
}

const std::array<std::string_view, 9>& closing_tune() {
  static const std::array<std::string_view, 9> tune = {
      "T90 O3 L4 D", "L2 G L8 B G", "L2 B L4 A", "L2 G L4 E", "L2 D L4 D",
      "L2 G L8 B G", "L2 B L4 A",   "O4 L1 D",   "leave"};
  return tune;
}

void opening_animation() {
  if (!effects_on()) return;
  set_border(5);
  clear_screen();
  int c1 = 39;
  int c2 = 42;
  int hertz = 2000;
  growing_boxes(c1, c2, hertz);
  widening_boxes(c1, c2, hertz);
  print_at("☺☺"_cp, 13, 40, 0x4E);
  sound_tone(1500, 2);
  pause_ticks(1);
  sound_tone(1500, 2);
  pause_ticks(10);
}

void opening_screens() {
  if (!effects_on()) return;
  clear_screen();
  locate(3);
  show_cursor(false);
  for (const OpeningNotice& notice : opening_notices()) {
    message_box(notice.text, notice.width, settings().message_box, settings().message_shadow);
    sound_tone(notice.tone_hz, 2);
    pause_ticks(notice.pause);
  }
  print_at(" Press any key to continue.. ", 2, 26, 0x4E);
  print_at("  ", 3, 55, 0x11);
  sound_tone(660, 2);
  // A key typed during the animation or the notices is still waiting and ends this at once.
  while (poll_key_idle(kKeyWaitReadMs) == platform::kNoKey) {
  }
}

void closing_sequence() {
  if (!effects_on()) return;
  clear_screen();
  set_border(settings().border);
  show_cursor(false);
  draw_box(11, 35, 13, 43, kDoubleBox, 0x34);
  print_at("Bye-Bye", 12, 36, 0x9C);
  present_screen();
  // A key ends the tune and the pause after it: whoever quits need not sit through them.
  for (const std::string_view text : closing_tune()) {
    if (text == "leave") break;
    if (!played_to_the_end(text)) return;
  }
  console().key_comes_before(std::floor(tick_count()) + 30);
}

}  // namespace travo
