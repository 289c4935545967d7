// The taxes of a stub, each under the taxes by its name. The stocks whose stub names its figures hold
// them in a grid of two rows: the taxes at the left under their caption ("WITHHOLDING TAXES": federal
// and FICA above, state and local below), the deduction slots to their right under theirs ("STANDARD
// DEDUCTIONS", six above, six and the "other" line below). A check of several states, localities or
// insurance programs has more taxes than the four places: the taxes take as many columns as they need
// (row by row, so federal and FICA stay where they are), the deductions the columns left (the rest
// summed on the "other" line as "MORE."), and both captions move over their columns. Each tax is named
// by its state or locality (checkprint::StubFigures): "NJ Tax" on the state's place, "NY Tax", "NYC",
// "NY DBL". A stub band of any other shape (the pre-printed stocks that print no names, the multi-rate
// stub) prints the row's fields as they are.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace report {
class Report;
}

namespace cvnpr {

class StubTaxGrids {
 public:
  // Finds the grids of the report's stub bands (once, before any row changed them).
  void Find(report::Report& r);
  // Lays the current check-print row (PRCP) out on the grids of the bands it prints. The amounts and
  // names go by the row's fields' uses, which every band shares: a row printing no grid band shows
  // its fields as they are.
  void Place(report::Report& r, const std::vector<std::string>& bands);
  bool Any() const { return !grids_.empty(); }

  struct Slot {
    int name = -1;         // the caption (text) or name (string) control
    bool caption = false;  // the name is a caption, shown by its text
    int wtd = -1, ytd = -1;
    std::string text;      // the caption's own text
    std::string wtdUse, ytdUse, nameUse;
    std::string wtdPicture, ytdPicture;
  };
  struct Rule {
    int control = -1;
    int x = 0, w = 0;
  };
  struct Grid {
    std::string band;      // its band's name, in capitals
    Slot at[2][9];        // [row][column]: column 8 below only (the "other" line)
    int left[9] = {};      // each column's left edge
    int taxHead = -1, dedHead = -1;
    int taxHeadX = 0, dedHeadX = 0, taxHeadW = 0, dedHeadW = 0;
    std::vector<Rule> taxRules, dedRules;
    bool capitals = false;  // the captions in capitals
    int bandWidth = 0;
  };

 private:
  std::vector<Grid> grids_;
};

}  // namespace cvnpr
