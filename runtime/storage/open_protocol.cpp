// The opening protocol with its messages and program stops.
#include "runtime/storage/open_protocol.h"

#include <string>

#include "runtime/core/halt.h"
#include "runtime/core/message.h"
#include "runtime/storage/data_folder.h"
#include "runtime/storage/driver.h"
#include "runtime/storage/table.h"

namespace rt {

namespace {

constexpr const char* kPressOk = ".  Press OK to end this application.";

// Shows the failure with an OK button only and then halts, so no caller goes on past it.
[[noreturn]] void creationError(const std::string& error, const std::string& what, const std::string& name) {
  message("Error: (" + error + ") " + what + name + kPressOk, "File Creation Error", Icon::Exclamation, BUTTON_OK, BUTTON_OK);
  halt("File Creation Error!");
}

[[noreturn]] void missingDataFile(const std::string& name) {
  message("The data file " + name + " is missing from the data folder " + dataFolder() +
              ".  It is not made anew and empty, so that the data it should hold is not lost" + kPressOk,
          "Missing Data File", Icon::Exclamation, BUTTON_OK, BUTTON_OK);
  halt("Missing Data File!");
}

// A data file of a data folder that holds data: made by the folder's
// preparation and its conversions, never by an open. Missing, it is taken
// from a folder it does not belong to or was lost, and an empty one made in
// its place would hide that.
bool shouldExist(const Table& table, const std::string& name) {
  const TableDecl& d = table.decl();
  return missingDataFilesRefused() && d.kind == StorageKind::Indexed && !d.fileNameOf &&
         name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

[[noreturn]] void accessError(const std::string& error, const std::string& name) {
  message("File (" + name + ") could not be " + "opened.  Error: " + error + ".", "File Access Error", Icon::Exclamation,
          BUTTON_OK, BUTTON_OK);
  halt("Disk Error");
}

}  // namespace

void openTable(Table& table, bool createWhenMissing, std::optional<AccessMode> mode) {
  // An open table is left as it is, whatever mode is asked for.
  if (table.isOpen()) return;
  AccessMode m = mode.value_or(AccessMode::ReadWriteShared);
  int code = table.open(m);
  // A locked file gets one retry after "Recover=10" is sent to the table; a second kFileLocked
  // reaches the default message.
  if (code == kFileLocked) {
    table.send("Recover=10");
    code = table.open(m);
  }
  if (code == kNoError) return;
  const std::string name = table.fileName();
  switch (code) {
    case kFileNotFound:
    case kPathNotFound:
      // Creation is allowed, but this data folder refuses the missing file, so the program stops
      // rather than make it empty.
      if (createWhenMissing && shouldExist(table, name)) missingDataFile(name);
      // With creation not allowed, the failed open is reported as a creation error with its error
      // text.
      if (!createWhenMissing) creationError(table.errorText(), "creating ", name);
      {
        // The guard lives only around create(), so only this creation keeps a file made meanwhile
        // by another thread or program, which the open below then takes.
        CreatingMissing onlyWhileMissing;
        if (table.create() != kNoError) creationError(table.errorText(), "creating ", name);
      }
      if (table.open(m) != kNoError) creationError(table.errorText(), "opening created file:", name);
      return;
    case kInvalidKeyFile: {
      unsigned answer = message(name + " key file is invalid.  Do you " + "want to rebuild the key?", "Invalid Key",
                                Icon::Question, BUTTON_YES | BUTTON_NO, BUTTON_YES);
      // Any answer other than Yes stops the program.
      if (answer != BUTTON_YES) halt("Invalid Key!");
      if (table.rebuildKeys() != kNoError) {
        message("Error: (" + table.errorText() + ") repairing key for " + name + kPressOk, "Key Rebuild Error",
                Icon::Exclamation, BUTTON_OK, BUTTON_OK);
        halt("Error Rebuilding Key!");
      }
      // After the rebuild the open is tried once more; a failure then is a plain access error.
      if (table.open(m) != kNoError) accessError(table.errorText(), name);
      return;
    }
    case kLayoutMismatch:
      message("Error: (" + table.errorText() + ") accessing " + name + kPressOk, "Invalid File", Icon::Exclamation,
              BUTTON_OK, BUTTON_OK);
      halt("Invalid File!");
    // Every other code, a second kFileLocked included, ends the program here.
    default: accessError(table.errorText(), name);
  }
}

TableUse::TableUse(Table& table, std::optional<AccessMode> mode) : table_(table) {
  // Only the first user opens the table, with its declaration's createWhenMissing; nested uses
  // only add to the count.
  if (table_.USED == 0) openTable(table_, table_.decl().createWhenMissing, mode);
  ++table_.USED;
}

TableUse::~TableUse() {
  // A counter taken below zero is set back to 0 and the table is closed all the same.
  if (--table_.USED <= 0) {
    table_.USED = 0;
    table_.close();
  }
}

}  // namespace rt
