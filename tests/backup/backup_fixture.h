#pragma once
// backup_tq's tests: a scratch data folder made current (with the company and
// contacts files), a settings folder, a temporary folder and a backup
// destination; file contents by name for before-and-after checks; zips made
// to order; and a stand-in program that writes its arguments.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

class BackupTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string data() const { return folder_ + "/data"; }
  std::string dest() const { return folder_ + "/dest"; }
  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  // Writes the company file and the contacts file with this product name.
  void makeDataFiles(const std::string& productName);
  // Every file below `folder` (relative name -> contents), links as "link:<target>".
  static std::map<std::string, std::string> snapshot(const std::string& folder);
  // A zip of members "kind:name=text" (see make_zip.py).
  void makeZip(const std::string& archive, const std::vector<std::string>& members);
  // A program that writes its arguments, one a line, to `out`.
  std::string standIn(const std::string& out);

 private:
  std::string folder_, previous_, previousTmp_;
  bool hadTmp_ = false;
};

std::string readAll(const std::string& path);
void writeAll(const std::string& path, const std::string& text);
