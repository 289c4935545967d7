// The five user-designed reports' dictionaries: tables, joins, binding order and level strings.
#include <algorithm>
#include <array>
#include <string_view>

#include "cvnpr/designed/dictionary_fields.h"
#include "platform/data/globals.h"
#include "platform/data/table_list.h"
#include "platform/rt/expr.h"

namespace cvnpr::designed {

const std::vector<DictField>& fieldsPREMPShort() {
  static const std::vector<DictField> v = [] {
    constexpr std::array<std::string_view, 6> sixFigures = {"PRE:dYTDSUTA", "PRE:dYTDFUTA", "PRE:YTDWC",
                                                             "PRE:dYTDWC",   "PRE:YTDLiab",  "PRE:dYTDLiab"};
    std::vector<DictField> r;
    for (const DictField& f : fieldsPREMP())
      if (std::find(sixFigures.begin(), sixFigures.end(), std::string_view(f.name)) == sixFigures.end()) r.push_back(f);
    return r;
  }();
  return v;
}

namespace {
constexpr const char* kClosing = "@Others|1|0| ||@Data|2|-1| ||Company Name|5|2|CompanyName|@s50|";

db::File* bufferOf(std::string_view table) {
  for (const data::TableEntry& e : data::tables())
    if (!e.alias && e.name == table) return &e.buffer();
  return nullptr;
}
}  // namespace

const DesignedMember& employeeListMember() {
  static const DesignedMember m{"PrintEmployeeListFM",
                                {"NOTES", "PREMP"},
                                "PREMP",
                                {{"NOTES", "KEYEMPLOYEEID", true, -1, {}}},
                                "NOTES",
                                {"PREMP", "NOTES"},
                                {{"PREMP", fieldsPREMP}, {"NOTES", fieldsNOTES}},
                                {{"'PREmp'|2|-1|PREmp||", {"PREMP", fieldsPREMP}, 2},
                                 {"'Notes'|4|-2|Notes||", {"NOTES", fieldsNOTES}, 3}}};
  return m;
}

const DesignedMember& localEarningsMember() {
  static const DesignedMember m{
      "PrintLocalEarningsFM",
      {"PREMP", "PREMPL", "PRLOCAL", "PRPRIORL"},
      "PRPRIORL",
      {{"PREMPL", "KEYEMPLOYEELOCALITY", false, -1, {}},
       {"PRLOCAL", "KEYLOCALID", false, 0, {"LocalityID"}},
       {"PREMP", "KEYEMPLOYEEID", false, -1, {}}},
      "PRPRIORL",
      {"PREMP", "PREMPL", "PRLOCAL", "PRPRIORL"},
      {{"PREMP", fieldsPREMPShort}, {"PREMPL", fieldsPREMPL}, {"PRLOCAL", fieldsPRLOCAL}, {"PRPRIORL", fieldsPRPRIORL}},
      {{"'PRPriorL'|2|-1|PRPriorL||", {"PRPRIORL", fieldsPRPRIORL}, 2},
       {"'PREmpL'|3|-2|PREmpL||", {"PREMPL", fieldsPREMPL}, 3},
       {"Local Tax Headers|3|-3|PRLocal||", {"PRLOCAL", fieldsPRLOCAL}, 4},
       {"'PREmp'|3|-2|PREmp||", {"PREMP", fieldsPREMPShort}, 3}}};
  return m;
}

const DesignedMember& stateEarningsMember() {
  static const DesignedMember m{
      "PrintStateEarningsFM",
      {"PREMP", "PREMPS", "PRPRIORS", "PRSTATE"},
      "PRPRIORS",
      {{"PREMPS", "KEYEMPLOYEESTATE", false, -1, {}},
       {"PRSTATE", "KEYSTATEID", false, 0, {}},
       {"PREMP", "KEYEMPLOYEEID", false, -1, {}}},
      "PRPRIORS",
      {"PRSTATE", "PREMP", "PREMPS", "PRPRIORS"},
      {{"PRSTATE", fieldsPRSTATE}, {"PREMP", fieldsPREMPShort}, {"PREMPS", fieldsPREMPS}, {"PRPRIORS", fieldsPRPRIORS}},
      {{"'PRPriorS'|2|-1|PRPriorS||", {"PRPRIORS", fieldsPRPRIORS}, 2},
       {"'PREmpS'|3|-2|PREmpS||", {"PREMPS", fieldsPREMPS}, 3},
       {"State Tax Headers|3|-3|PRState||", {"PRSTATE", fieldsPRSTATE}, 4},
       {"'PREmp'|3|-2|PREmp||", {"PREMP", fieldsPREMPShort}, 3}}};
  return m;
}

const DesignedMember& fedEarningsMember() {
  static const DesignedMember m{"PrintFedEarningsFM",
                                {"PREMP", "PRPRIOR"},
                                "PRPRIOR",
                                {{"PREMP", "KEYEMPLOYEEID", false, -1, {}}},
                                "PRPRIOR",
                                {"PREMP", "PRPRIOR"},
                                {{"PREMP", fieldsPREMPShort}, {"PRPRIOR", fieldsPRPRIOR}},
                                {{"'PRPrior'|2|-1|PRPrior||", {"PRPRIOR", fieldsPRPRIOR}, 2},
                                 {"'PREmp'|3|-2|PREmp||", {"PREMP", fieldsPREMPShort}, 3}}};
  return m;
}

const DesignedMember& earningsDetailMember() {
  static const DesignedMember m{
      "PrintEarningsDetailFM",
      {"PRDETAIL", "PREMP", "PRTRANS"},
      "PRTRANS",
      {{"PREMP", "KEYEMPLOYEEID", false, -1, {}}, {"PRDETAIL", "KEYTRANSID", true, -1, {}}},
      "PRDETAIL",
      {"PRTRANS", "PREMP", "PRDETAIL"},
      {{"PRTRANS", fieldsPRTRANS}, {"PREMP", fieldsPREMP}, {"PRDETAIL", fieldsPRDETAIL}},
      {{"Posted Payroll|2|-1|PRTrans||", {"PRTRANS", fieldsPRTRANS}, 2},
       {"'PREmp'|3|-2|PREmp||", {"PREMP", fieldsPREMP}, 3},
       {"Posted Detail|4|-2|PRDetail||", {"PRDETAIL", fieldsPRDETAIL}, 3}}};
  return m;
}

std::string levelString(const DesignedMember& m) {
  std::string s = std::string("@ProcessedFiles|1|0|") + m.reportType + "||";
  for (const TreeNode& n : m.tree) {
    s += n.record;
    for (const DictField& f : n.table.fields())
      s += std::string(f.label) + "|5|" + std::to_string(n.level) + "|" + f.name + "|" + f.picture + "|";
  }
  return s + kClosing;
}

bool bindDictionary(const DesignedMember& m) {
  bool failed = false;
  for (const DictTable& t : m.bindOrder) {
    db::File* file = bufferOf(t.table);
    for (const DictField& f : t.fields()) {
      const std::string_view name(f.name);
      const rt::Ref ref = file ? file->fieldRef(name.substr(name.find(':') + 1)) : rt::Ref();
      if (!ref.valid()) {
        failed = true;
        continue;
      }
      rt::bind(name, ref);
    }
  }
  rt::bind("CompanyName", COMPANYNAME);
  return failed;
}

std::vector<std::string> dictionaryNames(const DesignedMember& m) {
  std::vector<std::string> v;
  for (const DictTable& t : m.bindOrder)
    for (const DictField& f : t.fields()) v.emplace_back(f.name);
  v.emplace_back("CompanyName");
  return v;
}

}  // namespace cvnpr::designed
