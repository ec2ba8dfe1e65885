// The calculator's arithmetic, its total texts, the entry field's keys and the printed tape.
#include "screens/calculator/adding_machine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/keyboard.h"

namespace travo::calc {
namespace {

std::string blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(AddingMachine, OperatorsApplyLeftToRight) {
  struct Case {
    char op;
    double total, x, result;
    bool division_by_zero;
  };
  const std::vector<Case> cases = {
      {'+', 12, 3, 15, false},   {'-', 3, 12, -9, false},     {'*', 15, 2, 30, false},
      {'/', 10, 4, 2.5, false},  {'/', 10, 0, 0, true},       // dividing by zero starts again from 0
      {'/', -7, 0, 0, true},     {'=', 15, 7, 15, false},     // '=' does not use the entry
      {'+', 0.1, 0.2, 0.1 + 0.2, false},                      // double precision throughout
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " " + c.op + " " + std::to_string(c.x));
    const Step step = apply_operator(c.op, c.total, c.x);
    EXPECT_EQ(step.total, c.result);
    EXPECT_EQ(step.division_by_zero, c.division_by_zero);
  }
}

TEST(AddingMachine, EntriesAboveTenThousandMillionAreRefused) {
  EXPECT_FALSE(entry_refused(10'000'000'000.0));
  EXPECT_TRUE(entry_refused(10'000'000'000.01));
  EXPECT_TRUE(entry_refused(99'999'999'999.0));
  EXPECT_FALSE(entry_refused(0));
}

TEST(AddingMachine, EntryAndTotalTexts) {
  EXPECT_EQ(entry_text(12), blanks(8) + "12.00");
  EXPECT_EQ(entry_text(0), blanks(9) + "0.00");
  EXPECT_EQ(entry_text(0.125), blanks(9) + "0.13");
  // The largest entry has one digit more than the field: it runs on to the left.
  EXPECT_EQ(entry_text(10'000'000'000.0), "10000000000.00");

  struct Case {
    double total;
    bool division_by_zero;
    std::string text;
  };
  const double infinity = std::numeric_limits<double>::infinity();
  const std::string overflow(14, '%');
  const std::vector<Case> cases = {
      {30, false, blanks(9) + "30.00"},
      {-9, false, blanks(9) + "-9.00"},
      {1.0 / 3.0, false, blanks(10) + "0.33"},
      {99'899'998'208.0, false, "99899998208.00"},  // the largest total shown
      {99'899'998'208.5, false, overflow},
      {1e15, false, overflow},
      {-99'899'998'208.0, false, "-99899998208.00"},
      {-99'899'998'209.0, false, overflow},  // a negative total as large would leave the window
      {infinity, false, overflow},
      {std::nan(""), false, overflow},
      {0, true, blanks(13) + "\xEC"},  // the infinity sign after a division by zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + (c.division_by_zero ? " after a division by zero" : ""));
    EXPECT_EQ(total_text(c.total, c.division_by_zero), c.text);
    EXPECT_EQ(total_overflows(c.total), c.text == overflow);
  }
}

TEST(AddingMachine, EntryFieldKeys) {
  using namespace travo::key;
  struct Case {
    std::string keys;  // as typed, for the failure message
    std::vector<int> codes;
    std::string cells;
    int cursor;
  };
  const std::vector<int> full = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1', '2', '3'};
  auto then = [&full](std::vector<int> more) {
    std::vector<int> codes = full;
    codes.insert(codes.end(), more.begin(), more.end());
    return codes;
  };
  const std::vector<Case> cases = {
      {"12.5", {'1', '2', '.', '5'}, "12.5", 4},
      {"123 Home 9 (insert)", {'1', '2', '3', kHome, '9'}, "9123", 1},
      {"123 Home Ins 9 (overwrite)", {'1', '2', '3', kHome, kIns, '9'}, "923", 1},
      {"123 Ins Ins Home 9", {'1', '2', '3', kIns, kIns, kHome, '9'}, "9123", 1},
      {"123 Bksp", {'1', '2', '3', kBackspace}, "12", 2},
      {"123 Left Bksp (the cells right of it stay)", {'1', '2', '3', kLeft, kBackspace}, "1 3", 1},
      {"123 Home Bksp (nothing)", {'1', '2', '3', kHome, kBackspace}, "123", 0},
      {"123 Home Del", {'1', '2', '3', kHome, kDel}, "23", 0},
      {"123 Left Left Del", {'1', '2', '3', kLeft, kLeft, kDel}, "13", 1},
      {"13 digits", full, "1234567890123", 12},
      {"13 digits Bksp (the last digit goes)", then({kBackspace}), "123456789012", 12},
      {"13 digits Bksp Bksp", then({kBackspace, kBackspace}), "12345678901", 11},
      {"14 digits (insert at the last cell)", then({'4'}), "1234567890124", 12},
      {"13 digits Home 9 (the last one is lost)", then({kHome, '9'}), "9123456789012", 1},
      {"13 digits Home End", then({kHome, kEnd}), "1234567890123", 12},
      {"12 Home End", {'1', '2', kHome, kEnd}, "12", 2},
      {"End on a blank field", {kEnd}, "", 0},
      {"Left on the first cell", {kLeft}, "", 0},
      {"Right 20 times", std::vector<int>(20, kRight), "", 12},
      {"Right Right 5", {kRight, kRight, '5'}, "  5", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EntryCells entry;
    for (const int code : c.codes) EXPECT_TRUE(edit_entry(entry, code));
    std::string expected = c.cells;
    expected.resize(kEntryWidth, ' ');
    EXPECT_EQ(entry.cells, expected);
    EXPECT_EQ(entry.cursor, c.cursor);
  }
}

TEST(AddingMachine, KeysThatDoNotEditChangeNothing) {
  for (const int code : {int{'+'}, int{'a'}, int{'-'}, key::kEnter, key::kEsc, key::kF7, key::kF1, key::kUp}) {
    SCOPED_TRACE(code);
    EntryCells entry;
    entry.cells = "12" + blanks(11);
    entry.cursor = 2;
    EXPECT_FALSE(edit_entry(entry, code));
    EXPECT_EQ(entry.cells, "12" + blanks(11));
    EXPECT_EQ(entry.cursor, 2);
  }
}

TEST(AddingMachine, TapeColumns) {
  // 12 + 3 * 2 Enter: operators at column 9, entries at column 12, totals with "= " at column 9.
  TapeLayout tape;
  std::string printed;
  printed += tape.entry(12);
  printed += tape.total(12, true, false);
  printed += tape.pending_operator('+');
  printed += tape.entry(3);
  printed += tape.total(15, false, false);
  printed += tape.pending_operator('*');
  printed += tape.entry(2);
  printed += tape.total(30, false, false);
  printed += tape.finish();
  EXPECT_EQ(printed,
            blanks(11) + blanks(8) + "12.00\n" +
            blanks(8) + "  " + blanks(9) + "12.00 *\n" +
            blanks(8) + "+  " + blanks(9) + "3.00\n" +
            blanks(8) + "= " + blanks(9) + "15.00 *\n" +
            blanks(8) + "*  " + blanks(9) + "2.00\n" +
            blanks(8) + "= " + blanks(9) + "30.00 *\n");
}

TEST(AddingMachine, TapeOfADivisionByZeroAndOfAnOpenLine) {
  TapeLayout tape;
  EXPECT_EQ(tape.pending_operator('/'), blanks(8) + "/");
  EXPECT_EQ(tape.entry(0), "  " + blanks(9) + "0.00\n");
  EXPECT_EQ(tape.total(0, false, true), blanks(8) + "= " + blanks(13) + "\xE2\x88\x9E\n");
  // A line left open ends before the printer goes, and only then.
  EXPECT_EQ(tape.finish(), "");
  EXPECT_EQ(tape.pending_operator('-'), blanks(8) + "-");
  EXPECT_EQ(tape.finish(), "\n");
  EXPECT_EQ(tape.entry(5), blanks(11) + blanks(9) + "5.00\n");
  // A total past every number still prints a line of its width.
  EXPECT_EQ(tape.total(std::numeric_limits<double>::infinity(), false, false),
            blanks(8) + "= " + std::string(14, '%') + " *\n");
  // A large one prints all its digits.
  EXPECT_EQ(tape.total(1e12, false, false), blanks(8) + "= 1000000000000.00 *\n");
}

}  // namespace
}  // namespace travo::calc
