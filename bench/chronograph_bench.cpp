#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "chronograph/chronograph.h"
#include "chronograph/fit.h"
#include "chronograph/read_path.h"

namespace {

// A velocity near 2800 that changes from shot to shot, as a device writes it.
std::string velocity_text(int shot, bool decimals) {
  const int v = 2750 + (shot * 37) % 97;
  return decimals ? std::to_string(v) + "." + std::to_string(shot % 10) : std::to_string(v);
}

const std::string& plain_list() {
  static const std::string text = [] {
    std::string t;
    for (int i = 0; i < 1'000'000; ++i) t += velocity_text(i, true) + "\n";
    return t;
  }();
  return text;
}

const std::string& radar_report() {
  static const std::string text = [] {
    std::string t = "sep=;\r\nDevice ID;LBR-0042;;\r\nSeries No;0089;;\r\nUnits velocity;fps;;\r\n"
                    "Shot ID;V0;V10;V20;V30;Ke0;Ke10;PF10;Proj. Weight;Date;Time\r\n";
    for (int i = 1; i <= 100'000; ++i) {
      const std::string v = velocity_text(i, false);
      t += std::to_string(100000 + i).substr(1) + ";" + v + ";" + v + ";" + v + ";" + v + ";2401;2385;389;140;03-14-2023;10:15:01\r\n";
    }
    return t;
  }();
  return text;
}

const std::string& barrel_log() {
  static const std::string text = [] {
    std::string t;
    for (int s = 0; s < 10'000; ++s) {
      const std::string n = std::to_string(s % 99 + 1);
      t += "Series, " + n + ", Shots:,10\r\nMin,2725, Max,2808\r\nAvg,2775 ,S-D,21.5\r\nES ,  83\r\n\r\nSeries,Shot,Speed\r\n";
      for (int i = 1; i <= 10; ++i) t += " " + n + ", " + std::to_string(i) + ", " + velocity_text(s * 10 + i, false) + ", ft/s\r\n";
      t += "----,----,----,----\r\n";
    }
    return t;
  }();
  return text;
}

// A plain CSV with a header naming its velocity column among others, as a spreadsheet saves it.
const std::string& plain_csv() {
  static const std::string text = [] {
    std::string t = "Shot,Velocity (ft/s),Note\n";
    for (int i = 1; i <= 1'000'000; ++i) t += std::to_string(i) + "," + velocity_text(i, true) + ",\n";
    return t;
  }();
  return text;
}

// The Doppler app's export in English: thousands quoted with a comma, 100 sessions of 1000 shots.
const std::string& doppler_export() {
  static const std::string text = [] {
    std::string t;
    for (int s = 0; s < 100; ++s) {
      t += "\"Session " + std::to_string(s + 1) + ", 140 gr\"\r\n"
           "#,SPEED (FPS),\xCE\x94 AVG (FPS),KE (FT-LB),POWER FACTOR (kgr\xE2\x8B\x85" "ft/s),TIME,CLEAN BORE,COLD BORE,SHOT NOTES\r\n";
      for (int i = 1; i <= 1000; ++i) {
        const std::string v = velocity_text(s * 1000 + i, true);
        t += std::to_string(i) + ",\"" + v.substr(0, 1) + "," + v.substr(1) + "\",-1.2,2401.6,392.1,9:02:11 AM,,,\"\"\r\n";
      }
      t += "-,,,,,,\r\nAVERAGE SPEED,\"2,798.0\",,,,,\r\nSTD DEV,28.0,,,,,\r\nSPREAD,96.9,,,,,\r\n";
    }
    return t;
  }();
  return text;
}

// The electronic target's archive: 1000 strings of 100 shots.
const std::string& target_archive() {
  static const std::string text = [] {
    std::string t = "Target Archived Data (generated May 2 2024)\nExported 1000 strings from May 2 of 1000 total in archive\n\n";
    for (int s = 0; s < 1000; ++s) {
      t += "May 2 2024,A shooter,.308 match rifle,800y,10.8 inch\n\n"
           ",time,id,tags,score,x (mm),y (mm),x (inch),y (inch),v (m/s),v (fps),yaw (deg), pitch (deg),quality\n";
      for (int i = 1; i <= 100; ++i) {
        const std::string v = velocity_text(s * 100 + i, false);
        t += ",10:20:13 am," + std::to_string(i) + ",,X,-52,17,0,0,576.5," + v + ",0.3,0.2,,\n";
      }
      t += ",,,,avg:,,,,,576.5,2798,,,\n,,,,SD:,,,,,8.5,28,,,\n\n";
    }
    return t;
  }();
  return text;
}

// The optical chronographs' shot list: 1000 strings of 100 shots, newest first.
const std::string& optical_list() {
  static const std::string text = [] {
    std::string t = "Shot List,Index,Velocity (f/s),Time\n";
    for (int s = 1000; s >= 1; --s)
      for (int i = 100; i >= 1; --i) t += "String " + std::to_string(s) + " - 42.0 gr," + std::to_string(i) + "," + velocity_text(s * 100 + i, true) + ",14:14:31\n";
    return t;
  }();
  return text;
}

void append_little(std::string& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// The Doppler chronograph's own FIT file of 100 000 shots: a 14-byte header, the shot message's
// definition (timestamp, speed in mm/s, shot number), a record a shot and the CRC.
const std::string& fit_file() {
  static const std::string bytes = [] {
    std::string records = {0x40, 0, 0, static_cast<char>(388 & 0xFF), static_cast<char>(388 >> 8), 3,
                           static_cast<char>(253), 4, static_cast<char>(0x86), 0, 4, static_cast<char>(0x86), 1, 2,
                           static_cast<char>(0x84)};
    for (std::uint32_t i = 1; i <= 100'000; ++i) {
      records += '\0';
      append_little(records, 1084567890 + i, 4);
      append_little(records, static_cast<std::uint32_t>(std::stod(velocity_text(int(i), true)) * 304.8), 4);
      append_little(records, i, 2);
    }
    std::string header = {14, 0x20};
    append_little(header, 2195, 2);
    append_little(header, static_cast<std::uint32_t>(records.size()), 4);
    header += ".FIT";
    append_little(header, travo::chronograph::fit_crc(header), 2);
    std::string whole = header + records;
    append_little(whole, travo::chronograph::fit_crc(whole), 2);
    return whole;
  }();
  return bytes;
}

void read_through(benchmark::State& state, const std::string& bytes) {
  for (auto _ : state) {
    auto result = travo::chronograph::read_chronograph(bytes);
    if (!result.ok()) state.SkipWithError(result.error().reason.c_str());
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

void BM_ChronographPlainMillionShots(benchmark::State& state) { read_through(state, plain_list()); }
BENCHMARK(BM_ChronographPlainMillionShots)->Unit(benchmark::kMillisecond);

void BM_ChronographRadarHundredThousandShots(benchmark::State& state) { read_through(state, radar_report()); }
BENCHMARK(BM_ChronographRadarHundredThousandShots)->Unit(benchmark::kMillisecond);

void BM_ChronographBarrelSensorHundredThousandShots(benchmark::State& state) { read_through(state, barrel_log()); }
BENCHMARK(BM_ChronographBarrelSensorHundredThousandShots)->Unit(benchmark::kMillisecond);

void BM_ChronographPlainCsvMillionShots(benchmark::State& state) { read_through(state, plain_csv()); }
BENCHMARK(BM_ChronographPlainCsvMillionShots)->Unit(benchmark::kMillisecond);

void BM_ChronographDopplerCsvHundredThousandShots(benchmark::State& state) { read_through(state, doppler_export()); }
BENCHMARK(BM_ChronographDopplerCsvHundredThousandShots)->Unit(benchmark::kMillisecond);

void BM_ChronographTargetHundredThousandShots(benchmark::State& state) { read_through(state, target_archive()); }
BENCHMARK(BM_ChronographTargetHundredThousandShots)->Unit(benchmark::kMillisecond);

void BM_ChronographOpticalHundredThousandShots(benchmark::State& state) { read_through(state, optical_list()); }
BENCHMARK(BM_ChronographOpticalHundredThousandShots)->Unit(benchmark::kMillisecond);

void BM_ChronographFitHundredThousandShots(benchmark::State& state) { read_through(state, fit_file()); }
BENCHMARK(BM_ChronographFitHundredThousandShots)->Unit(benchmark::kMillisecond);

// The plain list read from a file on the disk: opening, reading and the reader together.
void BM_ChronographPlainMillionShotsFromFile(benchmark::State& state) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("travo_bench_plain_" + std::to_string(::getpid()) + ".txt");
  std::ofstream(file, std::ios::binary) << plain_list();
  for (auto _ : state) {
    auto result = travo::chronograph::read_chronograph_path(file);
    if (!result.ok()) state.SkipWithError(result.error().reason.c_str());
    benchmark::DoNotOptimize(result);
  }
  std::filesystem::remove(file);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(plain_list().size()));
}
BENCHMARK(BM_ChronographPlainMillionShotsFromFile)->Unit(benchmark::kMillisecond);

}  // namespace
