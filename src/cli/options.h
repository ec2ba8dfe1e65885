#pragma once
// The options of one command: "--name value" or "--name=value", flags without a value, and the
// operands that are not options.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace travo::cli {

// A command that cannot run as asked: the message goes to standard error, the status is 2.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct OptionDef {
  std::string name;         // without the leading "--"
  std::string placeholder;  // empty for a flag
  std::string help;         // one line for the usage text
  std::string default_text; // shown in the usage text, or empty
};

class Options {
 public:
  // Throws CommandError for an option the command does not know, a missing value, or an operand
  // where the command takes none. "-h" and "help" stand for --help where the command has it.
  Options(const std::vector<std::string>& args, const std::vector<OptionDef>& defs, bool takes_operands);

  bool has(const std::string& name) const { return values_.count(name) != 0; }
  std::optional<std::string> get(const std::string& name) const;
  std::string get_or(const std::string& name, const std::string& fallback) const;
  const std::vector<std::string>& operands() const { return operands_; }

 private:
  std::map<std::string, std::string> values_;
  std::vector<std::string> operands_;
};

// The usage lines of the options, aligned.
std::string options_usage(const std::vector<OptionDef>& defs);

}  // namespace travo::cli
