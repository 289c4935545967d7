#include "platform/ui/headless.h"

#include <algorithm>
#include <sstream>
#include <cctype>
#include <cstdlib>
#include <ctime>

#include "platform/rt/strings.h"
#include "platform/ui/qtdriver.h"
#include "platform/ui/threads.h"
#include "platform/ui/window.h"

namespace {
// The process's CPU time. A procedure thread at work on a slow, busy machine still uses CPU while it
// takes longer than the script's timeout between two steps; a stuck one (waiting on something that never
// comes) uses none. So the timeout runs only while the process is idle, and a bound far above it stops a
// thread that spins for ever.
std::chrono::nanoseconds headlessProcessCpu() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec);
}

constexpr auto headlessBusyBound = std::chrono::minutes(5);

// Tells whether the process has done work since it was last asked: at least a millisecond of CPU.
struct HeadlessActivity {
  std::chrono::nanoseconds cpu = headlessProcessCpu();
  std::chrono::steady_clock::time_point lastBusy = std::chrono::steady_clock::now();
  // The time the process was last seen at work (now, when it has worked since the last call).
  std::chrono::steady_clock::time_point busySince(std::chrono::steady_clock::time_point now) {
    auto c = headlessProcessCpu();
    if (c - cpu >= std::chrono::milliseconds(1)) lastBusy = now;
    cpu = c;
    return lastBusy;
  }
};

// No step taken for the timeout while the process did no work, or for the far bound whatever it did.
bool headlessTimedOut(std::chrono::steady_clock::time_point now, std::chrono::steady_clock::time_point lastProgress,
                      HeadlessActivity& activity, std::chrono::milliseconds timeout) {
  auto quiet = now - std::max(lastProgress, activity.busySince(now));
  return quiet > timeout || now - lastProgress > timeout + headlessBusyBound;
}
}  // namespace

namespace ui {

namespace {
bool same(std::string_view a, std::string_view b) { return rt::equalNoCase(stripAmpersand(a), stripAmpersand(b)); }

const char* kindWord(Step::Kind k) {
  switch (k) {
    case Step::Kind::Type: return "type";
    case Step::Kind::Press: return "press";
    case Step::Kind::Check: return "check";
    case Step::Kind::Radio: return "radio";
    case Step::Kind::Choose: return "choose";
    case Step::Kind::DoubleClick: return "double-click";
    case Step::Kind::Tab: return "tab";
    case Step::Kind::Pick: return "pick";
    case Step::Kind::Key: return "key";
    case Step::Kind::Drop: return "drop";
    case Step::Kind::Close: return "close";
    case Step::Kind::Post: return "post";
    case Step::Kind::Header: return "header";
    case Step::Kind::Expect: return "expect";
    case Step::Kind::ScrollDrag: return "scroll-bar drag";
    case Step::Kind::Wheel: return "wheel";
    case Step::Kind::ExpectRows: return "expect rows";
    case Step::Kind::ExpectVisible: return "expect rows in view";
    case Step::Kind::ExpectHighlight: return "expect highlight";
    case Step::Kind::ExpectReadable: return "expect readable";
    case Step::Kind::ExpectFocus: return "expect focus";
    case Step::Kind::ExpectState: return "expect state";
    case Step::Kind::ExpectSort: return "expect sort mark";
    case Step::Kind::Snapshot: return "snapshot";
    case Step::Kind::Answer: return "answer message";
    case Step::Kind::File: return "file dialog";
    case Step::Kind::Colour: return "colour dialog";
    case Step::Kind::Font: return "font dialog";
    case Step::Kind::Popup: return "popup menu";
    case Step::Kind::Date: return "calendar";
    case Step::Kind::Calculator: return "calculator";
    case Step::Kind::Print: return "print dialog";
    case Step::Kind::DragDrop: return "drag and drop";
    case Step::Kind::ExpectRow: return "expect row";
    case Step::Kind::ExpectFonts: return "expect fonts";
    case Step::Kind::ExpectWhole: return "expect whole text";
    case Step::Kind::Toggle: return "toggle";
    case Step::Kind::ClickCell: return "click a list cell";
    case Step::Kind::ExpectTree: return "expect tree";
    case Step::Kind::Mouse: return "mouse";
    case Step::Kind::ExpectStatus: return "expect status zone";
    case Step::Kind::Resize: return "resize";
    case Step::Kind::MoveWindow: return "move window";
    case Step::Kind::ExpectWindowAt: return "expect window at";
    case Step::Kind::ExpectInFront: return "expect in front";
    case Step::Kind::ExpectPlace: return "expect place";
    case Step::Kind::ExpectDropped: return "expect dropped";
    case Step::Kind::ExpectColumnAt: return "expect column at";
  }
  return "?";
}

// A control by use name, else a button, item, tab, check or radio by caption.
Control* findControl(Window& w, std::string_view name) {
  if (Control* c = w.find(name)) return c;
  for (int i = 1; i <= w.count(); ++i) {
    Control* c = w.control(i);
    if (!c->text.empty() && same(c->text, name)) return c;
  }
  return nullptr;
}
}  // namespace

std::string Step::describe() const {
  std::string out = kindWord(kind);
  if (!window.empty()) out += " [" + window + "]";
  if (!control.empty()) out += " " + control;
  if (!text.empty()) out += " \"" + text + "\"";
  if (number) out += " " + std::to_string(number);
  if (!flag) out += kind == Step::Kind::Type ? " (stays)" : " (cancel)";
  return out;
}

HeadlessDriver::HeadlessDriver() = default;

void HeadlessDriver::addStep(Step s) {
  std::lock_guard lk(m_);
  steps_.push_back(std::move(s));
  ++progress_;
  cv_.notify_all();
}

std::size_t HeadlessDriver::stepsLeft() const {
  std::lock_guard lk(m_);
  return steps_.size() - next_;
}

std::vector<std::string> HeadlessDriver::transcript() const {
  std::lock_guard lk(m_);
  return transcript_;
}

std::vector<MessageRequest> HeadlessDriver::messages() const {
  std::lock_guard lk(m_);
  return messages_;
}

std::string HeadlessDriver::failure() const {
  std::lock_guard lk(m_);
  return failure_;
}

void HeadlessDriver::fail(const std::string& why) {
  std::lock_guard lk(m_);
  if (failure_.empty()) failure_ = why;
  cv_.notify_all();
}

void HeadlessDriver::failLocked(const std::string& why) {
  if (failure_.empty()) {
    failure_ = why;
    transcript_.push_back("FAILED: " + why);
  }
  cv_.notify_all();
  throw ScriptFailure(failure_);
}

void HeadlessDriver::opened(Window& w) {
  std::lock_guard lk(m_);
  open_.push_back(&w);
  names_[&w] = {w.procedure, w.label, w.caption};
  transcript_.push_back("open " + w.name());
  ++progress_;
  cv_.notify_all();
}

void HeadlessDriver::closed(Window& w) {
  std::lock_guard lk(m_);
  open_.erase(std::remove(open_.begin(), open_.end(), &w), open_.end());
  if (lastInput_ == &w) lastInput_ = nullptr;
  waiting_.erase(&w);
  names_.erase(&w);
  transcript_.push_back("close " + w.name());
  ++progress_;
  cv_.notify_all();
}

bool HeadlessDriver::matches(const Step& s, const Window& w) const {
  if (s.window.empty()) return true;
  return same(s.window, w.procedure) || same(s.window, w.label) || same(s.window, w.caption);
}

void HeadlessDriver::changed(Window& w, int control) {
  if (control != 0) return;
  std::lock_guard lk(m_);
  if (auto it = names_.find(&w); it != names_.end()) it->second = {w.procedure, w.label, w.caption};
}

bool HeadlessDriver::matchesOther(const Step& s, const Window* w) const {
  if (s.window.empty()) return true;
  auto it = names_.find(w);
  if (it == names_.end()) return false;
  return std::any_of(it->second.begin(), it->second.end(), [&](const std::string& n) { return same(s.window, n); });
}

bool HeadlessDriver::targetOpen(const Step& s) const {
  return std::any_of(open_.begin(), open_.end(), [&](const Window* w) { return matchesOther(s, w); });
}

bool HeadlessDriver::isAnswer(const Step& s) const {
  switch (s.kind) {
    case Step::Kind::Answer: case Step::Kind::File: case Step::Kind::Colour: case Step::Kind::Font:
    case Step::Kind::Popup: case Step::Kind::Date: case Step::Kind::Calculator: case Step::Kind::Print:
      return true;
    default:
      return false;
  }
}

// A started procedure thread none of whose windows waits for input is still working: it may yet
// open the window the next step is for, so a short stall is no reason to fail while one runs.
bool HeadlessDriver::someThreadWorking() const {
  for (int n : runningThreadNumbers()) {
    bool waits = answering_.count(n) > 0;  // waiting for the answer to a message or dialog
    for (const Window* w : waiting_)
      if (w->thread() == n) waits = true;
    if (!waits) return true;
  }
  return false;
}

void HeadlessDriver::setRootThread(int thread) { rootThread_ = thread; }

std::string HeadlessDriver::workingThreads() const {
  std::string out;
  for (int n : runningThreadNumbers()) {
    bool waits = answering_.count(n) > 0;
    for (const Window* w : waiting_)
      if (w->thread() == n) waits = true;
    if (!waits) out += (out.empty() ? "" : ", ") + threadName(n);
  }
  return out;
}

bool HeadlessDriver::alone(const Window& w) const {
  if (open_.size() > 1) return false;
  if (!onStartedThread()) return runningThreads() == 0;
  return rootThread_ != 0 && w.thread() == rootThread_ && runningThreads() == 1;  // the script's own procedure thread
}

Window* HeadlessDriver::blockedTarget(const Step& s, const Window& waiting) const {
  if (isAnswer(s)) return nullptr;
  for (Window* o : open_)
    if (o != &waiting && o->thread() == waiting.thread() && matchesOther(s, o) && !matchesOther(s, &waiting)) return o;
  return nullptr;
}

void HeadlessDriver::waitInput(Window& w) {
  std::unique_lock lk(m_);
  waiting_.insert(&w);
  struct Leave {
    HeadlessDriver* d;
    Window* w;
    ~Leave() { d->waiting_.erase(w); }
  } leave{this, &w};
  auto start = std::chrono::steady_clock::now();
  auto lastProgress = start;
  HeadlessActivity activity;
  unsigned long seen = progress_;
  for (;;) {
    if (!failure_.empty()) throw ScriptFailure(failure_);
    if (w.pending()) return;
    if (next_ >= steps_.size()) {
      if (w.timer > 0) {
        w.post(Event::Timer);
        return;
      }
      // Alone, nobody else can give this window input: fail at once. With other windows or procedure
      // threads about, one of them may still post to it: fail when nothing moves for the grace time.
      if (alone(w)) failLocked(w.describe() + "\nwaits for input and no step is left");
      cv_.wait_for(lk, std::chrono::milliseconds(20));
      auto now = std::chrono::steady_clock::now();
      if (progress_ != seen) {
        seen = progress_;
        lastProgress = now;
      } else if (now - lastProgress > grace_ && !someThreadWorking()) {
        failLocked(w.describe() + "\nwaits for input and no step is left");
      } else if (headlessTimedOut(now, lastProgress, activity, timeout_)) {  // a thread that never ends must not hang the run
        failLocked(w.describe() + "\nwaits for input and no step is left; still at work after " +
                   std::to_string(timeout_.count()) + " ms: " + workingThreads());
      }
      continue;
    }
    Step& s = steps_[next_];
    // A window at work on its timer (a report's progress) above the step's window: the script, like
    // a person, waits for it to finish rather than clicking the window it blocks.
    if (w.timer > 0 && blockedTarget(s, w)) {
      w.post(Event::Timer);
      return;
    }
    if (Window* under = blockedTarget(s, w)) {  // a person clicks a window under this one: nothing happens
      bool done = false;
      try {
        done = apply(s, *under);
      } catch (const std::exception& e) {
        failLocked("step " + s.describe() + " on " + under->describe() + "\n" + e.what());
      }
      if (done) ++next_;
      ++progress_;
      cv_.notify_all();
      if (w.pending()) return;
      continue;
    }
    if (!isAnswer(s) && matches(s, w)) {
      bool done = false;
      try {
        done = apply(s, w);
      } catch (const std::exception& e) {
        failLocked("step " + s.describe() + " on " + w.describe() + "\n" + e.what());
      }
      if (done) ++next_;
      ++progress_;
      cv_.notify_all();
      if (w.pending()) return;
      continue;
    }
    if (w.timer > 0) {  // a timer window keeps working while others take their steps
      w.post(Event::Timer);
      return;
    }
    // The step is someone else's: wait for progress. Fail when nobody can take it.
    cv_.wait_for(lk, std::chrono::milliseconds(20));
    auto now = std::chrono::steady_clock::now();
    if (progress_ != seen) {
      seen = progress_;
      lastProgress = now;
      continue;
    }
    bool everyoneWaits = waiting_.size() >= open_.size();
    bool stalled = now - lastProgress > grace_ && !someThreadWorking();
    if (next_ < steps_.size() && stalled && everyoneWaits && (isAnswer(steps_[next_]) || !targetOpen(steps_[next_])))
      failLocked(w.describe() + "\nwaits for input, but the next step is " + steps_[next_].describe());
    if (headlessTimedOut(now, lastProgress, activity, timeout_))
      failLocked(w.describe() + "\nwaits for input; timed out before the next step " +
                 (next_ < steps_.size() ? steps_[next_].describe() : std::string("(none)")));
  }
}

void HeadlessDriver::pollInput(Window& w) {
  std::unique_lock lk(m_);
  while (failure_.empty() && next_ < steps_.size() && !w.pending()) {
    Step& s = steps_[next_];
    if (isAnswer(s) || !matches(s, w)) return;
    bool done = false;
    try {
      done = apply(s, w);
    } catch (const std::exception& e) {
      if (failure_.empty()) {
        failure_ = "step " + s.describe() + " on " + w.describe() + "\n" + e.what();
        transcript_.push_back("FAILED: " + failure_);
      }
    }
    if (done) ++next_;
    ++progress_;
    cv_.notify_all();
  }
}

bool HeadlessDriver::apply(Step& s, Window& w) {
  Control* c = nullptr;
  if (!s.control.empty()) {
    c = findControl(w, s.control);
    if (!c) throw std::runtime_error("no control " + s.control);
  } else if (s.kind != Step::Kind::Key && s.kind != Step::Kind::Close && s.kind != Step::Kind::Post &&
             s.kind != Step::Kind::Snapshot && s.kind != Step::Kind::ExpectStatus && s.kind != Step::Kind::Resize &&
             s.kind != Step::Kind::MoveWindow && s.kind != Step::Kind::ExpectWindowAt &&
             s.kind != Step::Kind::ExpectInFront) {
    throw std::runtime_error("the step names no control");
  }
  switch (s.kind) {
    case Step::Kind::Expect: case Step::Kind::ExpectRows: case Step::Kind::ExpectVisible:
    case Step::Kind::ExpectHighlight: case Step::Kind::ExpectReadable: case Step::Kind::ExpectFocus:
    case Step::Kind::ExpectState: case Step::Kind::ExpectSort: case Step::Kind::ExpectFonts:
    case Step::Kind::ExpectWhole: case Step::Kind::ExpectTree: case Step::Kind::ExpectPlace:
    case Step::Kind::ExpectDropped: case Step::Kind::ExpectColumnAt:
      check(s, w, *c);
      return true;
    case Step::Kind::Post:
      w.post(static_cast<int>(s.number), c ? c->feq : 0);
      return true;
    case Step::Kind::Snapshot:
      if (!saveWindowPng(w, s.text)) transcript_.push_back("snapshot of " + w.name() + " not saved (not shown)");
      return true;
    case Step::Kind::ExpectWindowAt: {
      const auto [x, y] = readPlace(w);
      if (std::abs(x - s.number) > 2 || std::abs(y - s.keys) > 2)
        throw std::runtime_error("the window stands at (" + std::to_string(x) + "," + std::to_string(y) +
                                 "), expected (" + std::to_string(s.number) + "," + std::to_string(s.keys) + ")");
      return true;
    }
    case Step::Kind::ExpectInFront: {
      if (const std::string why = readInFront(w); !why.empty()) throw std::runtime_error(why);
      return true;
    }
    case Step::Kind::ExpectStatus: {
      const std::string got = readStatus(w, static_cast<int>(s.number));
      if (got != s.text)
        throw std::runtime_error("status zone " + std::to_string(s.number) + " shows \"" + got + "\", expected \"" +
                                 s.text + "\"");
      return true;
    }
    default:
      break;
  }
  return input(s, w, c);
}

namespace {
std::string clipText(std::string_view t) { return std::string(t.substr(0, t.find_last_not_of(' ') + 1)); }
std::string joined(const std::vector<std::string>& cells, std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n && i < cells.size(); ++i) out += (i ? "|" : "") + cells[i];
  return out;
}
// The expected "a|b" against a row: as many cells as the expectation gives.
bool rowMatches(const std::vector<std::string>& cells, const std::string& expected) {
  const std::size_t n = static_cast<std::size_t>(std::count(expected.begin(), expected.end(), '|')) + 1;
  return cells.size() >= n && joined(cells, n) == expected;
}
std::string describeRows(const Shown& sh) {
  std::string out;
  for (std::size_t i = 0; i < sh.rows.size(); ++i)
    out += "\n  " + std::to_string(i + 1) + (static_cast<long>(i + 1) == sh.highlight ? "*" : " ") + " " +
           joined(sh.rows[i], sh.rows[i].size());
  return out.empty() ? " (no rows)" : out;
}
}  // namespace

void HeadlessDriver::check(const Step& s, Window& w, const Control& c) {
  const Shown sh = read(w, c);
  auto fail = [&](const std::string& why) { throw std::runtime_error("control " + c.label() + " " + why); };
  switch (s.kind) {
    case Step::Kind::Expect: {
      // An entry's text counts to the last blank (a person types after padding); captions compare as
      // the runtime compares, without trailing blanks.
      const bool entry = c.kind == Kind::Entry || c.kind == Kind::Spin || c.kind == Kind::Combo || c.kind == Kind::DropCombo;
      // data (a bound string, a name) is compared as shown: its "&" is no access key
      const bool data = c.dataText || (c.kind == Kind::String && c.var);
      const bool same = entry  ? sh.text == s.text
                        : data ? clipText(sh.text) == clipText(s.text)
                               : clipText(stripAmpersand(sh.text)) == clipText(stripAmpersand(s.text));
      if (!same) fail("shows \"" + sh.text + "\", expected \"" + s.text + "\"");
      break;
    }
    case Step::Kind::ExpectRows: {
      std::vector<std::string> want;
      for (std::size_t p = 0; p <= s.text.size();) {
        std::size_t e = s.text.find('\n', p);
        if (e == std::string::npos) e = s.text.size();
        want.push_back(s.text.substr(p, e - p));
        p = e + 1;
      }
      if (s.text.empty()) want.clear();
      bool ok = want.size() <= sh.rows.size();
      for (std::size_t i = 0; ok && i < want.size(); ++i) ok = rowMatches(sh.rows[i], want[i]);
      if (!ok) fail("shows the rows" + describeRows(sh) + "\nexpected first rows \"" + s.text + "\"");
      break;
    }
    case Step::Kind::ExpectVisible:
      if (static_cast<long>(sh.rows.size()) != s.number)
        fail("shows " + std::to_string(sh.rows.size()) + " rows in view, expected " + std::to_string(s.number) + describeRows(sh));
      break;
    case Step::Kind::ExpectHighlight: {
      const bool ok = s.text.empty() ? sh.highlight == 0
                                     : sh.highlight > 0 && rowMatches(sh.rows[static_cast<std::size_t>(sh.highlight - 1)], s.text);
      if (!ok) fail("highlights row " + std::to_string(sh.highlight) + describeRows(sh) + "\nexpected \"" + s.text + "\"");
      break;
    }
    case Step::Kind::ExpectReadable:
      if (!sh.unreadable.empty()) fail("is unreadable: " + sh.unreadable);
      break;
    case Step::Kind::ExpectPlace:
      if (std::abs(sh.x - s.number) > 2 || std::abs(sh.y - s.keys) > 2)
        fail("stands at (" + std::to_string(sh.x) + "," + std::to_string(sh.y) + "), expected (" +
             std::to_string(s.number) + "," + std::to_string(s.keys) + ")");
      break;
    case Step::Kind::ExpectDropped:
      if (sh.dropped != s.flag) fail(sh.dropped ? "is dropped down" : "is not dropped down");
      break;
    case Step::Kind::ExpectColumnAt: {
      if (s.number < 1 || s.number > static_cast<long>(sh.columns.size()))
        fail("shows no column " + std::to_string(s.number));
      const long at = sh.columns[static_cast<std::size_t>(s.number - 1)];
      if (std::abs(at - s.keys) > 2)
        fail("shows column " + std::to_string(s.number) + " at " + std::to_string(at) + ", expected " + std::to_string(s.keys));
      break;
    }
    case Step::Kind::ExpectFocus:
      if (!sh.focus) {
        const Control* f = w.control(w.focus());
        fail("has no focus (the model's focus: " + (f ? f->label() : std::string("none")) + ")");
      }
      break;
    case Step::Kind::ExpectState: {
      const bool visible = (s.number & 1) != 0, enabled = (s.number & 2) != 0;
      if (sh.visible != visible || sh.enabled != enabled)
        fail(std::string("is ") + (sh.visible ? "visible" : "hidden") + " and " + (sh.enabled ? "enabled" : "disabled") +
             ", expected " + (visible ? "visible" : "hidden") + " and " + (enabled ? "enabled" : "disabled"));
      break;
    }
    case Step::Kind::ExpectSort:
      if (sh.sort != s.text) fail("shows the sort mark \"" + sh.sort + "\", expected \"" + s.text + "\"");
      break;
    case Step::Kind::ExpectFonts: {
      const std::size_t nl = s.text.find('\n');
      const std::string cells = s.text.substr(0, nl), looks = nl == std::string::npos ? std::string() : s.text.substr(nl + 1);
      std::size_t i = 0;
      while (i < sh.rows.size() && !rowMatches(sh.rows[i], cells)) ++i;
      if (i == sh.rows.size()) fail("shows no row \"" + cells + "\"" + describeRows(sh));
      if (i >= sh.looks.size() || !rowMatches(sh.looks[i], looks))
        fail("draws the row \"" + cells + "\" in \"" + (i < sh.looks.size() ? joined(sh.looks[i], sh.looks[i].size()) : std::string()) +
             "\", expected \"" + looks + "\"");
      break;
    }
    case Step::Kind::ExpectTree:
      if (!rowMatches(sh.tree, s.text)) fail("shows the tree \"" + joined(sh.tree, sh.tree.size()) + "\", expected \"" + s.text + "\"");
      break;
    case Step::Kind::ExpectWhole:
      if (sh.cut && c.kind == Kind::List) fail("cuts a text of its header, or shows a column past its edge without a scroll bar");
      else if (sh.cut && c.kind == Kind::Sheet) fail("has tabs whose captions do not fit its width");
      else if (sh.cut) fail("cuts its text \"" + sh.text + "\" (" + std::to_string(w.textLines(c.feq)) + " line(s) of " +
                       std::to_string(c.width) + " units)");
      break;
    default:
      break;
  }
}

std::string fontLook(int style) {
  std::string out = (style & 0xFFF) >= FontStyle::Bold ? "bold" : "regular";
  if (style & FontStyle::Italic) out += " italic";
  if (style & FontStyle::Underline) out += " underline";
  if (style & FontStyle::Strikeout) out += " strikeout";
  return out;
}

// What the model holds, as the screen would show it: a list shows the rows from its first shown row
// that its height holds.
Shown HeadlessDriver::read(Window& w, const Control& c) {
  Shown sh;
  // A string bound to a variable shows the variable (its screen), not its caption.
  const bool entryLike = c.kind == Kind::Entry || c.kind == Kind::Spin || c.kind == Kind::Text || c.kind == Kind::DropList ||
                         c.kind == Kind::DropCombo || c.kind == Kind::Combo || c.kind == Kind::Check ||
                         (c.kind == Kind::String && c.var);
  sh.text = entryLike ? c.screen : c.text;
  sh.visible = w.visible(c.feq);
  sh.enabled = w.enabled(c.feq);
  sh.focus = w.focus() == c.feq;
  sh.x = c.x;
  sh.y = c.y;
  sh.dropped = c.dropped;
  if (c.kind == Kind::List)  // the columns side by side at their widths (a stacked one under the one before)
    for (long left = c.x, last = c.x; const ListColumn& col : c.format.columns) {
      if (col.stacked) {
        sh.columns.push_back(last);
        continue;
      }
      sh.columns.push_back(last = left);
      left += col.width;
    }
  if (c.kind == Kind::Prompt || c.kind == Kind::String) {
    // An average character is 4 units wide: the words go onto the lines the height holds.
    const std::string t = c.dataText || c.var ? sh.text : stripAmpersand(sh.text);
    const long room = std::max(1L, c.width / 4);
    long lines = 1, at = 0;
    for (std::size_t p = 0; p < t.size();) {
      std::size_t e = t.find(' ', p);
      if (e == std::string::npos) e = t.size();
      const long word = static_cast<long>(e - p);
      if (at > 0 && at + 1 + word > room) {
        ++lines;
        at = 0;
      }
      at += (at > 0 ? 1 : 0) + word;
      if (at > room) sh.cut = true;  // a word longer than the line
      p = e + 1;
    }
    if (lines > w.textLines(c.feq)) sh.cut = true;
    return sh;
  }
  if (c.kind == Kind::Sheet && c.prop("wizard") != "1") {
    // The shown tabs' captions side by side, a character of room either side of each.
    long need = 0;
    for (int ch : c.children)
      if (w[ch].kind == Kind::Tab && !w[ch].hide) need += static_cast<long>(stripAmpersand(w[ch].text).size()) * 4 + 8;
    sh.cut = need > c.width;
    return sh;
  }
  if (c.kind != Kind::List) return sh;
  sh.sort = c.prop("sort");
  // A group's header over its columns (a stacked column has no place of its own; the last column
  // takes the rest of the list): 4 units a character.
  for (const ListGroup& g : c.format.groups) {
    long room = 0, before = 0;
    for (int col = 1; col <= static_cast<int>(c.format.columns.size()); ++col) {
      const ListColumn& lc = c.format.columns[static_cast<std::size_t>(col - 1)];
      if (lc.stacked) continue;
      if (col < g.first) before += lc.width;
      else if (col <= g.last) room += lc.width;
    }
    if (g.last >= static_cast<int>(c.format.columns.size())) room = std::max(room, c.width - before);
    if (static_cast<long>(stripAmpersand(g.header).size()) * 4 > room) sh.cut = true;
  }
  const int cols = std::max(1, static_cast<int>(c.format.columns.size()));
  const long last = std::min(c.rowCount(), c.topRow + w.pageRows(c.feq) - 1);
  for (long r = c.topRow; r <= last; ++r) {
    std::vector<std::string> cells, looks;
    for (int col = 1; col <= cols; ++col) {
      cells.push_back(c.shownCell(r, col));
      const int style = c.cellFont(r, col).style;
      looks.push_back(fontLook(style > 0 ? style : w.font.style));
      const CellColours cc = c.cellColour(r, col);
      const bool high = r == c.selected;
      long fg = high ? (cc.selFg != -1 ? cc.selFg : c.selFg) : (cc.fg != -1 ? cc.fg : c.fg);
      long bg = high ? (cc.selBg != -1 ? cc.selBg : c.selBg) : (cc.bg != -1 ? cc.bg : c.bg);
      if (fg != -1 && fg == bg && sh.unreadable.empty())
        sh.unreadable = "row " + std::to_string(r) + " column " + std::to_string(col) + (high ? " (highlighted)" : "") +
                        " has text and ground of colour " + std::to_string(fg);
    }
    sh.rows.push_back(std::move(cells));
    sh.looks.push_back(std::move(looks));
    if (c.treeLevel(r) != 0) {
      const int state = c.treeState(r);
      sh.tree.push_back(std::to_string(std::abs(c.treeLevel(r))) + (state > 0 ? "-" : state < 0 ? "+" : ""));
    }
    if (r == c.selected) sh.highlight = r - c.topRow + 1;
  }
  return sh;
}

namespace {
// A person's click on a control, which takes the focus (focusTo) as the window takes the event.
EventRecord clickRec(int event, int control, int focusTo, long row = -1, int key = 0) {
  EventRecord e;
  e.event = event;
  e.control = control;
  e.focusTo = focusTo;
  e.row = row;
  e.keyCode = key;
  return e;
}
}  // namespace

bool HeadlessDriver::input(Step& s, Window& w, Control* target) {
  auto need = [&](std::string_view) -> Control& { return *target; };
  if (w.blocked()) {  // a person's input to a window under another one goes nowhere
    transcript_.push_back("input to " + w.name() + " discarded (" + s.describe() + ")");
    w.input({});
    return true;
  }
  // Input to another window than the last one: the person took that window, leaving the last one.
  if (lastInput_ && lastInput_ != &w && !lastInput_->blocked()) {
    EventRecord left;
    left.event = Event::WindowLeft;
    lastInput_->input(std::move(left));
  }
  lastInput_ = &w;
  auto usable = [&](Control& c) {
    if (!w.visible(c.feq)) throw std::runtime_error("control " + c.label() + " is hidden");
    if (!w.enabled(c.feq)) throw std::runtime_error("control " + c.label() + " is disabled");
  };
  switch (s.kind) {
    case Step::Kind::Type: {
      Control& c = need(s.control);
      usable(c);
      if (c.readOnly) throw std::runtime_error("control " + c.label() + " is read-only");
      if (s.phase == 0 && w.focus() != c.feq) {  // focus first: the window sees Selected before the typing
        s.phase = 1;
        w.select(c.feq, 0, Key::MouseLeft);  // a click into the control
        return false;
      }
      w.change(c.feq, s.text);
      if (s.flag) w.post(Event::Accepted, c.feq);  // else the text stays typed in the control
      return true;
    }
    case Step::Kind::Press: {
      Control& c = need(s.control);
      usable(c);
      if (c.kind == Kind::Check) {
        w.change(c.feq, c.screen == "1" ? "0" : "1");
      } else if (c.kind == Kind::Radio) {
        s.kind = Step::Kind::Radio;
        return apply(s, w);
      } else if (c.kind == Kind::Tab) {
        s.kind = Step::Kind::Tab;
        return apply(s, w);
      } else if (c.kind == Kind::Entry || c.kind == Kind::Text || c.kind == Kind::Spin || c.kind == Kind::List ||
                 c.kind == Kind::Combo || c.kind == Kind::DropCombo) {
        w.select(c.feq, 0, Key::MouseLeft);  // a click into the control: it takes the focus
        return true;
      }
      w.post(clickRec(Event::Accepted, c.feq, c.feq));
      return true;
    }
    case Step::Kind::Check: {
      Control& c = need(s.control);
      usable(c);
      if (c.kind != Kind::Check) throw std::runtime_error("control " + c.label() + " is not a check box");
      w.change(c.feq, s.flag ? "1" : "0");
      w.post(clickRec(Event::Accepted, c.feq, c.feq));
      return true;
    }
    case Step::Kind::Radio: {
      Control& r = need(s.control);
      usable(r);
      Control* opt = w.control(r.parent);
      if (r.kind != Kind::Radio || !opt) throw std::runtime_error("control " + r.label() + " is not a radio of an option");
      long index = 0;
      for (int ch : opt->children)
        if (w[ch].kind == Kind::Radio) {
          ++index;
          if (ch == r.feq) break;
        }
      opt->selected = index;
      opt->touched = true;
      w.post(clickRec(Event::Accepted, opt->feq, r.feq));
      return true;
    }
    case Step::Kind::Toggle: {
      Control& c = need(s.control);
      usable(c);
      const int state = c.treeState(s.number);
      if (state == 0) throw std::runtime_error("list " + c.label() + " row " + std::to_string(s.number) + " has no expand mark");
      EventRecord e;
      e.event = state < 0 ? Event::Expanded : Event::Contracted;
      e.control = c.feq;
      e.row = s.number;
      w.input(std::move(e));
      return true;
    }
    case Step::Kind::Choose: case Step::Kind::DoubleClick: {
      Control& c = need(s.control);
      usable(c);
      if (s.kind == Step::Kind::DoubleClick && c.kind == Kind::Button) {  // a fast double click presses it twice
        w.post(clickRec(Event::Accepted, c.feq, c.feq));
        w.post(Event::Accepted, c.feq);
        return true;
      }
      if (s.number < 1 || s.number > c.rowCount())
        throw std::runtime_error("list " + c.label() + " has no row " + std::to_string(s.number) + " (rows: " +
                                 std::to_string(c.rowCount()) + ")");
      w.post(clickRec(Event::NewSelection, c.feq, c.feq, s.number));  // the row is highlighted as the loop takes it
      if (s.kind == Step::Kind::DoubleClick) w.post(Event::Accepted, c.feq, Key::MouseLeft2);
      return true;
    }
    case Step::Kind::ClickCell: {
      Control& c = need(s.control);
      usable(c);
      if (s.number < 1 || s.number > c.rowCount())
        throw std::runtime_error("list " + c.label() + " has no row " + std::to_string(s.number) + " (rows: " +
                                 std::to_string(c.rowCount()) + ")");
      EventRecord e;
      e.control = c.feq;
      e.keyCode = Key::MouseLeft;
      e.column = s.keys;
      e.row = s.number;
      if (c.alerted(Key::MouseLeft)) {
        w.post(clickRec(Event::PreAlertKey, c.feq, c.feq, -1, Key::MouseLeft));
        e.event = Event::AlertKey;
      } else {
        e.event = Event::NewSelection;
        e.focusTo = c.feq;
      }
      w.post(std::move(e));
      return true;
    }
    case Step::Kind::Tab: {
      Control& c = need(s.control);
      Control* tab = &c;
      if (c.kind == Kind::Sheet) {
        long index = 0;
        tab = nullptr;
        for (int ch : c.children)
          if (w[ch].kind == Kind::Tab && ++index == s.number) tab = &w[ch];
        if (!tab) throw std::runtime_error("sheet " + c.label() + " has no tab " + std::to_string(s.number));
      }
      if (tab->kind != Kind::Tab) throw std::runtime_error("control " + c.label() + " is not a tab");
      usable(*tab);
      long position = 0;  // the tab's place on its sheet: the sheet's new choice as the loop takes it
      for (int ch : w[tab->parent].children)
        if (w[ch].kind == Kind::Tab) {
          ++position;
          if (ch == tab->feq) break;
        }
      w.post(Event::TabChanging, tab->parent);
      EventRecord e;
      e.event = Event::NewSelection;
      e.control = tab->parent;
      e.row = position;
      w.post(std::move(e));
      return true;
    }
    case Step::Kind::Pick: {
      Control& c = need(s.control);
      usable(c);
      long found = 0;
      for (long r = 1; r <= c.rowCount() && !found; ++r)
        if (same(c.itemText(r), s.text)) found = r;
      if (!found) {
        std::string items;
        for (long r = 1; r <= c.rowCount(); ++r) items += (r > 1 ? "|" : "") + c.itemText(r);
        throw std::runtime_error("drop list " + c.label() + " has no item \"" + s.text + "\" (items: " + items + ")");
      }
      c.touched = true;
      w.post(clickRec(Event::NewSelection, c.feq, c.feq, found));
      w.post(Event::Accepted, c.feq);
      return true;
    }
    case Step::Kind::Key: {
      if (!s.control.empty()) {
        Control& c = need(s.control);
        w.setFocus(c.feq);
      }
      int key = static_cast<int>(s.number);
      if (Control* c = w.control(w.focus()); c && (key == Key::MouseRight || key == Key::MouseLeft ||
                                                    key == Key::MouseLeft2 || key == Key::CtrlMouseLeft)) {
        w.mouseX = c->x + c->width / 2;  // a click lands in the middle of the control
        w.mouseY = c->y + c->height / 2;
      }
      w.pressKey(key);
      return true;
    }
    case Step::Kind::Drop: {
      Control& c = need(s.control);
      w.post(Event::Drop, c.feq, 0, s.text);
      return true;
    }
    case Step::Kind::ExpectRow: {
      Control& c = need(s.control);
      std::string got;
      if (s.number == 0) {
        got = std::to_string(c.rowCount());
      } else if (s.number < 0) {
        got = std::to_string(c.selected);
      } else {
        const int columns = std::max<int>(1, static_cast<int>(c.format.columns.size()));
        for (int col = 1; col <= columns; ++col) {
          if (col > 1) got += "|";
          std::string cell = c.cellText(s.number, col);
          const auto b = cell.find_first_not_of(' ');
          cell = b == std::string::npos ? std::string() : cell.substr(b, cell.find_last_not_of(' ') - b + 1);
          got += cell;
        }
      }
      if (got != s.text)
        throw std::runtime_error("list " + c.label() + " row " + std::to_string(s.number) + " shows \"" + got +
                                 "\", expected \"" + s.text + "\"");
      return true;
    }
    case Step::Kind::DragDrop: {
      Control& c = need(s.control);
      w.post(Event::Drop, c.feq, s.keys, s.text, static_cast<int>(s.number));
      return true;
    }
    case Step::Kind::MoveWindow:
      w.post(Event::Moved, 0, 0, std::to_string(w.toPixelsX(s.number)) + " " + std::to_string(w.toPixelsY(s.keys)));
      return true;
    case Step::Kind::Resize: {
      const long width = s.number, height = s.keys;
      w.post(Event::Sized, 0, 0, std::to_string(w.toPixelsX(width)) + " " + std::to_string(w.toPixelsY(height)));
      return true;
    }
    case Step::Kind::Mouse: {
      Control& c = need(s.control);
      usable(c);
      int at[4] = {0, 0, 0, 0};
      std::istringstream in(s.text);
      in >> at[0] >> at[1] >> at[2] >> at[3];
      const std::string size = " " + std::to_string(w.toPixelsX(c.width)) + " " + std::to_string(w.toPixelsY(c.height));
      auto where = [&](int x, int y) { return std::to_string(x) + " " + std::to_string(y) + size; };
      w.post(Event::MouseDown, c.feq, Key::MouseLeft, where(at[0], at[1]));
      if (at[0] != at[2] || at[1] != at[3]) w.post(Event::MouseMove, c.feq, Key::MouseLeft, where(at[2], at[3]));
      w.post(Event::MouseUp, c.feq, Key::MouseLeft, where(at[2], at[3]));
      return true;
    }
    case Step::Kind::Close:
      w.post(Event::CloseWindow);
      return true;
    case Step::Kind::Header: {
      Control& c = need(s.control);
      w.post(Event::HeaderPressed, c.feq, Key::MouseLeft, {}, static_cast<int>(s.number));
      return true;
    }
    case Step::Kind::ScrollDrag:
      w.post(Event::ScrollDrag, need(s.control).feq, 0, std::to_string(s.number));
      return true;
    case Step::Kind::Wheel: {
      Control& c = need(s.control);
      usable(c);
      if (c.prop("imm") == "1") {  // a list that pages itself scrolls a row a notch
        for (long i = 0; i < (s.number < 0 ? -s.number : s.number); ++i) w.post(s.number < 0 ? Event::ScrollUp : Event::ScrollDown, c.feq);
      } else {
        c.topRow = std::clamp(c.topRow + 3 * s.number, 1L, std::max(1L, c.rowCount() - w.pageRows(c.feq) + 1));
        changed(w, c.feq);
      }
      return true;
    }
    default:
      return true;
  }
}

Step HeadlessDriver::takeAnswer(std::unique_lock<std::mutex>& lk, Step::Kind kind, const std::string& what,
                                const std::string& caption) {
  const int me = threadNumber();
  answering_.insert(me);
  struct Leave {
    HeadlessDriver* d;
    int thread;
    ~Leave() { d->answering_.erase(d->answering_.find(thread)); }
  } leave{this, me};
  auto lastProgress = std::chrono::steady_clock::now();
  HeadlessActivity activity;
  unsigned long seen = progress_;
  for (;;) {
    if (!failure_.empty()) throw ScriptFailure(failure_);
    if (next_ >= steps_.size()) failLocked(what + " waits for an answer and no step is left");
    Step& s = steps_[next_];
    if (s.kind == kind || (!s.flag && s.text == "*cancel*" && kind != Step::Kind::Answer)) {
      if (kind == Step::Kind::Answer && !s.window.empty() && !same(s.window, caption))
        failLocked(what + " is shown, but the next step is " + s.describe());
      Step taken = s;
      ++next_;
      ++progress_;
      cv_.notify_all();
      return taken;
    }
    if (isAnswer(s)) failLocked(what + " is shown, but the next step is " + s.describe());
    // a window step for another thread's window may come first
    cv_.wait_for(lk, std::chrono::milliseconds(20));
    auto now = std::chrono::steady_clock::now();
    if (progress_ != seen) {
      seen = progress_;
      lastProgress = now;
      continue;
    }
    bool someoneElseCanTake = false;
    for (const Window* w : open_)
      if (matchesOther(steps_[next_], w) && waiting_.count(const_cast<Window*>(w))) someoneElseCanTake = true;
    if (!someoneElseCanTake && now - lastProgress > grace_ && !someThreadWorking())
      failLocked(what + " is shown, but the next step is " + steps_[next_].describe());
    if (headlessTimedOut(now, lastProgress, activity, timeout_)) failLocked(what + " timed out waiting for its answer");
  }
}

int HeadlessDriver::message(const MessageRequest& r) {
  std::unique_lock lk(m_);
  messages_.push_back(r);
  std::string buttons;
  for (std::size_t i = 0; i < r.labels.size(); ++i) buttons += (i ? "|" : "") + r.labels[i];
  std::string line = "message \"" + r.caption + "\": " + r.text + " [" + buttons + "]";
  std::string what = "message \"" + r.caption + "\" (" + r.text + ") [" + buttons + "]";
  bool nextIsAnswer = next_ < steps_.size() && steps_[next_].kind == Step::Kind::Answer;
  if (autoOk_ && r.labels.size() == 1 && !nextIsAnswer) {
    transcript_.push_back(line + " -> " + stripAmpersand(r.labels[0]) + " (auto)");
    return 1;
  }
  if (autoOk_ && r.labels.size() == 1 && nextIsAnswer && !steps_[next_].window.empty() &&
      !same(steps_[next_].window, r.caption)) {
    transcript_.push_back(line + " -> " + stripAmpersand(r.labels[0]) + " (auto)");
    return 1;
  }
  Step s = takeAnswer(lk, Step::Kind::Answer, what, r.caption);
  int pressed = 0;
  if (s.number > 0) {
    pressed = static_cast<int>(s.number);
    if (pressed > static_cast<int>(r.labels.size()))
      failLocked(what + " has no button " + std::to_string(pressed));
  } else {
    for (std::size_t i = 0; i < r.labels.size() && !pressed; ++i)
      if (same(r.labels[i], s.text)) pressed = static_cast<int>(i) + 1;
    if (!pressed) failLocked(what + " has no button \"" + s.text + "\"");
  }
  transcript_.push_back(line + " -> " + stripAmpersand(r.labels[static_cast<std::size_t>(pressed - 1)]));
  return pressed;
}

bool HeadlessDriver::fileDialog(const FileDialogRequest& r, std::string& answer) {
  std::unique_lock lk(m_);
  std::string what = "file dialog \"" + r.title + "\"";
  Step s = takeAnswer(lk, Step::Kind::File, what, r.title);
  // the name the dialog offers (where a person's dialog opens) stands in the transcript too
  transcript_.push_back(what + " offering \"" + r.file + "\" -> " + (s.flag ? s.text : std::string("(cancelled)")));
  if (!s.flag) return false;
  answer = s.text;
  return true;
}

bool HeadlessDriver::colorDialog(std::string_view title, long& colour) {
  std::unique_lock lk(m_);
  std::string what = "colour dialog \"" + std::string(title) + "\"";
  Step s = takeAnswer(lk, Step::Kind::Colour, what, std::string(title));
  transcript_.push_back(what + " -> " + (s.flag ? std::to_string(s.number) : std::string("(cancelled)")));
  if (!s.flag) return false;
  colour = s.number;
  return true;
}

bool HeadlessDriver::fontDialog(std::string_view title, FontChoice& font) {
  std::unique_lock lk(m_);
  std::string what = "font dialog \"" + std::string(title) + "\"";
  Step s = takeAnswer(lk, Step::Kind::Font, what, std::string(title));
  transcript_.push_back(what + " -> " + (s.flag ? s.font.name + " " + std::to_string(s.font.size) : std::string("(cancelled)")));
  if (!s.flag) return false;
  font = s.font;
  return true;
}

bool HeadlessDriver::printDialog(PrintDialogRequest& r) {
  std::unique_lock lk(m_);
  std::string list;
  for (const auto& p : r.printers) list += (list.empty() ? "" : "|") + p;
  std::string what = "print dialog \"" + r.title + "\" (" + list + ")";
  Step s = takeAnswer(lk, Step::Kind::Print, what, r.title);
  if (s.flag && std::find(r.printers.begin(), r.printers.end(), s.text) == r.printers.end())
    failLocked(what + " lists no printer \"" + s.text + "\"");
  transcript_.push_back(what + " -> " + (s.flag ? s.text + " x" + std::to_string(s.number) : std::string("(cancelled)")));
  if (!s.flag) return false;
  r.printer = s.text;
  r.copies = static_cast<int>(std::max(1L, s.number));
  return true;
}

int HeadlessDriver::popup(const std::vector<PopupItem>& items, int, int) {
  std::unique_lock lk(m_);
  std::string list;
  for (const auto& it : items) {
    if (it.separator) continue;
    if (!list.empty()) list += "|";
    list += (it.greyed ? "~" : "") + std::string(it.checked ? "+" : "") + it.text;
  }
  std::string what = "popup menu [" + list + "]";
  Step s = takeAnswer(lk, Step::Kind::Popup, what, {});
  int chosen = 0;
  if (s.flag) {
    if (s.number > 0) {
      chosen = static_cast<int>(s.number);
    } else {
      for (const auto& it : items)
        if (it.number && same(it.text, s.text)) chosen = it.number;
    }
    const PopupItem* item = nullptr;
    for (const auto& it : items)
      if (it.number == chosen && chosen) item = &it;
    if (!item) failLocked(what + " has no item " + (s.number ? std::to_string(s.number) : "\"" + s.text + "\""));
    if (item->greyed) failLocked(what + ": item \"" + item->text + "\" is greyed out");
  }
  transcript_.push_back(what + " -> " + (chosen ? std::to_string(chosen) : std::string("(dismissed)")));
  return chosen;
}

long HeadlessDriver::selectDate(long initial, std::string_view title) {
  std::unique_lock lk(m_);
  std::string what = "calendar \"" + std::string(title) + "\" at " + std::to_string(initial);
  Step s = takeAnswer(lk, Step::Kind::Date, what, std::string(title));
  transcript_.push_back(what + " -> " + (s.flag ? std::to_string(s.number) : std::string("(cancelled)")));
  return s.flag ? s.number : 0;
}

bool HeadlessDriver::calculator(std::string& result, std::string_view title, std::string_view initial) {
  std::unique_lock lk(m_);
  std::string what = "calculator \"" + std::string(title) + "\" at " + std::string(initial);
  Step s = takeAnswer(lk, Step::Kind::Calculator, what, std::string(title));
  transcript_.push_back(what + " -> " + (s.flag ? s.text : std::string("(cancelled)")));
  if (!s.flag) return false;
  result = s.text;
  return true;
}

void HeadlessDriver::beep(int sound) {
  std::lock_guard lk(m_);
  transcript_.push_back("beep " + std::to_string(sound));
}

DesktopArea HeadlessDriver::desktop() const {
  std::lock_guard lk(m_);
  return desktop_;
}
void HeadlessDriver::setDesktop(DesktopArea a) {
  std::lock_guard lk(m_);
  desktop_ = a;
}
void HeadlessDriver::cursor(std::string_view name) { note(std::string("cursor ") + (name.empty() ? "normal" : std::string(name))); }
void HeadlessDriver::note(const std::string& line) {
  std::lock_guard lk(m_);
  transcript_.push_back(line);
}
std::pair<long, long> HeadlessDriver::readPlace(Window& w) { return {w.x, w.y}; }

std::string HeadlessDriver::readInFront(Window& w) {
  if (w.over()) return w.over()->blocked() ? std::string() : "the window " + w.over()->name() + " under it takes input";
  if (!w.owner()) return "the window belongs to no window: opened over none of its thread, and no window opened its thread";
  return {};
}

std::string HeadlessDriver::readStatus(Window& w, int zone) {
  if (zone < 1 || static_cast<std::size_t>(zone) > w.statusWidths.size())
    throw std::runtime_error("the window has no status zone " + std::to_string(zone));
  return w.status(zone);
}

// ---- Script ----

Script::Script(Mode mode)
    : mode_(mode), d_(mode == Mode::Qt ? qtScriptDriver() : std::make_shared<HeadlessDriver>()) {
  previous_ = setDriver(d_);
}

Script::~Script() {
  joinAll();
  setDriver(previous_);
}

Script::On& Script::On::add(Step::Kind k, std::string_view control, std::string_view text, long number, bool flag) {
  Step s;
  s.kind = k;
  s.window = w_;
  s.control = std::string(control);
  s.text = std::string(text);
  s.number = number;
  s.flag = flag;
  s_->d_->addStep(std::move(s));
  return *this;
}

Script::On& Script::On::type(std::string_view c, std::string_view t) { return add(Step::Kind::Type, c, t); }
Script::On& Script::On::typeAndStay(std::string_view c, std::string_view t) { return add(Step::Kind::Type, c, t, 0, false); }
Script::On& Script::On::press(std::string_view c) { return add(Step::Kind::Press, c); }
Script::On& Script::On::check(std::string_view c, bool on) { return add(Step::Kind::Check, c, {}, 0, on); }
Script::On& Script::On::radio(std::string_view c) { return add(Step::Kind::Radio, c); }
Script::On& Script::On::choose(std::string_view c, long row) { return add(Step::Kind::Choose, c, {}, row); }
Script::On& Script::On::doubleClick(std::string_view c, long row) { return add(Step::Kind::DoubleClick, c, {}, row); }
Script::On& Script::On::tab(std::string_view c, long index) { return add(Step::Kind::Tab, c, {}, index); }
Script::On& Script::On::pick(std::string_view c, std::string_view item) { return add(Step::Kind::Pick, c, item); }
Script::On& Script::On::key(int code, std::string_view c) { return add(Step::Kind::Key, c, {}, code); }
Script::On& Script::On::drop(std::string_view c, std::string_view files) { return add(Step::Kind::Drop, c, files); }
Script::On& Script::On::dragDrop(std::string_view id, std::string_view c, long row, int keys) {
  Step s;
  s.kind = Step::Kind::DragDrop;
  s.window = w_;
  s.control = std::string(c);
  s.text = std::string(id);
  s.number = row;
  s.keys = keys;
  s_->d_->addStep(std::move(s));
  return *this;
}
Script::On& Script::On::mouseDrag(std::string_view c, int x, int y, int toX, int toY) {
  return add(Step::Kind::Mouse, c,
             std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(toX) + " " + std::to_string(toY));
}
Script::On& Script::On::expectRow(std::string_view c, long row, std::string_view cells) {
  return add(Step::Kind::ExpectRow, c, cells, row);
}
Script::On& Script::On::close() { return add(Step::Kind::Close, {}); }
Script::On& Script::On::expectStatus(int zone, std::string_view text) { return add(Step::Kind::ExpectStatus, {}, text, zone); }
// A step with two numbers: the first in the step's number, the second in its keys field.
Script::On& Script::On::addPair(Step::Kind k, std::string_view control, long first, long second) {
  Step s;
  s.kind = k;
  s.window = w_;
  s.control = std::string(control);
  s.number = first;
  s.keys = static_cast<int>(second);
  s_->d_->addStep(std::move(s));
  return *this;
}
Script::On& Script::On::expectPlace(std::string_view c, long x, long y) { return addPair(Step::Kind::ExpectPlace, c, x, y); }
Script::On& Script::On::expectColumnAt(std::string_view list, int column, long x) {
  return addPair(Step::Kind::ExpectColumnAt, list, column, x);
}
Script::On& Script::On::moveWindow(long x, long y) { return addPair(Step::Kind::MoveWindow, {}, x, y); }
Script::On& Script::On::expectWindowAt(long x, long y) { return addPair(Step::Kind::ExpectWindowAt, {}, x, y); }
Script::On& Script::On::expectInFront() { return add(Step::Kind::ExpectInFront, {}); }
Script::On& Script::On::resize(long width, long height) { return addPair(Step::Kind::Resize, {}, width, height); }
Script::On& Script::On::post(int event, std::string_view c) { return add(Step::Kind::Post, c, {}, event); }
Script::On& Script::On::header(std::string_view c, int column) { return add(Step::Kind::Header, c, {}, column); }
Script::On& Script::On::expect(std::string_view c, std::string_view t) { return add(Step::Kind::Expect, c, t); }
Script::On& Script::On::scrollDrag(std::string_view c, int percent) { return add(Step::Kind::ScrollDrag, c, {}, percent); }
Script::On& Script::On::wheel(std::string_view c, int notches) { return add(Step::Kind::Wheel, c, {}, notches); }
Script::On& Script::On::expectRows(std::string_view c, const std::vector<std::string>& rows) {
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? "\n" : "") + rows[i];
  return add(Step::Kind::ExpectRows, c, text);
}
Script::On& Script::On::expectVisibleRows(std::string_view c, long n) { return add(Step::Kind::ExpectVisible, c, {}, n); }
Script::On& Script::On::expectHighlight(std::string_view c, std::string_view t) { return add(Step::Kind::ExpectHighlight, c, t); }
Script::On& Script::On::expectReadable(std::string_view c) { return add(Step::Kind::ExpectReadable, c); }
Script::On& Script::On::expectFocus(std::string_view c) { return add(Step::Kind::ExpectFocus, c); }
Script::On& Script::On::expectDropped(std::string_view c, bool down) { return add(Step::Kind::ExpectDropped, c, {}, 0, down); }
Script::On& Script::On::expectState(std::string_view c, bool visible, bool enabled) {
  return add(Step::Kind::ExpectState, c, {}, (visible ? 1 : 0) | (enabled ? 2 : 0));
}
Script::On& Script::On::expectSort(std::string_view c, std::string_view mark) { return add(Step::Kind::ExpectSort, c, mark); }
Script::On& Script::On::expectFonts(std::string_view c, std::string_view firstCells, std::string_view looks) {
  return add(Step::Kind::ExpectFonts, c, std::string(firstCells) + "\n" + std::string(looks));
}
Script::On& Script::On::expectWhole(std::string_view c) { return add(Step::Kind::ExpectWhole, c); }
Script::On& Script::On::toggle(std::string_view c, long row) { return add(Step::Kind::Toggle, c, {}, row); }
Script::On& Script::On::clickCell(std::string_view c, long row, int column) {
  return addPair(Step::Kind::ClickCell, c, row, column);
}
Script::On& Script::On::expectTree(std::string_view c, std::string_view levels) { return add(Step::Kind::ExpectTree, c, levels); }
Script::On& Script::On::snapshot(std::string_view file) { return add(Step::Kind::Snapshot, {}, file); }

namespace {
Step answerStep(Step::Kind k, std::string_view caption = {}) {
  Step s;
  s.kind = k;
  s.window = std::string(caption);
  return s;
}
Step withText(Step s, std::string_view text) {
  s.text = std::string(text);
  return s;
}
Step withNumber(Step s, long number) {
  s.number = number;
  return s;
}
}  // namespace

Script& Script::answer(std::string_view caption, std::string_view button) {
  d_->addStep(withText(answerStep(Step::Kind::Answer, caption), button));
  return *this;
}
Script& Script::answer(std::string_view caption, int position) {
  d_->addStep(withNumber(answerStep(Step::Kind::Answer, caption), position));
  return *this;
}
Script& Script::file(std::string_view path) {
  d_->addStep(withText(answerStep(Step::Kind::File), path));
  return *this;
}
Script& Script::colour(long c) {
  d_->addStep(withNumber(answerStep(Step::Kind::Colour), c));
  return *this;
}
Script& Script::print(std::string_view printer, int copies) {
  Step s = answerStep(Step::Kind::Print);
  s.text = std::string(printer);
  s.number = copies;
  d_->addStep(std::move(s));
  return *this;
}
Script& Script::font(const FontChoice& f) {
  Step s = answerStep(Step::Kind::Font);
  s.font = f;
  d_->addStep(std::move(s));
  return *this;
}
Script& Script::popup(int item) {
  d_->addStep(withNumber(answerStep(Step::Kind::Popup), item));
  return *this;
}
Script& Script::popup(std::string_view item) {
  d_->addStep(withText(answerStep(Step::Kind::Popup), item));
  return *this;
}
Script& Script::date(long day) {
  d_->addStep(withNumber(answerStep(Step::Kind::Date), day));
  return *this;
}
Script& Script::calculator(std::string_view result) {
  d_->addStep(withText(answerStep(Step::Kind::Calculator), result));
  return *this;
}
Script& Script::cancelDialog() {
  // cancels whichever dialog comes next: recorded as a step of each dialog kind's family
  Step s = answerStep(Step::Kind::File);
  s.flag = false;
  s.text = "*cancel*";
  d_->addStep(std::move(s));
  return *this;
}
Script& Script::timeout(std::chrono::milliseconds t) {
  d_->setTimeout(t);
  return *this;
}
Script& Script::autoOk(bool on) {
  d_->setAutoOk(on);
  return *this;
}

namespace {
// Registered at start-up (static initialisation), read afterwards only.
std::vector<Script::Carry>& scriptCarries() {
  static std::vector<Script::Carry> carries;
  return carries;
}
}  // namespace

void Script::carryBack(Carry take) { scriptCarries().push_back(std::move(take)); }

Script& Script::run(const std::function<void()>& procedure) {
  auto guarded = [this, &procedure] {
    try {
      procedure();
    } catch (const ScriptFailure& e) {
      d_->fail(e.what());
    } catch (const std::exception& e) {
      d_->fail(std::string("exception: ") + e.what());
    }
  };
  if (mode_ == Mode::Qt) {
    std::vector<std::function<void()>> carried;
    runQtScript(d_, [&] {
      guarded();
      for (const auto& take : scriptCarries()) carried.push_back(take());
    });
    for (const auto& give : carried) give();
  } else {
    guarded();
  }
  joinAll();
  for (const auto& f : takeThreadFailures())
    if (extra_.empty()) extra_ = f;
  return *this;
}

std::string Script::failure() const {
  std::string f = d_->failure();
  return f.empty() ? extra_ : f;
}

bool Script::shown(std::string_view part) const {
  for (const auto& m : d_->messages())
    if (m.text.find(part) != std::string::npos || m.caption.find(part) != std::string::npos) return true;
  return false;
}

}  // namespace ui
