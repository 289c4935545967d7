// Components the payroll module starts at load: the spell checker's settings, the network trace, the
// type-ahead auto-entry component's module-wide object and the fuzzy matcher. These stand-ins keep
// what they are told and record what they are asked, so start-up and shut-down can be checked; the
// work of the components themselves (checking spelling, proposing entries) is not done here.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace suite {

// ---- spell checker ---------------------------------------------------------------------------------
// JSPELL_SETEXEPATH: the folder the component works from. JSPELL_GETINIFILENAME: the full name of one
// of its files (the folder, a separator, the short name; flag is accepted and ignored).
void JSPELL_SETEXEPATH(std::string_view folder);
std::string JSPELL_GETINIFILENAME(std::string_view shortName, int flag);
std::string spellFolder();

// ---- network trace ---------------------------------------------------------------------------------
// The network library's debug trace: one text line per call, kept in order (thread-safe).
void NetDebugTrace(std::string_view line);
void NetCloseCallBackWindow();
std::vector<std::string> netTraceLines();
int netCallBackWindowCloses();
void clearNetTrace();

// ---- type-ahead auto-entry -------------------------------------------------------------------------
// The component's object: its data file and its on/off status. Every call is recorded in Calls
// ("INITGLOBALS(1,<file>,<text>)", "SETSTATUS(<status>,<flag>)", "CLOSEWINDOW").
class EASYAUTOENTRYCLASS {
 public:
  void INITGLOBALS(int mode, std::string_view dataFile, std::string_view text);
  void SETSTATUS(int status, int flag);
  void CLOSEWINDOW();

  std::string DataFile;
  int Status = 0;
  bool WindowOpen = false;
  std::vector<std::string> Calls;
};

// ---- fuzzy matcher ---------------------------------------------------------------------------------
// The matcher the module sets up at load: Init, numbered options (the module sets 1 to 1 and 2 to 0),
// Kill. Nothing in the module matches through it yet, so it keeps its settings only.
class FuzzyClass {
 public:
  void Init();
  void Kill();
  void SetOption(int option, long value);
  long Option(int option) const;
  bool Inited() const { return inited_; }

 private:
  std::map<int, long> options_;
  bool inited_ = false;
};

}  // namespace suite
