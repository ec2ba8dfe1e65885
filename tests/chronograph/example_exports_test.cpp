// The exports of docs/examples/devices, one a device as each writes it (long names, the device's
// own summary computed from its finer readings, a card with an empty report): each one reads,
// and no device's summary disagrees with the shots read from it.
#include <gtest/gtest.h>

#include <filesystem>

#include "chronograph/read_path.h"

namespace travo {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(TRAVO_SOURCE_DIR) / "docs/examples/devices";

TEST(ChronographExampleExports, EachDevicesExportReadsAndAgreesWithItsOwnSummary) {
  const std::vector<std::pair<std::string, std::size_t>> exports = {
      {"radar card", 2},
      {"barrel sensor/LOG.CSV", 3},
      {"doppler/2024-05-02 .22 LR subsonic, 40 gr, bench test, 10 shots - session export.csv", 1},
      {"doppler/Sitzung 2024-05-02 6,5 mm 158 gr Bleigeschoss Laborierung 3 von 5 (Export).csv", 1},
      {"doppler/2024-05-02 6,5 mm 158 gr, string 4 of 5, 9 shots (the chronograph itself).fit", 1},
      {"target/2024-05-02 800 and 1000 yards, .308 match rifle, 30 inch barrel, archive.csv", 2},
      {"optical/shot list 2024-05-02, two strings of five, 41.5 and 42.0 gr.csv", 2},
  };
  for (const auto& [name, series] : exports) {
    SCOPED_TRACE(name);
    const auto result = chronograph::read_chronograph_path(kExamples / name);
    ASSERT_TRUE(result.ok()) << result.error().reason;
    ASSERT_EQ(result.reading().series.size(), series);
    for (const auto& s : result.reading().series) {
      if (!s.summary) continue;
      EXPECT_TRUE(s.summary->count_agrees) << s.label;
      EXPECT_TRUE(s.summary->mean_agrees) << s.label;
      EXPECT_TRUE(s.summary->sd_agrees) << s.label;
    }
  }
  // The card's third report is empty: passed over, the others read.
  const auto card = chronograph::read_chronograph_path(kExamples / "radar card");
  ASSERT_EQ(card.reading().skipped.size(), 1u);
  EXPECT_EQ(fs::path(card.reading().skipped[0].file).filename(), "SR0091 Report.csv");
  EXPECT_EQ(card.reading().skipped[0].why, "the file is empty");
}

}  // namespace
}  // namespace travo
