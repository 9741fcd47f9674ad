#pragma once
// FilePathClass: splits a path into drive, directory, name and extension,
// lets each part be tested and replaced, and merges them again. Both "\" and
// "/" separate folders; a drive is a letter and a colon.
#include <string>
#include <string_view>

namespace tq {

class FilePathClass {
 public:
  // Bits of `flags`: which parts are present.
  static constexpr int WILDCARDS = 1;
  static constexpr int EXTENSION = 2;
  static constexpr int FILENAME = 4;
  static constexpr int DIRECTORY = 8;
  static constexpr int DRIVE = 16;
  // Result of a setter that refuses its part.
  static constexpr int REFUSED = 5;

  int flags = 0;
  std::string drive;      // "C:"
  std::string directory;  // with its trailing separator: "\Temp\"
  std::string name;       // without extension
  std::string ext;        // with its dot: ".pdf"

  // Splits a path (left-trimmed, up to 260 characters); with isFolder set,
  // all of it counts as directory. Returns the flags.
  int SPLITPATH(std::string_view path, bool isFolder = false);
  // The path built from the parts, at most 259 characters.
  std::string MERGEPATH() const;

  void SETFILE(std::string_view fileName);
  int SETEXT(std::string_view extension);
  int SETDRIVE(std::string_view driveText);
  int SETDIRECTORY(std::string_view directoryText);

  bool ISEXT() const { return !ext.empty(); }
  bool ISDRIVE() const { return !drive.empty(); }
  bool ISDIRECTORY() const { return !directory.empty(); }
  const std::string& GETFILE() const { return name; }
  const std::string& GETDRIVE() const { return drive; }
  const std::string& GETDIRECTORY() const { return directory; }

  static int SWITCHBITS(int value, int bits, bool on) { return on ? (value | bits) : (value & ~bits); }
};

}  // namespace tq
