#pragma once
// The field dictionaries of the user-designed reports: which names a layout of each report may use,
// the caption and default picture the design window shows for each, the names bound for a run and
// the level string handed to the designer.
#include <string>
#include <vector>

namespace cvnpr::designed {

struct DictField {
  const char* name;     // the bound name, "PRE:LastName"
  const char* picture;  // its default picture in a layout
  const char* label;    // its caption in the design window's tree
};

// The offered fields of each table, in the order they are bound.
const std::vector<DictField>& fieldsPREMP();
const std::vector<DictField>& fieldsNOTES();
const std::vector<DictField>& fieldsPRPRIORL();
const std::vector<DictField>& fieldsPREMPL();
const std::vector<DictField>& fieldsPRLOCAL();
const std::vector<DictField>& fieldsPRPRIORS();
const std::vector<DictField>& fieldsPREMPS();
const std::vector<DictField>& fieldsPRSTATE();
const std::vector<DictField>& fieldsPRPRIOR();
const std::vector<DictField>& fieldsPRTRANS();
const std::vector<DictField>& fieldsPRDETAIL();
// The employee fields of the local, state and federal reports: all but the six figures only the
// employee list and the earnings detail offer.
const std::vector<DictField>& fieldsPREMPShort();

// One report's dictionary and data.
struct DictTable {
  const char* table;   // "PREMP"
  const std::vector<DictField>& (*fields)();
};
struct TreeNode {
  const char* record;  // the table's own record of the level string, "'PREmp'|3|-2|PREmp||"
  DictTable table;
  int level;           // the level of its fields
};
struct ViewJoin {
  const char* table;
  const char* key;
  bool several;        // several rows per row above it
  int parent;          // -1: the primary table, else the join's number
  std::vector<std::string> links;  // the parent's fields, when their names differ from the key's
};
struct DesignedMember {
  const char* reportType;
  std::vector<const char*> openOrder;   // tables opened for a print run, in this order
  const char* primary;
  std::vector<ViewJoin> joins;
  const char* countTable;
  std::vector<const char*> savedBuffers;  // record copies kept per row, in this order
  std::vector<DictTable> bindOrder;
  std::vector<TreeNode> tree;
};

const DesignedMember& employeeListMember();
const DesignedMember& localEarningsMember();
const DesignedMember& stateEarningsMember();
const DesignedMember& fedEarningsMember();
const DesignedMember& earningsDetailMember();

// The designer's tree of files and fields of a report.
std::string levelString(const DesignedMember& m);
// Binds every name of the report's dictionary, in order, in the thread's current scope; the
// company name last. True (the run stops) when a name could not be tied to its field.
bool bindDictionary(const DesignedMember& m);
// Every bound name of the report's dictionary, in binding order.
std::vector<std::string> dictionaryNames(const DesignedMember& m);

}  // namespace cvnpr::designed
