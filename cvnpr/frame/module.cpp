#include "cvnpr/frame/module.h"

#include <atomic>
#include <cctype>
#include <memory>
#include <mutex>

#include "cvnpr/frame/frame_windows.h"
#include "platform/data/cvndata.h"
#include "platform/data/globals.h"
#include "platform/data/table_list.h"
#include "platform/framework/errors.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/ini.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/suite/components.h"
#include "platform/suite/siblings.h"

namespace cvnpr {

namespace {

// The network library's version and the toolchain number the trace lines name.
constexpr std::string_view kNetTag = "[NetTrace]";
constexpr std::string_view kNetVersion = "8.25";
constexpr long kToolchainNumber = 8000;
constexpr std::string_view kTemplateChain = "CVN";

struct ModuleState {
  std::mutex mutex;  // loading, unloading and the sibling list
  bool loaded = false;
  std::string commandLine;
  // the global objects, in the order they are built
  std::unique_ptr<suite::EASYAUTOENTRYCLASS> autoEntry;
  std::unique_ptr<suite::FuzzyClass> fuzzy;
  std::unique_ptr<fw::ErrorClass> errors;
  std::unique_ptr<fw::INIClass> ini;
  std::atomic<fw::ErrorClass*> errorRef{nullptr};
  std::atomic<fw::INIClass*> iniRef{nullptr};
  std::string spellFile, spellLanguage, autoEntryFolder;
  std::atomic<bool> initDone{false}, killDone{false};
  std::vector<SiblingModule> siblings;
  std::vector<std::function<void()>> queues;
};

ModuleState& state() {
  static ModuleState s;
  return s;
}

std::vector<SiblingModule> suiteSiblings() {
  return {
      {"CVNDATA", CVNDATA::INIT, CVNDATA::KILL}, {"CVNMISC", CVNMISC::INIT, CVNMISC::KILL},
      {"CVNM2", CVNM2::INIT, CVNM2::KILL},       {"CVNJC", CVNJC::INIT, CVNJC::KILL},
      {"CVNAP", CVNAP::INIT, CVNAP::KILL},       {"CVNAR", CVNAR::INIT, CVNAR::KILL},
      {"CVNEQ", CVNEQ::INIT, CVNEQ::KILL},       {"CVNGL", CVNGL::INIT, CVNGL::KILL},
  };
}

std::string toolchainVersion() {
  const std::string digits = std::to_string(kToolchainNumber);
  return digits.substr(0, 1) + "." + digits.substr(1, 1);
}

std::string lowerText(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool hasSwitch(std::string_view commandLine, std::string_view sw) {
  const std::string line = lowerText(commandLine);
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    std::size_t j = i;
    while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
    std::string_view word(line.data() + i, j - i);
    if (auto eq = word.find('='); eq != std::string_view::npos) word = word.substr(0, eq);
    if (word == sw) return true;
    i = j;
  }
  return false;
}

void trace(std::string_view text) { suite::NetDebugTrace(std::string(kNetTag) + " " + std::string(text)); }

void clearQueues(ModuleState& s) {
  for (auto& clear : s.queues)
    if (clear) clear();
}

}  // namespace

const std::vector<std::string_view>& CommandLineSwitches() {
  static const std::vector<std::string_view> switches = {"/netall", "/nettalklog", "/nettalklogerrors", "/neterrors",
                                                         "/netnolog"};
  return switches;
}

bool IsCommandLineSwitch(std::string_view word) {
  if (word.empty() || word.find_first_of(" \t") != std::string_view::npos) return false;
  for (std::string_view sw : CommandLineSwitches())
    if (hasSwitch(word, sw)) return true;
  return false;
}

bool NetTraceWanted(std::string_view commandLine) {
  if (hasSwitch(commandLine, "/netnolog")) return false;
  for (std::string_view sw : {"/nettalklog", "/nettalklogerrors", "/neterrors", "/netall"})
    if (hasSwitch(commandLine, sw)) return true;
  return false;
}

void SetCommandLine(std::string_view commandLine) {
  std::lock_guard lock(state().mutex);
  state().commandLine = std::string(commandLine);
}

std::string AutoEntryFolderFor(std::string_view currentFolder) {
  std::string folder = rt::clip(currentFolder);
  if (folder.empty()) return folder;
  const char last = folder.back();
  if (last == '\\' || last == '/') return folder;
  const bool windowsStyle = folder.find('\\') != std::string::npos || (folder.size() >= 2 && folder[1] == ':');
  folder += windowsStyle ? '\\' : '/';
  return folder;
}

std::string AutoEntryDataFileName() { return "EasyAutoEntry" + std::string(kTableFileExtension); }

void InitModuleGlobals() {
  ModuleState& s = state();
  std::lock_guard lock(s.mutex);
  if (s.loaded) return;
  // 1. spell-check texts and the module's queues
  s.spellFile.clear();
  s.spellLanguage.clear();
  clearQueues(s);
  // 2. the global objects
  s.autoEntry = std::make_unique<suite::EASYAUTOENTRYCLASS>();
  s.fuzzy = std::make_unique<suite::FuzzyClass>();
  s.errors = std::make_unique<fw::ErrorClass>();
  s.ini = std::make_unique<fw::INIClass>();
  s.initDone = false;
  s.killDone = false;
  // 3.1 Each reporting thread keeps its own error status: handing every thread the loading thread's
  // status object would let threads write one object at the same time.
  s.errors->Init(nullptr);
  // 3.2, 3.3
  s.ini->Init(".\\cvnpr.INI", 0, 0);
  s.iniRef = s.ini.get();
  if (s.errorRef.load() == nullptr) s.errorRef = s.errors.get();
  // 3.4
  s.fuzzy->Init();
  s.fuzzy->SetOption(1, 1);
  s.fuzzy->SetOption(2, 0);
  // 3.5
  const std::string current = rt::currentFolder();
  suite::JSPELL_SETEXEPATH(current);
  s.spellFile = suite::JSPELL_GETINIFILENAME("sol.ini", 1);
  if (s.spellFile.size() > 255) s.spellFile.resize(255);
  s.spellLanguage = "en_US";
  // 3.6
  if (NetTraceWanted(s.commandLine)) {
    trace("Template Version = " + std::string(kNetVersion));
    trace("Compiler Version = " + toolchainVersion());
    trace("Object Version = " + std::string(kNetVersion));
    trace("Template Chain = " + std::string(kTemplateChain));
  }
  // 3.7
  s.autoEntryFolder = AutoEntryFolderFor(current);
  s.autoEntry->INITGLOBALS(1, s.autoEntryFolder + AutoEntryDataFileName(), "");
  // the download's wait window and the PDF status window
  InstallFrameWindows();
  s.loaded = true;
}

void KillModuleGlobals() {
  ModuleState& s = state();
  std::lock_guard lock(s.mutex);
  if (!s.loaded) return;
  // 1.1 - 1.5
  suite::NetCloseCallBackWindow();
  if (NetTraceWanted(s.commandLine)) {
    trace("Template Version = " + std::string(kNetVersion));
    trace("Compiler Version = " + toolchainVersion());
    trace("Closing down, Object Version = " + std::string(kNetVersion));
  }
  s.autoEntry->CLOSEWINDOW();
  s.fuzzy->Kill();
  s.ini->Kill();
  s.iniRef = nullptr;
  s.errorRef = nullptr;
  // 2. the objects go; a later load starts afresh
  s.ini.reset();
  s.errors.reset();
  s.autoEntry.reset();
  s.fuzzy.reset();
  clearQueues(s);
  s.initDone = false;
  s.killDone = false;
  s.loaded = false;
}

bool ModuleLoaded() {
  std::lock_guard lock(state().mutex);
  return state().loaded;
}

fw::ErrorClass* ErrorManager() { return state().errorRef.load(); }
fw::ErrorClass& Errors() {
  fw::ErrorClass* e = state().errorRef.load();
  return e ? *e : fw::defaultErrors();
}
fw::INIClass* IniManager() { return state().iniRef.load(); }
fw::ErrorClass* ModuleErrorManager() { return state().errors.get(); }
fw::INIClass* ModuleIniManager() { return state().ini.get(); }
suite::FuzzyClass* FuzzyMatcher() { return state().fuzzy.get(); }
suite::EASYAUTOENTRYCLASS* ModuleAutoEntry() { return state().autoEntry.get(); }
std::string SpellSettingsFile() { return state().spellFile; }
std::string SpellLanguage() { return state().spellLanguage; }
std::string AutoEntryFolder() { return state().autoEntryFolder; }

const std::vector<SiblingModule>& SiblingModules() {
  ModuleState& s = state();
  std::lock_guard lock(s.mutex);
  if (s.siblings.empty()) s.siblings = suiteSiblings();
  return s.siblings;
}

void SetSiblingModules(std::vector<SiblingModule> modules) {
  std::lock_guard lock(state().mutex);
  state().siblings = std::move(modules);
}

void AddModuleQueue(std::function<void()> clear) {
  std::lock_guard lock(state().mutex);
  state().queues.push_back(std::move(clear));
}

}  // namespace cvnpr

namespace CVNPR {

void INIT(fw::ErrorClass* errorManager, fw::INIClass* iniManager) {
  cvnpr::ModuleState& s = cvnpr::state();
  if (s.initDone.exchange(true)) return;
  if (errorManager) s.errorRef = errorManager;
  if (iniManager) s.iniRef = iniManager;
  fw::ErrorClass* errors = s.errorRef.load();
  for (const data::TableEntry& t : data::tables()) fw::access(t.buffer()).SetErrors(errors);
  for (const cvnpr::SiblingModule& m : cvnpr::SiblingModules())
    if (m.init) m.init(errorManager, iniManager);
}

void KILL() {
  cvnpr::ModuleState& s = cvnpr::state();
  if (s.killDone.exchange(true)) return;
  for (const cvnpr::SiblingModule& m : cvnpr::SiblingModules())
    if (m.kill) m.kill();
}

}  // namespace CVNPR

void TOGGLEEASYAUTOENTRYPR() {
  suite::EASYAUTOENTRYCLASS* entry = cvnpr::ModuleAutoEntry();
  if (!entry) return;
  entry->SETSTATUS(GLO.EASYAUTOENTRY != 0 ? 1 : 0, 0);
  const std::string dataPath = rt::clip(DATAPATH.view());
  const bool posix = !dataPath.empty() && dataPath.front() == '/';
  entry->INITGLOBALS(1, dataPath + (posix ? "/" : "\\") + cvnpr::AutoEntryDataFileName(), "");
}
