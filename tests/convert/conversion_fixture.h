#pragma once
// A temporary data folder with every data file, and convert run on a
// procedure thread while the test answers its windows: the step windows are
// ticked, the Data Conversion window is answered with "CONVERT DATA".
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "convert/ConvertData.h"
#include "convert/conversion_step.h"
#include "convert/data_conversion_window.h"
#include "convert/data_files.h"
#include "runtime/core/cmdline.h"
#include "runtime/core/halt.h"
#include "runtime/core/ini.h"
#include "runtime/core/path.h"
#include "runtime/core/thread.h"
#include "runtime/storage/data_folder.h"
#include "runtime/ui/test_driver.h"

namespace convert_test {

class ConversionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = rt::currentFolder();
    std::string tmpl = originalTemp() + "/tq-conversion-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    base_ = tmpl;
    folder_ = tmpl + "/data";
    std::filesystem::create_directories(folder_);
    std::filesystem::create_directories(tmpl + "/settings");
    setenv("TESSALON_SETTINGS", (tmpl + "/settings").c_str(), 1);
    setenv("TMPDIR", tmpl.c_str(), 1);
    ASSERT_TRUE(rt::setCurrentFolder(folder_));
    // A program started by an earlier test set its own data folder, which
    // refuses missing files: back to the current one.
    rt::setDataFolder("");
    rt::setHaltThrows(true);
    std::vector<std::string> failures;
    tq::convert::createMissingTables(&failures);
    ASSERT_TRUE(failures.empty());
  }
  void TearDown() override {
    tq::convert::failWriteAfter(0);
    rt::setCurrentFolder(previous_);
    setenv("TMPDIR", originalTemp().c_str(), 1);
    std::error_code ec;
    std::filesystem::remove_all(base_, ec);
  }

  static const std::string& originalTemp() {
    static const std::string temp = std::filesystem::temp_directory_path().string();
    return temp;
  }

  // The folder's data version as older builds left it in dataversion.ini.
  void setVersion(int32_t version) {
    rt::putIni("convert", "version ID", std::to_string(version), folder_ + "/dataversion.ini");
  }

  // Runs convert with these arguments; its exit code. Step windows are ticked
  // to their end and the Data Conversion window answered with `press`.
  int convert(std::vector<std::string> arguments, rt::ui::TestDriver& d,
              int press = tq::convert::DC_CONVERT) {
    arguments.insert(arguments.begin(), "convert");
    rt::setCommandLine(arguments);
    static int rc;
    rc = -1;
    int t = rt::start([](const rt::ThreadParameters&) { rc = tq::convert::ConvertData(); });
    for (int guard = 0; guard < 100000; ++guard) {
      d.settle();
      if (rt::waitThread(t, std::chrono::milliseconds(0))) return rc;
      if (d.hasWindow("Processing Records")) {
        d.tick(d.window("Processing Records"));
      } else if (d.hasWindow("Data Conversion")) {
        d.press(d.window("Data Conversion"), press);
      } else if (!d.pendingMessages().empty()) {
        ADD_FAILURE() << "unanswered: " << d.pendingMessages()[0].title << ": " << d.pendingMessages()[0].text;
        d.answer(d.pendingMessages()[0].text, rt::BUTTON_OK);
      } else {
        rt::waitThread(t, std::chrono::milliseconds(20));
      }
    }
    ADD_FAILURE() << "convert did not end";
    return rc;
  }

  // Every file of the folder (sub-folders left out) with its bytes.
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(folder_)) {
      if (!e.is_regular_file() || e.path().filename().string()[0] == '.') continue;  // the engine's own files
      std::ifstream in(e.path(), std::ios::binary);
      files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
  }

  bool has(const std::string& file) const { return rt::findFileNoCase(folder_, file).has_value(); }

  std::string base_, folder_, previous_;
};

}  // namespace convert_test
