// Start-up and shut-down of the payroll module inside the suite's main program.
//
// The host calls, in this order:
//   cvnpr::SetCommandLine(argsText);     // the program's command line (network trace switches)
//   cvnpr::InitModuleGlobals();          // "loading": the global objects are built and set up
//   CVNPR::INIT(errors, ini);            // once; null arguments keep the module's own managers
//   ... windows and reports run ...
//   CVNPR::KILL();                       // once: the sibling modules are stopped
//   cvnpr::KillModuleGlobals();          // "unloading": the global objects go
// TOGGLEEASYAUTOENTRYPR() after the host has changed GLO.EASYAUTOENTRY.
//
// Every procedure reports to cvnpr::Errors() (the error manager given to CVNPR::INIT, else the
// module's own). Unloading forgets everything, so a later InitModuleGlobals starts as a fresh load
// (the once-guards of INIT and KILL included).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {
class ErrorClass;
class INIClass;
}  // namespace fw

namespace suite {
class EASYAUTOENTRYCLASS;
class FuzzyClass;
}  // namespace suite

namespace CVNPR {
void INIT(fw::ErrorClass* errorManager, fw::INIClass* iniManager);
void KILL();
}  // namespace CVNPR

void TOGGLEEASYAUTOENTRYPR();

namespace cvnpr {

// Loading and unloading the module.
void InitModuleGlobals();
void KillModuleGlobals();
bool ModuleLoaded();

// The command line the trace switches are read from ("/netall /neterrors ..."); blank by default.
void SetCommandLine(std::string_view commandLine);
// Which trace rule the command line gives: false for "/netnolog" or when none of "/nettalklog",
// "/nettalklogerrors", "/neterrors", "/netall" is present. Switches are whole words, letter case ignored.
bool NetTraceWanted(std::string_view commandLine);
// The command-line switches the module reads ("/netall", "/netnolog" ...), in lower case.
const std::vector<std::string_view>& CommandLineSwitches();
// Whether a word of the command line is one of them: letter case ignored, a value after "=" allowed
// ("/NETERRORS=1").
bool IsCommandLineSwitch(std::string_view word);

// The error manager every procedure uses (the reference; null before load and after unload) and the
// same as a reference that falls back to the framework's default manager when null.
fw::ErrorClass* ErrorManager();
fw::ErrorClass& Errors();
// The INI manager reference (no procedure reads or writes through it).
fw::INIClass* IniManager();
// The module's own objects (null when not loaded).
fw::ErrorClass* ModuleErrorManager();
fw::INIClass* ModuleIniManager();
suite::FuzzyClass* FuzzyMatcher();
suite::EASYAUTOENTRYCLASS* ModuleAutoEntry();

// The spell checker's settings file (255 characters at most) and the dictionary language ("en_US").
std::string SpellSettingsFile();
std::string SpellLanguage();
// The folder of the auto-entry data at load, and the file name of that data ("EasyAutoEntry" and the
// table file extension).
std::string AutoEntryFolder();
inline constexpr std::string_view kTableFileExtension = ".db";
std::string AutoEntryDataFileName();
// The auto-entry folder for a current folder: trailing blanks removed, a separator appended unless it
// already ends in one ("\" for a Windows-style folder, "/" for a folder of this system).
std::string AutoEntryFolderFor(std::string_view currentFolder);

// The sibling modules started by CVNPR::INIT and stopped by CVNPR::KILL, in order. Tests may replace
// the entry points (an empty function is skipped).
struct SiblingModule {
  std::string name;   // "CVNDATA"
  std::function<void(fw::ErrorClass*, fw::INIClass*)> init;
  std::function<void()> kill;
};
const std::vector<SiblingModule>& SiblingModules();
void SetSiblingModules(std::vector<SiblingModule> modules);   // empty = the suite's own

// Clear functions of the module's own queues, run when the module loads and unloads.
void AddModuleQueue(std::function<void()> clear);

}  // namespace cvnpr
