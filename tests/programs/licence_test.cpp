// The MIT licence, copyright the TRAVO authors: the LICENSE file, the README's line and the
// manual pages' COPYRIGHT sections say it alike.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "support/files.h"

namespace travo {
namespace {

namespace fs = std::filesystem;

std::string source_file(const std::string& name) { return test::file_contents(fs::path(TRAVO_SOURCE_DIR) / name); }

TEST(Licence, TheLicenceFileIsTheMitLicenceOfTheTravoAuthors) {
  const std::string licence = source_file("LICENSE");
  ASSERT_FALSE(licence.empty());
  EXPECT_TRUE(licence.starts_with("MIT License\n\nCopyright (c) ")) << licence.substr(0, 60);
  EXPECT_TRUE(std::regex_search(licence, std::regex(R"(Copyright \(c\) \d{4}(-\d{4})? the TRAVO authors\n)")));
  for (const std::string sentence :
       {"Permission is hereby granted, free of charge, to any person obtaining a copy",
        "to use, copy, modify, merge, publish, distribute, sublicense, and/or sell",
        "The above copyright notice and this permission notice shall be included in all",
        "THE SOFTWARE IS PROVIDED \"AS IS\", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR"})
    EXPECT_NE(licence.find(sentence), std::string::npos) << sentence;
}

TEST(Licence, TheReadmeAndTheManualPagesNameIt) {
  const std::string readme = source_file("README.md");
  EXPECT_NE(readme.find("\n## Licence\n\nTRAVO is released under the MIT licence, copyright the TRAVO authors: see "
                        "[LICENSE](LICENSE)."),
            std::string::npos);
  for (const std::string page : {"travo", "show", "fanfaro"}) {
    const std::string text = source_file("man/" + page + ".1");
    const std::size_t section = text.find("\n.SH COPYRIGHT\nCopyright the TRAVO authors.\nReleased under the MIT licence");
    EXPECT_NE(section, std::string::npos) << page;
  }
}

}  // namespace
}  // namespace travo
