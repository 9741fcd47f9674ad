#pragma once
// A private data folder, made the current folder, with its own settings and
// temporary folders and the forms program's folders and file names set as
// its start-up sets them; program stops throw. Helpers to seed the catalogue.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

class FormsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_, previous_;
};

struct StdForm {
  int32_t id;
  std::string type, category, description, formNumber, url, localFilename;
  int32_t date = 0;
};

// Adds standard forms, favourites (id, override, favourite) and user forms.
void addStandard(const std::vector<StdForm>& forms);
void addFavourite(int32_t id, const std::string& override_, uint8_t favourite);
void addUser(int32_t id, const std::string& category, const std::string& description, const std::string& formNumber,
             const std::string& typeUrl, const std::string& url, const std::string& localFilename);
// The standard forms as "id:formNumber:type:category:localFilename:date" in identifier order.
std::vector<std::string> standardRows();
// The favourites as "id:override:favourite".
std::vector<std::string> favouriteRows();

void writeFile(const std::string& path, const std::string& data);
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);
