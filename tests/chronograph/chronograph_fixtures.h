#pragma once
// Small files as each device writes them, with the quirks that trip a naive reader, and a way to
// set a reading out as text so a table of cases can say what it expects.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "chronograph/chronograph.h"

namespace travo::test {

using namespace std::string_literals;

// The radar's SD card: "sep=;", header lines padded with a NUL and blanks, CR LF, a shot it did
// not read (V0 = 0) and two misreads in a 2780 string.
inline const std::string kRadarCard =
    "sep=;\r\n"
    "Device ID;LBR-0042;;\0   \r\n"
    "Series No;0089;;\0  \r\n"
    "Total number of shots;0006;;\0 \r\n"
    "Units velocity;fps;;\0    \r\n"
    "Units distances;yd;;\0 \r\n"
    "Stats - Average;2950.0;fps;\r\n"
    "Stats - Highest;4399;fps;\r\n"
    "Stats - Lowest;2011;fps;\r\n"
    "Stats - Ext. Spread;2388;fps;\r\n"
    "Stats - Std. Dev;875.8;fps;\r\n"
    "\r\n"
    "Shot ID;V0;V10;V20;V30;Ke0;Ke10;PF10;Proj. Weight;Date;Time\r\n"
    "0001;2780;2771;2762;2753;2401;2385;389;140;03-14-2023;10:15:01\r\n"
    "0002;2784;2775;2766;2757;2408;2392;390;140;03-14-2023;10:15:40;\r\n"
    "0003;4399;4390;4381;4372;6011;5987;615;140;03-14-2023;10:16:22\r\n"
    "0004;0;0;0;0;0;0;0;140;03-14-2023;10:17:05\r\n"
    "0005;2011;2002;1993;1984;1257;1246;280;140;03-14-2023;10:17:48\r\n"
    "0006;2776;2767;2758;2749;2394;2378;388;140;03-14-2023;10:18:30\r\n"s;

// A report of the radar's card for the series with these muzzle velocities (0: a shot the radar
// did not read), its summary as the radar writes it: the count of every row, the average and the
// sample SD of the shots read, to a tenth.
inline std::string radar_report(const std::string& series, const std::vector<double>& v0s) {
  double sum = 0.0, squares = 0.0;
  int read = 0;
  for (const double v : v0s)
    if (v > 0.0) {
      sum += v;
      ++read;
    }
  const double mean = read > 0 ? sum / read : 0.0;
  for (const double v : v0s)
    if (v > 0.0) squares += (v - mean) * (v - mean);
  const auto tenth = [](double value) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(1);
    text << value;
    return text.str();
  };
  std::ostringstream out;
  out << "sep=;\r\nDevice ID;LBR-0042;;\r\nSeries No;" << series << ";;\r\nTotal number of shots;" << v0s.size()
      << ";;\r\nUnits velocity;fps;;\r\nStats - Average;" << tenth(mean) << ";fps;\r\nStats - Std. Dev;"
      << tenth(read > 1 ? std::sqrt(squares / (read - 1)) : 0.0) << ";fps;\r\n\r\nShot ID;V0;V10;Date;Time\r\n";
  for (std::size_t i = 0; i < v0s.size(); ++i)
    out << (i < 9 ? "000" : "00") << i + 1 << ";" << v0s[i] << ";" << (v0s[i] > 0 ? v0s[i] - 9 : 0) << ";03-14-2023;10:1" << i % 10
        << ":00\r\n";
  return out.str();
}

// The radar's phone app: no spreadsheet hint, metres a second with decimals.
inline const std::string kRadarApp =
    "Device ID;LBR-0042;;\r\n"
    "Series No;0012;;\r\n"
    "Units velocity;m/s;;\r\n"
    "Shot ID;V0;V10;Date;Time\r\n"
    "0001;847.3;844.1;05-02-2024;09:01:10\r\n"
    "0002;848.9;845.6;05-02-2024;09:01:52\r\n"
    "0003;846.2;843.0;05-02-2024;09:02:31\r\n"s;

// LOG.CSV: blank-padded cells, series numbers that restart after a reset, a one-shot series, a
// misread, a series in m/s.
inline const std::string kBarrelLog =
    "Series, 1, Shots:,3\r\n"
    "Min,2725, Max,2808\r\n"
    "Avg,2767 ,S-D,41.5\r\n"
    "ES ,  83\r\n"
    "\r\n"
    "Series,Shot,Speed\r\n"
    " 1, 1, 2725, ft/s\r\n"
    " 1, 2, 2769, ft/s\r\n"
    " 1, 3, 2808, ft/s\r\n"
    "----,----,----,----\r\n"
    "Series, 2, Shots:,1\r\n"
    "Min,2771, Max,2771\r\n"
    "Avg,2771 ,S-D,nan\r\n"
    "ES ,  0\r\n"
    "\r\n"
    "Series,Shot,Speed\r\n"
    " 2, 1, 2771, ft/s\r\n"
    "----,----,----,----\r\n"
    "Series, 1, Shots:,4\r\n"
    "Min,2768, Max,4468\r\n"
    "Avg,3195 ,S-D,848.7\r\n"
    "ES ,  1700\r\n"
    "\r\n"
    "Series,Shot,Speed\r\n"
    " 1, 1, 2770, ft/s\r\n"
    " 1, 2, 4468, ft/s\r\n"
    " 1, 3, 2775, ft/s\r\n"
    " 1, 4, 2768, ft/s\r\n"
    "----,----,----,----\r\n"
    "Series, 2, Shots:,2\r\n"
    "Min,845, Max,847\r\n"
    "Avg,846 ,S-D,1.4\r\n"
    "ES ,  2\r\n"
    "\r\n"
    "Series,Shot,Speed\r\n"
    " 2, 1, 845, m/s\r\n"
    " 2, 2, 847, m/s\r\n"
    "----,----,----,----\r\n"s;

// The sensor's phone app: a date for a label, notes (with an inch mark that opens no quoted
// cell), rows of shot, speed and unit.
inline const std::string kBarrelApp =
    "Synced on:,2024-05-02 18:31\r\n"
    "\r\n"
    "Series,2024-05-01 10:02, Shots:,3\r\n"
    "Notes,165gr SMK, 24\" barrel\r\n"
    "1, 2790, ft/s\r\n"
    "2, 2795, ft/s\r\n"
    "3, 2801, ft/s\r\n"
    "\r\n"
    "Series,2024-05-01 10:30, Shots:,2\r\n"
    "Notes,\r\n"
    "1, 851, m/s\r\n"
    "2, 853, m/s\r\n"s;

// The Doppler chronograph's app in German: a quoted title with a comma, a byte-order mark right
// before "#", speeds in m/s quoted with a decimal comma, narrow no-break spaces before PM, a
// stray mark in the summary and a dot decimal there.
inline const std::string kDopplerGerman =
    "\"105 hybrid, 31.0gt\"\n"
    "\xEF\xBB\xBF#,Tempo (MPS),\xCE\x94 DURCHSCHN. (MPS),KE (J),POWER FACTOR (kgf\xE2\x8B\x85s),ZEIT,CLEAN BORE,COLD BORE,SHOT NOTES\n"
    "1,\"848,2\",\"1,3\",,,1:41:26\xE2\x80\xAFPM,,,\"\"\n"
    "2,\"846,9\",\"0,0\",,,1:42:01\xE2\x80\xAFPM,,,\"\"\n"
    "3,\"845,5\",\"-1,4\",,,1:42:37\xE2\x80\xAFPM,,,\"\"\n"
    "-,,,,,,\n"
    "DURCHSCHNITTSGESCHWINDIGKEIT,\"846,9\",,,,,\n"
    "STANDARDABWEICHUNG,\"1,1\",,,,,\n"
    "\xEF\xBB\xBFGESCHOSSGEWICHT (GRAIN),\"158.0\",,,,,\n"
    "DATUM,\"2. Mai 2024 13:41\",,,,,\n"s;

// The same app in English: a byte-order mark first, an unquoted title, feet a second, a shot
// with no speed, a note with a comma and a line break inside its quotes.
inline const std::string kDopplerEnglish =
    "\xEF\xBB\xBF" "105 hybrid 31.0gt\r\n"
    "#,SPEED (FPS),\xCE\x94 AVG (FPS),KE (FT-LB),POWER FACTOR (kgr\xE2\x8B\x85" "ft/s),TIME,CLEAN BORE,COLD BORE,SHOT NOTES\r\n"
    "1, 2808.2, 13.9, , , 1:41:26 PM, , , \"\"\r\n"
    "2, 2790.1, -4.2, , , 1:42:01 PM, , , \"flinched, then\r\nwind\"\r\n"
    "3, , , , , 1:42:30 PM, , , \"\"\r\n"
    "4, 2784.6, -9.7, , , 1:42:37 PM, , , \"\"\r\n"
    "-,,,,,,\r\n"
    "AVERAGE SPEED,2794.3,,,,,\r\n"
    "STD DEV,10.2,,,,,\r\n"s;

// The same app's newer English CSV: speeds of 1000 f/s and more quoted with a comma between
// the thousands, the summary's labels in capitals, a closing line.
inline const std::string kDopplerThousands =
    "\"22 LR subsonic test, 40gr, 1 of 3\"\r\n"
    "#,SPEED (FPS),\xCE\x94 AVG (FPS),KE (FT-LB),POWER FACTOR (kgr\xE2\x8B\x85" "ft/s),TIME,CLEAN BORE,COLD BORE,SHOT NOTES\r\n"
    "1,\"1,369.8\",-0.8,150.0,54.8,9:02:11 AM,,,\"\"\r\n"
    "2,\"1,371.2\",0.6,150.3,54.8,9:02:40 AM,,,\"\"\r\n"
    "3,\"1,370.9\",0.3,150.2,54.8,9:03:05 AM,,,\"\"\r\n"
    "-,,,,,,\r\n"
    "AVERAGE SPEED,\"1,370.6\",,,,,\r\n"
    "STD DEV,0.6,,,,,\r\n"
    "SPREAD,1.4,,,,,\r\n"
    "Projectile Weight (GRAINS),40.0,,,,,\r\n"
    "Session Note,,,,,,\r\n"
    "All shots included in the calculations\r\n"s;

// The electronic target's archive: two strings, sighters, both velocity columns, a hidden shot
// that the chronograph misread, each string's summary rows (its average and SD, not shots).
inline const std::string kTargetArchive =
    "Target Archived Data (generated Jan 19 2019)\n"
    "Exported 2 strings from Jan 19 of 51 total in archive\n"
    "\n"
    "Jan 19 2019,Shooter,6.5 rifle,600y,\n"
    "\n"
    ",time,id,tags,score,x (mm),y (mm),v (m/s),v (fps),yaw (deg), pitch (deg),quality\n"
    ",10:16:10 am,S1,sighter,5,537,296,764.5,2508,2.5,-15.8,,\n"
    ",10:17:02 am,S2,sighter,5,21,-40,765.1,2510,0.4,1.1,,\n"
    ",10:19:13 am,1,,X,-23,29,838.2,2750,0.3,0.2,,\n"
    ",10:20:40 am,2,,10,12,-8,839.0,2753,0.1,0.9,,\n"
    ",10:21:55 am,(3),hidden/warning-angle,X,-3,9,591.7,1941,9.6,4.2,,\n"
    ",,,,avg:,-5,10,756.3,2481,3.3,1.8,,\n"
    ",,,,SD:,18,19,142.5,468,5.3,2.1,,\n"
    "\n"
    "Jan 19 2019,Shooter,6.5 rifle,800y,\n"
    "\n"
    ",time,id,tags,score,x (mm),y (mm),v (m/s),v (fps),yaw (deg), pitch (deg),quality\n"
    ",11:02:10 am,1,,9,80,-61,840.1,2756,0.2,0.3,,\n"
    ",11:03:30 am,2,,10,-15,22,837.9,2749,0.5,0.1,,\n"
    ",,,,avg:,33,-20,839.0,2753,0.4,0.2,,\n"
    ",,,,SD:,67,59,1.6,5,0.2,0.1,,\n"s;

// The optical chronographs' layout: two strings, newest shot first.
inline const std::string kOpticalList =
    "Shot List,Index,Velocity (f/s),Time\n"
    "String 2,2,2805.1,14:10:31\n"
    "String 2,1,2799.0,14:09:58\n"
    "String 1,3,2790.4,13:52:12\n"
    "String 1,2,2788.0,13:51:40\n"
    "String 1,1,2795.5,13:51:02\n"s;

// A series set out as "label [unit] number:velocity ..." with "!" after a suspect reading and
// the shots left out in parentheses.
inline std::string describe(const chronograph::Series& series) {
  std::ostringstream out;
  out << series.label << " [" << chronograph::unit_name(series.unit) << "]";
  for (const auto& shot : series.shots) out << " " << shot.number << ":" << shot.velocity << (shot.suspect ? "!" : "");
  for (const auto& left : series.left_out) out << " (" << left.number << " " << left.why << ")";
  return out.str();
}

inline std::vector<std::string> describe(const chronograph::Reading& reading) {
  std::vector<std::string> lines;
  for (const auto& series : reading.series) lines.push_back(describe(series));
  return lines;
}

}  // namespace travo::test
