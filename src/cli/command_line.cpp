#include "cli/command_line.h"

#include <algorithm>
#include <iostream>

#include <unistd.h>

#include "cli/commands.h"
#include "codepage/text.h"
#include "numbers/units.h"
#include "toolkit/file_services.h"

namespace travo::cli {
namespace {

// The command named, built on first use: its option table is the only one a run builds.
const CommandDef* find_command(const std::string& name) {
  static std::vector<CommandDef> built;
  for (const CommandDef& command : built)
    if (command.name == name) return &command;
  for (const CommandMaker& maker : command_makers())
    if (maker.name == name) {
      built.reserve(command_makers().size());  // the pointers handed out stay valid
      return &built.emplace_back(maker.make());
    }
  return nullptr;
}

// How many letters must be put in, left out, changed or swapped to make one word the other.
std::size_t edit_distance(const std::string& a, const std::string& b) {
  std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i)
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[a.size()][b.size()];
}

std::size_t common_start(const std::string& a, const std::string& b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// The command a mistyped word most likely meant: the fewest edits away (at most 2), or else the
// one it shares its first letters with (3 at least: "statistics", "atmosphere").
std::string nearest_command(const std::string& word) {
  const std::string typed = lower_ascii(word);
  std::string nearest;
  std::size_t fewest = 3;
  for (const CommandMaker& command : command_makers())
    if (const std::size_t edits = edit_distance(typed, std::string(command.name)); edits < fewest) {
      fewest = edits;
      nearest = command.name;
    }
  if (!nearest.empty()) return nearest;
  std::size_t longest = 2;
  for (const CommandMaker& command : command_makers())
    if (const std::size_t shared = common_start(typed, std::string(command.name)); shared > longest) {
      longest = shared;
      nearest = command.name;
    }
  return nearest;
}

// One line on standard error for a first word that names no command.
int unknown_command(const std::string& word, std::ostream& err) {
  const std::string nearest = nearest_command(word);
  err << "travo: unknown command '" << word << "'" << (nearest.empty() ? "" : ": the nearest is '" + nearest + "'")
      << " (try travo --help)\n";
  return 2;
}

// What each unit system measures each quantity in, a row a quantity.
std::string unit_systems_text() {
  std::vector<std::vector<std::string>> lines = {{"", "us", "metric", "mixed (the default)"}};
  for (const QuantityWords& row : quantities_in_words()) {
    std::vector<std::string> line = {std::string(row.what)};
    for (const UnitSystem system : {UnitSystem::Us, UnitSystem::Metric, UnitSystem::Mixed})
      line.emplace_back(unit_of(row.quantity, system).symbol);
    lines.push_back(std::move(line));
  }
  std::string text;
  for (const std::string& line : aligned_columns(lines, {true, true, true, true})) text += "  " + line + "\n";
  return text;
}

std::string program_dir() {
  const std::string path = program_path();
  return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

const std::vector<CommandMaker>& command_makers() {
  static const std::vector<CommandMaker> makers = [] {
    std::vector<CommandMaker> list = {{"path", path_command},   {"bc", bc_command},       {"stats", stats_command},
                                      {"ladder", ladder_command}, {"group", group_command}, {"card", card_command},
                                      {"stability", stability_command}};
    for (const CommandMaker& misc : misc_command_makers()) list.push_back(misc);
    return list;
  }();
  return makers;
}

const std::vector<CommandDef>& all_commands() {
  static const std::vector<CommandDef> commands = [] {
    std::vector<CommandDef> list;
    for (const CommandMaker& maker : command_makers()) list.push_back(maker.make());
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
    // The figures stand in a unit system the command line did not name: said, whatever the format.
    if (!io.units_note.empty()) say(io.err, command.name, io.units_note);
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
  if (!args.empty() && !args[0].starts_with('/') && (args[0] == "help" || find_command(args[0]) != nullptr)) return true;
  for (const std::string& arg : args)
    if (arg.starts_with("--") || arg == "-h") return true;
  return false;
}

std::string usage_text() {
  std::string text =
      "Usage: travo [/B] [/NFA | /NRA]\n"
      "       travo COMMAND [OPTION...]\n"
      "       travo --help | -h | help [COMMAND]\n"
      "       travo --version\n"
      "\n"
      "Without a command TRAVO runs full screen in the terminal. Its switches, in upper or lower\n"
      "case, anywhere on the command line:\n"
      "  /B    the built-in colours for this run\n"
      "  /NFA  no opening and closing sequences (/NRA: the same)\n"
      "\n"
      "Commands (each prints what its screen shows; `travo COMMAND --help` or `travo help COMMAND`\n"
      "lists its options):\n";
  for (const CommandDef& command : all_commands()) {
    const std::string head = "  " + command.name;
    text += head + std::string(head.size() < 12 ? 12 - head.size() : 1, ' ') + command.summary + "\n";
  }
  text +=
      "\n"
      "Options of every command:\n"
      "  --format text|csv|json  a table for the terminal (the default), CSV or JSON\n"
      "  --units us|metric|mixed the unit system (default: the one of TRAVO.INI, else mixed);\n"
      "                          without --units standard error says which one the figures are in\n"
      "\n"
      "Unit systems (mixed: the U.S. units, with metric ones for the weather and the powder):\n";
  text += unit_systems_text();
  text +=
      "\n"
      "Exit status: 0 done; 1 standard output could not be written; 2 an entry refused (the\n"
      "screen's message on standard error), an unknown option or command, input that is not a\n"
      "number, or a file that cannot be read or written.\n"
      "\n"
      "Environment:\n"
      "  TRAVO            directory of TRAVO.INI and of the saved screens\n"
      "  TRAVO_CONSOLE    terminal (the default) or headless\n"
      "  TRAVO_KEYS, TRAVO_KEYS_FILE  the key script of the headless console\n"
      "  TRAVO_DUMP       where the headless console writes its screen dump\n"
      "  TRAVO_FRAMES     a file the headless console appends a dump to at each new pause\n"
      "  TRAVO_TONES      a file that gets one line per change of the speaker\n"
      "  TRAVO_DISPLAY    the display kind 1-11\n"
      "  TRAVO_PRINTER    the calculator's printer: a file, or |command\n"
      "  COMSPEC, SHELL   the command interpreter of the shell entry\n"
      "  XDG_CONFIG_HOME, HOME  the per-user directory of TRAVO.INI\n"
      "\n"
      "Files:\n"
      "  TRAVO.INI        the settings: in $TRAVO, else the program's directory (or\n"
      "                   $XDG_CONFIG_HOME/travo when that cannot be written), else the current one\n"
      "  TRAVOSCR.EXT     a saved screen, TRAVOTXT.EXT its text: in $TRAVO, else the\n"
      "                   directory TRAVO writes its files in (the program's, or the per-user one)\n"
      "\n"
      "See travo(1), show(1) and fanfaro(1).\n";
  return text;
}

int run_command_line(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                     bool in_is_terminal) {
  if (!args.empty()) {
    if (const CommandDef* command = find_command(args[0])) {
      CommandIo io{in, out, err, program_dir(), in_is_terminal};
      return run_command(*command, std::vector<std::string>(args.begin() + 1, args.end()), io);
    }
    // "help COMMAND" is the command's --help.
    if (args[0] == "help" && args.size() > 1) {
      if (const CommandDef* command = find_command(args[1])) {
        out << command_usage(*command);
        return 0;
      }
      return unknown_command(args[1], err);
    }
    // A first word that is neither a switch nor an option was meant as a command.
    if (!args[0].starts_with('/') && !args[0].starts_with('-') && args[0] != "help") return unknown_command(args[0], err);
  }
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h" || (arg == "help" && &arg == &args.front())) {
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
  return unknown_command(args.empty() ? "" : args[0], err);
}

int run_command_line(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return run_command_line(args, std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) == 1);
}

}  // namespace travo::cli
