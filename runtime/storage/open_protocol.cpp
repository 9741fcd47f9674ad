// The opening protocol with its messages and program stops.
#include "runtime/storage/open_protocol.h"

#include <string>

#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/storage/driver.h"
#include "runtime/storage/table.h"

namespace rt {

namespace {

constexpr const char* kPressOk = ".  Press OK to end this application.";

[[noreturn]] void creationError(const std::string& error, const std::string& what, const std::string& name) {
  message("Error: (" + error + ") " + what + name + kPressOk, "File Creation Error", Icon::Exclamation, BUTTON_OK, BUTTON_OK);
  halt("File Creation Error!");
}

[[noreturn]] void accessError(const std::string& error, const std::string& name) {
  message("File (" + name + ") could not be " + "opened.  Error: " + error + ".", "File Access Error", Icon::Exclamation,
          BUTTON_OK, BUTTON_OK);
  halt("Disk Error");
}

}  // namespace

void openTable(Table& table, bool createWhenMissing, std::optional<AccessMode> mode) {
  if (table.isOpen()) return;
  AccessMode m = mode.value_or(AccessMode::ReadWriteShared);
  int code = table.open(m);
  if (code == kFileLocked) {
    table.send("Recover=10");
    code = table.open(m);
  }
  if (code == kNoError) return;
  const std::string name = table.fileName();
  switch (code) {
    case kFileNotFound:
    case kPathNotFound:
      if (!createWhenMissing) creationError(table.errorText(), "creating ", name);
      {
        CreatingMissing onlyWhileMissing;
        if (table.create() != kNoError) creationError(table.errorText(), "creating ", name);
      }
      if (table.open(m) != kNoError) creationError(table.errorText(), "opening created file:", name);
      return;
    case kInvalidKeyFile: {
      unsigned answer = message(name + " key file is invalid.  Do you " + "want to rebuild the key?", "Invalid Key",
                                Icon::Question, BUTTON_YES | BUTTON_NO, BUTTON_YES);
      if (answer != BUTTON_YES) halt("Invalid Key!");
      if (table.rebuildKeys() != kNoError) {
        message("Error: (" + table.errorText() + ") repairing key for " + name + kPressOk, "Key Rebuild Error",
                Icon::Exclamation, BUTTON_OK, BUTTON_OK);
        halt("Error Rebuilding Key!");
      }
      if (table.open(m) != kNoError) accessError(table.errorText(), name);
      return;
    }
    case kLayoutMismatch:
      message("Error: (" + table.errorText() + ") accessing " + name + kPressOk, "Invalid File", Icon::Exclamation,
              BUTTON_OK, BUTTON_OK);
      halt("Invalid File!");
    default: accessError(table.errorText(), name);
  }
}

TableUse::TableUse(Table& table, std::optional<AccessMode> mode) : table_(table) {
  if (table_.USED == 0) openTable(table_, table_.decl().createWhenMissing, mode);
  ++table_.USED;
}

TableUse::~TableUse() {
  if (--table_.USED <= 0) {
    table_.USED = 0;
    table_.close();
  }
}

}  // namespace rt
