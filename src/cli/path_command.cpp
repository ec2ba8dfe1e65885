// travo path: the trajectory table of the Bullet Path screen, with the path for every zero range.
#include <cctype>

#include "calculations/ballistics/bullet_path.h"
#include "charts/svg.h"
#include "cli/chart_output.h"
#include "cli/commands.h"
#include "cli/entry_options.h"
#include "cli/path_chart.h"
#include "cli/screen_line.h"

namespace travo::cli {
namespace {

using calculations::EntryTexts;

calculations::EntryTable entries() { return calculations::bullet_path_entries(); }

// The result screen's rows as text, as the calculation lays them out: the texts at their
// columns, the rules across the frame.
std::vector<std::string> table_text(const calculations::BulletPathResult& result) {
  std::vector<ScreenLine> rows;
  std::vector<bool> rules;
  const auto at = [&](int row) -> ScreenLine& {
    const auto index = static_cast<std::size_t>(row - 3);
    if (rows.size() <= index) {
      rows.resize(index + 1);
      rules.resize(index + 1, false);
    }
    return rows[index];
  };
  calculations::lay_out_rows(
      result, [&](int row, const calculations::Piece& piece) { at(row).put_piece(piece); },
      [&](int row) {
        at(row);
        rules[static_cast<std::size_t>(row - 3)] = true;
      });
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < rows.size(); ++i) lines.push_back(rules[i] ? utf8(std::string(78, '\xCD')) : rows[i].text());
  return lines;
}

// The data table: one row per range point, a column per line of the result.
Table data_table(const calculations::BulletPathResult& result) {
  Table table;
  for (const calculations::TableLine& line : result.lines) {
    table.keys.push_back(line.key);
    table.units.push_back(line.unit);
  }
  const std::size_t points = result.lines[calculations::kPathRangeLine].cells.size();
  for (std::size_t i = 0; i < points; ++i) {
    std::vector<std::string> row;
    for (const calculations::TableLine& line : result.lines) row.push_back(data_value(line.cells[i].figure));
    table.rows.push_back(row);
  }
  return table;
}

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// --drag: which standard drag function the point-mass engine integrates over; none: the closed form.
struct DragChoice {
  calculations::DragModel model = calculations::DragModel::ClosedForm;
  std::string name;  // "g1" or "g7"; empty for the closed form
};

DragChoice drag_choice(const Options& o) {
  const auto drag = o.get("drag");
  if (!drag) return {};
  if (*drag == "g1") return {calculations::DragModel::G1, *drag};
  if (*drag == "g7") return {calculations::DragModel::G7, *drag};
  throw CommandError("--drag: '" + *drag + "' is none of g1, g7");
}

// An entry as given, with its unit: "150 gr.".
std::string with_unit(const EntryTexts& e, int entry, UnitSystem units) {
  const std::string text = data_value(e[static_cast<std::size_t>(entry)]);
  const std::string unit = entry_unit_name(entries()[static_cast<std::size_t>(entry)], units);
  return unit.empty() ? text : text + " " + unit;
}

void write_path_chart(const std::string& file, const calculations::BulletPathResult& result, const EntryTexts& e,
                      UnitSystem units, const DragChoice& drag) {
  using namespace calculations;
  const std::string coefficient = with_unit(e, kPathCoefficient, units) + (drag.name.empty() ? "" : " " + upper(drag.name));
  const std::string title = "Bullet path: " + with_unit(e, kPathWeight, units) + ", BC " + coefficient +
                            ", " + with_unit(e, kPathVelocity, units) + ", sight height " +
                            with_unit(e, kPathSightHeight, units);
  write_chart_file("--svg", file, charts::to_svg(path_chart(result, title, with_unit(e, kPathCrosswind, units))));
}

Report path_report(const Options& options, CommandIo& io) {
  const Settings settings = command_settings(options, io);
  const UnitSystem units = settings.unit_system();
  const DragChoice drag = drag_choice(options);
  const EntryTexts texts = entry_texts(options, entries(), settings);
  calculations::BulletPathEntries path = calculations::bullet_path_values(units, texts);
  path.drag = drag.model;
  const auto outcome = calculations::bullet_path(path);
  if (outcome.refused()) refuse(outcome.refusal(), entries(), texts);

  Report report;
  report.unit_system = unit_system_name(settings);
  report.text = table_text(*outcome);
  report.sections.push_back(entries_section(entries(), texts, units));
  if (!drag.name.empty()) {
    // The table is the point-mass engine's: said above it, and among the entries.
    report.text.insert(report.text.begin(), " Point-mass trajectory over the " + upper(drag.name) + " drag function");
    report.sections.back().figures.push_back({"drag", drag.name, "", true, "Drag function"});
  }
  report.tables.push_back(data_table(*outcome));
  if (const auto svg = options.get("svg")) write_path_chart(*svg, *outcome, texts, units, drag);
  return report;
}

}  // namespace

CommandDef path_command() {
  std::vector<OptionDef> options = entry_options(entries());
  options.push_back({"drag", "g1|g7", "integrate over the G1 or G7 drag function instead of the closed form", ""});
  options.push_back({"svg", "FILE", "the path for each zero range and the drift as an SVG chart", ""});
  return {
      .name = "path",
      .synopsis = "[" + required_options(entries()) + "] [--svg FILE] [options]",
      .summary = "the trajectory table of Bullet Path, with the path for every zero range",
      .options = options,
      .takes_operands = false,
      .build = path_report,
  };
}

}  // namespace travo::cli
