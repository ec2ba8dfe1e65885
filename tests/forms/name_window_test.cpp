// The boxed window that asks for a name: a window field edited as the entry windows are, and a
// path field that scrolls over a name longer than the window and takes one as long as the
// system allows, refusing a character past that with a tone.
#include "forms/name_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "support/headless.h"
#include "support/travo_process.h"
#include "toolkit/context.h"
#include "toolkit/screen.h"
#include "toolkit/settings.h"

namespace travo {
namespace {

using test::repeat;

constexpr int kUnder = 0x42;
constexpr int kWindowCol = 24;  // after " Chronograph file: " in a box from column 4
constexpr int kWidth = 52;

NameWindow path_window(std::string offered = {}) {
  return {.prompt = " Chronograph file: ", .text = std::move(offered), .field = NameField::Path};
}

// The name the keys give, the screen under the box given back as it was.
std::optional<std::string> name_after(const std::string& keys, const NameWindow& window) {
  test::use_headless_console(keys);
  fill_area(1, 1, 25, 80, kUnder, '.');
  const auto before = screen_buffer().cells;
  const auto name = ask_name(window);
  EXPECT_TRUE(screen_buffer().cells == before);
  return name;
}

// The window's row while the keys' script runs out, with the cell before and after the window.
std::string window_row_after(const std::string& keys, const NameWindow& window, const std::string& tones = {}) {
  test::use_headless_console(keys, 3, tones);
  EXPECT_THROW(ask_name(window), platform::KeyScriptEnded);
  return test::screen_text(12, kWindowCol - 1, kWidth + 2);
}

TEST(NameWindow, APathFieldEditsItsName) {
  const std::vector<std::tuple<std::string, std::optional<std::string>>> cases = {
      {"card.csv{Enter}", "card.csv"},
      {"  card.csv  {Enter}", "card.csv"},  // blanks trimmed at both ends
      {"card.csv{Esc}", std::nullopt},
      {"   {Enter}", std::nullopt},
      {"cart.csv{Left}{Left}{Left}{Left}{Left}d{Enter}", "card.csv"},  // overwrites
      {"crd.csv{Home}{Right}{Ins}a{Enter}", "card.csv"},               // inserts after Ins
      {"cardd.csv{Left}{Left}{Left}{Left}{Bksp}{Enter}", "card.csv"},
      {"cardd.csv{Home}{Right}{Right}{Right}{Del}{Enter}", "card.csv"},
      {"card{Home}{Left}{End}.csv{Enter}", "card.csv"},                 // Left at the start stays
      {"{Bksp}card.csv{Right}{Del}{Enter}", "card.csv"},                // and so do these at the ends
      {"old.csv{Alt+C}card.csv{Enter}", "card.csv"},
      {"card.csv{Tab}{F5}{Enter}", "card.csv"},                          // keys without meaning
  };
  for (const auto& [keys, name] : cases) {
    SCOPED_TRACE(keys);
    EXPECT_EQ(name_after(keys, path_window()), name);
  }
}

// The name offered again is overtyped: the first character typed replaces it whole, while an
// editing key keeps it to be edited (the cursor stands after it). It shows highlighted until then.
TEST(NameWindow, TheNameOfferedIsOvertyped) {
  const std::vector<std::tuple<std::string, std::optional<std::string>>> cases = {
      {"{Enter}", "svde.csv"},
      {"svi.csv{Enter}", "svi.csv"},
      {"s{Enter}", "s"},
      {"{Esc}", std::nullopt},
      {"{Bksp}{Bksp}{Bksp}txt{Enter}", "svde.txt"},
      {"{Left}{Left}{Left}{Left}{Left}{Del}{Enter}", "svd.csv"},
      {"{Home}x{Enter}", "xvde.csv"},
      {"{Home}{Ins}x{Enter}", "xsvde.csv"},
      {"{End}.bak{Enter}", "svde.csv.bak"},
      {"{Right}1{Enter}", "svde.csv1"},
      {"{Ins}1{Enter}", "svde.csv1"},
      {"{Tab}svi.csv{Enter}", "svi.csv"},  // a key without meaning leaves the offer standing
      {"{Alt+C}svi.csv{Enter}", "svi.csv"},
      {"svi.csv{Alt+R}{Enter}", "svde.csv"},
      {"{Home}x{Bksp}{Alt+R}{Enter}", "svde.csv"},
  };
  for (const auto& [keys, name] : cases) {
    SCOPED_TRACE(keys);
    EXPECT_EQ(name_after(keys, path_window("svde.csv")), name);
  }
  EXPECT_EQ(window_row_after("", path_window("svde.csv")), " svde.csv" + std::string(kWidth - 8 + 1, ' '));
  EXPECT_EQ(cursor_col(), kWindowCol + 8);
  EXPECT_EQ(screen_attr(12, kWindowCol), settings().menu_highlight);
  EXPECT_EQ(screen_attr(12, kWindowCol + 7), settings().menu_highlight);
  EXPECT_EQ(screen_attr(12, kWindowCol + 8), settings().screen);
  for (const std::string keys : {"{End}", "s"}) {
    window_row_after(keys, path_window("svde.csv"));
    EXPECT_EQ(screen_attr(12, kWindowCol), settings().screen);
  }
}

// A name longer than the window scrolls it: the part around the cursor shows, ◄ and ► say that
// the name runs on.
TEST(NameWindow, ALongNameScrollsTheWindow) {
  const std::string name = "2024 season/308 Win 175gr SMK/ladder 44.0gr Varget/SR0089/SR0089 Report.csv";
  ASSERT_GT(name.size(), std::size_t(kWidth));
  EXPECT_EQ(name_after(name + "{Enter}", path_window()), name);
  const std::string tail = name.substr(name.size() - (kWidth - 1));
  EXPECT_EQ(window_row_after(name, path_window()), "◄" + tail + "  ");
  EXPECT_EQ(cursor_col(), kWindowCol + kWidth - 1);
  EXPECT_EQ(window_row_after(name + "{Home}", path_window()), " " + name.substr(0, kWidth) + "►");
  EXPECT_EQ(cursor_col(), kWindowCol);
  // The window stays where it is while the cursor moves inside it.
  EXPECT_EQ(window_row_after(name + "{Home}{Right}{Right}{End}{Left}", path_window()), "◄" + tail + "  ");
  EXPECT_EQ(window_row_after("short.csv", path_window()), " short.csv" + std::string(kWidth - 9 + 1, ' '));
}

// As long a name as the system takes and no longer, counted in the bytes the system has it in:
// a character past that is refused with the 440 Hz tone, the name kept as it was.
TEST(NameWindow, ANameTooLongForTheSystemIsRefusedWithATone) {
  const std::size_t longest = longest_path_name();
  ASSERT_GE(longest, 255u);
  const std::string full(longest, 'a');
  EXPECT_EQ(name_after(full + "b{Enter}", path_window()), full);
  const test::TravoProcess dir;  // a place for the tone log
  const std::string tones = (dir.dir() / "tones.txt").string();
  EXPECT_EQ(window_row_after(full + "b", path_window(), tones), "◄" + repeat("a", kWidth - 1) + "  ");
  EXPECT_EQ(test::tone_frequencies(dir.read_file("tones.txt")), std::vector<int>{440});
  // é is two bytes of the name: one byte short of the limit it is refused, a letter is not.
  const std::string almost(longest - 1, 'a');
  EXPECT_EQ(name_after(almost + "{Chr 130}b{Enter}", path_window()), almost + "b");
  // Overwriting a character does not make the name longer.
  EXPECT_EQ(name_after(full + "{Home}b{Enter}", path_window()), "b" + full.substr(1));
}

// The window field: as many characters as the window shows, edited as an entry window.
TEST(NameWindow, AWindowFieldKeepsToItsWidth) {
  // The last cell ends an edit, and the next begins again at the first.
  EXPECT_EQ(name_after(std::string(kWidth, 'a') + "bcdef{Enter}", {.prompt = " Chronograph file: "}),
            "bcdef" + std::string(kWidth - 5, 'a'));
  EXPECT_EQ(name_after("{Enter}", {.prompt = " File: ", .text = "old.csv"}), "old.csv");
}

}  // namespace
}  // namespace travo
