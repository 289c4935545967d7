#include "host/main_window.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <map>
#include <thread>

#include "cvnpr/frame/warnings.h"
#include "host/session.h"
#include "host/company_report.h"
#include "host/exports.h"
#include "host/halt.h"
#include "host/signon_window.h"
#include "host/users.h"
#include "platform/data/globals.h"
#include "platform/framework/ini.h"
#include "platform/framework/window_manager.h"
#include "platform/rt/strings.h"
#include "platform/db/file.h"
#include "platform/ui/events.h"
#include "platform/ui/message.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"

namespace host {

namespace {

// Posted to the main window when a procedure thread has ended; the event's data is the status text.
constexpr int kProcedureEnded = ui::Event::User + 1;

std::string autoEntryText() {
  return std::string("Type-ahead auto-entry: ") + (GLO.EASYAUTOENTRY ? "on" : "off");
}

// A menu item's text as a person reads it: without its access-key marks ("&&" is a plain "&").
std::string menuText(std::string_view caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

// The menu of a family: "&Lists", "Report &Settings" (an access key no other menu of the bar uses).
std::string menuTitle(std::string_view family) {
  if (family == "Forms") return "For&ms";
  if (family == "Report Settings") return "Report &Settings";
  if (family == "Report Servers") return "Report Ser&vers";
  if (family == "Procedures") return "Pro&cedures";
  return "&" + std::string(family);
}

// The host's own procedures of the File menu (not the module's exports), each on its own thread.
std::vector<ExportedProcedure> fileProcedures() {
  return {{"CompanyTablesReport", "File", "&Company Tables Report...", CompanyTablesReport, Input::Window},
          {"BrowseUsers", "File", "&Users...", BrowseUsers, Input::Window},
          {"ChangePassword", "File", "Change &Password...", ChangePassword, Input::Window}};
}

void place(ui::Control& c, long x, long y, long width, long height) {
  c.x = x;
  c.y = y;
  c.width = width;
  c.height = height;
}

}  // namespace

// ---- procedure threads ---------------------------------------------------------------------------

ProcedureThreads::~ProcedureThreads() {
  std::vector<Entry> left;
  {
    std::lock_guard lk(m_);
    left.swap(threads_);
  }
  for (const Entry& e : left) ui::join(e.thread);
}

int ProcedureThreads::start(const ExportedProcedure& p, std::function<void(const std::string&)> ended) {
  auto flag = std::make_shared<std::atomic<bool>>(false);
  std::lock_guard lk(m_);
  const std::string name(p.name);
  std::function<void()> run = p.run;
  int thread = ui::start(
      [run = std::move(run), name, ended = std::move(ended), flag, ends = ends_] {
        std::string failure;
        try {
          run();
        } catch (const cvnpr::ProgramHalt& h) {  // a warning ended the program: its message was shown
          failure = h.finalMessage;
        } catch (const std::exception& e) {
          failure = e.what();
        } catch (...) {
          failure = "an unknown error";
        }
        if (!failure.empty() && !halted()) {
          try {
            ui::Message(name + " stopped because of an error:|" + failure, "Payroll", ui::Icon::Hand);
          } catch (...) {  // no driver can show it: the status line still tells
          }
        }
        if (ended) ended(failure);
        {
          std::lock_guard lk(ends->m);
          flag->store(true);
        }
        ends->cv.notify_all();
      },
      name);
  threads_.push_back({thread, name, flag});
  return thread;
}

void ProcedureThreads::reap() {
  std::vector<int> finished;
  {
    std::lock_guard lk(m_);
    for (auto it = threads_.begin(); it != threads_.end();) {
      if (it->done->load()) {
        finished.push_back(it->thread);
        it = threads_.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (int t : finished) ui::join(t);
}

int ProcedureThreads::running() {
  reap();
  std::lock_guard lk(m_);
  return static_cast<int>(threads_.size());
}

bool ProcedureThreads::closeAll(double seconds) {
  using clock = std::chrono::steady_clock;
  const auto deadline = clock::now() + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(seconds));
  auto allDone = [this] {
    std::lock_guard lk(m_);
    for (const Entry& e : threads_)
      if (!e.done->load()) return false;
    return true;
  };
  for (;;) {
    if (running() == 0) return true;
    if (clock::now() >= deadline) return false;
    std::vector<int> targets;  // one request a second: nested windows close in turn
    {
      std::lock_guard lk(m_);
      for (const Entry& e : threads_) targets.push_back(e.thread);
    }
    for (int t : targets) ui::post(ui::Event::CloseDown, 0, t);
    std::unique_lock lk(ends_->m);  // woken when a thread ends
    ends_->cv.wait_until(lk, std::min(deadline, clock::now() + std::chrono::seconds(1)), allDone);
  }
}

// ---- the window ----------------------------------------------------------------------------------

void buildMainWindow(ui::Window& w) {
  const std::string company = COMPANYNAME.clip();
  w.procedure = "Main";
  // the demonstration company says so: its user signs on without a password
  w.caption = "Payroll - " + company + (signedOnToDemonstration() ? " (demonstration)" : "");
  w.width = 300;
  w.height = 84;
  w.resizable = true;

  const int bar = w.add(ui::Kind::MenuBar, "?MenuBar").feq;
  const int file = w.add(ui::Kind::Menu, "?FileMenu", bar).feq;
  w[file].text = "&File";
  for (const ExportedProcedure& p : fileProcedures()) {
    ui::Control& item = w.add(ui::Kind::Item, "?" + p.name, file);
    item.text = p.caption;
    item.tip = p.name;
  }
  w.add(ui::Kind::Item, "?Exit", file).text = "E&xit";
  const std::vector<ExportedProcedure> procedures = exportedProcedures();
  for (std::string_view family : kFamilies) {
    int menu = 0;
    for (const ExportedProcedure& p : procedures) {
      if (p.family != family) continue;
      if (!menu) {
        std::string use = "?";
        for (char c : family)
          if (c != ' ') use += c;
        menu = w.add(ui::Kind::Menu, use + "Menu", bar).feq;
        w[menu].text = menuTitle(family);
      }
      ui::Control& item = w.add(ui::Kind::Item, "?" + p.name, menu);
      item.text = p.caption;
      item.tip = p.name;
    }
  }

  const struct {
    const char* prompt;
    const char* use;
    std::string text;
  } lines[] = {
      {"Company:", "?CompanyName", company},
      {"Folder:", "?DataPath", rt::fromUtf8(DATAPATH.clip())},  // a path: the file system's UTF-8
      {"User:", "?UserID", USERID.clip()},
  };
  long y = 8;
  for (const auto& line : lines) {
    place(w.add(ui::Kind::Prompt), 8, y, 44, 10);
    w[w.count()].text = line.prompt;
    ui::Control& s = w.add(ui::Kind::String, line.use);
    place(s, 54, y, 238, 10);
    s.text = line.text;
    s.dataText = true;   // a name or a folder as written: "Smith & Sons" keeps its "&"
    y += 12;
  }
  ui::Control& autoEntry = w.add(ui::Kind::String, "?AutoEntry");
  place(autoEntry, 8, y + 4, 284, 10);
  autoEntry.text = autoEntryText();
  ui::Control& status = w.add(ui::Kind::String, "?Status");
  place(status, 8, y + 16, 284, 10);
  status.text = "Ready";
}

void runMainWindow(const MainWindowHooks& hooks) {
  ui::Window w;
  buildMainWindow(w);
  ProcedureThreads threads;
  std::map<int, ExportedProcedure> items;
  std::vector<ExportedProcedure> offered = fileProcedures();
  for (ExportedProcedure& p : exportedProcedures()) offered.push_back(std::move(p));
  for (ExportedProcedure& p : offered) {
    const int feq = w.feq("?" + p.name);
    items[feq] = std::move(p);
  }
  const int exitItem = w.feq("?Exit"), status = w.feq("?Status"), autoEntry = w.feq("?AutoEntry");
  ui::Window* self = &w;
  fw::INIClass* places = fw::windowPlaces();  // the desktop keeps the window's place between runs
  if (places) fw::restoreWindowPlace(*places, w.procedure, w);
  w.open();
  while (w.accept()) {
    switch (w.event()) {
      case ui::Event::OpenWindow:
        if (auto company = db::Database::current(); company && company->readOnly()) {
          w.setText(status, "Read-only company: nothing can be saved");
          ui::Message("This company is read-only for you: you can look at it, but nothing can be saved.|"
                      "Ask for write access to its folder and its company.db to make changes.",
                      "Payroll", ui::Icon::Exclamation);
        }
        if (hooks.opened) hooks.opened(w);
        break;
      case ui::Event::Accepted: {
        if (w.field() == exitItem) {
          w.post(ui::Event::CloseWindow);
          break;
        }
        auto it = items.find(w.field());
        if (it == items.end()) break;
        const std::string name = it->second.name;
        const std::string shown = menuText(it->second.caption.empty() ? name : it->second.caption);
        w.setText(status, "Running " + shown);
        threads.start(it->second, [self, name, shown, ended = hooks.ended](const std::string& failure) {
          if (ended) ended(name, failure);
          self->post(kProcedureEnded, 0, 0, failure.empty() ? shown + " ended" : shown + " stopped: " + failure);
        });
        break;
      }
      case kProcedureEnded:
        w.setText(status, w.eventData());
        w.setText(autoEntry, autoEntryText());
        break;
      case ui::Event::CloseWindow: case ui::Event::CloseDown:
        // The procedures' threads first, then any other thread they started (a data message, a
        // progress note): none is left running when the program ends.
        if ((threads.running() > 0 && !threads.closeAll(hooks.closeWait)) || !ui::endOtherThreads(hooks.closeWait)) {
          if (halted()) endAfterHalt();  // the program must end: a window that stays cannot keep it
          ui::Message("Some payroll windows are still open.|Close them, then leave again.", "Payroll",
                      ui::Icon::Exclamation);
          w.cycle();
          continue;
        }
        // A warning ended the program: the procedures' windows have closed, and the final message is
        // the last thing shown (while this window still keeps the desktop's event loop going).
        if (halted()) ui::Message(haltMessage(), "Payroll", ui::Icon::Hand);
        break;
      default:
        break;
    }
  }
  if (places) fw::keepWindowPlace(*places, w.procedure, w);
}

}  // namespace host
