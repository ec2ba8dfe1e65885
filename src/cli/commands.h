#pragma once
// The subcommands of travo: each turns its options into a report through the engine the screen
// uses, or refuses them with the screen's message.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_context.h"

namespace travo::cli {

struct CommandDef {
  std::string name;
  std::string synopsis;  // the usage line after "travo NAME"
  std::string summary;   // one line for the list of commands
  std::vector<OptionDef> options;  // the command's own options; the common ones are added
  bool takes_operands = false;
  std::function<Report(const Options&, CommandIo&)> build;
};

CommandDef path_command();
CommandDef bc_command();
CommandDef stats_command();
CommandDef ladder_command();
CommandDef group_command();
CommandDef card_command();
CommandDef stability_command();

// A subcommand by its name and what builds it: a run builds only the command it names.
struct CommandMaker {
  std::string_view name;
  CommandDef (*make)();
};
std::vector<CommandMaker> misc_command_makers();

// Every subcommand's maker, in the order the usage text lists them.
const std::vector<CommandMaker>& command_makers();
// Every subcommand, built (for the usage text).
const std::vector<CommandDef>& all_commands();

// Runs one subcommand: its report on standard output (status 0), or the refusal on standard
// error (status 2).
int run_command(const CommandDef& command, const std::vector<std::string>& args, CommandIo& io);
std::string command_usage(const CommandDef& command);

}  // namespace travo::cli
