// The demonstration year as `cvnhost --demo-year FOLDER` builds it, for suites that only start from
// it: building it takes the program about half a minute in release, so it is built once per build of
// the test program (tests/fixtures/company.h, CachedFixtureFolder) and each suite gets a copy.
#pragma once

#include <filesystem>
#include <string>

#include "tests/fixtures/company.h"
#include "tests/host/host_test_util.h"

namespace hosttest {

// The demonstration year in `folder` (new, or an empty folder), as `--demo-year folder` leaves it. The
// year kept is built by `--demo-year` in a folder of the same name, since the company takes its id
// from the name of the folder it is first opened through; it is kept only when the program closed it
// whole (no write-ahead log left). Where nothing can be kept the year is built in `folder` itself.
inline HostRun demoYearIn(const std::string& folder) {
  namespace fs = std::filesystem;
  const std::string name = fs::path(folder).lexically_normal().filename().string();
  HostRun built;
  const std::string kept = testfx::CachedFixtureFolder("demo-year-" + name, [&](const std::string& staged) {
    const std::string year = staged + "/" + name;
    built = runHost({"--demo-year", year});
    std::error_code ec;
    return built.rc == 0 && fs::is_regular_file(year + "/company.db", ec) && !fs::exists(year + "/company.db-wal", ec);
  });
  if (kept.empty()) return runHost({"--demo-year", folder});
  std::error_code ec;
  fs::copy(kept + "/" + name, folder, fs::copy_options::recursive, ec);
  if (ec) return {1, "", "the kept demonstration year " + kept + " cannot be copied to " + folder + ": " + ec.message()};
  return {0, "The demonstration year is in " + folder + " (a copy of " + kept + ")\n", ""};
}

}  // namespace hosttest
