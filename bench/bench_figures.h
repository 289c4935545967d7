// How a benchmark prints its figures: one line each, "name value" for a figure without a target and
// "name value target" for one with a target ("<=2", ">=0.9"). A figure that misses its target (or
// could not be measured: a negative or non-finite value) is remembered; benchfig::finish() names the
// missed figures on stderr and answers the program's exit status (1 when any was missed), so that a
// regression fails the benchmark where it happens.
//
//   benchfig::value("open_ms_500", t500);
//   benchfig::atMost("open_growth", t5000 / t500, 2);
//   return benchfig::finish("bench_x");
#pragma once

#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

namespace benchfig {

inline std::vector<std::string>& missedFigures() {
  static std::vector<std::string> missed;
  return missed;
}

// A figure without a target.
inline void value(const std::string& name, double v, int places = 2) {
  std::printf("%s %.*f\n", name.c_str(), places, v);
  std::fflush(stdout);
}
inline void text(const std::string& name, const std::string& v) {
  std::printf("%s %s\n", name.c_str(), v.c_str());
  std::fflush(stdout);
}

inline void withTarget(const std::string& name, double v, const char* sign, double target, bool met, int places) {
  const bool measured = std::isfinite(v) && v >= 0;
  std::printf("%s %.*f %s%g%s\n", name.c_str(), places, v, sign, target, measured && met ? "" : "  MISSED");
  std::fflush(stdout);
  if (!measured || !met) missedFigures().push_back(name);
}
inline void atMost(const std::string& name, double v, double target, int places = 2) {
  withTarget(name, v, "<=", target, v <= target, places);
}
inline void atLeast(const std::string& name, double v, double target, int places = 2) {
  withTarget(name, v, ">=", target, v >= target, places);
}

// The exit status: 0 when every figure met its target.
inline int finish(const char* program) {
  if (missedFigures().empty()) return 0;
  std::string names;
  for (const std::string& n : missedFigures()) names += (names.empty() ? "" : ", ") + n;
  std::fprintf(stderr, "%s: missed %s\n", program, names.c_str());
  return 1;
}

inline double median(std::vector<double> t) {
  if (t.empty()) return -1;
  std::sort(t.begin(), t.end());
  const std::size_t n = t.size();
  return n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
}

// Processor time of the whole process (every thread, user and system), in milliseconds: steadier
// than the clock on a machine that other work keeps busy.
inline double cpuMs() {
  struct rusage u {};
  getrusage(RUSAGE_SELF, &u);
  return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}
inline double wallMs(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// The processor cores this machine has free now: the online cores times the share of time they
// were idle over the next second (from /proc/stat); -1 when it cannot be read.
inline double freeCores() {
  auto read = [](unsigned long long& idle, unsigned long long& total) {
    std::FILE* f = std::fopen("/proc/stat", "r");
    if (!f) return false;
    unsigned long long v[10] = {};
    const int n = std::fscanf(f, "cpu %llu %llu %llu %llu %llu %llu %llu %llu %llu %llu", &v[0], &v[1], &v[2], &v[3],
                              &v[4], &v[5], &v[6], &v[7], &v[8], &v[9]);
    std::fclose(f);
    if (n < 5) return false;
    idle = v[3] + v[4];
    total = 0;
    for (int i = 0; i < 8; ++i) total += v[i];   // guest time is counted within user time
    return true;
  };
  unsigned long long idle0 = 0, total0 = 0, idle1 = 0, total1 = 0;
  if (!read(idle0, total0)) return -1;
  std::this_thread::sleep_for(std::chrono::seconds(1));
  if (!read(idle1, total1) || total1 <= total0) return -1;
  const long cores = sysconf(_SC_NPROCESSORS_ONLN);
  return static_cast<double>(cores) * static_cast<double>(idle1 - idle0) / static_cast<double>(total1 - total0);
}

}  // namespace benchfig
