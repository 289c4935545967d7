// Every numeric entry of every window the program declares: a number wider than the entry shows (more
// digits than its picture has characters) is refused where it is typed, once, naming the entry, and never
// reaches the record (not cut, wrapped, nor kept to show as "#"s); a number that fits, typed instead, is
// stored. The entries are found in the window templates and bound to their record fields as the forms
// bind them, so a form added later is walked too.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/tables.h"
#include "platform/rt/picture.h"
#include "platform/rt/strings.h"
#include "platform/ui/headless.h"
#include "platform/ui/rtbind.h"
#include "platform/ui/template.h"
#include "platform/ui/window.h"
#include "tests/cvnpr/template_walk.h"

namespace {

// The table of a use name's prefix ("?PRTI:Minimum": PRTAXITM's buffer) and the field's number; false
// when the use names no numeric field of a table (whole numbers and decimals: a real has no bounds).
bool walkField(const std::string& use, db::File*& file, int& field) {
  const std::string u = use.size() > 1 && use[0] == '?' ? use.substr(1) : use;
  const std::size_t colon = u.find(':');
  if (colon == std::string::npos || u.find(':', colon + 1) != std::string::npos) return false;
  for (const data::TableEntry& t : data::tables()) {
    if (t.alias) continue;
    db::File& f = t.buffer();
    if (!rt::equalNoCase(f.desc().prefix, u.substr(0, colon))) continue;
    const int i = f.desc().findField(u.substr(colon + 1));
    if (i < 0) return false;
    const db::FieldDesc& d = f.desc().fields[static_cast<std::size_t>(i)];
    if (!d.isNumeric() || d.type == db::FieldType::Real || d.type == db::FieldType::Date ||
        d.type == db::FieldType::Time || d.dim1 || d.dim2)
      return false;
    file = &f;
    field = i;
    return true;
  }
  return false;
}

TEST(EntryRangeWalk, EveryNumericEntryRefusesANumberWiderThanItselfOnceAndStoresOneThatFits) {
  ui::Script s;
  int entries = 0;
  std::vector<std::string> faults;
  s.run([&] {
    testfx::forEachWindowTemplate([&](const ui::TemplateFile& file, const std::string& label, ui::Window& window) {
      ui::Window* w = &window;
      for (int f = 1; f <= w->count(); ++f) {
        const ui::Control& c = (*w)[f];
        if ((c.kind != ui::Kind::Entry && c.kind != ui::Kind::Spin) || ui::pictureFamily(c.picture) != 'N') continue;
        db::File* table = nullptr;
        int field = 0;
        if (!walkField(c.use, table, field)) continue;
        const std::string where = file.name() + " " + label + " " + c.use + " (" + c.picture + ")";
        w->bindUse(c.use, ui::bindRef(table->fieldRef(field)));
        db::clear(*table);
        const std::size_t told = s.messages().size();
        // more digits than the picture has characters: it cannot show them
        const std::string wide = "1" + std::string(static_cast<std::size_t>(rt::pictureWidth(c.picture)), '0');
        w->change(f, wide);
        ++entries;
        if (w->entryReads(f)) {
          faults.push_back(where + ": " + wide + " taken");
          continue;
        }
        w->refuseEntry(f);
        w->update(f);   // the OK pass: nothing refused reaches the record
        if (!table->fieldRef(field).get().toDecimal().isZero()) faults.push_back(where + ": " + wide + " stored");
        w->refuseEntry(f);   // left again without a change: not said again
        const std::vector<ui::MessageRequest> said = s.messages();
        if (said.size() != told + 1) {
          faults.push_back(where + ": " + std::to_string(said.size() - told) + " messages");
        } else {
          const std::string name = w->entryName(f);
          const std::string begins = "The value " + wide + " is out of range " + (name.empty() ? "here" : "for " + name) + ".|";
          if (said.back().caption != "Value Out of Range" || said.back().text.rfind(begins, 0) != 0)
            faults.push_back(where + ": said \"" + said.back().caption + ": " + said.back().text + "\"");
        }
        // mended: a number that fits is stored
        w->change(f, "1");
        if (!w->entryReads(f)) {
          faults.push_back(where + ": 1 refused");
          continue;
        }
        w->update(f);
        if (table->fieldRef(field).get().toDecimal() != rt::Decimal(1)) faults.push_back(where + ": 1 not stored");
      }
    });
  });
  ASSERT_TRUE(s.ok()) << s.failure();
  EXPECT_GT(entries, 300);
  std::string all;
  for (const std::string& f : faults) all += f + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " of " << entries << " entries:\n" << all;
}

}  // namespace
