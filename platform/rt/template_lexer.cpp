#include "platform/rt/template_lexer.h"

namespace rt {

namespace {

bool isBlankByte(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string trimBlankArg(const std::string& a) {
  auto b = a.find_first_not_of(" \t");
  auto e = a.find_last_not_of(" \t");
  return b == std::string::npos ? std::string() : a.substr(b, e - b + 1);
}

}  // namespace

bool lexTemplateLine(std::string_view line, std::vector<TemplateToken>& out, std::string& err) {
  std::size_t i = 0;
  const std::size_t n = line.size();
  auto readQuoted = [&](std::string& into) -> bool {
    // at an opening quote; "" inside a quoted text is one quote
    ++i;
    while (i < n) {
      if (line[i] == '"') {
        if (i + 1 < n && line[i + 1] == '"') {
          into += '"';
          i += 2;
          continue;
        }
        ++i;
        return true;
      }
      into += line[i++];
    }
    err = "unterminated quoted text";
    return false;
  };
  while (i < n) {
    if (isBlankByte(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    TemplateToken t;
    if (line[i] == '"') {
      if (!readQuoted(t.word)) return false;
      t.quoted = true;
      out.push_back(std::move(t));
      continue;
    }
    if (line[i] == '@') {
      while (i < n && !isBlankByte(line[i])) t.word += line[i++];
      out.push_back(std::move(t));
      continue;
    }
    while (i < n && !isBlankByte(line[i]) && line[i] != '(') t.word += line[i++];
    if (i < n && line[i] == '(') {
      t.hasArgs = true;
      ++i;
      std::string cur;
      bool curQuoted = false;
      int depth = 0;
      bool closed = false;
      while (i < n) {
        char c = line[i];
        if (c == '"' && cur.find_first_not_of(" \t") == std::string::npos) {
          cur.clear();
          if (!readQuoted(cur)) return false;
          curQuoted = true;
          continue;
        }
        if (c == '(') ++depth;
        if (c == ')' && depth == 0) {
          ++i;
          closed = true;
          break;
        }
        if (c == ')') --depth;
        if (c == ',' && depth == 0) {
          t.args.push_back(curQuoted ? cur : trimBlankArg(cur));
          t.argQuoted.push_back(curQuoted);
          cur.clear();
          curQuoted = false;
          ++i;
          continue;
        }
        if (!curQuoted) cur += c;
        ++i;
      }
      if (!closed) {
        err = "missing ')' after " + t.word;
        return false;
      }
      t.args.push_back(curQuoted ? cur : trimBlankArg(cur));
      t.argQuoted.push_back(curQuoted);
    }
    out.push_back(std::move(t));
  }
  return true;
}

bool TemplateLines::next() {
  while (!done_) {
    std::size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) {
      end = text_.size();
      done_ = true;
    }
    std::string_view line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    ++number_;
    tokens_.clear();
    if (!lexTemplateLine(line, tokens_, error_)) {
      done_ = true;
      return false;
    }
    if (!tokens_.empty()) return true;
  }
  return false;
}

}  // namespace rt
