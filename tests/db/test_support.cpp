#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "tests/db/fixture.h"
#include "tests/fixtures/test_folder.h"

CVN_DEFINE_BUFFER(TESTEMP, TE)
CVN_DEFINE_ALIAS(TESTEMP, TESTEMPALIAS, TE1)
CVN_DEFINE_BUFFER(TESTTRANS, TR)
CVN_DEFINE_BUFFER(TESTLINE, TL)

namespace dbtest {

TempFolder::TempFolder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "cvn_db_XXXXXX").string();
  char* p = ::mkdtemp(tmpl.data());
  if (!p) {  // a test without its own folder would work, and remove, elsewhere: stop here
    std::fprintf(stderr, "cannot make a temporary folder %s: %s\n", tmpl.c_str(), std::strerror(errno));
    std::abort();
  }
  path = p;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  if (!path.empty()) testfx::RemoveTestFolder(path);
}

db::Dictionary testDictionary() { return {&TESTEMP_desc(), &TESTTRANS_desc(), &TESTLINE_desc()}; }

INSTANTIATE_TEST_SUITE_P(Stores, TablesTest, ::testing::Values(Store::Sqlite, Store::Postgres), storeName);

}  // namespace dbtest
