#pragma once
// A private data folder made the current folder, with its own settings and
// temporary folders, program stops thrown and message boxes recorded; and
// small builders of the formation program's records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/storage/file_callback.h"

class FormationsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  const std::string& folder() const { return folder_; }
  std::string temp() const { return folder_ + "/tmp/"; }

  // "title: text" of every message box shown since the test began.
  static std::vector<std::string> shown();
  static std::string read(const std::string& file);
  // What the stand-in mail program wrote once it read the mail drop (waits
  // for the other process, bounded).
  std::string mailoutLog() const;
  // The mail drops handed to the mail program so far.
  size_t mailDrops() const;

  // The firm account record.
  static void addFirm(const std::string& name, const std::string& account, int32_t lastId = 0);
  // An instruction and its officers (identifiers given), each officer with
  // one other directorship.
  static void addInstruction(const std::string& name, const std::vector<int32_t>& officers = {},
                             uint8_t hide = 0, int32_t submitted = 0, int16_t type = 0);
  static std::vector<std::string> instructionNames();
  // "company:id" of every officer, in identifier order.
  static std::vector<std::string> officers();
  static std::vector<int32_t> otherDirectorships();

 private:
  std::string folder_, previous_;
};

// Lets `allowed` operations of a kind through, then refuses the rest.
struct RefuseAfter : rt::FileCallback {
  rt::TableOp op;
  int allowed;
  RefuseAfter(rt::TableOp o, int n) : op(o), allowed(n) {}
  bool functionCalled(rt::Table&, rt::TableOp o, bool nested) override {
    if (o != op || nested) return true;
    return allowed-- > 0;
  }
  bool functionDone(rt::Table&, rt::TableOp, int, bool) override { return true; }
};
