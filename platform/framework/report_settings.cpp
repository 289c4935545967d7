#include "platform/framework/report_settings.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <mutex>

#include "platform/db/file.h"
#include "platform/framework/browse.h"
#include "platform/framework/components.h"
#include "platform/framework/file_manager.h"
#include "platform/framework/globals.h"
#include "platform/rt/datetime.h"
#include "platform/rt/expr.h"
#include "platform/rt/strings.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/window.h"

namespace fw {

namespace {

std::mutex g_letterCaseMutex;
LetterCaseService g_letterCase;

// Letter-case choices kept in memory: "000" + key reads, "DEF"/"CAP"/"UPR" + key keeps.
std::string limitsMemoryCase(std::string_view request) {
  static std::mutex m;
  static std::map<std::string, std::string> kept;
  if (request.size() < 3) return {};
  std::string code = rt::upper(request.substr(0, 3)), key = rt::upper(rt::clip(request.substr(3)));
  std::lock_guard lk(m);
  if (code == "000") {
    auto it = kept.find(key);
    return it == kept.end() ? std::string() : it->second;
  }
  if (code == "DEF" || code == "CAP" || code == "UPR") kept[key] = code;
  return code;
}

std::string limitsText(db::File& f, std::string_view field) { return rt::clip(f.fieldRef(field).get().toString()); }
long long limitsNumber(db::File& f, std::string_view field) { return f.fieldRef(field).get().toLong(); }
void limitsSet(db::File& f, std::string_view field, const rt::Value& v) { f.fieldRef(field).set(v); }

// The owner's lock: a locked row of another user who still exists.
bool limitsLockedForOther(db::File& settings, db::File* users, const std::string& currentUser) {
  if (limitsNumber(settings, "Locked") != 1) return false;
  std::string owner = limitsText(settings, "UserID");
  if (owner.empty() || rt::upper(owner) == rt::upper(rt::clip(currentUser))) return false;
  if (!users) return true;
  access(*users).Open();
  limitsSet(*users, "UserID", owner);
  bool exists = db::get(db::Key(*users, "KEYUSERID"));
  access(*users).Close();
  return exists;
}

class LimitsBrowse : public BrowseClass {
 public:
  LimitsBrowse(WindowManager& wm, db::File& f, const LimitsListDesc& d)
      : BrowseClass(wm, f, {.updateProcedure = 1, .stripe = true}), d_(d) {}
  int Ask(int request) override {
    if (request == DeleteRecord) {
      if (!UpdateBuffer()) return Level::Notify;
      if (limitsLockedForOther(*d_.settings, d_.users, d_.currentUser)) {
        ui::Message("This report is locked and can only be modified or deleted by user " +
                        limitsText(*d_.settings, "UserID") + ".",
                    "Report Cannot Be Deleted", ui::Icon::Exclamation);
        return Level::Notify;
      }
    }
    return BrowseClass::Ask(request);
  }

 private:
  const LimitsListDesc& d_;
};

class LimitsListWindow : public WindowManager {
 public:
  LimitsListWindow(WindowDesc w, const LimitsListDesc& d) : WindowManager(std::move(w)), d_(d) {}
  LimitsBrowse* list = nullptr;

  void PrintHighlighted() {
    if (list->Records() == 0) {
      if (d_.emptyListBeep) ui::Beep(ui::Sound::Exclamation);
      ui::Message(d_.emptyListText, "No Report Format Selected", ui::Icon::Exclamation);
      return;
    }
    if (!list->UpdateBuffer()) return;
    db::File& s = *d_.settings;
    if (limitsNumber(s, "LimitID") == 0) {
      // a row stored without an id gets the next id of the auto-number
      db::Key k(s, "KEYLIMITID");
      long long next = db::peekAutoNumber(k);
      if (db::getPosition(s, db::position(s))) {
        limitsSet(s, "LimitID", next);
        if (!db::put(s))
          ui::Message(rt::error() + " Saving " + std::string(s.desc().displayName), "Saving", ui::Icon::Exclamation);
      }
    }
    unsigned long id = static_cast<unsigned long>(limitsNumber(s, "LimitID"));
    if (d_.print) d_.print(id);
    if (d_.printPreview && *d_.printPreview == 0) *d_.printPreview = 1;
    list->ResetFromFile();
  }

  void Duplicate() {
    if (list->Records() == 0 || !list->UpdateBuffer()) return;
    db::File& s = *d_.settings;
    std::vector<unsigned char> row(s.record(), s.record() + s.recordSize());
    db::Key k(s, "KEYLIMITID");
    long long id = db::peekAutoNumber(k);
    std::copy(row.begin(), row.end(), s.record());
    limitsSet(s, "LimitID", id);
    std::string title = "Copy of " + limitsText(s, "ReportTitle");
    limitsSet(s, "ReportTitle", title.substr(0, 40));
    limitsSet(s, "UserID", d_.currentUser);
    limitsSet(s, "ModifyDate", static_cast<long long>(rt::today()));
    limitsSet(s, "Locked", 0LL);
    if (!db::add(s))
      ui::Message(rt::error() + " " + d_.addVerb + " " + std::string(s.desc().displayName), "Duplicate",
                  ui::Icon::Exclamation);
    list->ResetFromFile();
  }

  void AddFavourite() {
    if (list->Records() == 0 || !list->UpdateBuffer() || !d_.favourites) return;
    db::File& s = *d_.settings;
    db::File& m = *d_.favourites;
    const long long id = limitsNumber(s, "LimitID");
    const std::string user = rt::upper(rt::clip(d_.currentUser));
    const std::string tag(s.desc().displayName);   // "PRLimits", "GLLimits"
    access(m).Open();
    bool found = false;
    if (db::set(m))
      while (!found && db::next(m))
        found = limitsNumber(m, "LimitID") == id && rt::upper(limitsText(m, "FileName")) == rt::upper(tag) &&
                rt::upper(limitsText(m, "UserID")) == user;
    if (found) {
      ui::Beep(ui::Sound::Exclamation);
      ui::Message("This report has already been added to your Favorite Report list.", "Report Already Added",
                  ui::Icon::Exclamation);
      access(m).Close();
      return;
    }
    db::clear(m);
    limitsSet(m, "RecordID", db::peekAutoNumber(db::Key(m, "KEYRECORDID")));
    limitsSet(m, "LimitID", id);
    limitsSet(m, "UserID", d_.currentUser);
    limitsSet(m, "FileName", tag);
    limitsSet(m, "ReportName", d_.favouriteName);
    limitsSet(m, "ReportTitle", limitsText(s, "ReportTitle"));
    if (!db::add(m)) {
      ui::Message(rt::error() + " " + d_.addVerb + " MemLimit", "Favorites", ui::Icon::Exclamation);
    } else {
      ui::Message("This report has now been added to your Favorite Report list", "Report Added");
    }
    access(m).Close();
  }

  int TakeAccepted() override {
    if (Field() == Feq("?Print")) {
      PrintHighlighted();
      return Level::Notify;
    }
    if (Field() && Field() == Feq("?Duplicate")) {
      Duplicate();
      return Level::Notify;
    }
    if (Field() && Field() == Feq("?Favorite")) {
      AddFavourite();
      return Level::Notify;
    }
    for (const auto& [use, run] : d_.buttons)
      if (Field() && Field() == Feq(use)) {
        Update();
        if (run) run();
        list->ResetFromFile();
        W().display();
        return Level::Notify;
      }
    return WindowManager::TakeAccepted();
  }
  int TakeFieldEvent() override {
    if (Event() == ui::Event::AlertKey && Field() == Feq("?Print") && KeyCode() == ui::Key::MouseRight) {
      int choice = ui::Popup("&Preview the Report to Screen|Print Report Directly to Default Printer|Cancel");
      if (choice == 1) {
        PrintHighlighted();
      } else if (choice == 2) {
        if (d_.printPreview) *d_.printPreview = 0;
        PrintHighlighted();
      }
      return Level::Notify;
    }
    return WindowManager::TakeFieldEvent();
  }
  int TakeEvent() override {
    // a tab of the sheet: its order, the highlighted row kept
    if (Event() == ui::Event::NewSelection && Field() && Field() == Feq(d_.sheet) && !d_.tabs.empty()) {
      if (list->SetSort(static_cast<int>(W().choice(Field())))) list->ResetSort(true);
      return Level::Notify;
    }
    if (Event() == ui::Event::AlertKey)
      for (const auto& [key, run] : d_.keys)
        if (KeyCode() == key && run) {
          run();
          return Level::Notify;
        }
    return WindowManager::TakeEvent();
  }

 private:
  const LimitsListDesc& d_;
};

}  // namespace

void setLetterCaseService(LetterCaseService s) {
  std::lock_guard lk(g_letterCaseMutex);
  g_letterCase = std::move(s);
}

LetterCaseService letterCaseService() {
  std::lock_guard lk(g_letterCaseMutex);
  return g_letterCase ? g_letterCase : LetterCaseService(limitsMemoryCase);
}

int BrowseLimits(const LimitsListDesc& d) {
  std::vector<db::File*> files = d.files;
  files.insert(files.begin(), d.settings);
  LimitsListWindow wm({.procedure = d.procedure, .templateFile = d.templateFile, .label = d.label, .files = files,
                       .procedures = {{1, d.form}}},
                      d);
  wm.CloseResponse = RequestCancelled;
  LimitsBrowse list(wm, *d.settings, d);
  wm.list = &list;
  std::string reportName = d.reportName;
  const std::string prefix = d.settings->prefix();
  db::Key byReport(*d.settings, "KEYREPORT");
  list.AddSortOrder(&byReport);
  list.AddRange(prefix + ":Report", rt::Ref::of(reportName));
  std::vector<std::unique_ptr<db::Key>> tabKeys;
  for (std::size_t i = 0; i < d.tabs.size(); ++i) {
    const LimitsListDesc::Tab& t = d.tabs[i];
    if (i > 0) {
      tabKeys.push_back(std::make_unique<db::Key>(*d.settings, t.key.c_str()));
      list.AddSortOrder(tabKeys.back().get());
    }
    if (!t.locator.empty()) list.AddLocator(std::make_unique<IncrementalLocatorClass>("", prefix + ":" + t.locator));
  }
  if (d.tabs.size() > 1) {
    // the orders by other keys see the report's rows only
    std::string quoted;
    for (char c : reportName) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    list.SetFilter(prefix + ":Report = '" + quoted + "'", "report");
  }
  list.AddField(d.settings->prefix() + ":ReportTitle");
  list.AddField(d.settings->prefix() + ":UserID");
  list.AddField(d.settings->prefix() + ":ModifyDate");
  list.AddField(d.settings->prefix() + ":LimitID");
  if (!d.keys.empty())
    wm.AfterOpen([&wm, &d] {
      for (const auto& [key, run] : d.keys) wm.W().setAlert(key);
    });
  unsigned long only = d.onlyLimitID;
  if (only) {
    // one setting: the list shows it alone and offers no insert, delete or favourite
    list.SetFilter(d.settings->prefix() + ":LimitID = ReportLimitOnly", "only");
    rt::bind("ReportLimitOnly", rt::Ref::of(only));
    wm.AfterOpen([&wm] {
      for (const char* use : {"?Insert", "?Delete", "?Favorite"})
        if (int f = wm.Feq(use)) wm.W().setHide(f, true);
    });
    wm.AfterOpen([&wm, &d] {
      for (std::size_t i = 1; i < d.tabs.size(); ++i)
        if (int f = wm.Feq(d.tabs[i].use)) wm.W().setHide(f, true);
    });
  }
  wm.Run();
  if (only) rt::unbind("ReportLimitOnly");
  return GLOBALRESPONSE;
}

// ---------------------------------------------------------------------------------------------------

LimitsForm::LimitsForm(LimitsFormDesc d, db::File& settings)
    : WindowManager(d.window), limits(std::move(d)), settings_(settings) {
  desc.primary = &settings_;
}

void LimitsForm::PrimeFields() {
  limitsSet(settings_, "Report", limits.reportName);
  limitsSet(settings_, "UserID", limits.currentUser);
  if (limits.defaults) limits.defaults(settings_);
}

// "a" or "an" before the report's name, as it is read out: "an OSHA Report", "an Earnings Report",
// "an Unemployment Report", but "a Union Report", "a Utilization Report", "a W-2 Report".
static std::string limitsArticle(const std::string& name) {
  const char first = name.empty() ? 0 : static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  const char second = name.size() < 2 ? 0 : static_cast<char>(std::tolower(static_cast<unsigned char>(name[1])));
  const char third = name.size() < 3 ? 0 : static_cast<char>(std::tolower(static_cast<unsigned char>(name[2])));
  const bool vowel = first == 'A' || first == 'E' || first == 'I' || first == 'O' ||
                     (first == 'U' && second == 'n' && third != 'i');
  return vowel ? "an " : "a ";
}

int LimitsForm::Init() {
  // captions by request
  const std::string title = limitsText(settings_, "ReportTitle");
  desc.viewCaption = "View Record";
  desc.insertCaption = "Adding " + limitsArticle(limits.itemName) + limits.itemName + " (New)";
  desc.changeCaption = "Changing " + limitsArticle(limits.itemName) + limits.itemName + " (" + title + ")";
  desc.deleteCaption = "(" + title + ")";
  int rc = WindowManager::Init();
  if (rc != Level::Benign) return rc;
  if (limitsText(settings_, "UserID").empty()) limitsSet(settings_, "UserID", limits.currentUser);
  // owner drop list
  if (int f = Feq(limits.ownerList); f && limits.users) {
    db::File& u = *limits.users;
    access(u).Open();
    db::Key k(u, "KEYUSERID");
    if (db::set(k))
      while (db::next(u)) userIds_.push_back(limitsText(u, "UserID"));
    access(u).Close();
    W()[f].items.clear();
    for (const std::string& id : userIds_) {
      ui::ListItem item;
      item.text = id;
      item.value = id;
      W()[f].items.push_back(item);
    }
    ownerPick_ = limitsText(settings_, "UserID");
    W().bindUse(limits.ownerList, ui::bind(ownerPick_));
  }
  // lock: another user's locked setting opens with its settings disabled
  std::string owner = limitsText(settings_, "UserID");
  locked_ = limitsNumber(settings_, "Locked") == 1 && rt::upper(owner) != rt::upper(rt::clip(limits.currentUser));
  if (int g = Feq(limits.group); g && locked_) W().setDisable(g, true);
  // the title's letter case
  if (!limits.letterCase) limits.letterCase = letterCaseService();
  if (limits.letterCase) {
    titleCase_ = limits.letterCase("000ReportTitle");
    if (titleCase_.empty()) {
      const ui::Control* c = W().find(limits.title);
      titleCase_ = c && c->upper ? "UPR" : c && c->capitalise ? "CAP" : "DEF";
    }
    SetTitleCase(titleCase_);
  }
  ApplyRules();
  W().display();
  return rc;
}

void LimitsForm::SetTitleCase(const std::string& c) {
  ui::Control* t = W().find(limits.title);
  if (!t) return;
  t->upper = c == "UPR";
  t->capitalise = c == "CAP";
  titleCase_ = c;
}

std::string LimitsForm::CasePopup() {
  auto mark = [this](const char* c) { return std::string(titleCase_ == c ? "\x95 " : "   "); };
  int choice = ui::Popup(mark("DEF") + "small text|" + mark("CAP") + "Capitalized Text|" + mark("UPR") + "ALL CAPS");
  static const char* codes[] = {"", "DEF", "CAP", "UPR"};
  if (choice < 1 || choice > 3) return {};
  std::string c = codes[choice];
  if (c != titleCase_ && limits.letterCase) limits.letterCase(c + "ReportTitle");
  SetTitleCase(c);
  return c;
}

void LimitsForm::ApplyRules() {
  ui::Window& w = W();
  auto enable = [&](const std::string& use, bool on) {
    if (int f = Feq(use)) w.setDisable(f, !on);
  };
  auto ticked = [&](const std::string& use) {
    const ui::Control* c = w.find(use);
    if (!c) return false;
    rt::Value v = c->var ? rt::numberFromText(c->var.get()) : rt::Value();
    return v.toLong() != 0;
  };
  for (const LimitsOption& o : limits.options) {
    const ui::Control* c = w.find(o.option);
    std::string value = c && c->var ? c->var.get() : std::string();
    for (const auto& [v, controls] : o.enables)
      for (const std::string& ctl : controls) enable(ctl, false);
    for (const auto& [v, controls] : o.enables)
      if (rt::clip(v) == rt::clip(value))
        for (const std::string& ctl : controls) enable(ctl, true);
  }
  for (const LimitsInclude& inc : limits.includes) {
    if (ticked(inc.box)) {
      for (const std::string& c : inc.controls) enable(c, true);
      enable(inc.selection, true);
      continue;
    }
    if (const ui::Control* s = w.find(inc.selection); s && s->var) s->var.set("0");
    for (const std::string& f : inc.clears) settings_.fieldRef(f).set(rt::Value());
    enable(inc.selection, false);
    for (const std::string& c : inc.controls) enable(c, false);
  }
  for (const LimitsSelection& s : limits.selections) {
    bool on = ticked(s.box);
    for (const std::string& c : s.controls) enable(c, on);
  }
  if (int g = Feq(limits.group); g && locked_) w.setDisable(g, true);
  w.display();
}

void LimitsForm::LoadDefaults() {
  if (ui::Message("Are you sure you want to replace the displayed|limits with default limits?",
                  "Confirm Loading Default Limits", ui::Icon::Question, "&Yes|&No") != 1)
    return;
  unsigned long id = static_cast<unsigned long>(limitsNumber(settings_, "LimitID"));
  std::string title = limitsText(settings_, "ReportTitle").substr(0, limits.titleKept);
  // the date of the last save is not a limit: it stays, so Save and Print cannot blank it
  rt::Value modified = settings_.fieldRef("ModifyDate").get();
  db::clear(settings_);
  limitsSet(settings_, "LimitID", static_cast<long long>(id));
  limitsSet(settings_, "ReportTitle", title);
  limitsSet(settings_, "ModifyDate", modified);
  if (limits.defaultsOnLoad) {
    PrimeFields();
  } else {
    limitsSet(settings_, "Report", limits.reportName);
    limitsSet(settings_, "UserID", limits.currentUser);
  }
  ownerPick_ = limitsText(settings_, "UserID");
  // the value lists go once the defaults are saved (OK or Save and Print): Cancel keeps them
  listsDropped_ = id;
  ApplyRules();
  W().display();
}

void LimitsForm::SaveAndPrint() {
  Update();
  if (!db::put(settings_) && !db::add(settings_)) {
    ui::Message(rt::error() + " Saving " + std::string(settings_.desc().displayName), "Saving", ui::Icon::Exclamation);
    return;
  }
  // The row is stored: from here on the form changes it (OK puts it, and adds no second one).
  if (Request == InsertRecord) {
    Request = ChangeRecord;
    W().setText(0, "Changing " + limitsArticle(limits.itemName) + limits.itemName + " (" +
                       limitsText(settings_, "ReportTitle") + ")");
  }
  unsigned long id = static_cast<unsigned long>(limitsNumber(settings_, "LimitID"));
  DropListsLetGo();
  if (limits.print) limits.print(id);
  if (limits.printPreview && *limits.printPreview == 0) *limits.printPreview = 1;
  limitsSet(settings_, "LimitID", static_cast<long long>(id));
  db::get(db::Key(settings_, "KEYLIMITID"));
  W().display();
  KeepShownCopy();  // what is saved is no change that Cancel would lose
}

int LimitsForm::TakeAccepted() {
  const int f = Field();
  if (f && f == Feq("?LoadDefaults")) {
    LoadDefaults();
    return Level::Notify;
  }
  if (f && f == Feq("?SaveAndPrint")) {
    SaveAndPrint();
    return Level::Notify;
  }
  if (f && f == Feq(limits.ownerList)) {
    limitsSet(settings_, "UserID", ownerPick_);
  }
  for (const LimitsCalendar& c : limits.calendars) {
    if (!f || f != Feq(c.button)) continue;
    Update();
    CalendarClass cal;
    if (cal.Ask("Select a Date", static_cast<long>(limitsNumber(settings_, c.field))) == RequestCompleted)
      limitsSet(settings_, c.field, static_cast<long long>(cal.SelectedDate));
    W().display();
    return Level::Notify;
  }
  int rc = WindowManager::TakeAccepted();
  if (!InAcceptAll()) ApplyRules();
  return rc;
}

int LimitsForm::TakeSelected() {
  // "To follows From": an empty To takes the From value when it gets the focus
  const int f = Field();
  for (const LimitsRange& r : limits.ranges) {
    if (f != Feq(r.to)) continue;
    ui::Control* to = W().find(r.to);
    ui::Control* from = W().find(r.from);
    if (!to || !from || !to->var || !from->var) break;
    std::string v = rt::clip(to->var.get());
    if (v.empty() || v == "0") {
      to->var.set(from->var.get());
      W().display(f);
    }
    break;
  }
  return WindowManager::TakeSelected();
}

int LimitsForm::TakeFieldEvent() {
  if (Event() == ui::Event::AlertKey && Field() == Feq(limits.title) &&
      (KeyCode() == ui::Key::MouseRight || KeyCode() == ui::Key::CtrlMouseLeft)) {
    CasePopup();
    return Level::Notify;
  }
  if (Event() == ui::Event::AlertKey && KeyCode() == ui::Key::F2)
    for (const LimitsCalendar& c : limits.calendars)
      if (Field() == Feq(c.entry)) Press(Feq(c.button));
  return WindowManager::TakeFieldEvent();
}

int LimitsForm::TakeCompleted() {
  if (Request != ViewRecord && limits.stampModifyDate)
    limitsSet(settings_, "ModifyDate", static_cast<long long>(rt::today()));
  if (limitsText(settings_, "UserID").empty()) limitsSet(settings_, "UserID", limits.currentUser);
  const int rc = WindowManager::TakeCompleted();
  if (Response == RequestCompleted && (Request == InsertRecord || Request == ChangeRecord)) DropListsLetGo();
  return rc;
}

void LimitsForm::DropListsLetGo() {
  if (listsDropped_ && limits.deleteLists) limits.deleteLists(listsDropped_);
  listsDropped_ = 0;
}

}  // namespace fw
