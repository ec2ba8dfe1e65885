// The opening animation and notices and the closing box, through the program itself.
#include "shell/opening.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/travo_process.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

using test::Dump;
using test::RunResult;
using test::TravoProcess;
using test::repeat;

const std::vector<std::string> kWithEffects = {};

// A program run in a directory that already holds its settings file, recording its frames.
struct EffectsRun {
  TravoProcess travo;
  RunResult result;
  std::vector<Dump> frames;

  EffectsRun(const std::string& keys, const std::vector<std::string>& args = kWithEffects) {
    travo.write_file("TRAVO.INI", test::kDefaultSettingsFile);
    travo.set_env("TRAVO_FRAMES", (travo.dir() / "frames.txt").string());
    result = travo.run(keys, args);
    EXPECT_EQ(result.status, 0) << result.error_output;
    std::istringstream in(travo.read_file("frames.txt"));
    std::string line, frame;
    while (std::getline(in, line)) {
      if (line.rfind("-- frame at ", 0) == 0) {
        frames.push_back(test::parse_dump(frame));
        frame.clear();
      } else {
        frame += line + "\n";
      }
    }
  }
};

std::vector<int> opening_tones() {
  std::vector<int> tones;
  for (int hz = 2000; hz <= 2360; hz += 40) tones.push_back(hz);
  for (int hz = 2400; hz >= 1560; hz -= 30) tones.push_back(hz);
  for (int hz : {1500, 1500, 440, 220, 55, 660}) tones.push_back(hz);
  return tones;
}

// D G B G B A G E D D G B G B A, then the high D, in TRAVO's rounded pitches.
const std::vector<int> kClosingTones = {587, 784, 988, 784, 988, 880, 784, 659, 587,
                                        587, 784, 988, 784, 988, 880, 1175};

std::string hex(int attr) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  return {kHex[(attr >> 4) & 0xF], kHex[attr & 0xF]};
}

TEST(Opening, TheAnimationEndsWithTwoSmilesInsideTheFullScreenFrame) {
  const EffectsRun run("");
  const Dump* last = nullptr;
  for (const Dump& frame : run.frames)
    if (frame.text(13, 40, 2) == "☺☺") {
      last = &frame;
      break;
    }
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->border, 5);
  EXPECT_EQ(last->row(1), "╔" + repeat("═", 78) + "╗");
  EXPECT_EQ(last->row(25), "╚" + repeat("═", 78) + "╝");
  // The widening boxes leave their sides in columns 1-29 and 52-80, the growing ones theirs in
  // 30-39 and 42-51, the last of which is the innermost box around the smiles.
  EXPECT_EQ(last->row(13), repeat("║", 39) + "☺☺" + repeat("║", 39));
  EXPECT_EQ(last->row(2), repeat("║", 29) + "╔" + repeat("═", 20) + "╗" + repeat("║", 29));
  EXPECT_EQ(last->text(11, 39, 4), "╔══╗");
  EXPECT_EQ(last->text(12, 40, 2), "  ");
  std::string attrs = repeat(hex(0x57), 29);
  for (int attr = 0x55; attr >= 0x4C; --attr) attrs += hex(attr);
  attrs += hex(0x4E) + hex(0x4E);
  for (int attr = 0x4C; attr <= 0x55; ++attr) attrs += hex(attr);
  attrs += repeat(hex(0x57), 29);
  EXPECT_EQ(last->attrs[12], attrs);
}

TEST(Opening, TheAnimationAndNoticesSoundInOrder) {
  const EffectsRun run("");
  EXPECT_EQ(test::tone_frequencies(run.result.tones), opening_tones());
  // Each box has its tone for one tick: 54.945 ms.
  EXPECT_EQ(run.result.tones.substr(0, 52), "0.000 on 2000\n54.945 off\n54.945 on 2040\n109.890 off\n");
}

TEST(Opening, TheNoticesWaitForAKey) {
  const EffectsRun waiting("");
  const Dump& d = waiting.result.dump;
  EXPECT_EQ(d.text(2, 26, 29), " Press any key to continue.. ");
  EXPECT_EQ(d.attr(2, 26), 0x4E);
  EXPECT_EQ(d.text(3, 55, 2), "  ");
  EXPECT_EQ(d.attr(3, 55), 0x11);
  EXPECT_EQ(d.border, 1);
  EXPECT_FALSE(d.cursor_on);
  // The distribution terms are the last notice drawn, at row 3 in the Message Box colours.
  const OpeningNotice& terms = opening_notices()[2];
  const auto lines = message_box_lines(terms.text, terms.width);
  EXPECT_EQ(d.text(3, 26, 3), "╔══");
  EXPECT_EQ(d.text(4, 28, static_cast<int>(lines[0].size())), lines[0]);
  EXPECT_EQ(d.text(3 + static_cast<int>(lines.size()), 28, static_cast<int>(lines.back().size())), lines.back());
  EXPECT_EQ(d.attr(4, 28), 0x1A);
  EXPECT_EQ(d.attr(5, 55), 0x55);  // its shadow
}

TEST(Opening, AKeyEndsTheWaitAtOnceAndReachesTheMainScreen) {
  const EffectsRun keyed("x");
  const EffectsRun plain("", {"/NFA"});
  EXPECT_TRUE(keyed.result.dump.rows == plain.result.dump.rows);
  EXPECT_TRUE(keyed.result.dump.attrs == plain.result.dump.attrs);
  EXPECT_EQ(test::tone_frequencies(keyed.result.tones), opening_tones());  // nothing more sounded
}

TEST(Opening, NoEffectsDrawAndSoundNothing) {
  for (const std::string sw : {"/NRA", "/NFA"}) {
    const EffectsRun opened("", {sw});
    EXPECT_EQ(opened.result.tones, "") << sw;
    EXPECT_TRUE(opened.frames.empty()) << sw;
    EXPECT_EQ(opened.result.dump.text(1, 4, 4), "Path") << sw;
    const EffectsRun quit("{Alt+Q}Y", {sw});
    EXPECT_EQ(quit.result.tones, "") << sw;
    EXPECT_NE(quit.result.dump.text(12, 36, 7), "Bye-Bye") << sw;
    EXPECT_EQ(quit.result.dump.text(1, 4, 4), "Path") << sw;
  }
}

TEST(Closing, QuitYesShowsByeByeAndPlaysTheTune) {
  const EffectsRun run("x{Alt+Q}Y");
  const Dump& d = run.result.dump;
  EXPECT_EQ(d.text(11, 35, 9), "╔═══════╗");
  EXPECT_EQ(d.text(12, 35, 9), "║Bye-Bye║");
  EXPECT_EQ(d.text(13, 35, 9), "╚═══════╝");
  EXPECT_EQ(d.attr(11, 35), 0x34);
  EXPECT_EQ(d.attr(12, 36), 0x9C);
  EXPECT_EQ(d.attr(12, 42), 0x9C);
  EXPECT_EQ(d.row(1), repeat(" ", 80));
  EXPECT_EQ(d.border, 1);
  EXPECT_FALSE(d.cursor_on);
  std::vector<int> expected = opening_tones();
  expected.insert(expected.end(), kClosingTones.begin(), kClosingTones.end());
  EXPECT_EQ(test::tone_frequencies(run.result.tones), expected);
}

TEST(Closing, EscAtTheWriteProtectionPromptSaysByeBye) {
  TravoProcess travo;
  // A directory nobody can write in, even root: a link to /proc.
  std::filesystem::create_directory_symlink("/proc", travo.dir() / "unwritable");
  travo.set_env("TRAVO", (travo.dir() / "unwritable").string());
  const RunResult r = travo.run("{Esc}", kWithEffects);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.dump.text(12, 36, 7), "Bye-Bye");
  EXPECT_EQ(test::tone_frequencies(r.tones), kClosingTones);
}

// The last notice gives the MIT licence's terms, in the place, box, tone and pause of the
// distribution notice.
TEST(OpeningNotices, TheLastStatesTheTermsOfTheMitLicence) {
  const OpeningNotice& terms = opening_notices()[2];
  EXPECT_EQ(terms.width, 25);
  EXPECT_EQ(terms.tone_hz, 55);
  EXPECT_EQ(terms.pause, 18);
  const std::string text(terms.text);
  for (const std::string said : {"MIT licence", "copyright the TRAVO authors", "use", "copy", "change", "merge",
                                 "publish", "distribute", "sublicense", "sell", "provided this notice goes with every copy",
                                 "without warranty of any kind", "not liable"})
    EXPECT_NE(text.find(said), std::string::npos) << said;
  EXPECT_EQ(text.find("non-commercial"), std::string::npos);
}

TEST(OpeningNotices, EachFitsItsBoxOnTheScreen) {
  for (const OpeningNotice& notice : opening_notices()) {
    const auto lines = message_box_lines(notice.text, notice.width);
    // From row 3 the box's last line of text may stand on row 23, its frame on 24, shadow on 25.
    EXPECT_LE(lines.size(), 20u) << notice.text;
    std::string words;
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(notice.width)) << line;
      words += (words.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(words, notice.text);  // no word was cut
  }
}

}  // namespace
}  // namespace travo
