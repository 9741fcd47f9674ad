#pragma once
// A scratch folder for one test, used as the settings folder too; removed
// at the end with everything in it. Restores the environment variables it
// changed.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace testnet {

class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tq-net-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    setEnv("TESSALON_SETTINGS", folder_);
    for (auto name : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy",
                      "no_proxy", "NO_PROXY", "ftp_proxy"})
      setEnv(name, std::nullopt);
  }
  ~Scratch() {
    for (auto& [name, value] : saved_) {
      if (value) ::setenv(name.c_str(), value->c_str(), 1);
      else ::unsetenv(name.c_str());
    }
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::string path(const std::string& name) const { return folder_ + "/" + name; }
  const std::string& folder() const { return folder_; }

  void setEnv(const std::string& name, std::optional<std::string> value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name.c_str());
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) ::setenv(name.c_str(), value->c_str(), 1);
    else ::unsetenv(name.c_str());
  }

 private:
  std::string folder_;
  std::map<std::string, std::optional<std::string>> saved_;
};

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Files of the folder whose names hold ".part" (left-over temporary files).
inline int partFiles(const std::string& folder) {
  int n = 0;
  for (auto& e : std::filesystem::directory_iterator(folder))
    if (e.path().filename().string().find(".part") != std::string::npos) ++n;
  return n;
}

}  // namespace testnet
