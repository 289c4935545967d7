// The tables a computation or a run reads, open for the lifetime of one object: each is opened once
// more when it is made and closed again when it goes, however the caller leaves.
#pragma once

#include <utility>
#include <vector>

#include "platform/db/file.h"
#include "platform/framework/file_manager.h"

namespace fw {

class OpenFiles {
 public:
  explicit OpenFiles(std::vector<db::File*> files) : files_(std::move(files)) {
    for (db::File* f : files_) access(*f).Open();
  }
  ~OpenFiles() {
    for (db::File* f : files_) access(*f).Close();
  }
  OpenFiles(const OpenFiles&) = delete;
  OpenFiles& operator=(const OpenFiles&) = delete;

 private:
  std::vector<db::File*> files_;
};

}  // namespace fw
