#include "support/command_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "support/files.h"
#include "support/run_record.h"

extern char** environ;

namespace travo::test {
namespace {

std::filesystem::path fresh_dir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "travo-cmd-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

}  // namespace

CommandResult run_command(const CommandRun& run) {
  const bool own_dir = run.dir.empty();
  const std::filesystem::path dir = own_dir ? fresh_dir() : run.dir;
  const std::filesystem::path io = fresh_dir();
  {
    std::ofstream in(io / "stdin", std::ios::binary);
    in << run.input;
  }
  std::vector<std::string> env_strings;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (!run.env.count(name) && !name.starts_with("TRAVO")) env_strings.push_back(entry);
  }
  for (const auto& [name, value] : run.env) env_strings.push_back(name + "=" + value);
  std::set<std::string> chosen;
  for (const auto& [name, value] : run.env) chosen.insert(name);
  record_run({true, run.program, run.args, dir, env_strings, chosen, run.input, {}});
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    if (!freopen((io / "stdin").c_str(), "r", stdin)) _exit(126);
    if (!freopen((io / "stdout").c_str(), "w", stdout)) _exit(126);
    if (!freopen((io / "stderr").c_str(), "w", stderr)) _exit(126);
    std::vector<char*> argv{const_cast<char*>(run.program.c_str())};
    for (const auto& a : run.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env_strings) envp.push_back(e.data());
    envp.push_back(nullptr);
    execve(run.program.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  CommandResult result;
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.out = file_contents(io / "stdout");
  result.err = file_contents(io / "stderr");
  std::error_code ignored;
  std::filesystem::remove_all(io, ignored);
  if (own_dir) std::filesystem::remove_all(dir, ignored);
  return result;
}

CommandResult run_travo_command(const std::vector<std::string>& args, const std::string& input) {
  const std::filesystem::path dir = fresh_dir();
  CommandRun run{args, input, {{"TRAVO", dir.string()}, {"HOME", dir.string()}}, dir};
  CommandResult result = run_command(run);
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  return result;
}

std::vector<std::vector<std::string>> parse_csv(const std::string& text) {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  bool quoted = false, any = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
      continue;
    }
    if (c == '"') {
      quoted = true;
      any = true;
    } else if (c == ',') {
      record.push_back(field);
      field.clear();
      any = true;
    } else if (c == '\n') {
      if (any || !field.empty()) {
        record.push_back(field);
        records.push_back(record);
      } else {
        records.emplace_back();  // a blank line
      }
      record.clear();
      field.clear();
      any = false;
    } else if (c != '\r') {
      field += c;
      any = true;
    }
  }
  if (any || !field.empty()) {
    record.push_back(field);
    records.push_back(record);
  }
  return records;
}

CsvColumn csv_column(const std::string& column) {
  const auto unit = column.find(" (");
  if (unit == std::string::npos || !column.ends_with(")")) return {column, ""};
  return {column.substr(0, unit), column.substr(unit + 2, column.size() - unit - 3)};
}

std::vector<std::string> csv_keys(const std::vector<std::string>& header) {
  std::vector<std::string> keys;
  for (const std::string& column : header) keys.push_back(csv_column(column).key);
  return keys;
}

CommandResult run_python(const std::string& script, const std::string& input) {
  return run_command({{"python3", "-c", script}, input, {}, {}, "/usr/bin/env"});
}

bool have_python3() { return std::system("python3 -c 'import json' >/dev/null 2>&1") == 0; }

JsonLeaves parse_json(const std::string& text) {
  static const std::string script =
      "import json, sys\n"
      "def walk(prefix, value):\n"
      "    if isinstance(value, dict):\n"
      "        for k, v in value.items(): walk(prefix + [k], v)\n"
      "    elif isinstance(value, list):\n"
      "        for i, v in enumerate(value): walk(prefix + [str(i)], v)\n"
      "    else:\n"
      "        print('.'.join(prefix) + '=' + (value if isinstance(value, str) else json.dumps(value)))\n"
      "walk([], json.load(sys.stdin))\n";
  const CommandResult r = run_python(script, text);
  JsonLeaves parsed;
  parsed.ok = r.status == 0;
  parsed.error = r.err;
  for (const std::string& line : text_lines(r.out)) {
    const auto equals = line.find('=');
    if (equals != std::string::npos) parsed.leaves[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return parsed;
}

XmlDocument parse_xml(const std::string& text) {
  // One line an element: the tag, its text, then name=value for each attribute, parted by tabs,
  // with the tabs, line ends and backslashes inside them escaped.
  static const std::string script =
      "import sys, xml.etree.ElementTree as ET\n"
      "def esc(s): return (s or '').replace('\\\\', '\\\\\\\\').replace('\\t', '\\\\t').replace('\\n', '\\\\n')\n"
      "def name(t): return t.split('}', 1)[-1]\n"
      "root = ET.fromstring(sys.stdin.buffer.read())\n"
      "for e in root.iter():\n"
      "    cells = [name(e.tag), esc(e.text)] + [name(k) + '=' + esc(v) for k, v in e.attrib.items()]\n"
      "    print('\\t'.join(cells))\n";
  const CommandResult r = run_python(script, text);
  const auto unescape = [](const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
      if (field[i] != '\\' || i + 1 == field.size()) {
        out += field[i];
        continue;
      }
      const char next = field[++i];
      out += next == 't' ? '\t' : next == 'n' ? '\n' : next;
    }
    return out;
  };
  XmlDocument document;
  document.ok = r.status == 0;
  document.error = r.err;
  for (const std::string& line : text_lines(r.out)) {
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t at; (at = line.find('\t', from)) != std::string::npos; from = at + 1) cells.push_back(line.substr(from, at - from));
    cells.push_back(line.substr(from));
    XmlElement element{cells[0], {}, cells.size() > 1 ? unescape(cells[1]) : ""};
    for (std::size_t c = 2; c < cells.size(); ++c) {
      const auto equals = cells[c].find('=');
      element.attributes[cells[c].substr(0, equals)] = unescape(cells[c].substr(equals + 1));
    }
    document.elements.push_back(std::move(element));
  }
  return document;
}

std::string rtrim(const std::string& text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

std::string trim_blanks(const std::string& text) {
  const auto begin = text.find_first_not_of(' ');
  return begin == std::string::npos ? std::string() : rtrim(text.substr(begin));
}

std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

std::vector<std::string> needed_libraries(const std::filesystem::path& program) {
  const CommandResult dynamic = run_command({{"readelf", "-d", program.string()}, "", {}, {}, "/usr/bin/env"});
  std::vector<std::string> libraries;
  for (const std::string& line : text_lines(dynamic.out)) {
    const std::size_t open = line.find("(NEEDED)");
    if (open == std::string::npos) continue;
    const std::size_t start = line.find('[', open), end = line.find(']', open);
    if (start != std::string::npos && end != std::string::npos) libraries.push_back(line.substr(start + 1, end - start - 1));
  }
  return libraries;
}

}  // namespace travo::test
