// Writing a report template back as text (the designer saves its layouts this way).
#include <cstdio>
#include <string>

#include "platform/report/template.h"

namespace report {
namespace {

// A quoted text: "" for a quote; a line break cannot stand in a one-line item and becomes a blank.
std::string writerQuoted(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += "\"\"";
    else if (c == '\n' || c == '\r') out += ' ';
    else out += c;
  }
  return out + "\"";
}

std::string writerColour(std::uint32_t c) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(c & 0xFFFFFF));
  return buf;
}

std::string writerRect(const Rect& r) {
  return "at(" + std::to_string(r.x) + "," + std::to_string(r.y) + "," + std::to_string(r.w) + "," +
         std::to_string(r.h) + ")";
}

std::string writerFont(const Font& f) {
  std::string size = std::to_string(f.size10 / 10);
  if (f.size10 % 10) size += "." + std::to_string(f.size10 % 10);
  std::string out = "font(" + writerQuoted(f.face) + "," + size;
  if (f.style & kBold) out += ",bold";
  if (f.style & kItalic) out += ",italic";
  if (f.style & kUnderline) out += ",underline";
  if (f.style & kStrikeout) out += ",strikeout";
  if (f.colour != 0) out += "," + writerColour(f.colour);
  return out + ")";
}

// A label or band name as a bare word: blanks, quotes, parentheses and "#" are left out.
std::string writerWord(std::string_view s, std::string_view fallback) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '\t' && c != '"' && c != '(' && c != ')' && c != '#' && c != ',' && c != '@') out += c;
  return out.empty() ? std::string(fallback) : out;
}

void writeControl(std::string& out, const Control& c, const std::string& indent) {
  static const char* const kinds[] = {"string", "text", "line", "box", "image", "check"};
  out += indent + kinds[static_cast<int>(c.kind)];
  if (!c.text.empty() || c.kind == ControlKind::Text || c.kind == ControlKind::Image || c.kind == ControlKind::Check)
    out += " " + writerQuoted(c.text);
  if (!c.use.empty()) out += " use(?" + c.use + ")";
  const bool defaultName = c.name == "?" + c.use || c.name.rfind("?Control", 0) == 0;
  if (!defaultName) out += " name(" + writerQuoted(c.name) + ")";
  if (!c.picture.empty()) out += " picture(" + writerQuoted(c.picture) + ")";
  out += " " + writerRect(c.at);
  if (c.fontSet) out += " " + writerFont(c.font);
  if (c.colour != kNoColour) out += " colour(" + writerColour(c.colour) + ")";
  if (c.fill != kNoColour) out += " fill(" + writerColour(c.fill) + ")";
  if (c.align == Align::Center) out += " center";
  if (c.align == Align::Right) out += " right";
  if (c.lineWidth != 10) out += " linewidth(" + std::to_string(c.lineWidth) + ")";
  if (!c.sumOf.empty()) out += " sum(" + c.sumOf + ") reset(" + (c.resetPerPage ? "page" : c.resetPerGroup ? "group" : "report") + ")";
  if (c.hidden) out += " hide";
  if (c.wrap) out += " wrap";
  if (c.pageNo) out += " pageno";
  out += "\n";
}

}  // namespace

std::string writeTemplate(const ReportTemplate& t) {
  std::string out = "report " + writerWord(t.name, "Layout");
  out += " paper(" + std::to_string(t.paperWidth) + "," + std::to_string(t.paperHeight) + ")";
  out += " " + writerRect(t.area) + " " + writerFont(t.font);
  if (!t.title.empty()) out += " title(" + writerQuoted(t.title) + ")";
  if (t.copies != 1) out += " copies(" + std::to_string(t.copies) + ")";
  if (t.collate) out += " collate";
  if (t.landscape) out += " landscape";
  if (!t.reportType.empty()) out += " type(" + writerQuoted(t.reportType) + ")";
  if (!t.filter.empty()) out += " filter(" + writerQuoted(t.filter) + ")";
  if (!t.order.empty()) out += " order(" + writerQuoted(t.order) + ")";
  out += "\n";
  std::vector<int> open;  // the breaks open around the band being written, outermost first
  auto depthIndent = [&] { return std::string(2 + 2 * open.size(), ' '); };
  for (const Band& b : t.bands) {
    // the chain of breaks this band stands in, outermost first
    std::vector<int> chain;
    for (int g = b.group; g >= 0 && g < static_cast<int>(t.breaks.size()); g = t.breaks[g].parent) chain.insert(chain.begin(), g);
    std::size_t keep = 0;
    while (keep < open.size() && keep < chain.size() && open[keep] == chain[keep]) ++keep;
    while (open.size() > keep) {
      open.pop_back();
      out += depthIndent() + "end\n";
    }
    for (std::size_t k = keep; k < chain.size(); ++k) {
      const Break& br = t.breaks[chain[k]];
      out += depthIndent() + "break " + writerWord(br.name, "Break" + std::to_string(chain[k] + 1)) + " by(" + br.by + ")\n";
      open.push_back(chain[k]);
    }
    const char* kind = "detail";
    if (b.kind == BandKind::PageHeader || b.kind == BandKind::GroupHeader) kind = "header";
    else if (b.kind == BandKind::PageFooter || b.kind == BandKind::GroupFooter) kind = "footer";
    else if (b.kind == BandKind::Form) kind = "form";
    const std::string indent = depthIndent();
    out += indent + kind + " " + writerWord(b.name, "Band" + std::to_string(b.number)) + " " + writerRect(b.at);
    if (b.fontSet) out += " " + writerFont(b.font);
    if (b.fill != kNoColour) out += " fill(" + writerColour(b.fill) + ")";
    if (b.hidden) out += " hide";
    if (b.across) out += " across";
    if (b.absolute) out += " absolute";
    if (b.pageBefore) out += " pagebefore";
    if (b.pageAfter) out += " pageafter";
    out += "\n";
    for (int ci : b.controls)
      if (ci >= 0 && ci < static_cast<int>(t.controls.size())) writeControl(out, t.controls[ci], indent + "  ");
  }
  while (!open.empty()) {
    open.pop_back();
    out += depthIndent() + "end\n";
  }
  out += "end\n";
  return out;
}

}  // namespace report
