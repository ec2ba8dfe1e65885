#include "screens/help/help_pages.h"

#include <cstddef>

#include "codepage/cp437_literal.h"
#include "toolkit/screen.h"

namespace travo {
namespace {

enum class Title { ToExit, MainMenu, MainMenuShifted };

struct PageText {
  HelpTopic topic;
  Title title;
  bool context;
  int first_row;
  std::vector<const char*> lines;  // the text rows inside the frame, trailing blanks left off
};

// The pages in the order of their table; the texts are written as they appear on the screen.
const std::vector<PageText>& pages() {
  static const std::vector<PageText> table = {
      {HelpTopic::BulletPath, Title::ToExit, true, 1,
       {"   Completing all entries will allow the calculation and display of bullet",
        " paths and energies.",
        "",
        "   Defaults are:- Atmospheric correction = 1 or as set by the setTings menu.",
        "                  Number of Range Intervals = 9. (The maximum)",
        "                  Angle of fire (uphill or downhill) = 0 or level.",
        "                  Crosswind = 10 mph/kph",
        "",
        "   Limits are 1500yds/1350m maximum range and 400 ft/sec or 122 m/sec minimum",
        " muzzle velocity.  If the bullet velocity falls to 201 ft/sec or 61 m/sec the",
        " results in that range will either be in error or rejected."}},
      {HelpTopic::ComparePaths, Title::ToExit, true, 1,
       {"   Gives a quick performance comparison when bullet weight, muzzle velocity,",
        " ballistic coefficient, or range is changed.",
        "",
        "   The range limits are 1500 yds./1350 mtrs.  The minimum muzzle velocity is",
        " 400 ft/sec or 122 m/sec.  If the velocity falls to 201 ft/sec. or 61 m/sec.",
        " the results in that range will either be in error or rejected."}},
      {HelpTopic::VelocityDrop, Title::ToExit, true, 1,
       {"   If you can find the bullet velocities at two different ranges, either from",
        " your own measurements or from published figures, this is the most accurate",
        " way of calculating the ballistic coefficient."}},
      {HelpTopic::BulletShape, Title::ToExit, true, 1,
       {"   This is the least accurate way of estimating the ballistic coefficient as",
        " it requires precise measurements of dubious parameters.  It is a slight bit",
        " better than nothing, however."}},
      {HelpTopic::CompareBullets, Title::ToExit, true, 1,
       {"   This method of finding the ballistic coefficient is fairly accurate.  It",
        " depends upon comparing a bullet with an unknown coefficient to one with a",
        " known coefficient and having a similar shape.  This is where a good reload-",
        " ing manual that illustrates bullets and gives their ballistic coefficients",
        " comes in handy.  Note that the diameters and/or weights do not have to be",
        " the same."}},
      {HelpTopic::Functions, Title::MainMenu, true, 1,
       {"   A minimum of 3 and a maximum of 80 entries are allowed.  The low and high",
        " entries are shown along with the mean.  Population and sample variances and",
        " standard deviations are calculated.  95% and 99% confidence intervals are",
        " computed. (The explanation of these terms can be found in elementary texts",
        " on statistics)",
        "",
        "   `Q' is a figure used to get a rough idea of the accuracy potential of my",
        " loads.  I chronograph a number of loads, normally 10, then take the square",
        " root of the average velocity divided by the standard deviation.  While this",
        " method is not infallible in most cases it does correspond to load accuracy.",
        "",
        "   F4 reads the velocities of a chronograph file, or of each file of a card,",
        " into the grid: type its name and, if it holds several strings, choose one.",
        " Readings more than 10% from the median of their string are pointed out."}},
      {HelpTopic::CompareRawData, Title::MainMenu, true, 1,
       {"   Compares the values obtained from two sets of raw data.  Enter the first",
        " set of data and process, then the second.  A t test (single tailed) will de-",
        " termine the probability of which mean is greater.  A two tailed test will",
        " determine the probability of the means being different.",
        "",
        "   The total number of entries may not be greater than 70 or the program's",
        " computational limits will be exceeded.",
        "",
        "   F4 reads a string from a chronograph file into the grid, as on Functions.",
        " A file brings in no more velocities than the 70 entries allow."}},
      {HelpTopic::CompareData, Title::MainMenu, true, 1,
       {"   Compares results obtained from two preprocessed sets of data.  Enter the",
        " mean, standard deviation, and number of entries from each sample.  A t test",
        " (single tailed) will determine the probability of which mean is greater.  A",
        " two tailed test will determine the probability of the means being different.",
        "",
        "   The total number of entries may not be greater than 70 or the program's",
        " computational limits will be exceeded."}},
      {HelpTopic::StatsOverview, Title::MainMenu, false, 2,
       {"   Can help decide such things as whether any performance differences are due",
        " to real change or simply to chance.",
        "",
        "   When entering data the right and left arrow keys move the cursor within",
        " the entry window. The up and down arrow keys will move the cursor to another",
        " window. Ctrl-Rt.Arr and Ctrl-Lft.Arr will move you to another column if one",
        " exists.  Alt-C will erase the contents of the entry window and Alt-R will",
        " restore an erased entry.  These editing features are common to most of the",
        " other entry screens in TRAVO"}},
      {HelpTopic::Energy, Title::ToExit, true, 1,
       {"   Computes bullet kinetic energy, gun recoil, and bullet rotational energy.",
        " The rotational energy is shown only to illustrate what a comparatively minor",
        " role it has in relation to overall bullet energy."}},
      {HelpTopic::Twist, Title::ToExit, true, 1,
       {"   Calculates the approximate minimum barrel twist necessary to stabilize a",
        " bullet of a given weight and length.  A bullet with too low a rate of spin",
        " will be inaccurate and is apt to tumble or keyhole."}},
      {HelpTopic::VelBrlTemp, Title::ToExit, true, 1,
       {"   Calculates the approximate change to muzzle velocity when changes are made",
        " to barrel length and powder temperature."}},
      {HelpTopic::ConvertCount, Title::ToExit, true, 1,
       {"   This procedure is for the benefit of others, who like myself, still have",
        " old style chronographs that give their readouts in octal form.  The clock",
        " frequency can be obtained from the maker's manual if you don't know it.  The",
        " default is 400Khz (my own).  When the screen spacing and octal count are en-",
        " tered the decimal equivalent of the octal count will be shown to its right",
        " and the bullet velocity will be displayed."}},
      {HelpTopic::MiscOverview, Title::MainMenu, false, 2,
       {"    Except for the octal to decimal conversions most of these routines will",
        "  just give ball park figures.  Nevertheless they show the rough amount and",
        "  direction of change."}},
      {HelpTopic::BallsOverview, Title::MainMenuShifted, false, 2,
       {"   This may appeal mainly to those who shoot old style guns.  The conversions",
        " are not always 100% exact but they are close enough for government work.",
        "   Shotgun gauge (bore) is shown to the nearest integer value.  That is, you",
        " won't see something like a 12.345 gauge.  If you enter it as such it will be",
        " accepted and computed but it will be displayed as 12 gauge."}},
      {HelpTopic::AtmosphericCorrection, Title::ToExit, true, 1,
       {"   Corrects for air density changes that affect bullet path and ballistic co-",
        " efficient calculations.",
        "",
        "   The pressure given in weather reports is not the pressure where you are.",
        " It is an altimeter setting (QNH): the pressure reduced to sea level.",
        "",
        "   If you know only your altitude, enter it and leave the pressure at its",
        " default QNH of 29.92/101.32 (inches of mercury/kilopascals).  The standard",
        " temperature for that altitude is then offered as the default temperature;",
        " change it if you know the actual one.",
        "",
        "   If you have a barometer, enter an altitude of 0 and the barometer reading",
        " as the pressure.  Entering both an altitude other than 0 and a barometer",
        " reading will double the correction.",
        "",
        "   If you know the QNH for your area it may be entered as the pressure",
        " together with your altitude."}},
      {HelpTopic::SettingsOverview, Title::MainMenu, false, 2,
       {"         Sets various program defaults that can be saved if desired.",
        "",
        "   The miXed units are for those who get their weather reports in metric",
        " units but reload with grains, feet per second and the like.",
        "",
        "   The border colour can only be set on CGA monitors.",
        "",
        "   The error level on exit is meant for batch files: TRAVO ends with the",
        " level set here and a batch file can act upon it.",
        "",
        "   The atmospheric correction compensates for changes in temperature,",
        " pressure and altitude.",
        "",
        "   There are two command line switches.  /B sets colours that can be read on",
        " monochrome monitors and /NFA bypasses the opening and closing sequences.",
        " Either may follow the program name, for example:  TRAVO /B /NFA",
        "",
        "   Use Save Settings to keep your choices for the next time TRAVO is run."}},
      {HelpTopic::ScreensOverview, Title::MainMenu, false, 1,
       {"   Screens saved from within TRAVO with the F9 key can be selected and",
        " displayed again here.",
        "",
        "   They are kept in files named TRAVOSCR with the three letter extension you",
        " gave when saving, and may be picked from a list.  Each file is an exact copy",
        " of the screen image, colour attributes included.",
        "",
        "   Pressing F9 while such a screen is displayed creates a file TRAVOTXT with",
        " the same extension.  It is a text file of 25 rows and 80 columns that most",
        " word processors and spreadsheets can import.",
        "",
        "   The utility SHOW.EXE does the same without the main program.  Put it in",
        " the directory of the TRAVOSCR files and start it with SHOW, a space and the",
        " three letter extension, for example:  SHOW ABC"}},
      {HelpTopic::ShellOverview, Title::MainMenu, false, 2,
       {"   Shell allows you to operate other programs from within TRAVO.  It has many",
        " drawbacks, however.  You may easily get `Out of Memory' or other error mess-",
        " ages while using it.",
        "   DO NOT attempt to add or remove any TSR (Terminate and Stay Resident) pro-",
        " grams while in the shell.  That will certainly create a problem.",
        "   Remember, also, to type and enter EXIT to return to TRAVO after you have",
        " run another program from the shell."}},
  };
  return table;
}

const PageText& page(HelpTopic topic) {
  for (const PageText& p : pages())
    if (p.topic == topic) return p;
  return pages().front();
}

constexpr int kWidth = 80;
constexpr int kTextWidth = kWidth - 2;

// "╔", a run of "═", the title between "╡" and "╞", a run of "═", "╗".
std::string top_row(Title title) {
  const bool to_exit = title == Title::ToExit;
  const std::string text = to_exit ? "╡ <Esc> to Exit ╞"_cp : "╡ <Esc = Main Menu> ╞"_cp;
  const int left_run = title == Title::MainMenuShifted ? 28 : 29;
  const int right_run = kWidth - 2 - left_run - static_cast<int>(text.size());
  return "╔"_cp + repeat(205, left_run) + text + repeat(205, right_run) + "╗"_cp;
}

std::string text_row(const std::string& line) {
  std::string row = line;
  row.resize(static_cast<std::size_t>(kTextWidth), ' ');
  return "║"_cp + row + "║"_cp;
}

std::string bottom_row() { return "╚"_cp + repeat(205, kTextWidth) + "╝"_cp; }

}  // namespace

std::string help_image(HelpTopic topic) {
  const PageText& p = page(topic);
  std::string image = top_row(p.title);
  for (const char* line : p.lines) image += text_row(line);
  image += bottom_row();
  return image;
}

HelpPlacement help_placement(HelpTopic topic) {
  const PageText& p = page(topic);
  HelpPlacement placement;
  placement.rows = static_cast<int>(p.lines.size()) + 2;
  placement.first_row = p.first_row;
  placement.context = p.context;
  // An overview page is painted from one row below its top frame row.
  placement.painted_row = p.context ? p.first_row : p.first_row + 1;
  return placement;
}

std::vector<HelpTopic> all_help_topics() {
  std::vector<HelpTopic> topics;
  for (const PageText& p : pages()) topics.push_back(p.topic);
  return topics;
}

}  // namespace travo
