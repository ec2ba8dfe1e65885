#include "cli/options.h"

#include <algorithm>

namespace travo::cli {
namespace {

const OptionDef* find_def(const std::vector<OptionDef>& defs, const std::string& name) {
  for (const OptionDef& def : defs)
    if (def.name == name) return &def;
  return nullptr;
}

// Whether a word is an option of the command ("--name" or "--name=value") or the end of the
// options: then the option before it was given no value. Any other word is a value, even one
// that starts with "--" (a title).
bool is_option(const std::vector<OptionDef>& defs, const std::string& word) {
  if (word == "--") return true;
  if (!word.starts_with("--")) return false;
  return find_def(defs, word.substr(2, word.find('=') == std::string::npos ? std::string::npos : word.find('=') - 2)) != nullptr;
}

}  // namespace

Options::Options(const std::vector<std::string>& args, const std::vector<OptionDef>& defs, bool takes_operands) {
  bool options_end = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // "-h" and the word "help" ask for the help as --help does (a file named help is ./help).
    if (!options_end && (arg == "-h" || arg == "help") && find_def(defs, "help") != nullptr) {
      values_["help"] = "";
      continue;
    }
    if (options_end || !arg.starts_with("--") || arg == "-") {
      if (!takes_operands) throw CommandError("unexpected argument '" + arg + "'");
      operands_.push_back(arg);
      continue;
    }
    if (arg == "--") {
      options_end = true;
      continue;
    }
    const auto equals = arg.find('=');
    const std::string name = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    const OptionDef* def = find_def(defs, name);
    if (def == nullptr) throw CommandError("unknown option '--" + name + "'");
    if (def->placeholder.empty()) {
      if (equals != std::string::npos) throw CommandError("option '--" + name + "' takes no value");
      values_[name] = "";
    } else if (equals != std::string::npos) {
      values_[name] = arg.substr(equals + 1);
    } else {
      if (i + 1 >= args.size() || is_option(defs, args[i + 1])) throw CommandError("option '--" + name + "' needs a value");
      values_[name] = args[++i];
    }
  }
}

std::optional<std::string> Options::get(const std::string& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string Options::get_or(const std::string& name, const std::string& fallback) const {
  return get(name).value_or(fallback);
}

std::string options_usage(const std::vector<OptionDef>& defs) {
  // An option whose value is a long list of words ("--device radar|barrel-sensor|...") has its
  // help on the line below, so that the other helps stay near their options.
  constexpr std::size_t kWidestHead = 30;
  std::vector<std::string> heads;
  std::size_t width = 0;
  for (const OptionDef& def : defs) {
    std::string head = "  --" + def.name + (def.placeholder.empty() ? "" : " " + def.placeholder);
    if (head.size() <= kWidestHead) width = std::max(width, head.size());
    heads.push_back(std::move(head));
  }
  std::string text;
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const bool below = heads[i].size() > width;
    text += heads[i] + (below ? "\n" + std::string(width + 2, ' ') : std::string(width + 2 - heads[i].size(), ' ')) +
            defs[i].help;
    if (!defs[i].default_text.empty()) text += " (default " + defs[i].default_text + ")";
    text += '\n';
  }
  return text;
}

}  // namespace travo::cli
