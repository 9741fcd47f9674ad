#pragma once
// PDFBuilderClass: the options of one PDF output file (name, paper,
// compression, document information, protection, bookmarks, watermarks,
// annotations, overlay, fonts) and the list of files written.
#include <string>
#include <string_view>
#include <vector>

#include "reports/engine/pdf_lists.h"

namespace tq {

class PDFBuilderClass {
 public:
  PDFBuilderClass() = default;
  virtual ~PDFBuilderClass() = default;

  bool doneinit = false;
  int orientation = 0;  // 1 landscape
  int pagewidth = 0, pageheight = 0;
  int vbcompress = 0, vbascii = 0, vbtext = 0;
  int vcolor = 65535, vjpgqual = 50, vindexed = 65535, vmono = 65535;
  int vbenablelink = 0;
  int vbenablesecurity = 0;
  std::string vsownerpw, vsuserpw;
  int vversion = 20, vbcompat = 1;
  int vlayout = 0, vpagemode = 0, vviewerprefs = 0;
  std::string filename;
  std::string author, creator, subject, title;
  std::string keywords;
  bool doencrypt = false;
  std::string ownerpassword, userpassword;  // up to 32 characters
  int permissions = 0, keylength = 0;
  bool usememoryfiles = false;
  int papercode = 0;   // 0 none, 1 to 41 the paper table, 256 custom
  int paperunits = 0;  // custom size unit: 1 thousandths of an inch, 2 millimetres, 3 points
  double paperwidth = 0, paperheight = 0;  // points, portrait
  bool dorun = false;
  std::string runappname;
  std::string foldername;
  bool dobookmarks = false;
  PDFBookmarkClass bookmarks;
  bool dowatermarks = false;
  PDFWatermarksClass watermarks;
  bool doembeddedfonts = false, doembedallow = false, doembedforce = false, doemptyembedlist = false;
  struct EmbedFont {
    std::string name;
    int kind = 1;
  };
  std::vector<EmbedFont> embedfontq;
  PDFAnnotationsClass annotations;
  struct Signature {
    int source = 0;  // 0 none, 1 certificate store, 2 PKCS#12 file
    int certificate = 0;
    std::string file, password;
    int pageindex = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
    std::string reason, location, contact, image;
    int flags = 0;
  } dsg;
  bool dooverlay = false;
  std::string pdfolverlayfile, pdfolverlaypw;
  int ovlpattern = 0, ovlalignment = 0;
  std::vector<std::string> genfilenamelist;

  // Units of a custom paper size.
  static constexpr int UNIT_THOUSANDTHS = 1;
  static constexpr int UNIT_MILLIMETRES = 2;
  static constexpr int UNIT_POINTS = 3;

  // Binds the output file once (until KILL); the default folder is the
  // temporary folder when omitted.
  void INIT(std::string_view fileName, std::string_view defaultFolder = {});
  void SETFILENAME(std::string_view fileName);
  void SETCOMPRESSION(int compress, int text, int ascii, int mono, int indexed, int jpegQuality, int colour);
  void SETVIEWERPREFS(int flags) { vviewerprefs = flags; }
  void SETPAGEMODE(int mode) { vpagemode = mode; }
  void SETPAGELAYOUT(int layout) { vlayout = layout; }
  void SETSPECVERSION(int version, int compatibility) {
    vversion = version;
    vbcompat = compatibility;
  }
  void ENABLELINKANALYZER(int flag) { vbenablelink = flag; }
  void SETPAPER(int code, int unit = 0, double width = 0, double height = 0, int landscape = 0);
  void SETPREVIEW(int openAfter, std::string_view program = {});
  void SETKEYWORDS(std::string_view text = {});
  void SETTITLE(std::string_view text = {});
  void SETSUBJECT(std::string_view text = {});
  void SETCREATOR(std::string_view text = {});
  void SETAUTHOR(std::string_view text = {});
  void KILL();
};

}  // namespace tq
