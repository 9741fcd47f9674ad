/*
 * Holds the settings of one PDF output file and normalises them as they are set. INIT binds the
 * default folder and file name once until KILL, and SETFILENAME completes a bare name into a full
 * path using that folder. SETPAPER converts a custom size to points, and the text setters clip
 * document information to fixed lengths.
 */
#include "reports/engine/pdf_builder_class.h"

#include <filesystem>

#include "reports/engine/file_path_class.h"
#include "reports/engine/text_clip.h"
#include "runtime/report/paper.h"

namespace tq {

void PDFBuilderClass::INIT(std::string_view fileName, std::string_view defaultFolder) {
  if (doneinit) return;
  if (!rtrim(defaultFolder).empty()) {
    // The folder must be set before SETFILENAME runs below, because SETFILENAME reads `foldername`
    // to complete the name.
    foldername = clipText(defaultFolder, 260);
  } else {
    std::error_code ec;
    std::string temp = std::filesystem::temp_directory_path(ec).string();
    // A temporary folder longer than 261 characters, or one that could not be read, leaves
    // `foldername` empty, so SETFILENAME falls back to the current directory.
    foldername = temp.size() > 261 ? std::string() : temp;
  }
  SETFILENAME(fileName);
  dobookmarks = false;
  embedfontq.clear();
  doembeddedfonts = doembedallow = doembedforce = false;
  doneinit = true;
}

void PDFBuilderClass::SETFILENAME(std::string_view fileName) {
  if (rtrim(fileName).empty()) {
    filename.clear();
    return;
  }
  FilePathClass path;
  path.SPLITPATH(fileName);
  // A directory starting with "." is kept as relative. Otherwise a missing drive or directory is
  // taken from `foldername`, else from the current directory. Example: "report" with folder
  // "C:\Temp" becomes "C:\Temp\report.pdf".
  if ((path.directory.empty() || path.directory.front() != '.') && (!path.ISDRIVE() || !path.ISDIRECTORY())) {
    FilePathClass folder, current;
    folder.SPLITPATH(foldername, true);
    std::error_code ec;
    current.SPLITPATH(std::filesystem::current_path(ec).string(), true);
    if (!path.ISDRIVE()) path.drive = folder.ISDRIVE() ? folder.drive : current.drive;
    if (!path.ISDIRECTORY()) path.directory = folder.ISDIRECTORY() ? folder.directory : current.directory;
  }
  if (!path.ISEXT()) path.ext = ".pdf";
  filename = clipText(path.MERGEPATH(), 260);
}

void PDFBuilderClass::SETCOMPRESSION(int compress, int text, int ascii, int mono, int indexed, int jpegQuality,
                                     int colour) {
  vbcompress = compress;
  vbtext = text;
  vbascii = ascii;
  vmono = mono;
  vindexed = indexed;
  vjpgqual = jpegQuality;
  vcolor = colour;
}

void PDFBuilderClass::SETPAPER(int code, int unit, double width, double height, int landscape) {
  papercode = code;
  paperunits = unit;
  orientation = landscape;
  if (code == rt::report::PAPER_CUSTOM) {
    switch (unit) {
      case UNIT_THOUSANDTHS: paperwidth = width * 72 / 1000; paperheight = height * 72 / 1000; break;
      // Custom sizes are stored in points: 210 by 297 millimetres gives about 595.3 by 841.9, and
      // 8500 thousandths of an inch gives 612.
      case UNIT_MILLIMETRES: paperwidth = width * 72 / 25.4; paperheight = height * 72 / 25.4; break;
      case UNIT_POINTS: paperwidth = width; paperheight = height; break;
      // An unknown unit makes the paper invalid, and the block below then resets units, size and
      // orientation to 0.
      default: papercode = 0;
    }
  } else if (auto size = rt::report::paperSize(code)) {
    paperwidth = size->width;
    paperheight = size->height;
  }
  if (papercode == 0) {
    paperunits = 0;
    paperwidth = paperheight = 0;
    orientation = 0;
  }
}

void PDFBuilderClass::SETPREVIEW(int openAfter, std::string_view program) {
  dorun = openAfter != 0;
  // A viewer program is kept only when openAfter is 1; any other non-zero value opens the file
  // with no program name.
  runappname = openAfter == 1 && !rtrim(program).empty() ? clipText(program, 260) : std::string();
}

void PDFBuilderClass::SETKEYWORDS(std::string_view text) { keywords = clipText(text, 1023); }
void PDFBuilderClass::SETTITLE(std::string_view text) { title = clipText(text, 260); }
void PDFBuilderClass::SETSUBJECT(std::string_view text) { subject = clipText(text, 260); }
void PDFBuilderClass::SETCREATOR(std::string_view text) { creator = clipText(text, 260); }
void PDFBuilderClass::SETAUTHOR(std::string_view text) { author = clipText(text, 260); }

void PDFBuilderClass::KILL() {
  if (!doneinit) return;
  vbcompress = vbascii = vbtext = vcolor = vmono = 0;
  filename.clear();
  author.clear();
  creator.clear();
  subject.clear();
  title.clear();
  dorun = false;
  runappname.clear();
  // Clearing doneinit lets the next INIT run. The folder, paper, keywords and lists set before are
  // kept.
  doneinit = false;
}

}  // namespace tq
