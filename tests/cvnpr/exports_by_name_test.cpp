// Every procedure the module's windows call by name (cvnpr::CallExport) is registered: a name nothing
// answers shows "The Procedure NAME has not been defined." and does nothing, and no build or test
// notices it unless someone presses that button. The module's sources are read for the calls, so a
// new call is covered the day it is written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cvnpr/exports.h"
#include "platform/rt/strings.h"

namespace {

namespace fs = std::filesystem;

// The source tree: CTest passes it in CVN_SOURCE_DIR; a test program started by hand looks for the
// folder holding cvnpr/exports.cpp above the current directory, then above the program itself (a build
// folder lies inside its checkout). The compiler's own file name is not used: objects taken from the
// compiler cache of another checkout carry that checkout's path.
bool HoldsSources(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::is_regular_file(p / "cvnpr" / "exports.cpp", ec);
}

fs::path SourceRootAbove(fs::path from) {
  std::error_code ec;
  for (from = fs::weakly_canonical(from, ec); !from.empty(); from = from.parent_path()) {
    if (HoldsSources(from)) return from;
    if (from == from.root_path()) break;
  }
  return {};
}

fs::path SourceRoot() {
  if (const char* env = std::getenv("CVN_SOURCE_DIR"); env && *env && HoldsSources(env)) return env;
  std::error_code ec;
  if (fs::path p = SourceRootAbove(fs::current_path(ec)); !p.empty()) return p;
  if (fs::path exe = fs::read_symlink("/proc/self/exe", ec); !ec)
    if (fs::path p = SourceRootAbove(exe.parent_path()); !p.empty()) return p;
  return {};
}

// The text without its comments (string and character literals kept whole).
std::string WithoutComments(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '"' || s[i] == '\'') {
      const char q = s[i];
      std::size_t j = i + 1;
      while (j < s.size() && s[j] != q) j += s[j] == '\\' ? 2 : 1;
      out.append(s, i, j + 1 - i);
      i = j + 1;
    } else if (s.compare(i, 2, "//") == 0) {
      while (i < s.size() && s[i] != '\n') ++i;
    } else if (s.compare(i, 2, "/*") == 0) {
      const std::size_t end = s.find("*/", i + 2);
      i = end == std::string::npos ? s.size() : end + 2;
    } else {
      out += s[i++];
    }
  }
  return out;
}

std::vector<std::string> Literals(const std::string& text) {
  std::vector<std::string> out;
  static const std::regex lit("\"([^\"\\\\]*)\"");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), lit); it != std::sregex_iterator(); ++it)
    out.push_back((*it)[1]);
  return out;
}

struct Call {
  std::string file, argument;
  std::vector<std::string> names;
};

// The names a call can run: the literals of its argument; for a variable, the literals it is given in
// the same file (a declaration `name = ...;` or `name[] = {...};`, or the calls of the function that
// takes it as its parameter: `RunEntryForm("UpdatePRTimHd", ...)`).
std::vector<std::string> NamesOf(const std::string& argument, const std::string& text) {
  std::vector<std::string> names = Literals(argument);
  if (!names.empty()) return names;
  std::smatch m;
  if (!std::regex_search(argument, m, std::regex("^\\s*([A-Za-z_]\\w*)"))) return names;
  const std::string id = m[1];
  const std::regex declared("(?:^|[^.\\w])" + id + "\\s*(\\[\\s*\\])?\\s*=\\s*([^;=][^;]*);");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), declared); it != std::sregex_iterator(); ++it)
    for (const std::string& n : Literals((*it)[2])) names.push_back(n);
  const std::regex parameter("\\b(\\w+)\\s*\\(\\s*(?:const\\s+)?(?:char\\s*\\*|std::string_view|std::string\\s*&?)\\s*" +
                             id + "\\b");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), parameter); it != std::sregex_iterator(); ++it) {
    const std::regex calls("\\b" + std::string((*it)[1]) + "\\(\\s*\"([^\"]*)\"");
    for (auto c = std::sregex_iterator(text.begin(), text.end(), calls); c != std::sregex_iterator(); ++c)
      names.push_back((*c)[1]);
  }
  return names;
}

// Every CallExport(...) of the module's sources but the registry's own.
std::vector<Call> CallsByName(const fs::path& root, std::set<std::string>& asked) {
  std::vector<Call> calls;
  for (const auto& entry : fs::recursive_directory_iterator(root / "cvnpr")) {
    const fs::path p = entry.path();
    if (!entry.is_regular_file() || (p.extension() != ".cpp" && p.extension() != ".h")) continue;
    if (p.filename() == "exports.cpp" || p.filename() == "exports.h") continue;
    std::ifstream in(p, std::ios::binary);
    std::stringstream raw;
    raw << in.rdbuf();
    const std::string text = WithoutComments(raw.str());
    // A name the window asks for first (FindExport) is one it can do without: it calls it only when
    // it is there.
    static const std::regex find("FindExport\\(\\s*\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), find); it != std::sregex_iterator(); ++it)
      asked.insert(rt::upper(std::string((*it)[1])));
    static const std::regex call("\\bCallExport\\(");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
      std::size_t at = static_cast<std::size_t>(it->position() + it->length());
      const std::size_t from = at;
      for (int depth = 1; at < text.size() && depth > 0; ++at) depth += text[at] == '(' ? 1 : text[at] == ')' ? -1 : 0;
      Call c;
      c.file = fs::relative(p, root).string();
      c.argument = text.substr(from, at - from - 1);
      c.names = NamesOf(c.argument, text);
      calls.push_back(std::move(c));
    }
  }
  return calls;
}

TEST(ExportsByName, EveryProcedureCalledByNameIsRegistered) {
  const fs::path root = SourceRoot();
  ASSERT_FALSE(root.empty()) << "the module's sources were not found (CVN_SOURCE_DIR)";
  std::set<std::string> asked;
  const std::vector<Call> calls = CallsByName(root, asked);
  ASSERT_GT(calls.size(), 50u) << "the module calls far more procedures by name than were found";

  // Windows of parts of this module not built yet: the health coverage months and the OSHA 301 form.
  // Their callers call them without asking first, so the call stands where the window will be. Each
  // leaves this list when it is registered.
  const std::set<std::string> notYetBuilt = {"PRINTOSHAFORM301", "UPDATEHEALTHCOVERAGEDETAIL"};
  std::set<std::string> unanswered, named;
  for (const Call& c : calls) {
    EXPECT_FALSE(c.names.empty()) << c.file << ": CallExport(" << c.argument
                                  << ") names no procedure this test can read; give the names as literals";
    for (const std::string& n : c.names) {
      const std::string name = rt::upper(n);
      named.insert(name);
      if (asked.count(name)) continue;
      if (!cvnpr::FindExport(n)) {
        unanswered.insert(name);
        EXPECT_TRUE(notYetBuilt.count(name)) << c.file << " calls \"" << n << "\" and no procedure of that name is registered";
      }
    }
  }
  for (const std::string& n : notYetBuilt) {
    EXPECT_TRUE(named.count(n)) << n << " is no longer called: take it off the list";
    EXPECT_TRUE(unanswered.count(n)) << n << " is registered now: take it off the list";
  }
  // The names the scan must have found, written out: the calls of a variable resolve too.
  for (const char* n : {"PRINTW2MAG", "UPDATEPRTEMPQ14", "PRINTSTATEENDOFQUARTER5", "UPDATEVOIDCHECK"})
    EXPECT_TRUE(named.count(n)) << n;
}

}  // namespace
