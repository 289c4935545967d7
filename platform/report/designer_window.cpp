// The design window of the run-time report designer: the layout's bands drawn on a canvas, the bound
// names to place on them, and the selected control's text, picture, font and place.
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "platform/report/designer.h"
#include "platform/report/render.h"
#include "platform/rt/files.h"
#include "platform/rt/strings.h"
#include "platform/rt/value.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/message.h"
#include "platform/ui/template.h"
#include "platform/ui/window.h"

CVN_WINDOW_TEMPLATES(report_designer, "platform$designer", R"TPL(
window DESIGNER$WINDOW "Report Designer" at(0,0,720,420) font("Segoe UI",9) resize centre alrt(Delete,PgUp,PgDn)
  prompt "&Name:" at(4,6,24,10)
  entry @s64 at(30,4,150,12) use(?ReportName) tip("The layout's name")
  prompt "&Band:" at(186,6,22,10)
  droplist at(210,4,72,12) use(?Band) tip("The band fields are placed on")
  check "New &page after each row" at(288,5,104,10) use(?PageAfter)
  prompt "Band &height:" at(396,6,46,10)
  entry @n6 at(444,4,34,12) use(?BandHeight) tip("Thousandths of an inch")
  prompt "&Zoom:" at(488,6,24,10)
  droplist at(514,4,70,12) use(?Zoom) from("Page Width|Whole Page")
  prompt "Data &source:" at(4,22,46,10)
  droplist at(52,20,192,12) use(?Source) tip("The report whose fields the layout shows; only that report prints it")
  list at(4,35,240,277) use(?Fields) format("46L(2)|M~Table~@s20@160L(2)|M~Field~@s64@")
  droplist at(4,316,80,12) use(?NewBand) from("Detail|Group Break|Page Footer") tip("The kind of band to add")
  button "Add &Band" at(88,315,76,14) use(?AddBand) tip("Add a band; a group break groups the rows by the chosen field")
  button "Place T&otal" at(168,315,76,14) use(?PlaceTotal) tip("Total the chosen field on the band: per group in a group footer, per page in a page footer")
  button "&Place Field" at(4,334,118,14) use(?PlaceField) tip("Place the chosen field on the band")
  button "Add &Text" at(126,334,118,14) use(?AddText)
  image at(250,22,466,326) use(?Canvas) prop(imm,1)
  prompt "Selected:" at(4,356,34,10)
  string "" at(40,356,206,10) use(?Selected)
  prompt "Te&xt:" at(250,356,20,10)
  entry @s80 at(272,354,110,12) use(?Text)
  prompt "P&icture:" at(386,356,30,10)
  entry @s30 at(418,354,54,12) use(?Picture)
  prompt "X:" at(476,356,8,10)
  entry @n6 at(485,354,30,12) use(?CtlX)
  prompt "Y:" at(518,356,8,10)
  entry @n6 at(527,354,30,12) use(?CtlY)
  prompt "W:" at(560,356,10,10)
  entry @n6 at(571,354,30,12) use(?CtlW)
  prompt "H:" at(604,356,8,10)
  entry @n6 at(613,354,30,12) use(?CtlH)
  button "F&ont..." at(648,353,36,14) use(?Font)
  button "&Delete" at(686,353,30,14) use(?Delete)
  string "" at(4,376,712,10) use(?Status)
  button "&Open..." at(4,398,50,16) use(?Open)
  button "&Save" at(58,398,50,16) use(?Save) default
  button "Save &As..." at(112,398,50,16) use(?SaveAs)
  button "&Close" at(666,398,50,16) use(?Close)
end
)TPL")

namespace report {
namespace {

constexpr int kCanvasMargin = 250;  // thousandths of an inch left of the bands and below the last
constexpr int kBandStrip = 220;     // the strip above a band that names it
constexpr int kMinBandBody = 150;
constexpr int kSnap = 10;           // positions and sizes snap to a hundredth of an inch
constexpr std::uint32_t kBandPen = 0xA0A0A0, kControlPen = 0x9DB8E0, kSelectPen = 0x1E5BD8;

int snapTo(int v) { return static_cast<int>(std::lround(v / static_cast<double>(kSnap))) * kSnap; }

std::string inches(int thousandths) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3f", thousandths / 1000.0);
  return buf;
}

// Fonts as the font dialog holds them (weight, style bits, 0x00BBGGRR) and as a template does.
ui::FontChoice fontChoiceOf(const Font& f) {
  ui::FontChoice c;
  c.name = f.face;
  c.size = (f.size10 + 5) / 10;
  c.style = (f.style & kBold) ? 700 : 400;
  if (f.style & kItalic) c.style |= 0x1000;
  if (f.style & kUnderline) c.style |= 0x2000;
  if (f.style & kStrikeout) c.style |= 0x4000;
  const std::uint32_t rgb = f.colour;
  c.colour = static_cast<long>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
  return c;
}

Font fontOfChoice(const ui::FontChoice& c) {
  Font f;
  f.face = c.name.empty() ? std::string("Arial") : c.name;
  f.size10 = std::clamp(c.size, 1, 200) * 10;
  f.style = 0;
  if ((c.style & 0xFFF) >= 700) f.style |= kBold;
  if (c.style & 0x1000) f.style |= kItalic;
  if (c.style & 0x2000) f.style |= kUnderline;
  if (c.style & 0x4000) f.style |= kStrikeout;
  const unsigned long v = c.colour < 0 ? 0 : static_cast<unsigned long>(c.colour);
  f.colour = static_cast<std::uint32_t>(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF));
  return f;
}

// Bands and controls numbered together in band order, as a template read from text numbers them.
void renumberLayout(ReportTemplate& t) {
  int n = 0;
  for (Band& b : t.bands) {
    b.number = ++n;
    for (int ci : b.controls) t.controls[static_cast<std::size_t>(ci)].number = ++n;
  }
}

class DesignerRun {
 public:
  DesignerRun(CRuntimeReport& rep) : rep_(rep), t_(rep.layout()) {
    // the sources registered, and the calling procedure's own names when its type is not one of them
    sources_ = dataSources();
    std::vector<LevelItem> own;
    const std::string ownText(rep.LevelString);
    if (parseLevelString(ownText, own) && !own.empty() && own.front().level == 1) {
      const std::string type = rt::trim(own.front().name);
      if (!type.empty() && sourceOf(type) < 0) sources_.insert(sources_.begin(), {type, type, [ownText] { return ownText; }});
    }
  }
  ~DesignerRun() {
    for (const std::string& f : images_) {
      std::error_code ec;
      std::filesystem::remove(f, ec);
    }
  }

  // Answers whether the layout was saved.
  bool run() {
    auto w = ui::loadWindow(report_designer_templates(), "DESIGNER$WINDOW");
    w_ = w.get();
    w->procedure = "ReportDesigner";
    f_.canvas = w->feq("?Canvas");
    f_.fields = w->feq("?Fields");
    f_.band = w->feq("?Band");
    f_.selected = w->feq("?Selected");
    f_.status = w->feq("?Status");
    f_.source = w->feq("?Source");
    name_ = rep_.ReportName;
    w->bindUse("?Source", ui::bind(sourcePick_));
    for (const DataSource& d : sources_) (*w)[f_.source].items.push_back({d.caption, d.caption});
    w->bindUse("?ReportName", ui::bind(name_));
    w->bindUse("?Band", ui::bind(bandPick_));
    w->bindUse("?PageAfter", ui::bind(pageAfter_));
    w->bindUse("?BandHeight", ui::bind(bandHeight_));
    w->bindUse("?Zoom", ui::bind(zoom_));
    w->bindUse("?NewBand", ui::bind(newBand_));
    w->bindUse("?Text", ui::bind(text_));
    w->bindUse("?Picture", ui::bind(picture_));
    w->bindUse("?CtlX", ui::bind(ctl_[0]));
    w->bindUse("?CtlY", ui::bind(ctl_[1]));
    w->bindUse("?CtlW", ui::bind(ctl_[2]));
    w->bindUse("?CtlH", ui::bind(ctl_[3]));
    showSource(sourceOf(rep_.ReportType));
    renumberLayout(t_);
    band_ = t_.bands.empty() ? -1 : 0;
    for (std::size_t i = 0; i < t_.bands.size(); ++i)
      if (t_.bands[i].kind == BandKind::Detail) {
        band_ = static_cast<int>(i);
        break;
      }
    fillBands();
    showSelection();
    w->setText(0, caption());
    w->open();
    while (w->accept()) {
      const int ev = w->event(), f = w->field();
      if (ev == ui::Event::OpenWindow) {
        paint();
      } else if (ev == ui::Event::CloseWindow) {
        if (!mayClose()) w->cycle();
      } else if (ev == ui::Event::AlertKey) {
        key(w->keyCode());
      } else if (f == f_.canvas && (ev == ui::Event::MouseDown || ev == ui::Event::MouseMove || ev == ui::Event::MouseUp)) {
        mouse(ev, w->eventData());
      } else if (ev == ui::Event::Accepted) {
        accepted(f);
      }
    }
    w_ = nullptr;
    return saved_;
  }

 private:
  struct Feqs {
    int canvas = 0, fields = 0, band = 0, selected = 0, status = 0, source = 0;
  } f_;
  struct Place {
    int top = 0;     // canvas y of the band's body
    int height = 0;  // shown height of the body
    int width = 0;
  };
  enum class Drag { None, Move, Size };

  CRuntimeReport& rep_;
  ReportTemplate& t_;
  std::vector<DataSource> sources_;
  int source_ = -1;          // the source the layout is made for, -1 none known
  std::string sourcePick_;
  std::vector<LevelItem> fields_;
  ui::Window* w_ = nullptr;
  int band_ = -1, sel_ = -1;
  std::string name_, bandPick_, zoom_ = "Page Width", text_, picture_, newBand_ = "Detail";
  long pageAfter_ = 0, bandHeight_ = 0;
  long ctl_[4] = {0, 0, 0, 0};
  bool dirty_ = false, saved_ = false;
  std::vector<Place> places_;
  int canvasW_ = 0, canvasH_ = 0;
  double dpi_ = 96;
  int scrollY_ = 0;  // pixels
  Drag drag_ = Drag::None;
  int downX_ = 0, downY_ = 0;
  Rect downRect_;
  std::vector<std::string> images_;

  std::string caption() const {
    std::string c = NLS("Report Designer", "Concepteur de rapports", "Caption", "Designer");
    const std::string file = rt::clip(rep_.FileName);
    c += " - " + (file.empty() ? NLS("New report", "Nouveau rapport", "NewReportName", "Report Manager") : rt::nameOf(file));
    return c + (dirty_ ? " *" : "");
  }

  void changed() {
    dirty_ = true;
    w_->setText(0, caption());
  }

  // ---- the data source

  int sourceOf(const std::string& type) const {
    const std::string t = rt::clip(type);
    for (std::size_t i = 0; i < sources_.size(); ++i)
      if (sources_[i].type == t) return static_cast<int>(i);
    return -1;
  }

  static std::vector<LevelItem> fieldsOf(const DataSource& d) {
    std::vector<LevelItem> all, fields;
    if (parseLevelString(d.levelString ? d.levelString() : std::string(), all))
      for (LevelItem& it : all)
        if (it.level >= 5 && !rt::trim(it.name).empty()) fields.push_back(std::move(it));
    return fields;
  }

  // The list shows the fields of source i (none for a layout of a type no procedure registered).
  void showSource(int i) {
    ui::Control& list = (*w_)[f_.fields];
    if (i != source_ || !list.rows) {  // the same source again keeps the field chosen
      source_ = i;
      fields_ = i >= 0 ? fieldsOf(sources_[static_cast<std::size_t>(i)]) : std::vector<LevelItem>{};
      list.rows = ui::rowsOf(fields_, {[](const LevelItem& it) { return it.group; },
                                       [](const LevelItem& it) { return it.caption + "  (" + it.name + ")"; }});
      list.selected = fields_.empty() ? 0 : 1;
    }
    sourcePick_ = i >= 0 ? sources_[static_cast<std::size_t>(i)].caption : std::string();
    w_->display(f_.source);
    w_->display(f_.fields);
    if (i < 0 && !rt::clip(rep_.ReportType).empty())
      status("No report offers fields for layouts of type " + rt::clip(rep_.ReportType) + ".");
  }

  // The first name the layout's fields, totals and breaks use that the fields do not hold, or "".
  std::string unknownIn(const std::vector<LevelItem>& fields) const {
    auto known = [&](const std::string& name) {
      return std::any_of(fields.begin(), fields.end(), [&](const LevelItem& f) { return rt::equalNoCase(rt::trim(f.name), name); });
    };
    for (const Control& c : t_.controls)
      for (const std::string* n : {&c.use, &c.sumOf})
        if (const std::string name = rt::trim(*n); !name.empty() && !known(name)) return name;
    for (const Break& b : t_.breaks)
      if (const std::string name = rt::trim(b.by); !name.empty() && !known(name)) return name;
    return {};
  }

  // The layout is made for the source chosen from the list: its type becomes the source's, so that
  // the source's procedure prints it. Fields already placed that the source does not offer are
  // named first, and the change is made only when the user agrees.
  void chooseSource() {
    int i = -1;
    for (std::size_t k = 0; k < sources_.size(); ++k)
      if (sources_[k].caption == sourcePick_) i = static_cast<int>(k);
    if (i < 0 || i == source_) {
      showSource(source_);
      return;
    }
    const DataSource& d = sources_[static_cast<std::size_t>(i)];
    const std::string unknown = unknownIn(fieldsOf(d));
    if (!unknown.empty()) {
      const int a = ui::Message(NLS("The layout uses the field ", "La mise en page utilise le champ ", "SourceField1", "Designer") +
                                    unknown + NLS(", which ", ", que ", "SourceField2", "Designer") + d.caption +
                                    NLS(" does not offer.\nMake the layout for ", " n'offre pas.\nFaire la mise en page pour ",
                                        "SourceField3", "Designer") +
                                    d.caption + NLS(" all the same?", " quand même ?", "SourceField4", "Designer"),
                                NLS("Data Source", "Source de données", "SourceCaption", "Designer"), ui::Icon::Question,
                                ui::Button::Yes | ui::Button::No, ui::Button::No);
      if (a != ui::Button::Yes) {
        showSource(source_);
        return;
      }
    }
    rep_.ReportType = d.type;
    t_.reportType = d.type;
    showSource(i);
    changed();
    status(NLS("The layout is made for ", "La mise en page est faite pour ", "SourceChosen", "Designer") + d.caption +
           " (" + d.type + ")" + (unknown.empty() ? "" : "; " + unknown + NLS(" must be replaced before it prints", " doit être remplacé", "SourceUnknown", "Designer")) + ".");
  }

  // ---- the band chooser and the selected control's properties

  void fillBands() {
    ui::Control& c = (*w_)[f_.band];
    c.items.clear();
    for (const Band& b : t_.bands) c.items.push_back({b.name, b.name});
    if (band_ >= 0) {
      const Band& b = t_.bands[static_cast<std::size_t>(band_)];
      bandPick_ = b.name;
      pageAfter_ = b.pageAfter ? 1 : 0;
      bandHeight_ = b.at.h;
    }
    w_->display(f_.band);
    w_->display(w_->feq("?PageAfter"));
    w_->display(w_->feq("?BandHeight"));
  }

  Control* selected() { return sel_ >= 0 && sel_ < static_cast<int>(t_.controls.size()) ? &t_.controls[static_cast<std::size_t>(sel_)] : nullptr; }

  std::string describe(const Control& c) const {
    switch (c.kind) {
      case ControlKind::String: return c.use.empty() ? c.name : c.use;
      case ControlKind::Text: return "Text \"" + c.text + "\"";
      case ControlKind::Line: return "Line";
      case ControlKind::Box: return "Box";
      case ControlKind::Image: return "Image " + rt::nameOf(c.text);
      case ControlKind::Check: return "Check " + c.use;
    }
    return c.name;
  }

  void showSelection() {
    Control* c = selected();
    w_->setText(f_.selected, c ? describe(*c) : std::string());
    text_ = c ? c->text : std::string();
    picture_ = c ? c->picture : std::string();
    const Rect r = c ? c->at : Rect{};
    ctl_[0] = r.x;
    ctl_[1] = r.y;
    ctl_[2] = r.w;
    ctl_[3] = r.h;
    for (const char* use : {"?Text", "?Picture", "?CtlX", "?CtlY", "?CtlW", "?CtlH", "?Font", "?Delete"})
      w_->setDisable(w_->feq(use), c == nullptr);
    if (c) w_->setDisable(w_->feq("?Picture"), c->kind != ControlKind::String);
    if (c) w_->setDisable(w_->feq("?Text"), c->kind != ControlKind::Text && c->kind != ControlKind::Check);
    w_->display(0);
    if (c) status(describe(*c) + " at " + inches(r.x) + ", " + inches(r.y) + " in, " + inches(r.w) + " x " + inches(r.h) + " in");
  }

  void status(const std::string& s) { w_->setText(f_.status, s); }

  void select(int control) {
    sel_ = control;
    if (Control* c = selected(); c && c->band != band_) {
      band_ = c->band;
      fillBands();
    }
    showSelection();
  }

  // ---- edits

  Font defaultFont() const {
    if (band_ >= 0 && t_.bands[static_cast<std::size_t>(band_)].fontSet) return t_.bands[static_cast<std::size_t>(band_)].font;
    return t_.font;
  }

  // A new control on the current band, a little below the last one placed there.
  void addControl(Control c) {
    if (band_ < 0) {
      status("The layout has no band to place on.");
      return;
    }
    Band& b = t_.bands[static_cast<std::size_t>(band_)];
    int y = 0;
    for (int ci : b.controls) y = std::max(y, t_.controls[static_cast<std::size_t>(ci)].at.y + t_.controls[static_cast<std::size_t>(ci)].at.h);
    if (y + c.at.h > b.at.h) y = 0;
    c.at.y = y;
    c.band = band_;
    const int index = static_cast<int>(t_.controls.size());
    t_.controls.push_back(std::move(c));
    b.controls.push_back(index);
    renumberLayout(t_);
    changed();
    select(index);
    paint();
  }

  // The field chosen in the list, or nullptr (with a word in the status line).
  const LevelItem* chosenField() {
    const long row = (*w_)[f_.fields].selected;
    if (row < 1 || row > static_cast<long>(fields_.size())) {
      status("Choose a field first.");
      return nullptr;
    }
    return &fields_[static_cast<std::size_t>(row - 1)];
  }

  // A total keeps the sum of the field over the rows printed: per group on a group's header or
  // footer, per page on a page footer, else over the whole report.
  void placeField(bool total = false) {
    const LevelItem* chosen = chosenField();
    if (!chosen) return;
    const LevelItem& it = *chosen;
    Control c;
    c.kind = ControlKind::String;
    if (total) {
      c.sumOf = it.name;
      c.name = "?Total" + it.name;
      if (band_ >= 0) {
        const BandKind k = t_.bands[static_cast<std::size_t>(band_)].kind;
        c.resetPerGroup = k == BandKind::GroupHeader || k == BandKind::GroupFooter;
        c.resetPerPage = k == BandKind::PageFooter || k == BandKind::PageHeader;
      }
    } else {
      c.use = it.name;
      c.name = "?" + it.name;
    }
    c.picture = it.picture;
    // as wide as the picture asks for, in the band's font (an average character is about half its size)
    const Font f = defaultFont();
    const int chars = std::clamp(static_cast<int>(rt::format(rt::Value(""), it.picture).size()), 4, 60);
    c.at = {0, 0, snapTo(chars * f.size10 * 6 / 10), snapTo(f.size10 * 17 / 10)};
    addControl(std::move(c));
  }

  // Adds a band of the kind chosen: a detail band under the others, a page footer below the detail
  // area, or a group break by the chosen field with its header, a detail band and its footer.
  void addBand() {
    const int height = 250;
    auto add = [&](BandKind kind, std::string name, int group, Rect at) {
      Band b;
      b.kind = kind;
      b.name = std::move(name);
      b.group = group;
      b.at = at;
      t_.bands.push_back(std::move(b));
      return static_cast<int>(t_.bands.size()) - 1;
    };
    auto unique = [&](const std::string& base) {
      for (int n = 1;; ++n) {
        const std::string name = base + std::to_string(n);
        if (t_.findBand(name) < 0) return name;
      }
    };
    int chosen = -1;
    if (newBand_ == "Group Break") {
      const LevelItem* by = chosenField();
      if (!by) return;
      Break br;
      br.name = unique("Break");
      br.by = by->name;
      // a detail band chosen outside any break goes into the group; else the group gets its own,
      // inside the break of the band chosen, when it is one
      Band* detail = band_ >= 0 ? &t_.bands[static_cast<std::size_t>(band_)] : nullptr;
      const bool takeChosen = detail && detail->kind == BandKind::Detail && detail->group < 0;
      if (detail && !takeChosen) br.parent = detail->group;
      const int g = static_cast<int>(t_.breaks.size());
      t_.breaks.push_back(br);
      t_.breaks[g].header = add(BandKind::GroupHeader, unique("GroupHeader"), g, {0, 0, t_.area.w, height});
      if (takeChosen) {
        chosen = band_;
        t_.bands[static_cast<std::size_t>(chosen)].group = g;
      } else {
        chosen = add(BandKind::Detail, unique("GroupDetail"), g, {0, 0, t_.area.w, height});
      }
      t_.breaks[g].footer = add(BandKind::GroupFooter, unique("GroupFooter"), g, {0, 0, t_.area.w, height});
      status("Rows are grouped by " + by->name + ": its header and footer print when the value changes.");
    } else if (newBand_ == "Page Footer") {
      for (const Band& b : t_.bands)
        if (b.kind == BandKind::PageFooter) {
          status("The layout has a page footer already.");
          return;
        }
      chosen = add(BandKind::PageFooter, "PageFooter", -1, {t_.area.x, t_.area.y + t_.area.h, t_.area.w, height});
    } else {
      chosen = add(BandKind::Detail, unique("Detail"), -1, {0, 0, t_.area.w, height});
    }
    renumberLayout(t_);
    band_ = chosen;
    changed();
    fillBands();
    paint();
  }

  void addText() {
    Control c;
    c.kind = ControlKind::Text;
    c.text = "Text";
    const Font f = defaultFont();
    c.at = {0, 0, 1000, snapTo(f.size10 * 17 / 10)};
    c.name = "?Control";
    addControl(std::move(c));
  }

  void deleteSelected() {
    if (sel_ < 0) return;
    for (Band& b : t_.bands) {
      b.controls.erase(std::remove(b.controls.begin(), b.controls.end(), sel_), b.controls.end());
      for (int& ci : b.controls)
        if (ci > sel_) --ci;
    }
    t_.controls.erase(t_.controls.begin() + sel_);
    sel_ = -1;
    renumberLayout(t_);
    changed();
    showSelection();
    paint();
  }

  void chooseFont() {
    Control* c = selected();
    if (!c) return;
    ui::FontChoice f = fontChoiceOf(c->fontSet ? c->font : defaultFont());
    if (!ui::FontDialog(NLS("Font", "Police", "FontTitle", "Designer"), f)) return;
    c->font = fontOfChoice(f);
    c->fontSet = true;
    changed();
    showSelection();
    paint();
  }

  void setRect(const Rect& r) {
    Control* c = selected();
    if (!c) return;
    Rect n = r;
    if (c->kind != ControlKind::Line) {
      n.w = std::max(n.w, kSnap);
      n.h = std::max(n.h, kSnap);
    }
    n.x = std::max(n.x, 0);
    n.y = std::max(n.y, 0);
    if (n == c->at) {
      paint();
      return;
    }
    c->at = n;
    changed();
    showSelection();
    paint();
  }

  // Moves the selected control to another band, keeping its place on the page as far as it fits.
  void moveToBand(int to, int y) {
    Control* c = selected();
    if (!c || to == c->band || to < 0) return;
    Band& from = t_.bands[static_cast<std::size_t>(c->band)];
    from.controls.erase(std::remove(from.controls.begin(), from.controls.end(), sel_), from.controls.end());
    t_.bands[static_cast<std::size_t>(to)].controls.push_back(sel_);
    c->band = to;
    c->at.y = std::max(0, y);
    band_ = to;
    renumberLayout(t_);
    fillBands();
  }

  bool save(bool as) {
    rep_.ReportName = rt::clip(name_);
    const bool ok = as || rt::clip(rep_.FileName).empty() ? rep_.SaveAs() : rep_.SaveReport();
    if (!ok) return false;
    dirty_ = false;
    saved_ = true;
    w_->setText(0, caption());
    // the file's name first and whole, then its folder, with "/": a long folder is what the line may cut
    const std::string saved = rt::nativePath(rep_.layoutPath());
    status(NLS("Saved", "Enregistré", "Saved", "Designer") + ": " + rt::nameOf(saved) + " (" + rt::folderOf(saved) + ")");
    return true;
  }

  bool mayClose() {
    if (!dirty_) return true;
    const int a = ui::Message(NLS("Save the changes to the layout?", "Enregistrer les modifications ?", "SaveChanges", "Designer"),
                              caption(), ui::Icon::Question, ui::Button::Yes | ui::Button::No | ui::Button::Cancel, ui::Button::Yes);
    if (a == ui::Button::Cancel) return false;
    if (a == ui::Button::No) return true;
    return save(false);
  }

  void accepted(int f) {
    ui::Window& w = *w_;
    if (f == w.feq("?PlaceField") || (f == f_.fields && w.keyCode() == ui::Key::MouseLeft2)) placeField();
    else if (f == w.feq("?PlaceTotal")) placeField(true);
    else if (f == w.feq("?AddBand")) addBand();
    else if (f == w.feq("?AddText")) addText();
    else if (f == w.feq("?Delete")) deleteSelected();
    else if (f == w.feq("?Font")) chooseFont();
    else if (f == w.feq("?Save")) save(false);
    else if (f == w.feq("?SaveAs")) save(true);
    else if (f == w.feq("?Close")) w.post(ui::Event::CloseWindow);
    else if (f == w.feq("?Open")) {
      if (!mayClose()) return;
      if (rep_.LoadAs()) {
        name_ = rep_.ReportName;
        showSource(sourceOf(rep_.ReportType));
        sel_ = -1;
        band_ = t_.bands.empty() ? -1 : 0;
        renumberLayout(t_);
        dirty_ = false;
        w.setText(0, caption());
        fillBands();
        showSelection();
        paint();
      }
    } else if (f == w.feq("?ReportName")) {
      if (rt::clip(name_) != rep_.ReportName) {
        rep_.ReportName = rt::clip(name_);
        changed();
      }
    } else if (f == f_.source) {
      chooseSource();
    } else if (f == f_.band) {
      const int i = t_.findBand(bandPick_);
      if (i >= 0 && i != band_) {
        band_ = i;
        sel_ = -1;
        fillBands();
        showSelection();
        paint();
      }
    } else if (f == w.feq("?PageAfter")) {
      if (band_ >= 0 && t_.bands[static_cast<std::size_t>(band_)].pageAfter != (pageAfter_ != 0)) {
        t_.bands[static_cast<std::size_t>(band_)].pageAfter = pageAfter_ != 0;
        changed();
      }
    } else if (f == w.feq("?BandHeight")) {
      if (band_ >= 0 && bandHeight_ > 0 && bandHeight_ != t_.bands[static_cast<std::size_t>(band_)].at.h) {
        t_.bands[static_cast<std::size_t>(band_)].at.h = static_cast<int>(std::min(bandHeight_, 100000L));
        changed();
        paint();
      }
      fillBands();
    } else if (f == w.feq("?Zoom")) {
      scrollY_ = 0;
      paint();
    } else if (f == w.feq("?Text")) {
      if (Control* c = selected(); c && c->text != text_) {
        c->text = text_;
        changed();
        showSelection();
        paint();
      }
    } else if (f == w.feq("?Picture")) {
      if (Control* c = selected(); c && c->picture != rt::clip(picture_)) {
        c->picture = rt::clip(picture_);
        changed();
        showSelection();
        paint();
      }
    } else if (f == w.feq("?CtlX") || f == w.feq("?CtlY") || f == w.feq("?CtlW") || f == w.feq("?CtlH")) {
      setRect({static_cast<int>(ctl_[0]), static_cast<int>(ctl_[1]), static_cast<int>(ctl_[2]), static_cast<int>(ctl_[3])});
    }
  }

  void key(int code) {
    const int page = std::max(1, viewHeight() * 3 / 4);
    if (code == ui::Key::Delete) deleteSelected();
    else if (code == ui::Key::PgDn) scrollTo(scrollY_ + page);
    else if (code == ui::Key::PgUp) scrollTo(scrollY_ - page);
  }

  void scrollTo(int y) {
    const int most = std::max(0, static_cast<int>(std::lround(canvasH_ * dpi_ / 1000.0)) - viewHeight());
    y = std::clamp(y, 0, most);
    if (y == scrollY_) return;
    scrollY_ = y;
    paint();
  }

  // ---- the canvas

  int viewWidth() const { return std::max(1L, w_->toPixelsX((*w_)[f_.canvas].width)); }
  int viewHeight() const { return std::max(1L, w_->toPixelsY((*w_)[f_.canvas].height)); }

  int bandWidth(const Band& b) const {
    if (b.at.w > 0) return b.at.w;
    return b.kind == BandKind::Detail || b.kind == BandKind::GroupHeader || b.kind == BandKind::GroupFooter ? t_.area.w : 7500;
  }

  void layoutCanvas() {
    places_.clear();
    int y = kCanvasMargin / 2;
    int width = 0;
    for (const Band& b : t_.bands) {
      y += kBandStrip;
      Place p;
      p.top = y;
      p.height = std::max(b.at.h, kMinBandBody);
      p.width = bandWidth(b);
      places_.push_back(p);
      y += p.height + kCanvasMargin / 2;
      width = std::max(width, p.width);
    }
    canvasW_ = kCanvasMargin * 2 + std::max(width, 1000);
    canvasH_ = y + kCanvasMargin / 2;
    const double vw = viewWidth(), vh = viewHeight();
    dpi_ = vw * 1000.0 / canvasW_;
    if (zoom_ == "Whole Page") dpi_ = std::min(dpi_, vh * 1000.0 / canvasH_);
    dpi_ = std::clamp(dpi_, 5.0, 600.0);
  }

  Rect canvasRect(const Control& c) const {
    const Place& p = places_[static_cast<std::size_t>(c.band)];
    return {kCanvasMargin + c.at.x, p.top + c.at.y, c.at.w, c.at.h};
  }

  int handleSize() const { return static_cast<int>(std::lround(7 * 1000.0 / dpi_)); }

  Page canvasPage() {
    Page pg;
    pg.width = canvasW_;
    pg.height = canvasH_;
    const std::uint16_t small = pg.fontIndex({"Arial", 75, 0});
    auto box = [&](int x, int y, int w, int h, std::uint32_t pen, int width, std::uint32_t fill = kNoColour) {
      PageItem it;
      it.kind = ItemKind::Box;
      it.x = x;
      it.y = y;
      it.w = w;
      it.h = h;
      it.colour = pen;
      it.penWidth = width;
      it.fill = fill;
      pg.items.push_back(it);
    };
    auto text = [&](int x, int y, int w, int h, std::uint16_t font, std::uint32_t colour, std::string s, Align a = Align::Left) {
      PageItem it;
      it.kind = ItemKind::Text;
      it.x = x;
      it.y = y;
      it.w = w;
      it.h = h;
      it.font = font;
      it.colour = colour;
      it.align = static_cast<std::uint8_t>(a);
      it.text = std::move(s);
      pg.items.push_back(it);
    };
    static const char* const kinds[] = {"Page header", "Page footer", "Form", "Detail", "Group header", "Group footer"};
    for (std::size_t i = 0; i < t_.bands.size(); ++i) {
      const Band& b = t_.bands[i];
      const Place& p = places_[i];
      std::string label = b.name + "  (" + kinds[static_cast<int>(b.kind)] + ", " + inches(b.at.h) + " in" +
                          (b.pageAfter ? ", new page after each row" : "") + ")";
      text(kCanvasMargin, p.top - kBandStrip + 20, p.width, kBandStrip - 40, small,
           static_cast<int>(i) == band_ ? kSelectPen : 0x606060, label);
      box(kCanvasMargin, p.top, p.width, p.height, static_cast<int>(i) == band_ ? kSelectPen : kBandPen, 8,
          static_cast<int>(i) == band_ ? 0xFAFCFF : kNoColour);
      for (int ci : b.controls) {
        const Control& c = t_.controls[static_cast<std::size_t>(ci)];
        const Rect r = canvasRect(c);
        const Font f = c.fontSet ? c.font : (b.fontSet ? b.font : t_.font);
        const std::uint16_t fi = pg.fontIndex({f.face, f.size10, f.style});
        switch (c.kind) {
          case ControlKind::String:
            box(r.x, r.y, r.w, r.h, kControlPen, 5);
            text(r.x, r.y, r.w, r.h, fi, f.colour, c.use.empty() ? c.name : c.use, c.align);
            break;
          case ControlKind::Text:
          case ControlKind::Check:
            text(r.x, r.y, r.w, r.h, fi, f.colour, c.text, c.align);
            break;
          case ControlKind::Line: {
            PageItem it;
            it.kind = ItemKind::Line;
            it.x = r.x;
            it.y = r.y;
            it.w = r.w;
            it.h = r.h;
            it.colour = c.colour == kNoColour ? 0 : c.colour;
            it.penWidth = c.lineWidth;
            pg.items.push_back(it);
            break;
          }
          case ControlKind::Box:
            box(r.x, r.y, r.w, r.h, c.colour == kNoColour ? 0 : c.colour, c.lineWidth, c.fill);
            break;
          case ControlKind::Image:
            box(r.x, r.y, r.w, r.h, kControlPen, 5);
            text(r.x, r.y, r.w, r.h, small, 0x606060, rt::nameOf(c.text), Align::Center);
            break;
        }
      }
    }
    if (const Control* c = sel_ >= 0 ? &t_.controls[static_cast<std::size_t>(sel_)] : nullptr) {
      const Rect r = canvasRect(*c);
      const int hs = handleSize();
      box(r.x, r.y, std::max(r.w, 1), std::max(r.h, 1), kSelectPen, 15);
      box(r.x + r.w - hs / 2, r.y + r.h - hs / 2, hs, hs, kSelectPen, 10, kSelectPen);
    }
    return pg;
  }

  void paint() {
    layoutCanvas();
    const int vw = viewWidth(), vh = viewHeight();
    scrollY_ = std::clamp(scrollY_, 0, std::max(0, static_cast<int>(std::lround(canvasH_ * dpi_ / 1000.0)) - vh));
    const Page pg = canvasPage();
    ensureGuiApplication();
    QImage img(vw, vh, QImage::Format_RGB32);
    img.fill(QColor(0xEE, 0xEE, 0xEE));
    {
      QPainter p(&img);
      p.fillRect(0, -scrollY_, static_cast<int>(canvasW_ * dpi_ / 1000.0), static_cast<int>(canvasH_ * dpi_ / 1000.0), Qt::white);
      p.translate(0, -scrollY_);
      paintPage(pg, p, dpi_);
    }
    const std::string png = rt::tempFileName("cvndsg-", {}, ".png");
    const bool ok = img.save(QString::fromStdString(png), "PNG");
    images_.push_back(png);
    while (images_.size() > 2) {  // the driver may still be loading the one before
      std::error_code ec;
      std::filesystem::remove(images_.front(), ec);
      images_.erase(images_.begin());
    }
    w_->setText(f_.canvas, ok ? png : std::string());
  }

  // ---- the mouse on the canvas: "x y width height" in pixels of the control as the driver shows it

  bool canvasPoint(const std::string& data, int& x, int& y) const {
    std::istringstream in(data);
    double px = 0, py = 0, sw = 0, sh = 0;
    if (!(in >> px >> py)) return false;
    if (in >> sw >> sh && sw > 0 && sh > 0) {  // the driver's size of the control may differ from the model's
      px = px * viewWidth() / sw;
      py = py * viewHeight() / sh;
    }
    x = static_cast<int>(std::lround(px * 1000.0 / dpi_));
    y = static_cast<int>(std::lround((py + scrollY_) * 1000.0 / dpi_));
    return true;
  }

  int bandAt(int y) const {
    for (std::size_t i = 0; i < places_.size(); ++i)
      if (y >= places_[i].top - kBandStrip && y < places_[i].top + places_[i].height + kCanvasMargin / 2) return static_cast<int>(i);
    return -1;
  }

  int controlAt(int x, int y) const {
    const int slack = handleSize() / 2;
    for (auto b = t_.bands.rbegin(); b != t_.bands.rend(); ++b)
      for (auto ci = b->controls.rbegin(); ci != b->controls.rend(); ++ci) {
        const Rect r = canvasRect(t_.controls[static_cast<std::size_t>(*ci)]);
        const int x0 = std::min(r.x, r.x + r.w), x1 = std::max(r.x, r.x + r.w);
        const int y0 = std::min(r.y, r.y + r.h), y1 = std::max(r.y, r.y + r.h);
        if (x >= x0 - slack && x <= x1 + slack && y >= y0 - slack && y <= y1 + slack) return *ci;
      }
    return -1;
  }

  void mouse(int ev, const std::string& data) {
    if (places_.empty()) layoutCanvas();
    int x = 0, y = 0;
    if (!canvasPoint(data, x, y)) return;
    if (ev == ui::Event::MouseDown) {
      drag_ = Drag::None;
      downX_ = x;
      downY_ = y;
      if (const Control* c = selected()) {
        const Rect r = canvasRect(*c);
        const int hs = handleSize();
        if (std::abs(x - (r.x + r.w)) <= hs && std::abs(y - (r.y + r.h)) <= hs) {
          drag_ = Drag::Size;
          downRect_ = c->at;
          return;
        }
      }
      const int hit = controlAt(x, y);
      if (hit >= 0) {
        select(hit);
        drag_ = Drag::Move;
        downRect_ = t_.controls[static_cast<std::size_t>(hit)].at;
      } else {
        const int b = bandAt(y);
        if (b >= 0 && b != band_) {
          band_ = b;
          fillBands();
        }
        sel_ = -1;
        showSelection();
      }
      paint();
      return;
    }
    if (drag_ == Drag::None || !selected()) return;
    Rect r = downRect_;
    if (drag_ == Drag::Move) {
      r.x = std::max(0, snapTo(downRect_.x + x - downX_));
      r.y = snapTo(downRect_.y + y - downY_);
    } else {
      r.w = snapTo(downRect_.w + x - downX_);
      r.h = snapTo(downRect_.h + y - downY_);
      if (selected()->kind != ControlKind::Line) {
        r.w = std::max(r.w, kSnap);
        r.h = std::max(r.h, kSnap);
      }
    }
    if (ev == ui::Event::MouseMove) {
      status((drag_ == Drag::Move ? "Moving to " + inches(r.x) + ", " + inches(r.y) : "Sizing to " + inches(r.w) + " x " + inches(r.h)) + " in");
      return;
    }
    // let go: a control dropped over another band goes there
    drag_ = Drag::None;
    if (r.y < 0 || r.y >= t_.bands[static_cast<std::size_t>(selected()->band)].at.h) {
      const int b = bandAt(y);
      if (b >= 0 && b != selected()->band) {
        const int top = places_[static_cast<std::size_t>(b)].top;
        moveToBand(b, snapTo(y - top - (downY_ - (places_[static_cast<std::size_t>(selected()->band)].top + downRect_.y))));
        r.y = selected()->at.y;
        changed();
      }
    }
    r.y = std::max(0, r.y);
    setRect(r);
  }
};

}  // namespace

void CRuntimeReport::EditPage() {
  Response = 2;
  DesignerRun run(*this);
  if (run.run()) Response = 1;
}

}  // namespace report
