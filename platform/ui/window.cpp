#include "platform/ui/window.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/rt/person_wait.h"
#include "platform/ui/driver.h"
#include "platform/ui/message.h"
#include "platform/ui/threads.h"
#include "platform/rt/strings.h"

namespace ui {

namespace {
std::mutex gStacksMutex;
std::map<int, std::vector<Window*>>& stacks() {
  static std::map<int, std::vector<Window*>> s;
  return s;
}

// The innermost window of the first of these threads that has one (under gStacksMutex).
Window* innermostOfThreads(const std::vector<int>& threads) {
  for (int t : threads)
    if (auto it = stacks().find(t); it != stacks().end() && !it->second.empty()) return it->second.back();
  return nullptr;
}

std::string normUse(std::string_view use) {
  std::string out;
  std::size_t i = (!use.empty() && use[0] == '?') ? 1 : 0;
  for (; i < use.size(); ++i) {
    char c = use[i];
    if (c == '.') c = ':';  // "?PRE.FirstName" names "?PRE:FirstName"
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

// Marks an Enter accept whose default action presses the default button.
const std::string kEnterToDefault = "\x01" "default";

// A control a person types one line of text into: an entry, a spin box, a combo's box.
bool holdsTypedLine(const Control& c) {
  return c.kind == Kind::Entry || c.kind == Kind::Spin || c.kind == Kind::Combo || c.kind == Kind::DropCombo;
}

bool isMouseKey(int key) {
  const int plain = key & ~(Key::Shift | Key::Ctrl | Key::Alt);
  return plain == Key::MouseLeft || plain == Key::MouseRight || plain == Key::MouseCenter ||
         plain == Key::MouseLeft2 || plain == Key::MouseRight2;
}

// Text typed into a control replaces what was selected: nothing is selected then, the caret after it.
void typedOver(Control& c) {
  c.selStart = static_cast<long>(c.screen.size()) + 1;
  c.selEnd = 0;
}

std::string clipped(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && s[n - 1] == ' ') --n;
  return std::string(s.substr(0, n));
}

// An entry that takes counts only (property "whole") holding a typed number with a fraction.
bool typedFraction(const Control& c) {
  return c.prop("whole") == "1" && screenHasFraction(c.screen, c.picture);
}

// An entry that keeps numbers only as typed (property "exact") holding one with more places than it
// shows; `places` the places it shows.
bool typedTooFine(const Control& c, int& places) {
  places = 0;
  return c.prop("exact") == "1" && screenFinerThanPicture(c.screen, c.picture, places);
}

bool sameValue(std::string_view a, std::string_view b, bool numeric) {
  if (numeric) return detail::toDouble(a) == detail::toDouble(b);
  return clipped(a) == clipped(b);
}

std::string capitaliseWords(std::string s) {
  bool start = true;
  for (char& c : s) {
    unsigned char u = static_cast<unsigned char>(c);
    if (std::isalpha(u)) {
      c = static_cast<char>(start ? std::toupper(u) : c);
      start = false;
    } else {
      start = (c == ' ');
    }
  }
  return s;
}
}  // namespace

Window::Window(std::string lbl, std::string cap) : label(std::move(lbl)), caption(std::move(cap)) {}

Window::~Window() {
  if (open_) close();
}

Control& Window::add(Kind kind, std::string_view use, int parent) {
  Control c;
  c.feq = count() + 1;
  c.kind = kind;
  c.use = std::string(use);
  if (!c.use.empty() && c.use[0] != '?') c.use.insert(c.use.begin(), '?');
  c.parent = (parent > 0 && parent <= count()) ? parent : 0;
  if (kind == Kind::Check) c.screen = "0";
  controls_.push_back(std::move(c));
  Control& added = controls_.back();
  if (added.parent) controls_[static_cast<std::size_t>(added.parent - 1)].children.push_back(added.feq);
  return added;
}

Control* Window::control(int f) {
  return (f >= 1 && f <= count()) ? &controls_[static_cast<std::size_t>(f - 1)] : nullptr;
}
const Control* Window::control(int f) const {
  return (f >= 1 && f <= count()) ? &controls_[static_cast<std::size_t>(f - 1)] : nullptr;
}

Control& Window::operator[](int f) {
  Control* c = control(f);
  if (!c) throw std::out_of_range("window " + name() + " has no control number " + std::to_string(f));
  return *c;
}

Control* Window::find(std::string_view use) {
  int f = feq(use);
  return f ? control(f) : nullptr;
}

int Window::feq(std::string_view use) const {
  std::string key = normUse(use);
  if (key.empty()) return 0;
  if (indexedCount_ != controls_.size()) {
    useIndex_.clear();
    for (const auto& c : controls_)
      if (!c.use.empty()) useIndex_.emplace(normUse(c.use), c.feq);  // the first of a name wins
    indexedCount_ = controls_.size();
  }
  if (auto it = useIndex_.find(key); it != useIndex_.end() && normUse(controls_[static_cast<std::size_t>(it->second - 1)].use) == key)
    return it->second;
  for (const auto& c : controls_)  // a use name changed after the index was built
    if (!c.use.empty() && normUse(c.use) == key) return c.feq;
  return 0;
}

Control& Window::at(std::string_view use) {
  Control* c = find(use);
  if (!c) throw std::out_of_range("window " + name() + " has no control " + std::string(use));
  return *c;
}

void Window::bindUse(std::string_view use, Binding b) {
  Control& c = at(use);
  c.var = std::move(b);
  display(c.feq);
}

std::vector<int> Window::tabOrder() const {
  std::vector<int> out;
  for (const auto& c : controls_)
    if (c.isFocusable() && visible(c.feq) && enabled(c.feq)) out.push_back(c.feq);
  return out;
}

bool Window::visible(int f) const {
  for (const Control* c = control(f); c; c = control(c->parent)) {
    if (c->hide) return false;
    if (c->kind == Kind::Tab && c->parent) {  // a tab that is not the sheet's selected one hides its children
      const Control* sheet = control(c->parent);
      if (sheet && sheet->kind == Kind::Sheet && c->feq != f) {
        long index = 0;
        for (int child : sheet->children)
          if (control(child)->kind == Kind::Tab) {
            ++index;
            if (child == c->feq) break;
          }
        if (index != (sheet->selected ? sheet->selected : 1)) return false;
      }
    }
    if (c->parent == 0) break;
  }
  return control(f) != nullptr;
}

bool Window::enabled(int f) const {
  for (const Control* c = control(f); c; c = c->parent ? control(c->parent) : nullptr)
    if (c->disable) return false;
  return control(f) != nullptr;
}

void Window::setHide(int f, bool hidden) {
  if (Control* c = control(f)) {
    c->hide = hidden;
    if (open_) driver().changed(*this, f);
  }
}

void Window::setDisable(int f, bool disabled) {
  if (Control* c = control(f)) {
    c->disable = disabled;
    if (open_) driver().changed(*this, f);
  }
}

void Window::setText(int f, std::string_view text) {
  if (f == 0) {
    caption = std::string(text);
    if (open_) toldCaption_ = caption;
  } else if (Control* c = control(f)) {
    c->text = std::string(text);
  } else {
    return;
  }
  if (open_) driver().changed(*this, f);
}

void Window::setDataText(int f, std::string_view text) {
  if (Control* c = control(f)) c->dataText = true;
  setText(f, text);
}

namespace {
long baseX(const Font& f) { return std::max(1L, static_cast<long>(f.size > 0 ? f.size : 8) * 3 / 4); }
long baseY(const Font& f) { return std::max(1L, static_cast<long>(f.size > 0 ? f.size : 8) * 13 / 8); }
}  // namespace

long Window::toPixelsX(long units) const { return units * baseX(font) / 4; }
long Window::toPixelsY(long units) const { return units * baseY(font) / 8; }
long Window::fromPixelsX(long px) const { return px * 4 / baseX(font); }
long Window::fromPixelsY(long px) const { return px * 8 / baseY(font); }

namespace {
// The least units u with u * base / per >= px (px of 0 or less: the plain quotient).
long unitsAtOrPast(long px, long base, long per) {
  if (px <= 0) return px * per / base;
  return (px * per + base - 1) / base;
}
}  // namespace

long Window::unitsAtOrPastX(long px) const { return unitsAtOrPast(px, baseX(font), 4); }
long Window::unitsAtOrPastY(long px) const { return unitsAtOrPast(px, baseY(font), 8); }

void Window::setStatus(int zone, std::string_view text) {
  if (zone < 1 || static_cast<std::size_t>(zone) > statusWidths.size()) return;
  if (statusTexts.size() < statusWidths.size()) statusTexts.resize(statusWidths.size());
  statusTexts[static_cast<std::size_t>(zone - 1)] = std::string(text);
  if (open_) driver().changed(*this, 0);
}

std::string Window::status(int zone) const {
  if (zone < 1 || static_cast<std::size_t>(zone) > statusTexts.size()) return {};
  return statusTexts[static_cast<std::size_t>(zone - 1)];
}

void Window::moveOntoDesktop() {
  const DesktopArea a = driver().desktop();
  if (a.width <= 0 || a.height <= 0) return;
  const long left = fromPixelsX(a.x), top = fromPixelsY(a.y);
  const long right = fromPixelsX(a.x + a.width), bottom = fromPixelsY(a.y + a.height);
  const long nx = std::max(left, std::min(x, right - width)), ny = std::max(top, std::min(y, bottom - height));
  if (nx == x && ny == y) return;
  x = nx;
  y = ny;
  if (open_) driver().changed(*this, 0);
}

void Window::open() {
  if (open_) return;
  openDelivered_ = false;
  closing_ = false;
  thread_ = threadNumber();
  const std::vector<int> starterChain = starters(thread_);  // before the stacks' lock: it takes the threads'
  display(0);  // before the window counts as open: the driver gets the whole window at once below
  open_ = true;
  toldCaption_ = caption;
  {
    std::lock_guard lock(gStacksMutex);
    auto& stack = stacks()[thread_];
    over_ = stack.empty() ? nullptr : stack.back();
    owner_ = over_ ? nullptr : innermostOfThreads(starterChain);
    stack.push_back(this);
  }
  if (focus_ == 0) {
    auto order = tabOrder();
    if (!order.empty()) focus_ = order.front();
  }
  driver().opened(*this);
}

void Window::close() {
  if (!open_) return;
  open_ = false;
  Window* under = nullptr;  // the window this one stood over: it has the focus again
  {
    std::lock_guard lock(gStacksMutex);
    auto& s = stacks()[thread_];
    const bool top = !s.empty() && s.back() == this;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    if (top && !s.empty()) under = s.back();
    for (Window* w : s)  // a window closed from under another (out of order): those over it stand over its own
      if (w->over_ == this) w->over_ = over_;
    for (auto& [thread, stack] : stacks())  // windows of other threads it owned belong to its own owner
      for (Window* w : stack)
        if (w->owner_ == this) w->owner_ = over_ ? over_ : owner_;
    over_ = nullptr;
    owner_ = nullptr;
    if (s.empty()) stacks().erase(thread_);
  }
  if (under) under->post(Event::GainFocus);
  {
    std::lock_guard lock(qmutex_);
    queue_.clear();
  }
  driver().closed(*this);
}

Window* Window::current() {
  std::lock_guard lock(gStacksMutex);
  auto it = stacks().find(threadNumber());
  return (it == stacks().end() || it->second.empty()) ? nullptr : it->second.back();
}

Window* Window::dialogOwner() {
  std::vector<int> chain{threadNumber()};
  for (int t : starters(chain.front())) chain.push_back(t);
  std::lock_guard lock(gStacksMutex);
  return innermostOfThreads(chain);
}

bool post(int event, int control, int thread) {
  std::lock_guard lock(gStacksMutex);
  auto it = stacks().find(thread ? thread : threadNumber());
  if (it == stacks().end() || it->second.empty()) return false;
  it->second.back()->post(event, control);
  return true;
}

int postCloseDown() {
  std::lock_guard lock(gStacksMutex);
  int n = 0;
  for (auto& [thread, stack] : stacks())
    if (!stack.empty()) {
      stack.back()->post(Event::CloseDown);
      ++n;
    }
  return n;
}

void Window::post(int event, int control, int keyCode, std::string data, int column) {
  EventRecord e{event, control, keyCode, std::move(data), column, false, {}, -1};
  post(std::move(e));
}

void Window::post(EventRecord e) {
  {
    std::lock_guard lock(qmutex_);
    e.seq = ++posted_;
    queue_.push_back(std::move(e));
  }
  qcv_.notify_all();
}

bool Window::blocked() const {
  std::lock_guard lock(gStacksMutex);
  if (!open_) return true;
  auto it = stacks().find(thread_);
  if (it == stacks().end() || it->second.empty() || it->second.back() != this) return true;  // under a nested loop
  // A modal window holds every window but those that belong to it: a picker opened over a modal form,
  // or the window of a procedure the form started, takes input while the form waits for it.
  const auto belongsTo = [this](const Window* modal) {
    for (const Window* o = owner(); o; o = o->owner())
      if (o == modal) return true;
    return false;
  };
  for (const auto& [thread, stack] : stacks())
    for (const Window* w : stack)
      if (w != this && w->modal && w->open_ && !belongsTo(w)) return true;
  return false;
}

void Window::input(EventRecord e) {
  if (blocked()) {
    std::lock_guard lock(qmutex_);
    ++discarded_;
    return;
  }
  post(std::move(e));
}

void Window::inputKey(int control, int key, bool setsScreen, std::string screen) {
  EventRecord e;
  e.event = Event::KeyInput;
  e.control = control;
  e.keyCode = key;
  e.setsScreen = setsScreen;
  e.screen = std::move(screen);
  input(std::move(e));
}

void Window::setFocus(int control) {
  if (focus_ == control) return;
  focus_ = control;
  ++focusMoves_;
  if (open_ && control > 0) driver().changed(*this, control);
}

std::size_t Window::pending() const {
  std::lock_guard lock(qmutex_);
  return queue_.size();
}

namespace {
thread_local std::uint64_t tPersonInputWaits = 0;
}  // namespace

std::uint64_t personInputWaits() { return tPersonInputWaits; }

bool Window::takeEvent(EventRecord& out) {
  std::lock_guard lock(qmutex_);
  if (queue_.empty()) return false;
  out = std::move(queue_.front());
  queue_.pop_front();
  return true;
}

bool Window::waitEvent(long ms) {
  std::unique_lock lock(qmutex_);
  return qcv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !queue_.empty(); });
}

void Window::finishEvent() {
  const EventRecord& e = cur_;
  if ((e.event == Event::CloseWindow || e.event == Event::CloseDown) && !cycled_) {
    closing_ = true;
    return;
  }
  if (e.event == Event::Accepted && !cycled_) {
    if (const Control* c = control(e.control); c && c->std == "close") {
      std::lock_guard lock(qmutex_);
      queue_.push_front({Event::CloseWindow, 0, 0, {}, 0, false, {}, -1});
    } else if (c && e.keyCode == Key::Enter && e.data == kEnterToDefault) {
      // Enter on a control with a value: the default button is pressed once the control is taken.
      for (int i = 1; i <= count(); ++i)
        if (controls_[static_cast<std::size_t>(i - 1)].isDefault && visible(i) && enabled(i) && i != e.control) {
          std::lock_guard lock(qmutex_);
          queue_.push_front({Event::Accepted, i, Key::Enter, {}, 0, false, {}, -1});
          break;
        }
    }
  }
}

bool Window::prepare(EventRecord& e) {
  if (e.event == Event::Sized && e.control == 0 && !e.data.empty()) {  // a driver's new size: "width height" in pixels
    long px = 0, py = 0;
    if (std::sscanf(e.data.c_str(), "%ld %ld", &px, &py) == 2 && px > 0 && py > 0) {
      width = fromPixelsX(px);
      height = fromPixelsY(py);
    }
    return true;
  }
  if (e.event == Event::Moved && e.control == 0 && !e.data.empty()) {  // a driver's new place: "x y" in pixels
    long px = 0, py = 0;
    if (std::sscanf(e.data.c_str(), "%ld %ld", &px, &py) == 2) {
      // The smallest place in units at or past the pixel: shown again, the window stands where it was
      // left, and units -> pixels -> units gives the same units, so a window reopened time after time
      // does not creep.
      x = unitsAtOrPastX(px);
      y = unitsAtOrPastY(py);
    }
    return true;
  }
  if (e.event == Event::Maximized && e.control == 0) maximized = true;
  if (e.event == Event::Restored && e.control == 0) maximized = false;
  if (e.mouseX >= 0 && e.mouseY >= 0) {
    mouseX = e.mouseX;
    mouseY = e.mouseY;
  }
  Control* c = control(e.control);
  if (!c) return true;
  if (e.setsScreen) change(e.control, e.screen);  // the text first: the selection given is in it
  if (e.selStart >= 0) {
    c->selStart = e.selStart;
    c->selEnd = std::max(0L, e.selEnd);
  }
  if (e.row >= 0) {
    if (c->kind == Kind::Option) {
      c->selected = e.row;
      c->touched = true;
    } else {
      setSelection(e.control, e.row);
    }
  }
  switch (e.event) {
    case Event::Accepted:
      if (!entryReads(e.control)) {
        refuseEntry(e.control);
        return false;
      }
      accepted_ = e.control;
      foldUp(e.control);  // an item chosen from a dropped list: the list folds up
      if (c->hasValue() && c->kind != Kind::List) {
        c->props["AcceptedText"] = c->screen;   // what was typed, for checks the stored value no longer shows
        update(e.control);
        display(e.control);  // the field shows the stored value, formatted
      }
      break;
    case Event::Selected:
      if (!e.focusMoved) focus_ = e.control;
      selected_ = e.control;
      break;
    default:
      break;
  }
  return true;
}

bool Window::entryReads(int f) const {
  const Control* c = control(f);
  if (!c || !c->touched || !c->var || (c->kind != Kind::Entry && c->kind != Kind::Spin)) return true;
  if (!screenReads(c->screen, c->picture)) return false;
  std::string value, low, high;
  if (numberOutOfRange(c->screen, c->picture, c->var, value, low, high, c->prop("Low"), c->prop("High"))) return false;
  int places = 0;
  return !typedFraction(*c) && !typedTooFine(*c, places);
}

void Window::refuseEntry(int f) {
  Control* c = control(f);
  if (!c) return;
  // The move the refused accept came with (Tab, a click elsewhere) does not happen: the Selected
  // event of the control it was going to is dropped and the entry keeps the focus.
  {
    std::lock_guard lock(qmutex_);
    auto it = std::find_if(queue_.begin(), queue_.end(), [f](const EventRecord& q) {
      return q.event == Event::Selected && q.focusMoved && q.control != f;
    });
    if (it != queue_.end()) queue_.erase(it);
  }
  focus_ = 0;
  setFocus(f);
  // A click on OK straight after the text was typed refuses it twice (leaving the entry, then the OK
  // pass): the second time goes without a message.
  // Leaving the entry by a click elsewhere given before the message was answered says nothing again.
  const bool repeat = refused_ == f && refusedText_ == c->screen;
  if (repeat && (quietRefusal_ >= 0 ? quietRefusal_ == 1 : acceptedSinceRefusal_ <= 1)) return;
  refused_ = f;
  refusedText_ = c->screen;
  acceptedSinceRefusal_ = 0;
  const std::string name = entryName(f);
  std::string value, low, high;
  if (c->var && numberOutOfRange(c->screen, c->picture, c->var, value, low, high, c->prop("Low"), c->prop("High"))) {
    // A number the entry cannot show, its field cannot hold or the program does not let it take: never
    // stored cut, wrapped or as "#"s. The range is said as the entry shows numbers.
    Message("The value " + value + " is out of range " + (name.empty() ? "here" : "for " + name) +
                ".|It must lie between " + readableNumber(low, c->picture) + " and " + readableNumber(high, c->picture) +
                ".",
            "Value Out of Range", Icon::Exclamation);
  } else if (typedFraction(*c)) {
    // A count (property "whole"): a fraction typed is never rounded into another count.
    Message("\"" + clipped(c->screen) + "\" is not a whole number" + (name.empty() ? "" : " for " + name) +
                ".|Please enter a count without a fraction.",
            "Invalid Entry", Icon::Exclamation);
  } else if (int places = 0; typedTooFine(*c, places)) {
    // An amount or rate kept as typed (property "exact"): never rounded into another figure.
    Message("\"" + clipped(c->screen) + "\" has more decimal places than " + (name.empty() ? "this entry" : name) +
                " keeps (" + std::to_string(places) + ").|Please enter it with no more than " + std::to_string(places) +
                " decimal places.",
            "Invalid Entry", Icon::Exclamation);
  } else {
    std::string what = "a number";
    switch (pictureFamily(c->picture)) {
      case 'D': what = "a date"; break;
      case 'T': what = "a time"; break;
      default: break;
    }
    std::string text = "\"" + clipped(c->screen) + "\" is not " + what;
    if (!name.empty()) text += " for " + name;
    text += ".|Please correct it.";
    Message(text, "Invalid Entry", Icon::Exclamation);
  }
  {
    std::lock_guard lock(qmutex_);
    refusedSeq_ = posted_;
  }
  if (open_) driver().changed(*this, f);
}

std::string Window::entryName(int f) const {
  const Control* c = control(f);
  if (!c) return {};
  // A control placed by the program where no prompt names it (a list's in-place editor) carries its name.
  if (const auto named = c->props.find("EntryName"); named != c->props.end() && !named->second.empty())
    return named->second;
  // The prompt that stands before the entry in declaration order.
  const Control* before = nullptr;
  for (int i = f - 1; i >= 1 && !before; --i) {
    const Control& p = controls_[static_cast<std::size_t>(i - 1)];
    if (p.kind == Kind::Prompt) before = &p;
    else if (p.isFocusable()) break;
  }
  // On the entry's line it is the entry's own; else a column heading may name it: the nearest prompt
  // above the entry in its container starting where the entry starts.
  const Control* heading = nullptr;
  if (!before || before->y >= c->y + std::max(1L, c->height) || before->y + std::max(1L, before->height) <= c->y)
    for (int i = 1; i < f; ++i) {
      const Control& p = controls_[static_cast<std::size_t>(i - 1)];
      if (p.kind == Kind::Prompt && p.parent == c->parent && p.x == c->x && p.y < c->y && (!heading || p.y > heading->y))
        heading = &p;
    }
  const Control* named = heading ? heading : before;
  auto bare = [](const Control& p) {
    std::string t = stripAmpersand(p.text);
    while (!t.empty() && (t.back() == ':' || t.back() == ' ')) t.pop_back();
    return t;
  };
  std::string name = named ? bare(*named) : std::string();
  if (!named || name.empty()) return name;
  // A prompt another prompt of the window shares ("Wage Limit" of Social Security, of Medicare ...) is
  // told apart by the caption of its group or tab that holds none of the others.
  std::vector<const Control*> same;
  for (const Control& p : controls_)
    if (&p != named && p.kind == Kind::Prompt && rt::equalNoCase(bare(p), name)) same.push_back(&p);
  if (same.empty()) return name;
  auto within = [this](const Control& p, int container) {
    for (int up = p.parent; up; up = control(up) ? control(up)->parent : 0)
      if (up == container) return true;
    return false;
  };
  for (int up = named->parent; up; up = control(up) ? control(up)->parent : 0) {
    const Control* box = control(up);
    if (!box || (box->kind != Kind::Group && box->kind != Kind::Tab)) continue;
    const std::string caption = stripAmpersand(box->text);
    if (caption.empty()) continue;
    if (std::none_of(same.begin(), same.end(), [&](const Control* p) { return within(*p, up); }))
      return name + " (" + caption + ")";
  }
  return name;
}

bool Window::leavesTyped(const EventRecord& e) const {
  const Control* f = control(focus_);
  if (!f || !f->touched || !f->var || f->readOnly || (e.control == focus_ && e.event != Event::WindowLeft) ||
      !(f->kind == Kind::Entry || f->kind == Kind::Text || f->kind == Kind::Spin || f->kind == Kind::Combo ||
        f->kind == Kind::DropCombo))
    return false;
  bool moves = false;  // to another control or tab; else a press, a click or a key elsewhere
  // Esc pressing the escape button leaves the person's typing as it is: the button's question counts it
  // as a change, and a refused cancel takes it as typed (acceptTyped).
  if (e.event == Event::Accepted && e.keyCode == Key::Esc && e.control == escapeButton && escapeButton) return false;
  switch (e.event) {
    case Event::WindowLeft:
      return true;
    case Event::Selected:
      if (e.focusMoved || e.control == 0) return false;  // SELECT() took the text when it moved the focus
      moves = true;
      break;
    case Event::NewSelection: case Event::TabChanging:
      moves = true;
      break;
    case Event::Accepted: case Event::HeaderPressed: case Event::Expanded: case Event::Contracted:
    case Event::Drop: case Event::MouseDown:
      break;
    case Event::PreAlertKey: case Event::AlertKey: {
      const int button = e.keyCode & ~(Key::Ctrl | Key::Shift | Key::Alt);
      if (button < Key::MouseLeft || button > Key::MouseRight2) return false;  // a key, not a click elsewhere
      break;
    }
    case Event::KeyInput: case Event::Typed:  // a key on another control, typing into another one
      if (e.control == 0) return false;
      break;
    default:
      return false;
  }
  // A press after the text was refused and left as it was goes on: OK's pass refuses it again, Cancel
  // and the rest do what they do.
  return moves || !(refused_ == focus_ && refusedText_ == f->screen);
}

bool Window::accept() {
  if (!open_) {
    if (openDelivered_) return false;  // closed: the loop is over
    open();
  }
  if (openDelivered_) {
    const bool sized = cur_.event == Event::Sized && cur_.control == 0;
    finishEvent();
    // The loop has placed the controls for the new size (a resizer): the driver shows them there.
    if (sized && open_ && !closing_)
      for (int i = 1; i <= count(); ++i) driver().changed(*this, i);
  }
  cycled_ = false;
  if (closing_) {
    close();
    cur_ = {};
    return false;
  }
  if (!openDelivered_) {
    openDelivered_ = true;
    cur_ = {Event::OpenWindow, 0, 0, {}, 0, false, {}, -1};
    return true;
  }
  // A caption the code set straight into the model (most forms name their request once the window is
  // open) reaches the shown window before the person is asked for anything.
  if (caption != toldCaption_) {
    toldCaption_ = caption;
    driver().changed(*this, 0);
  }
  EventRecord e;
  for (;;) {
    while (!takeEvent(e)) {
      // A window without a timer waits for a person; one with a timer is at work (a progress window).
      std::optional<rt::PersonWaits> person;
      if (timer <= 0) person.emplace();
      ++tPersonInputWaits;
      driver().waitInput(*this);
    }
    if (e.event == Event::DropShown) {
      if (Control* c = control(e.control)) c->dropped = e.row > 0;
      continue;
    }
    if (leavesTyped(e)) {
      // The person leaves the control holding typed text (a tab, a row, a button, a menu, another
      // window ...): the text is accepted first, as when the control is left with Tab, and the loop
      // sees that Accepted before what the person did next.
      const int f = focus_;
      const std::string typed = control(f)->screen;
      EventRecord acc{Event::Accepted, f, 0, {}, 0, false, {}, -1};
      quietRefusal_ = refused_ == f && refusedText_ == typed && e.seq <= refusedSeq_ ? 1 : 0;
      const bool taken = prepare(acc);
      quietRefusal_ = -1;
      if (taken) {
        ++acceptedSinceRefusal_;
        taken_ = f;
        takenText_ = typed;
        if (e.event != Event::WindowLeft) {
          std::lock_guard lock(qmutex_);
          queue_.push_front(std::move(e));
        }
        e = std::move(acc);
        break;
      }
      // Refused: the control keeps its text and the focus, so a move to another control, row or tab
      // does not happen (the driver shows that control as the model has it again); a press goes on.
      if (e.event == Event::Selected || e.event == Event::NewSelection || e.event == Event::TabChanging) {
        if (open_ && e.control != f && control(e.control)) driver().changed(*this, e.control);
        continue;
      }
    }
    if (e.event == Event::WindowLeft) continue;
    if (e.event == Event::Typed) {  // the person is typing into the control: it has the focus
      if (Control* c = control(e.control)) {
        c->screen = e.screen;  // the widget shows it already
        typedOver(*c);
        c->touched = true;
        focus_ = e.control;
        if (e.control == refused_) refused_ = 0;
        if (e.control == taken_) taken_ = 0;
      }
      continue;
    }
    if (e.focusTo && control(e.focusTo)) setFocus(e.focusTo);
    if (e.event == Event::Accepted && e.setsScreen && taken_ != 0 && e.control == taken_) {
      const bool same = e.screen == takenText_;
      taken_ = 0;
      if (same) continue;  // the driver reports the same leaving of the control: it was taken already
    }
    if (e.event != Event::KeyInput) {
      if (prepare(e)) {
        if (e.event == Event::Accepted) ++acceptedSinceRefusal_;
        break;
      }
      continue;
    }
    if (control(e.control)) {  // the key's control takes the focus and its text, then the key is routed
      if (e.setsScreen) change(e.control, e.screen);
      focus_ = e.control;
    }
    pressKey(e.keyCode);
  }
  cur_ = std::move(e);
  return true;
}

long Window::choice(int f) const {
  const Control* c = control(f);
  return c ? c->selected : 0;
}

void Window::setSelection(int f, long row) {
  Control* c = control(f);
  if (!c) return;
  if (c->kind == Kind::Tab && c->parent) {  // selecting a tab selects it on its sheet
    Control* sheet = control(c->parent);
    long index = 0;
    for (int child : sheet->children)
      if (control(child)->kind == Kind::Tab) {
        ++index;
        if (child == f) break;
      }
    sheet->selected = index;
    if (sheet->var) sheet->var.set(std::to_string(index));
    if (open_) driver().changed(*this, sheet->feq);
    return;
  }
  long n = (c->kind == Kind::Sheet) ? static_cast<long>(std::count_if(c->children.begin(), c->children.end(),
                                                                       [this](int ch) { return control(ch)->kind == Kind::Tab; }))
                                    : c->rowCount();
  c->selected = std::clamp(row, 0L, n);
  if (c->kind == Kind::List) keepInView(*c);
  if ((c->kind == Kind::DropList || c->kind == Kind::DropCombo || c->kind == Kind::Combo) && c->selected > 0) {
    c->screen = c->itemText(c->selected);
  }
  if (c->kind == Kind::Sheet && c->var) c->var.set(std::to_string(c->selected));
  if (open_) driver().changed(*this, f);
}

namespace {
bool isDropKind(const Control& c) {
  return c.kind == Kind::DropList || c.kind == Kind::DropCombo || c.kind == Kind::Combo;
}
// A letter or digit typed without Ctrl or Alt: the character it stands for, else 0.
char typedChar(int key) {
  if (key & (Key::Ctrl | Key::Alt)) return 0;
  const int plain = key & ~Key::Shift;
  if ((plain >= 'A' && plain <= 'Z') || (plain >= '0' && plain <= '9')) return static_cast<char>(plain);
  if (plain >= Key::Keypad0 && plain <= Key::Keypad0 + 9) return static_cast<char>('0' + plain - Key::Keypad0);
  return 0;
}
}  // namespace

void Window::foldUp(int f) {
  Control* c = control(f);
  if (!c || !c->dropped) return;
  c->dropped = false;
  if (open_) driver().changed(*this, f);
}

void Window::dropDown(int f) {
  Control* c = control(f);
  if (!c || !isDropKind(*c) || c->dropped) return;
  c->dropped = true;
  if (open_) driver().changed(*this, f);
}

void Window::acceptTyped() {
  Control* c = control(focus_);
  if (!c || !c->touched || !c->hasValue() ||
      !(c->kind == Kind::Entry || c->kind == Kind::Text || c->kind == Kind::Spin || c->kind == Kind::Combo ||
        c->kind == Kind::DropCombo))
    return;
  bool queued = false;
  {
    std::lock_guard lock(qmutex_);
    for (const EventRecord& q : queue_) queued = queued || (q.event == Event::Accepted && q.control == focus_);
  }
  if (!queued) post(Event::Accepted, focus_);
}

void Window::select(int f, long row, int key) {
  Control* c = control(f);
  if (!c) return;
  // Text typed into the focused control and not yet accepted is accepted before the focus or the tab
  // moves away from it (as when a person clicks elsewhere): a key the program takes to move on (a
  // special Tab stop, an arrow) must not lose what was typed.
  if (f != focus_) acceptTyped();
  if (c->kind == Kind::Tab) {
    setSelection(f, 0);
    post(Event::NewSelection, c->parent);
    return;
  }
  if (row > 0) setSelection(f, row);
  if (f != focus_) foldUp(focus_);
  // An entry taken by a key (Tab, Shift+Tab, Enter) or by the program (an in-place editor going on to
  // the next column, SELECT) has its whole text selected, so what is typed next replaces it; a click
  // leaves the caret where the person put it.
  if (holdsTypedLine(*c) && !isMouseKey(key)) {
    c->selStart = 1;
    c->selEnd = static_cast<long>(c->screen.size());
  }
  focus_ = f;
  ++focusMoves_;
  if (open_) driver().changed(*this, f);  // a shown window moves its focus too
  EventRecord e{Event::Selected, f, key, {}, 0, false, {}, -1};
  e.focusMoved = true;
  post(std::move(e));
}

void Window::change(int f, std::string_view text) {
  Control* c = control(f);
  if (!c) return;
  std::string t(text);
  if (c->upper) {
    for (char& ch : t) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  } else if (c->capitalise) {
    t = capitaliseWords(std::move(t));
  }
  if (const int limit = c->textLimit(); limit > 0 && static_cast<int>(t.size()) > limit) t.resize(static_cast<std::size_t>(limit));
  c->screen = std::move(t);
  typedOver(*c);
  c->touched = true;
  if (f == refused_) refused_ = 0;  // typed again: a refusal of it is news
  if (f == taken_) taken_ = 0;
  if (open_) driver().changed(*this, f);
}

void Window::display(int f) {
  if (f == 0) {
    for (int i = 1; i <= count(); ++i) display(i);
    return;
  }
  Control* c = control(f);
  if (!c) return;
  if (!c->var) {  // nothing to read, but what the control shows (a list's rows, colours) may have changed
    if (c->kind == Kind::List) keepInView(*c);
    if (open_) driver().changed(*this, f);
    return;
  }
  std::string v = c->var.get();
  // A text selected whole (the entry taken by Tab) stays selected whole as it shows its value again.
  const bool wholeSelected = c->selStart == 1 && c->selEnd > 0 && c->selEnd == static_cast<long>(c->screen.size());
  switch (c->kind) {
    case Kind::Check:
      c->screen = sameValue(v, c->trueValue, c->var.numeric()) ? "1" : "0";
      break;
    case Kind::Option: {
      long index = 0, found = 0;
      for (int child : c->children) {
        const Control* r = control(child);
        if (r->kind != Kind::Radio) continue;
        ++index;
        std::string rv = !r->value.empty() ? r->value : (c->var.numeric() ? std::to_string(index) : stripAmpersand(r->text));
        if (!found && sameValue(v, rv, c->var.numeric())) found = index;
      }
      c->selected = found;
      c->screen = v;
      break;
    }
    case Kind::DropList: case Kind::DropCombo: case Kind::Combo: {
      long found = 0;
      if (c->rows) {
        for (long r = 1; r <= c->rowCount() && !found; ++r)
          if (sameValue(v, c->itemText(r), c->var.numeric())) found = r;
      } else {
        for (std::size_t i = 0; i < c->items.size() && !found; ++i)
          if (sameValue(v, c->items[i].value, c->var.numeric())) found = static_cast<long>(i) + 1;
      }
      c->selected = found;
      c->screen = found ? c->itemText(found) : (c->kind == Kind::DropList ? std::string() : formatValue(v, c->picture, c->var.numeric()));
      break;
    }
    case Kind::Sheet:
      c->selected = static_cast<long>(detail::toLongLong(v));
      break;
    case Kind::Progress:
      c->progress = static_cast<long>(detail::toLongLong(v));
      break;
    case Kind::List:
      keepInView(*c);
      break;
    default:
      c->screen = formatValue(v, c->picture, c->var.numeric());
      if (c->textLimit() > 0) c->screen = clipped(c->screen);  // no padding to type after
      break;
  }
  if (wholeSelected) c->selEnd = static_cast<long>(c->screen.size());
  c->touched = false;
  if (open_) driver().changed(*this, f);
}

void Window::update(int f) {
  if (f == 0) {
    for (int i = 1; i <= count(); ++i) update(i);
    return;
  }
  Control* c = control(f);
  if (!c || !c->var) return;
  switch (c->kind) {
    case Kind::Check:
      c->var.set(c->screen == "1" ? c->trueValue : c->falseValue);
      break;
    case Kind::Option: {
      long index = 0;
      for (int child : c->children) {
        const Control* r = control(child);
        if (r->kind != Kind::Radio) continue;
        if (++index == c->selected) {
          c->var.set(!r->value.empty() ? r->value : (c->var.numeric() ? std::to_string(index) : stripAmpersand(r->text)));
          break;
        }
      }
      break;
    }
    case Kind::DropList:
      if (c->selected > 0) c->var.set(c->rows ? c->itemText(c->selected) : c->items[static_cast<std::size_t>(c->selected - 1)].value);
      break;
    case Kind::DropCombo: case Kind::Combo:
      if (c->selected > 0 && c->screen == c->itemText(c->selected))
        c->var.set(c->rows ? c->itemText(c->selected) : c->items[static_cast<std::size_t>(c->selected - 1)].value);
      else
        c->var.set(deformatValue(c->screen, c->picture, c->var.numeric()));
      break;
    case Kind::Sheet:
      c->var.set(std::to_string(c->selected));
      break;
    case Kind::Progress: case Kind::List: case Kind::String:
      break;
    default:
      // Typed text that is no value of the picture, or a number the entry cannot show or its variable
      // cannot hold, is never stored (cut, wrapped or as 0): the variable keeps its value.
      if (!entryReads(f)) break;
      c->var.set(deformatValue(c->screen, c->picture, c->var.numeric()));
      break;
  }
}

void Window::pressKey(int key) {
  int f = focus_;
  if (alerted(key)) {
    post(Event::PreAlertKey, f, key);
    post(Event::AlertKey, f, key);
    return;
  }
  auto order = tabOrder();
  auto pos = std::find(order.begin(), order.end(), f);
  Control* c = control(f);
  if (c && c->kind == Kind::List && listKey(*c, key)) return;
  if (c && dropKey(*c, key)) return;
  if (key == Key::Tab || key == Key::Enter || key == Key::ShiftTab) {
    if (key == Key::Enter && c && c->kind == Kind::Button) {
      post(Event::Accepted, f, key);
      return;
    }
    if (key == Key::Enter) {
      for (int i = 1; i <= count(); ++i)
        if (controls_[static_cast<std::size_t>(i - 1)].isDefault && visible(i) && enabled(i)) {
          if (c && c->hasValue() && i != f) post(Event::Accepted, f, key, kEnterToDefault);  // then the default button
          else post(Event::Accepted, i, key);
          return;
        }
    }
    if (c && c->hasValue() && key != Key::ShiftTab) post(Event::Accepted, f, key);
    if (!order.empty()) {
      int to;
      if (pos == order.end()) to = order.front();
      else if (key == Key::ShiftTab) to = pos == order.begin() ? order.back() : *(pos - 1);
      else to = (pos + 1 == order.end()) ? order.front() : *(pos + 1);
      select(to, 0, key);
    }
    return;
  }
  if (key == Key::Esc) {
    if (escapeButton && visible(escapeButton) && enabled(escapeButton)) post(Event::Accepted, escapeButton, Key::Esc);
    else post(Event::CloseWindow);
  }
}


bool Window::dropListKey(const Control& c, int key) {
  if (!isDropKind(c)) return false;
  if (key == Key::F4 || key == Key::Alt + Key::Down || key == Key::Up || key == Key::Down) return true;
  if (c.dropped && (key == Key::Esc || key == Key::Enter)) return true;
  return c.kind == Kind::DropList && typedChar(key) != 0;  // an editable list takes letters as typing
}

// Keys a drop list takes itself. Each move of the highlight is a new selection; on a list that is not
// dropped down it is also the choice (Accepted), as the list shows the item at once.
bool Window::dropKey(Control& c, int key) {
  if (!dropListKey(c, key)) {
    if (key == Key::Tab || key == Key::ShiftTab) foldUp(c.feq);
    return false;
  }
  if (key == Key::F4 || key == Key::Alt + Key::Down) {
    if (c.dropped) foldUp(c.feq);
    else dropDown(c.feq);
    return true;
  }
  if (key == Key::Esc) {
    foldUp(c.feq);
    return true;
  }
  if (key == Key::Enter) {
    foldUp(c.feq);
    c.touched = true;
    post(Event::Accepted, c.feq, key);
    return true;
  }
  const long n = c.rowCount();
  if (n == 0) return true;
  long to = 0;
  if (key == Key::Up || key == Key::Down) {
    to = std::clamp(c.selected + (key == Key::Down ? 1 : -1), 1L, n);
  } else {
    const char want = typedChar(key);
    for (long i = 1; i <= n && !to; ++i) {  // from the item after the highlight, round to it
      const long r = (c.selected + i - 1) % n + 1;
      const std::string text = stripAmpersand(c.itemText(r));
      const auto first = text.find_first_not_of(' ');
      if (first != std::string::npos && std::toupper(static_cast<unsigned char>(text[first])) == want) to = r;
    }
  }
  if (to == 0 || to == c.selected) return true;
  setSelection(c.feq, to);
  c.touched = true;
  post(Event::NewSelection, c.feq, key);
  if (!c.dropped) post(Event::Accepted, c.feq, key);
  return true;
}

// Keys a list takes itself: paging when it pages itself, typing when it has a locator.
bool Window::listKey(const Control& c, int key) {
  const int event = listKeyEvent(c, key);
  if (event) post(event, c.feq, key);
  return event != 0;
}

int Window::listKeyEvent(const Control& c, int key) {
  if (c.kind != Kind::List) return 0;
  if (c.prop("imm") == "1") {
    int event = 0;
    switch (key) {
      case Key::Down: event = Event::ScrollDown; break;
      case Key::Up: event = Event::ScrollUp; break;
      case Key::PgDn: event = Event::PageDown; break;
      case Key::PgUp: event = Event::PageUp; break;
      case Key::Home: case Key::Ctrl + Key::Home: case Key::Ctrl + Key::PgUp: event = Event::ScrollTop; break;
      case Key::End: case Key::Ctrl + Key::End: case Key::Ctrl + Key::PgDn: event = Event::ScrollBottom; break;
      default: break;
    }
    if (event) return event;
  }
  if (c.prop("locator") == "1") {
    const int plain = key & ~Key::Shift;
    const bool typing = !(key & (Key::Ctrl | Key::Alt)) &&
                        (key == Key::Backspace || plain == Key::Space || (plain >= '0' && plain <= '9') ||
                         (plain >= 'A' && plain <= 'Z') || (plain >= Key::Keypad0 && plain <= Key::KeypadDivide) ||
                         (plain >= 186 && plain <= 222));
    if (typing) return Event::Locate;
  }
  return 0;
}

bool Window::routesKey(const Control& c, const std::set<int>& windowAlerts, int key) {
  if (windowAlerts.count(key) || c.alerted(key)) return true;
  if (listKeyEvent(c, key)) return true;
  if (dropListKey(c, key)) return true;
  if (key == Key::Tab || key == Key::ShiftTab || key == Key::Esc) return true;
  return key == Key::Enter && c.kind != Kind::Text;  // a multi-line text takes its own Enter
}

void Window::keepInView(Control& c) const {
  const long n = c.rowCount(), page = pageRows(c.feq);
  if (c.selected > 0 && c.selected < c.topRow) c.topRow = c.selected;
  if (c.selected >= c.topRow + page) c.topRow = c.selected - page + 1;
  c.topRow = std::clamp(c.topRow, 1L, std::max(1L, n - page + 1));
}

long Window::rowPixels(int f) const {
  const Control* c = control(f);
  const long line = c && c->lineHeight > 0 ? std::max(8L, toPixelsY(c->lineHeight))
                                           : toPixelsY(8) + 4;  // a character's height and a little room
  return line * std::max(1, c ? c->format.lines : 1);            // a row of stacked columns: its lines
}

int Window::textLines(int f) const {
  const Control* c = control(f);
  return c ? static_cast<int>(std::max(1L, c->height / 8)) : 1;
}

long Window::headerPixels(int f) const {
  const Control* c = control(f);
  if (!c) return 0;
  const bool headed = std::any_of(c->format.columns.begin(), c->format.columns.end(),
                                  [](const ListColumn& col) { return !col.header.empty(); });
  if (!headed) return 0;
  // a column group's header stands above its columns' headers: a heading pair, two lines
  const bool pairs = std::any_of(c->format.groups.begin(), c->format.groups.end(),
                                 [](const ListGroup& g) { return !g.header.empty(); });
  return (c->lineHeight > 0 ? std::max(8L, toPixelsY(c->lineHeight)) : toPixelsY(8) + 4) * (pairs ? 2 : 1);
}

int Window::pageRows(int f) const {
  const Control* c = control(f);
  if (!c) return 1;
  const long inner = toPixelsY(c->height) - 2 * kListFramePixels - headerPixels(f);
  return static_cast<int>(std::max(1L, inner / rowPixels(f)));
}

bool Window::alerted(int key) const {
  if (alerts.count(key)) return true;
  const Control* c = control(focus_);
  return c && c->alerted(key);
}

std::string Window::name() const {
  if (!procedure.empty()) return procedure;
  if (!label.empty()) return label;
  return caption;
}

std::string Window::title() const { return caption.empty() ? std::string(kProgramName) : caption; }

std::string Window::describe() const {
  std::string out = "window " + name();
  if (!caption.empty() && caption != name()) out += " (\"" + caption + "\")";
  out += " controls:";
  for (const auto& c : controls_) {
    if (!visible(c.feq)) continue;
    out += "\n  " + std::to_string(c.feq) + " " + std::string(kindName(c.kind));
    if (!c.use.empty()) out += " " + c.use;
    if (!c.text.empty()) out += " \"" + c.text + "\"";
    if (c.kind == Kind::Entry || c.kind == Kind::Spin || c.kind == Kind::Text || c.kind == Kind::DropList ||
        c.kind == Kind::DropCombo || c.kind == Kind::Combo || c.kind == Kind::Check)
      out += " = \"" + (c.password ? std::string("********") : c.screen) + "\"";   // a password is never written out
    if (!enabled(c.feq)) out += " (disabled)";
    if (c.feq == focus_) out += " (focus)";
  }
  return out;
}

}  // namespace ui
