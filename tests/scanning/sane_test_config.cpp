#include "sane_test_config.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

const std::string& saneTestConfig() {
  static const std::string folder = [] {
    std::string tmpl = (std::filesystem::temp_directory_path() / "tq-sane-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) return std::string();
    std::ofstream(tmpl + "/dll.conf") << "test\n";
    // Small pages keep the scans quick; a grey picture that is not one colour.
    std::ofstream(tmpl + "/test.conf") << "number_of_devices 2\nmode Gray\ndepth 8\nresolution 50.0\n"
                                          "test-picture \"Color pattern\"\nbr_x 40.0\nbr_y 50.0\n";
    setenv("SANE_CONFIG_DIR", tmpl.c_str(), 1);
    return tmpl;
  }();
  return folder;
}

namespace {
// Set before any test runs, whatever the order.
const bool configured = !saneTestConfig().empty();
}  // namespace
