/*
 * Checks the profile format in both directions. read_profile turns text into items of option,
 * value and line number, or refuses with a message compared word for word; profile_text writes
 * items, with an optional leading comment, and gives no text for an item it cannot write. The
 * round trip ties the two together: values with blanks, quotes, backslashes or line breaks must
 * survive writing and reading, so a change to the quoting on one side needs the same change on the
 * other.
 */
#include "calculations/ballistics/profile_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace travo::calculations {
namespace {

TEST(ProfileFile, OptionsValuesAndComments) {
  const auto read = read_profile(
      "\xEF\xBB\xBF# 6.5 mm, 140 gr\r\n"
      "drag g7\r\n"
      "\r\n"
      "--velocity 2710   # the chronograph's mean\r\n"
      "  bc-bands\t3000:0.31,2500:0.30  \r\n"
      "title \"Load #3: \\\"hunting\\\"\\tspare\"  # quoted\r\n"
      "sight-height 1.5#no blank before the '#'\r\n"
      "note \"\"\n");
  ASSERT_FALSE(read.refused()) << read.refusal().message();
  const std::vector<ProfileItem> expected{{"drag", "g7", 2},
                                          {"velocity", "2710", 4},
                                          {"bc-bands", "3000:0.31,2500:0.30", 5},
                                          {"title", "Load #3: \"hunting\"\tspare", 6},
                                          {"sight-height", "1.5#no blank before the '#'", 7},
                                          {"note", "", 8}};
  ASSERT_EQ(read->size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ((*read)[k].option, expected[k].option);
    EXPECT_EQ((*read)[k].value, expected[k].value);
    EXPECT_EQ((*read)[k].line, expected[k].line);
  }
}

// What the writer writes the reader gives back, whatever the values hold.
TEST(ProfileFile, WrittenAndReadBackTheSame) {
  // Each value strains the quoting in its own way: outer blanks and a '#' that plain text would
  // lose, a quote, a backslash, a line break, nothing at all, and a leading quote.
  const std::vector<ProfileItem> items{{"title", "  # a \"quoted\" \\ value\nover two lines  "},
                                       {"velocity", "2710"},
                                       {"empty", ""},
                                       {"unicode", "6,5\xC2\xA0mm \xE2\x80\x94 Berger"},
                                       {"quote-first", "\"x"}};
  const auto text = profile_text(items, "written by travo card\nsecond line");
  ASSERT_TRUE(text);
  // Every line of the comment gets its own '#', or its second line would be read as an option. The
  // 43 characters are 24 and 14 for the two comment lines and 5 for title.
  EXPECT_EQ(text->substr(0, 43), "# written by travo card\n# second line\ntitle");
  const auto read = read_profile(*text);
  ASSERT_FALSE(read.refused()) << read.refusal().message();
  ASSERT_EQ(read->size(), items.size());
  for (std::size_t k = 0; k < items.size(); ++k) {
    EXPECT_EQ((*read)[k].option, items[k].option);
    EXPECT_EQ((*read)[k].value, items[k].value);
  }
  EXPECT_EQ(*profile_text(std::vector<ProfileItem>{{"velocity", "2710"}}), "velocity 2710\n");
  // What the reader would refuse is not written: an upper-case name, then a carriage return, for
  // which there is no escape, then a byte that is not UTF-8.
  EXPECT_FALSE(profile_text(std::vector<ProfileItem>{{"Velocity", "2710"}}));
  EXPECT_FALSE(profile_text(std::vector<ProfileItem>{{"title", "a\rb"}}));
  EXPECT_FALSE(profile_text(std::vector<ProfileItem>{{"title", "\xFF"}}));
}

TEST(ProfileFile, RefusalsNameTheLineAndTheReason) {
  struct Case {
    std::string text;
    const char* message;
  };
  // --velocity counts as a repeat of velocity, because the dashes are dropped before names are
  // compared; a single dash is refused. The literal with \x01 is split since the b after it would
  // be read as a third hex digit, and the NUL case gives its length of 10.
  const std::vector<Case> cases{
      {"velocity 2710\nVelocity 2800\n",
       "line 2: 'Velocity' is not an option's name (lower-case letters, digits and '-', at most "
       "40)"},
      {"-velocity 2710\n",
       "line 1: '-velocity' is not an option's name (lower-case letters, digits and '-', at most "
       "40)"},
      {"velocity=2710\n",
       "line 1: 'velocity=2710' is not an option's name (lower-case letters, digits and '-', at "
       "most 40)"},
      {"velocity\n", "line 1: the option 'velocity' has no value"},
      {"velocity   # to come\n", "line 1: the option 'velocity' has no value"},
      {"velocity 2710\n\n--velocity 2800\n",
       "line 3: the option 'velocity' is given again (first on line 1)"},
      {"title \"open\n", "line 1: the quoted value has no closing '\"'"},
      {"title \"a\" b\n", "line 1: text after the quoted value: 'b'"},
      {"title \"a\\qb\"\n",
       "line 1: an unknown escape '\\q' in the quoted value (\\\" \\\\ \\n \\t are known)"},
      {"title a\x01"
       "b\n",
       "line 1: a control character (code 1): this is not a profile"},
      {std::string("title a\0b\n", 10),
       "line 1: a control character (code 0): this is not a profile"},
      {"drag g7\ntitle caf\xE9\n", "line 2: bytes that are not UTF-8 text"},
  };
  for (const Case& c : cases) {
    const auto read = read_profile(c.text);
    ASSERT_TRUE(read.refused()) << c.text;
    EXPECT_EQ(read.refusal().message(), c.message);
  }
  std::string many;
  // 201 different names, so that the count is refused and not a repeated option.
  for (int k = 0; k <= 200; ++k) many += "option" + std::to_string(k) + " 1\n";
  EXPECT_EQ(read_profile(many).refusal().message(),
            "line 201: more than 200 options: this is not a profile");
  EXPECT_EQ(read_profile(std::string(kMaxProfileBytes + 1, '\n')).refusal().message(),
            "the file is larger than 64 KiB: it is not a profile");
}

}  // namespace
}  // namespace travo::calculations
