// The music macro player: what a text sounds like, and how it plays on the console.
#include "music/music.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/headless.h"
#include "toolkit/keyboard.h"

namespace travo {
namespace {

using Events = std::vector<MusicEvent>;
constexpr MusicVariant kPlayer = MusicVariant::Player;
constexpr MusicVariant kTravo = MusicVariant::Travo;

MusicEvent on(int hertz) { return MusicEvent::on(hertz); }
MusicEvent off() { return MusicEvent::off(); }
MusicEvent wait(int units) { return MusicEvent::wait(units); }

std::string describe(const Events& events) {
  std::ostringstream out;
  for (const MusicEvent& e : events) {
    switch (e.kind) {
      case MusicEvent::Kind::ToneOn: out << "on " << e.value << "; "; break;
      case MusicEvent::Kind::ToneOff: out << "off; "; break;
      case MusicEvent::Kind::Wait: out << "wait " << e.value << "; "; break;
    }
  }
  return out.str();
}

// A normal quarter note at tempo 120 lasts 512 units: 448 sounding, 64 silent.
Events quarter(int hertz) { return {on(hertz), wait(448), off(), wait(64)}; }

struct EventCase {
  MusicVariant variant;
  std::string text;
  Events expected;
};

class MusicEventsTest : public ::testing::TestWithParam<EventCase> {};

TEST_P(MusicEventsTest, SoundsAsExpectedFromAFreshState) {
  const EventCase& c = GetParam();
  MusicState state;
  const Events events = music_events(c.text, state, c.variant);
  EXPECT_EQ(describe(events), describe(c.expected))
      << "text \"" << c.text << "\" in the " << (c.variant == kTravo ? "Travo" : "Player") << " variant";
}

INSTANTIATE_TEST_SUITE_P(
    Table, MusicEventsTest,
    ::testing::Values(
        EventCase{kPlayer, "t120l4o2a", quarter(440)},
        EventCase{kPlayer, "T120L4O2A", quarter(440)},
        EventCase{kPlayer, "mlc8d8", {on(1046), wait(256), on(1174), wait(256), off()}},
        EventCase{kTravo, "mlc8d8", {on(1047), wait(256), on(1175), wait(256), off()}},
        // The viewers' player has no dotted notes; TRAVO's adds a half, then a quarter.
        EventCase{kPlayer, "c4.", quarter(1046)},
        EventCase{kTravo, "c4.", {on(1047), wait(672), off(), wait(96)}},
        EventCase{kTravo, "c4..", {on(1047), wait(784), off(), wait(112)}},
        EventCase{kTravo, "c.", {on(1047), wait(672), off(), wait(96)}},
        // Out-of-range values leave the state alone (the default octave 4: A is 1760).
        EventCase{kPlayer, "o7a", quarter(1760)},
        EventCase{kPlayer, "l65a", quarter(1760)},
        EventCase{kPlayer, "l0a", quarter(1760)},
        EventCase{kPlayer, "t20a", quarter(1760)},
        EventCase{kTravo, "t20a", quarter(1760)},
        EventCase{kPlayer, "o6>a", quarter(7040)},
        EventCase{kPlayer, "o0<c", quarter(65)},
        EventCase{kPlayer, "o2>a", quarter(880)},
        // Note numbers count up from C of octave 0.
        EventCase{kPlayer, "n1", quarter(65)},
        EventCase{kPlayer, "n12", quarter(123)},
        EventCase{kPlayer, "n84", quarter(7902)},
        EventCase{kPlayer, "n34", quarter(440)},
        EventCase{kTravo, "n1", quarter(65)},
        EventCase{kTravo, "n84", quarter(7902)},
        EventCase{kTravo, "n75", quarter(4699)},
        EventCase{kPlayer, "n0", {wait(512)}},
        EventCase{kPlayer, "n90", {wait(512)}},
        EventCase{kPlayer, "n97", {}},
        // Accidentals step through the table: B# is the next C, C- the B below, E# is F.
        EventCase{kPlayer, "o6b#", quarter(8372)},
        EventCase{kPlayer, "o6c-", quarter(3952)},
        EventCase{kPlayer, "o2e#", quarter(349)},
        EventCase{kPlayer, "o2f+", quarter(370)},
        EventCase{kPlayer, "o6c#", quarter(4434)},
        EventCase{kTravo, "o6c#", quarter(4435)},
        EventCase{kTravo, "o3d", quarter(587)},
        EventCase{kTravo, "o5a#", quarter(3730)},
        // Characters from "!" to "/" after a number are swallowed; others start the next command.
        EventCase{kPlayer, "t120,l8,o2,a", {on(440), wait(224), off(), wait(32)}},
        EventCase{kPlayer, "t 1 2 0 l 8 o 2 a", {on(440), wait(224), off(), wait(32)}},
        EventCase{kPlayer, "l8#a", {on(1760), wait(224), off(), wait(32)}},
        // A note's own length is for that note only; at most three digits make a number.
        EventCase{kPlayer, "a16", {on(1760), wait(112), off(), wait(16)}},
        EventCase{kPlayer, "t2000a", {on(1760), wait(267), off(), wait(39)}},
        // Articulation, and an M with another letter changing nothing.
        EventCase{kPlayer, "msa", {on(1760), wait(384), off(), wait(128)}},
        EventCase{kPlayer, "mfa", quarter(1760)},
        EventCase{kPlayer, "mla p4", {on(1760), wait(512), off(), wait(512)}},
        EventCase{kPlayer, "p8", {wait(256)}},
        // A pause of any length up to three digits, in both players: 30720 / T x 8 / n units.
        EventCase{kPlayer, "p100", {wait(20)}},
        EventCase{kTravo, "p100", {wait(20)}},
        EventCase{kTravo, "p999", {wait(2)}},
        EventCase{kTravo, "p0", {}},
        EventCase{kPlayer, "x?z", {}}));

TEST(MusicEvents, TheViewersPlayerReadsOnAfterTheNoteLetter) {
  // The length and accidental are used for the note, then skipped as unknown commands.
  MusicState state;
  const Events events = music_events("o2mnb4p8msbbmnb4p8msbbb8g#8", state, kPlayer);
  MusicState again;
  EXPECT_EQ(events.front(), on(493));
  EXPECT_EQ(state.octave, 2);
  EXPECT_EQ(state.articulation, 6);
  EXPECT_EQ(describe(music_events("g#8", again, kPlayer)), describe({on(1661), wait(224), off(), wait(32)}));
}

TEST(MusicEvents, TheStateCarriesFromOneTextToTheNext) {
  MusicState state;
  music_events("mfl16t155", state, kPlayer);
  EXPECT_EQ(state, (MusicState{155, 16, 4, 7}));
  // A sixteenth at tempo 155 lasts 99 units.
  EXPECT_EQ(describe(music_events("o2a", state, kPlayer)), describe({on(440), wait(86), off(), wait(13)}));
  EXPECT_EQ(state, (MusicState{155, 16, 2, 7}));
}

TEST(MusicEvents, TravoTreatsAValueOutOfRangeAsAFailure) {
  for (const std::string text : {"o7", "l65", "n85", "c65", "t120 o9 a"}) {
    MusicState state;
    EXPECT_THROW(music_events(text, state, kTravo), MusicError) << text;
    MusicState player_state;
    EXPECT_NO_THROW(music_events(text, player_state, kPlayer)) << text;
  }
  MusicState state;
  EXPECT_NO_THROW(music_events("o6 l64 n84 t20 p65", state, kTravo));
  EXPECT_EQ(state, (MusicState{120, 64, 6, 7}));
}

TEST(MusicEvents, TheStateIsKeptForTheWholeRun) {
  travo_music_state() = MusicState{};
  music_events("t90o3", travo_music_state(), kTravo);
  EXPECT_EQ(travo_music_state().tempo, 90);
  EXPECT_EQ(travo_music_state().octave, 3);
  travo_music_state() = MusicState{};
}

std::string read_text(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST(PlayMusic, SoundsTheTonesAtTheirTimes) {
  struct Case {
    std::string text;
    std::string log;
    double end_units;
  };
  const std::vector<Case> cases = {
      {"t120l4o2a", "0.000 on 440\n455.840 off\n", 512},
      {"mlc8d8", "0.000 on 1046\n260.480 on 1174\n520.961 off\n", 512},
      {"p4msa", "520.961 on 1760\n911.681 off\n", 1024},
  };
  for (const Case& c : cases) {
    const test::TemporaryDirectory dir;
    const std::string log = (dir.path() / "tones.txt").string();
    test::use_headless_console("", 3, log);
    MusicState state;
    play_music(state, c.text, kPlayer);
    EXPECT_EQ(read_text(log), c.log) << c.text;
    EXPECT_NEAR(tick_count(), c.end_units / kMusicUnitsPerTick, 1e-9) << c.text;
  }
}

}  // namespace
}  // namespace travo
