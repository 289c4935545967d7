// The taxes of a stub by their names (check_stub_taxes.h).
#include "cvnpr/checks/check_stub_taxes.h"

#include <algorithm>
#include <string>
#include <vector>

#include "cvnpr/checks/check_print.h"
#include "platform/data/tables.h"
#include "platform/report/engine.h"
#include "platform/rt/strings.h"

namespace cvnpr {
namespace {

using rt::Decimal;
using Grid = StubTaxGrids::Grid;
using GridPlace = StubTaxGrids::Slot;

// The place of a use of the row: a slot of the grid, or none.
bool stubPlaceOfUse(const std::string& use, int& row, int& col, bool& year, bool& name) {
  const std::string u = rt::upper(use);
  name = false;
  year = u.size() > 3 && u.compare(u.size() - 3, 3, "YTD") == 0;
  const bool week = u.size() > 3 && u.compare(u.size() - 3, 3, "WTD") == 0;
  const std::string stem = (year || week) ? u.substr(0, u.size() - 3) : u;
  const struct {
    const char* stem;
    int row, col;
  } fixed[] = {{"PRCP:FEDTAX", 0, 0}, {"PRCP:FICA", 0, 1},         {"PRCP:STATETAX", 1, 0},
               {"PRCP:LOCALTAX", 1, 1}, {"PRCP:OTHERDEDUCTIONS", 1, 8}};
  if (year || week)
    for (const auto& f : fixed)
      if (stem == f.stem) {
        row = f.row, col = f.col;
        return true;
      }
  if (u == "PRCP:DEDUCTIONNAMEOTHER") {
    row = 1, col = 8, name = true;
    return true;
  }
  const std::string ded = "PRCP:DEDUCTION", dedName = "PRCP:DEDUCTIONNAME";
  std::string digits;
  if (stem.rfind(dedName, 0) == 0 && !year && !week) {
    digits = stem.substr(dedName.size());
    name = true;
  } else if ((year || week) && stem.rfind(ded, 0) == 0) {
    digits = stem.substr(ded.size());
  }
  if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string::npos) return false;
  const int n = std::stoi(digits);
  if (n < 1 || n > 12) return false;
  row = n <= 6 ? 0 : 1;
  col = n <= 6 ? n + 1 : n - 5;
  return true;
}

// A picture that shows a zero as 0.00: a tax on a slot's place (whose picture blanks a zero).
std::string stubShowingZero(const std::string& picture) {
  std::string p = picture;
  if (p.size() > 1 && (p[1] == 'n' || p[1] == 'N'))
    p.erase(std::remove_if(p.begin() + 2, p.end(), [](char c) { return c == 'b' || c == 'B'; }), p.end());
  return p;
}

bool stubGridOf(const report::ReportTemplate& t, const report::Band& band, Grid& g) {
  g = Grid{};
  g.band = rt::upper(band.name);
  g.bandWidth = band.at.w;
  std::vector<const report::Control*> lines;
  for (int ci : band.controls) {
    const report::Control& c = t.controls[static_cast<std::size_t>(ci)];
    if (c.kind == report::ControlKind::Line) {
      if (c.at.h == 0) lines.push_back(&c);
      continue;
    }
    if (c.kind == report::ControlKind::Text) {
      const std::string text = rt::upper(rt::trim(c.text));
      int row = -1, col = -1;
      if (text == "FEDERAL") row = 0, col = 0;
      else if (text == "FICA") row = 0, col = 1;
      else if (text == "STATE") row = 1, col = 0;
      else if (text == "LOCAL") row = 1, col = 1;
      if (row >= 0 && g.at[row][col].name < 0) {
        GridPlace& p = g.at[row][col];
        p.name = c.number;
        p.caption = true;
        p.text = c.text;
        if (row == 1 && col == 0) g.capitals = rt::upper(c.text) == c.text;
      }
      if (text.find("WITHHOLDING TAXES") != std::string::npos || text.find("WITHOLDING TAXES") != std::string::npos) {
        g.taxHead = c.number, g.taxHeadX = c.at.x, g.taxHeadW = c.at.w;
      } else if (text.find("STANDARD DEDUCTIONS") != std::string::npos) {
        g.dedHead = c.number, g.dedHeadX = c.at.x, g.dedHeadW = c.at.w;
      }
      continue;
    }
    if (c.kind != report::ControlKind::String || c.use.empty()) continue;
    int row = -1, col = -1;
    bool year = false, name = false;
    if (!stubPlaceOfUse(c.use, row, col, year, name)) continue;
    GridPlace& p = g.at[row][col];
    if (name) {
      p.name = c.number;
      p.nameUse = c.use;
    } else if (year) {
      p.ytd = c.number, p.ytdUse = c.use, p.ytdPicture = c.picture;
    } else {
      p.wtd = c.number, p.wtdUse = c.use, p.wtdPicture = c.picture;
    }
  }
  // Every place of both rows named and with its week's amount, the "other" line too.
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < (row == 0 ? 8 : 9); ++col)
      if (g.at[row][col].name < 0 || g.at[row][col].wtd < 0) return false;
  // The columns' left edges, for the captions above them.
  for (int col = 0; col < 9; ++col) {
    g.left[col] = 1 << 30;
    for (int row = 0; row < 2; ++row) {
      const GridPlace& p = g.at[row][col];
      for (int n : {p.name, p.wtd, p.ytd}) {
        if (n < 0) continue;
        for (int ci : band.controls) {
          const report::Control& c = t.controls[static_cast<std::size_t>(ci)];
          if (c.number != n) continue;
          g.left[col] = std::min(g.left[col], c.at.x);
        }
      }
    }
  }
  // The rules the captions stand on (a double rule under each, broken by the caption).
  for (const report::Control* l : lines) {
    for (const auto& [head, rules] : {std::pair{g.taxHead, &g.taxRules}, std::pair{g.dedHead, &g.dedRules}}) {
      if (head < 0) continue;
      const report::Control* h = nullptr;
      for (int ci : band.controls)
        if (t.controls[static_cast<std::size_t>(ci)].number == head) h = &t.controls[static_cast<std::size_t>(ci)];
      if (!h || l->at.y < h->at.y - 200 || l->at.y > h->at.y + h->at.h + 200) continue;
      if (l->at.x + l->at.w < h->at.x || l->at.x > h->at.x + h->at.w) continue;
      rules->push_back({l->number, l->at.x, l->at.w});
    }
  }
  return true;
}

// The row's figures as its own fields hold them: federal, FICA, state and local at their captions, the
// twelve slots and the other line as they are.
void stubFiguresOfRow(checkprint::StubFigures& f, checkprint::StubFigure& other) {
  f.taxes = {{"", PRCP.FedTaxWTD.value(), PRCP.FedTaxYTD.value()},
             {"", PRCP.FicaWTD.value(), PRCP.FicaYTD.value()},
             {"", PRCP.StateTaxWTD.value(), PRCP.StateTaxYTD.value()},
             {"", PRCP.LocalTaxWTD.value(), PRCP.LocalTaxYTD.value()}};
  f.deductions.clear();
  for (int n = 1; n <= 12; ++n) {
    const std::string i = std::to_string(n);
    f.deductions.push_back({rt::clip(PRCP.file().fieldRef("DeductionName" + i).get().toString()),
                            PRCP.file().fieldRef("Deduction" + i + "WTD").get().toDecimal(),
                            PRCP.file().fieldRef("Deduction" + i + "YTD").get().toDecimal()});
  }
  other = {PRCP.DeductionNameOther.clip(), PRCP.OtherDeductionsWTD.value(), PRCP.OtherDeductionsYTD.value()};
}

// One place's figure: its name (a caption keeps its own text for a figure without one; federal's and
// FICA's are never changed, a railroad's "RR Tax" stays) and amounts.
void stubPut(report::Report& r, const GridPlace& p, const checkprint::StubFigure& f, bool tax, bool capitals,
             bool ownCaption = false) {
  std::string name = f.name;
  if (tax && capitals) name = rt::upper(name);
  if (p.caption && !ownCaption) r.setText(p.name, name.empty() ? p.text : name);
  else if (!p.caption) r.setValue(p.nameUse, report::Cell(name));
  r.setValue(p.wtdUse, report::Cell(f.wtd));
  r.setPicture(p.wtd, tax ? stubShowingZero(p.wtdPicture) : p.wtdPicture);
  if (p.ytd >= 0) {
    r.setValue(p.ytdUse, report::Cell(f.ytd));
    r.setPicture(p.ytd, tax ? stubShowingZero(p.ytdPicture) : p.ytdPicture);
  }
  for (int n : {p.name, p.wtd, p.ytd})
    if (n >= 0) r.unhide(n);
}

void stubPlaceGrid(report::Report& r, const Grid& g, const checkprint::StubFigures& f,
                   const checkprint::StubFigure* ownOther) {
  const int n = static_cast<int>(f.taxes.size());
  const int columns = std::clamp((n + 1) / 2, 2, 7);   // the taxes' columns; one at least for deductions
  bool used[2][9] = {};
  for (int i = 0; i < n && i < 2 * columns; ++i) {
    const int row = i / columns, col = i % columns;
    stubPut(r, g.at[row][col], f.taxes[static_cast<std::size_t>(i)], true, g.capitals, i < 2);
    used[row][col] = true;
  }
  // The deductions on the columns left, row by row; what does not fit (and any tax past the places)
  // summed on the other line.
  checkprint::StubFigure more{"MORE.", Decimal(), Decimal()};
  bool over = false;
  for (int i = 2 * columns; i < n; ++i) {
    more.wtd += f.taxes[static_cast<std::size_t>(i)].wtd;
    more.ytd += f.taxes[static_cast<std::size_t>(i)].ytd;
    over = true;
  }
  std::size_t next = 0;
  for (int row = 0; row < 2; ++row)
    for (int col = columns; col < 8 && next < f.deductions.size(); ++col) {
      const checkprint::StubFigure& d = f.deductions[next++];
      stubPut(r, g.at[row][col], d, false, false);
      used[row][col] = true;
    }
  for (; next < f.deductions.size(); ++next) {
    more.wtd += f.deductions[next].wtd;
    more.ytd += f.deductions[next].ytd;
    over = true;
  }
  if (ownOther && !ownOther->name.empty()) more = *ownOther, over = true;
  if (over) {
    stubPut(r, g.at[1][8], more, false, false);
    used[1][8] = true;
  }
  // A place left empty among the deductions shows as an empty slot of the stock does (no name, its
  // picture's zero); one among the taxes shows nothing (no tax of 0.00 without a name).
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < (row == 0 ? 8 : 9); ++col) {
      if (used[row][col]) continue;
      const GridPlace& p = g.at[row][col];
      stubPut(r, p, {"", Decimal(), Decimal()}, false, false);
      if (col < columns)
        for (int n : {p.name, p.wtd, p.ytd})
          if (n >= 0) r.hide(n);
    }
  // The captions over their columns, and the rules they stand on: the taxes' columns end, and the
  // deductions' begin, `shift` further right; each caption moves by half of it, so it stands where it
  // stood over its columns (and its rule, which grows or shrinks by `shift`).
  const int shift = g.left[columns] - g.left[2];
  const auto head = [&](int control, int x, int width) {
    if (control >= 0) r.setX(control, std::clamp(x + shift / 2, 0, std::max(0, g.bandWidth - width)));
  };
  head(g.taxHead, g.taxHeadX, g.taxHeadW);
  head(g.dedHead, g.dedHeadX, g.dedHeadW);
  for (const StubTaxGrids::Rule& l : g.taxRules) r.setWidth(l.control, l.w + shift);
  for (const StubTaxGrids::Rule& l : g.dedRules) {
    r.setX(l.control, l.x + shift);
    r.setWidth(l.control, std::max(0, l.w - shift));
  }
}

}  // namespace

void StubTaxGrids::Find(report::Report& r) {
  grids_.clear();
  const report::ReportTemplate& t = r.layout();
  for (const report::Band& b : t.bands) {
    if (b.kind != report::BandKind::Detail) continue;
    Grid g;
    if (stubGridOf(t, b, g)) grids_.push_back(std::move(g));
  }
}

void StubTaxGrids::Place(report::Report& r, const std::vector<std::string>& bands) {
  if (grids_.empty()) return;
  std::vector<const Grid*> printed;
  for (const Grid& g : grids_)
    if (std::any_of(bands.begin(), bands.end(), [&](const std::string& b) { return rt::upper(b) == g.band; }))
      printed.push_back(&g);
  checkprint::StubFigures f;
  checkprint::StubFigure other;
  const bool built = !printed.empty() && checkprint::StubFiguresOf(PRCP.RecordID, f) &&
                     f.employee == PRCP.EmployeeID && rt::clip(f.checkNumber) == PRCP.CheckNumber.clip();
  if (!built) stubFiguresOfRow(f, other);
  // A row printing no grid: the uses the grids set show the row's own fields again.
  if (printed.empty()) {
    for (const Grid& g : grids_)
      for (const auto& row : g.at)
        for (const GridPlace& p : row)
          for (const std::string& use : {p.nameUse, p.wtdUse, p.ytdUse})
            if (!use.empty()) r.setValue(use, PRCP.file().fieldRef(use.substr(use.find(':') + 1)).get());
    return;
  }
  for (const Grid* g : printed) stubPlaceGrid(r, *g, f, built ? nullptr : &other);
}

}  // namespace cvnpr
