// Exclusive creation of a change file and the error message after three tries.
#include "main/sync_out/sync_out_file.h"

#include <cerrno>
#include <cstdio>

#include "main/sync_out/next_sync_out_file_name.h"
#include "runtime/core/message.h"
#include "runtime/storage/storage_error.h"
#include "runtime/storage/table.h"

namespace tq {

namespace {

constexpr int kAttempts = 3;

// Creates an empty file that did not exist. A name another writer took
// meanwhile fails, so the next attempt takes the next number.
rt::StorageStatus createNew(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wbx");
  if (!f) return rt::storageFailure(errno == ENOENT || errno == ENOTDIR ? rt::kPathNotFound : rt::kAccessDenied);
  std::fclose(f);
  return {};
}

}  // namespace

bool openNewSyncOutFile(rt::Table& table, std::string_view kind, void (*setName)(const std::string&),
                        std::string_view what) {
  std::string path;
  rt::StorageStatus status;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    path = NextSyncOutFileName(kind);
    setName(path);
    status = createNew(path);
    if (status && table.open(rt::AccessMode::ReadWriteExclusive) == rt::kNoError) return true;
    if (status) {
      status = table.lastError();
      std::remove(path.c_str());  // an empty file would read as a change without lines
    }
  }
  rt::message("There was an error writing to the " + std::string(what) + " Sync Out file|" + path + "||Error: " +
                  status.text,
              "Sync Out Error", rt::Icon::Exclamation, rt::BUTTON_OK, rt::BUTTON_OK);
  return false;
}

}  // namespace tq
