// The calculator's connection to the printer named by TRAVO_PRINTER.
#include "screens/calculator/printer_output.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/files.h"

namespace travo::calc {
namespace {

namespace fs = std::filesystem;

class PrinterOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "travo-printer-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    if (const char* old = std::getenv("TRAVO_PRINTER")) saved_ = old;
  }
  void TearDown() override {
    if (saved_) ::setenv("TRAVO_PRINTER", saved_->c_str(), 1);
    else ::unsetenv("TRAVO_PRINTER");
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  static void use_printer(const std::string& setting) { ::setenv("TRAVO_PRINTER", setting.c_str(), 1); }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::string content_of(const std::string& name) const { return test::file_contents(path(name)); }

  fs::path dir_;
  std::optional<std::string> saved_;
};

TEST_F(PrinterOutputTest, WithoutAPrinterNothingOpens) {
  ::unsetenv("TRAVO_PRINTER");
  PrinterOutput printer;
  EXPECT_FALSE(printer.open());
  EXPECT_FALSE(printer.write("12.00\n"));
}

TEST_F(PrinterOutputTest, AFileIsAppendedTo) {
  use_printer(path("tape.txt"));
  {
    std::ofstream(path("tape.txt")) << "earlier\n";
  }
  PrinterOutput printer;
  ASSERT_TRUE(printer.open());
  EXPECT_TRUE(printer.write("first\n"));
  printer.close();
  ASSERT_TRUE(printer.open());
  EXPECT_TRUE(printer.write("second\n"));
  printer.close();
  EXPECT_EQ(content_of("tape.txt"), "earlier\nfirst\nsecond\n");
}

TEST_F(PrinterOutputTest, ACommandReadsTheTapeAndIsWaitedFor) {
  // The command's own output does not reach the program's standard output.
  use_printer("|tee -a '" + path("tape.txt") + "'; echo said something; echo and complained >&2");
  PrinterOutput printer;
  ASSERT_TRUE(printer.open());
  EXPECT_TRUE(printer.write("12.00\n"));
  EXPECT_TRUE(printer.write("15.00 *\n"));
  printer.close();  // returns when the command has finished
  EXPECT_EQ(content_of("tape.txt"), "12.00\n15.00 *\n");
}

TEST_F(PrinterOutputTest, ACommandThatStopsReadingFailsTheWriteWithoutEndingTheProgram) {
  use_printer("|exit 0");
  PrinterOutput printer;
  ASSERT_TRUE(printer.open());
  const std::string lot(1 << 20, 'x');  // more than a pipe holds
  EXPECT_FALSE(printer.write(lot));
  printer.close();
}

}  // namespace
}  // namespace travo::calc
