#include "cli/command_line.h"

#include <iostream>

#include "cli/commands.h"
#include "toolkit/file_services.h"

namespace travo::cli {
namespace {

const CommandDef* find_command(const std::string& name) {
  for (const CommandDef& command : all_commands())
    if (command.name == name) return &command;
  return nullptr;
}

std::string program_dir() {
  const std::string path = program_path();
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

const std::vector<CommandDef>& all_commands() {
  static const std::vector<CommandDef> commands = [] {
    std::vector<CommandDef> list = {path_command(), bc_command(), stats_command(), ladder_command(), group_command(),
                                    card_command(), stability_command()};
    for (CommandDef& misc : misc_commands()) list.push_back(std::move(misc));
    return list;
  }();
  return commands;
}

std::string command_usage(const CommandDef& command) {
  std::vector<OptionDef> options = command.options;
  for (const OptionDef& common : common_options()) options.push_back(common);
  return "Usage: travo " + command.name + " " + command.synopsis + "\n" + command.summary + ".\n\nOptions:\n" +
         options_usage(options);
}

int run_command(const CommandDef& command, const std::vector<std::string>& args, CommandIo& io) {
  std::vector<OptionDef> defs = command.options;
  for (const OptionDef& common : common_options()) defs.push_back(common);
  try {
    const Options options(args, defs, command.takes_operands);
    if (options.has("help")) {
      io.out << command_usage(command);
      return 0;
    }
    const Format format = format_of(options);
    Report report = command.build(options, io);
    report.command = command.name;
    write_report(report, format, io.out);
    return 0;
  } catch (const CommandError& error) {
    say(io.err, command.name, error.what());
    return 2;
  }
}

bool wants_command_line(const std::vector<std::string>& args) {
  // A switch ("/NFA") is never a command's name: the full screen starts without building the
  // commands' option tables.
  if (!args.empty() && !args[0].starts_with('/') && find_command(args[0]) != nullptr) return true;
  for (const std::string& arg : args)
    if (arg.starts_with("--")) return true;
  return false;
}

std::string usage_text() {
  std::string text =
      "Usage: travo [/B] [/NFA | /NRA]\n"
      "       travo COMMAND [OPTION...]\n"
      "       travo --help | --version\n"
      "\n"
      "Without a command TRAVO runs full screen in the terminal. Its switches, in upper or lower\n"
      "case, anywhere on the command line:\n"
      "  /B    the built-in colours for this run\n"
      "  /NFA  no opening and closing sequences (/NRA: the same)\n"
      "\n"
      "Commands (each prints what its screen shows; `travo COMMAND --help` lists its options):\n";
  for (const CommandDef& command : all_commands()) {
    const std::string head = "  " + command.name;
    text += head + std::string(head.size() < 12 ? 12 - head.size() : 1, ' ') + command.summary + "\n";
  }
  text +=
      "\n"
      "Options of every command:\n"
      "  --format text|csv|json  a table for the terminal (the default), CSV or JSON\n"
      "  --units us|metric|mixed the unit system (default: the one of TRAVO.INI)\n"
      "\n"
      "Exit status: 0 done; 2 an entry refused (the screen's message on standard error), an\n"
      "unknown option or command, or input that is not a number.\n"
      "\n"
      "Environment:\n"
      "  TRAVO            directory of TRAVO.INI and of the saved screens\n"
      "  TRAVO_CONSOLE    terminal (the default) or headless\n"
      "  TRAVO_KEYS, TRAVO_KEYS_FILE  the key script of the headless console\n"
      "  TRAVO_DUMP       where the headless console writes its screen dump\n"
      "  TRAVO_TONES      a file that gets one line per change of the speaker\n"
      "  TRAVO_DISPLAY    the display kind 1-11\n"
      "  TRAVO_PRINTER    the calculator's printer: a file, or |command\n"
      "  COMSPEC, SHELL   the command interpreter of the shell entry\n"
      "  XDG_CONFIG_HOME, HOME  the per-user directory of TRAVO.INI\n"
      "\n"
      "Files:\n"
      "  TRAVO.INI        the settings: in $TRAVO, else the program's directory (or\n"
      "                   $XDG_CONFIG_HOME/travo when that cannot be written), else the current one\n"
      "  TRAVOSCR.EXT     a saved screen, TRAVOTXT.EXT its text (beside TRAVO.INI)\n"
      "\n"
      "See travo(1), show(1) and fanfaro(1).\n";
  return text;
}

int run_command_line(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  if (!args.empty()) {
    if (const CommandDef* command = find_command(args[0])) {
      CommandIo io{in, out, err, program_dir()};
      return run_command(*command, std::vector<std::string>(args.begin() + 1, args.end()), io);
    }
  }
  for (const std::string& arg : args) {
    if (arg == "--help") {
      out << usage_text();
      return 0;
    }
    if (arg == "--version") {
      out << "travo " << kVersion << '\n';
      return 0;
    }
  }
  for (const std::string& arg : args) {
    if (arg.starts_with("--")) {
      err << "travo: unknown option '" << arg << "' (try travo --help)\n";
      return 2;
    }
  }
  err << "travo: unknown command '" << (args.empty() ? "" : args[0]) << "' (try travo --help)\n";
  return 2;
}

int run_command_line(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return run_command_line(args, std::cin, std::cout, std::cerr);
}

}  // namespace travo::cli
