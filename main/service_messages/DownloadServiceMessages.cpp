#include "main/service_messages/DownloadServiceMessages.h"

#include <filesystem>

#include "dictionary/globals/fil.h"
#include "dictionary/globals/glo.h"
#include "dictionary/tables/settings/info.h"
#include "functions/net/DOWNLOADFILE.h"

namespace tq {

namespace {

// Reads the whole file through the table; false on any failure or when it
// holds more messages than a service would publish.
bool readsThrough() {
  if (INFO.open(rt::AccessMode::ReadWriteDenyWrite) != 0) return false;
  bool ok = INFO.set() == 0;
  int count = 0;
  while (ok) {
    int rc = INFO.next();
    if (rc == rt::kRecordNotAvailable) break;
    ok = rc == 0 && ++count <= kServiceMessagesMaxRecords;
  }
  INFO.close();
  return ok;
}

}  // namespace

void DownloadServiceMessages() {
  namespace fs = std::filesystem;
  const std::string file = FIL::INFO.clip();
  if (file.empty()) return;
  std::error_code ec;
  if (INFO.isOpen()) INFO.close();
  fs::remove(file, ec);
  // With no address set up there is nothing to ask: no window, no wait, the old messages gone.
  if (GLO::UPLOADS_FOLDER.clip().find("://") == std::string::npos) return;
  DOWNLOADFILE(GLO::UPLOADS_FOLDER.clip() + "/info.tps", file, 1);
  if (!fs::exists(file, ec)) return;
  auto size = fs::file_size(file, ec);
  if (ec || size > kServiceMessagesMaxBytes || !readsThrough()) {
    if (INFO.isOpen()) INFO.close();
    fs::remove(file, ec);
  }
}

}  // namespace tq
