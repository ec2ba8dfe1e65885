#pragma once
// The connection to the printer while the calculator prints its tape: the file named by
// TRAVO_PRINTER opened for appending, or its "|command" started with the tape on its standard input.
#include <string_view>
#include <sys/types.h>

namespace travo::calc {

class PrinterOutput {
 public:
  PrinterOutput() = default;
  PrinterOutput(const PrinterOutput&) = delete;
  PrinterOutput& operator=(const PrinterOutput&) = delete;
  ~PrinterOutput() { close(); }

  // False when there is no printer or it cannot be reached.
  bool open();
  bool is_open() const { return fd_ >= 0; }
  // False when the printer did not take all of the text.
  bool write(std::string_view text);
  // Lets the printer go; a command is waited for, so its job is complete.
  void close();

 private:
  bool open_file(const char* path);
  bool start_command(const char* command);

  int fd_ = -1;
  pid_t command_ = -1;
};

}  // namespace travo::calc
