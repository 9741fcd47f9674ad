/*
 * Splits a path into drive, directory, name and extension strings, and rebuilds the path from
 * them, with setters that check and replace one part each. SPLITPATH clears all four parts and
 * recomputes `flags` from scratch. Each setter switches only its own bit with SWITCHBITS, so
 * `flags` stays in step with the parts as long as they change through these methods. MERGEPATH
 * reads the parts back and adds any missing colon, separator or dot.
 */
#include "reports/engine/file_path_class.h"

#include <cctype>

#include "reports/engine/text_clip.h"

namespace tq {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

// The separator a path already uses; "/" when it has none.
char separatorOf(std::string_view path) { return path.find('\\') != std::string_view::npos ? '\\' : '/'; }

// Only the first two characters are checked, so "C:\Temp" also counts as starting with a drive.
bool hasDriveAt(std::string_view text) {
  return text.size() >= 2 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':';
}

}  // namespace

int FilePathClass::SPLITPATH(std::string_view path, bool isFolder) {
  std::string p = clipText(rtrim(path), 260);
  // With isFolder set, a separator in the path's own style is appended. The last part is then
  // empty and all the text lands in `directory`: "C:\Temp" gives directory "\Temp\" and no name.
  if (isFolder && !p.empty() && !isSeparator(p.back())) p += separatorOf(p);
  drive.clear();
  directory.clear();
  name.clear();
  ext.clear();
  std::string_view rest = p;
  if (hasDriveAt(rest)) {
    drive = std::string(rest.substr(0, 2));
    rest.remove_prefix(2);
  }
  size_t lastSep = rest.find_last_of("\\/");
  if (lastSep != std::string_view::npos) {
    directory = std::string(rest.substr(0, lastSep + 1));
    rest.remove_prefix(lastSep + 1);
  }
  // The last dot splits, and dots in folder names were already cut off. Example:
  // "C:\Temp\report.v2.pdf" gives drive "C:", directory "\Temp\", name "report.v2", ext ".pdf" and
  // flags 2+4+8+16 = 30. ".profile" gives an empty name and ext ".profile".
  size_t dot = rest.rfind('.');
  if (dot != std::string_view::npos) {
    name = std::string(rest.substr(0, dot));
    ext = std::string(rest.substr(dot));
  } else {
    name = std::string(rest);
  }
  flags = 0;
  if (p.find_first_of("*?") != std::string::npos) flags |= WILDCARDS;
  if (!ext.empty()) flags |= EXTENSION;
  if (!name.empty()) flags |= FILENAME;
  if (!directory.empty()) flags |= DIRECTORY;
  if (!drive.empty()) flags |= DRIVE;
  return flags;
}

std::string FilePathClass::MERGEPATH() const {
  std::string out = drive;
  // A drive set directly as one letter gets its colon here.
  if (out.size() == 1) out += ':';
  out += directory;
  if (!directory.empty() && !isSeparator(directory.back())) out += separatorOf(directory);
  out += name;
  if (!ext.empty()) {
    if (ext.front() != '.') out += '.';
    out += ext;
  }
  if (out.size() > 259) out.resize(259);
  return out;
}

void FilePathClass::SETFILE(std::string_view fileName) {
  name = clipText(fileName, 255);
  flags = SWITCHBITS(flags, FILENAME, !name.empty());
}

int FilePathClass::SETEXT(std::string_view extension) {
  std::string e = clipText(rtrim(extension), 255);
  // Refused text leaves `ext` and `flags` unchanged; empty text clears the extension.
  if (!e.empty() && e.front() != '.') return REFUSED;
  ext = e;
  flags = SWITCHBITS(flags, EXTENSION, !ext.empty());
  return 0;
}

int FilePathClass::SETDRIVE(std::string_view driveText) {
  std::string d = clipText(rtrim(driveText), 255);
  if (!d.empty() && !hasDriveAt(d)) return REFUSED;
  // Only the first two characters are kept, so "D:\x" stores "D:".
  drive = d.substr(0, 2);
  flags = SWITCHBITS(flags, DRIVE, !drive.empty());
  return 0;
}

int FilePathClass::SETDIRECTORY(std::string_view directoryText) {
  std::string d = clipText(rtrim(directoryText), 255);
  // A directory must start with "." or a separator and end with a separator: "\Temp\" passes,
  // while "Temp\" returns REFUSED.
  if (!d.empty() && !((d.front() == '.' || isSeparator(d.front())) && isSeparator(d.back()))) return REFUSED;
  directory = d;
  flags = SWITCHBITS(flags, DIRECTORY, !directory.empty());
  return 0;
}

}  // namespace tq
