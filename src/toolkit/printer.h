#pragma once
// The printer of the calculator's tape.
#include <string>
#include <string_view>

namespace travo {

// Where the first printer's output goes, from the environment variable TRAVO_PRINTER: a file to
// append to, or "|command" for a command (run by /bin/sh -c) that reads it on its standard input.
// Unset or empty, there is no printer.
struct PrinterTarget {
  enum class Kind { None, File, Command };
  Kind kind = Kind::None;
  std::string name;  // the file's path or the command
};
PrinterTarget parse_printer_target(std::string_view setting);
// The target of printer 1 (TRAVO_PRINTER); the other printers have none.
PrinterTarget printer_target(int printer);

// True when the printer can take output: its file can be opened for appending (it is created
// when missing), or a command is named. Without a printer "Device unavailable" (68).
bool printer_ready(int printer);

}  // namespace travo
