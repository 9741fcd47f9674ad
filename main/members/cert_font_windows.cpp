// The certificate settings of the workstation: "Set Certificate Fonts" (the
// nine text styles of a certificate) and "Share Certificate Border Selection"
// (the border picture or none), kept in tessalon.ini, which the certificate
// reports read each time they print.
#include <filesystem>
#include <string>

#include "dictionary/globals/handover_shares.h"
#include "dictionary/services/procedure_names.h"
#include "dictionary/services/procedures.h"
#include "main/members/certificate_controls.h"
#include "main/members/certificate_windows.h"
#include "reports/sharedocs/certificate_layout.h"
#include "runtime/core/ini.h"
#include "runtime/core/text.h"
#include "runtime/ui/backend.h"
#include "runtime/ui/window.h"

namespace tq {

namespace {

using rt::ui::Kind;
using namespace members;
// Every read and write of the certificate settings in this file goes to this ini file, so the
// certificate reports find there what these windows stored.
constexpr const char* kCertFontIniName = "tessalon.ini";

// One row per certificate text style: the sample text shown in the fonts window and the tooltip of
// the button that changes that style.
struct Style {
  const char* sample;
  const char* tip;
};
// Entry 0 is blank so that the index equals the style number 1 to 9. That number indexes T_FACE,
// T_SIZE, T_COLOR and T_STYLE and is added to CF_SAMPLE, CF_BUTTON and CF_DETAIL to give the
// control ids.
constexpr Style kStyles[10] = {
    {"", ""},
    {"Certificate No. xx", "Change Certificate No. font"},
    {"No. of Shares: xx", "Change No. Shares font"},
    {"Company Name", "Change Company Name font"},
    {"This is to Certify that", "Change This is to Certify..... font"},
    {"Member Name", "Change Member Name font"},
    {"of ............Member Address", "Change Member Address font"},
    {"Given under the Common Seal .......", "Change Given under..... font"},
    {"Director / Secretary.....................", "Change Director/Secretary font"},
    {"A transfer of any of the above-mentioned shares will not be registered unless accompanied by this certificate",
     "Change Footer Text font"},
};

// How style n is set, in words: the samples show it so.
std::string describe(int n) {
  // The style value packs italic as kItalicStyle or more, and the weight as the remainder modulo
  // kItalicStyle, where 700 or more reads as bold.
  const unsigned style = T_STYLE[size_t(n)];
  std::string text = T_FACE[size_t(n)].clip() + " " + std::to_string(T_SIZE[size_t(n)]);
  if (style % rt::ui::kItalicStyle >= 700) text += " bold";
  if (style >= rt::ui::kItalicStyle) text += " italic";
  // The lowest byte of the colour is listed first, then the next two. A colour of 0 adds nothing,
  // so a style after a reset shows only face and size.
  const uint32_t c = T_COLOR[size_t(n)];
  if (c != 0) text += " colour " + std::to_string(c & 0xFF) + "," + std::to_string((c >> 8) & 0xFF) + "," +
                      std::to_string((c >> 16) & 0xFF);
  return text;
}

// Stores all nine styles under "Certificate Fonts" as TypefaceN, SizeN, ColourN and StyleN, where
// N is the style number; only the OK button of the fonts window calls it.
void writeFonts() {
  for (int n = 1; n <= 9; ++n) {
    const std::string d = std::to_string(n);
    rt::putIni("Certificate Fonts", "Typeface" + d, T_FACE[size_t(n)].clip(), kCertFontIniName);
    rt::putIni("Certificate Fonts", "Size" + d, (long long)T_SIZE[size_t(n)], kCertFontIniName);
    rt::putIni("Certificate Fonts", "Colour" + d, (long long)T_COLOR[size_t(n)], kCertFontIniName);
    rt::putIni("Certificate Fonts", "Style" + d, (long long)T_STYLE[size_t(n)], kCertFontIniName);
  }
}

// Puts the layout's default face, size and style back in memory with colour 0; nothing reaches the
// ini file until writeFonts runs.
void resetFonts() {
  for (int n = 1; n <= 9; ++n) {
    const auto d = sharedocs::cert::defaultFontSlot(n);
    T_FACE[size_t(n)] = d.face;
    T_SIZE[size_t(n)] = d.size;
    T_COLOR[size_t(n)] = 0;
    T_STYLE[size_t(n)] = uint32_t(d.style);
  }
}

// With no stored entry the border is "border.gif"; the value "None" stands for no border
// throughout this file.
std::string readBorder() { return rt::getIni("Certificate Border", "Filename", "border.gif", kCertFontIniName); }

}  // namespace

void ChooseBorder() {
  BORDERFILENAME = readBorder();
  // name is what the picture and the file line show; noBorder feeds the "No Border" caption and is
  // filled only when the stored value is "None".
  std::string name = BORDERFILENAME.clip(), noBorder = name == "None" ? "No Border" : "";
  rt::ui::Window w("Share Certificate Border Selection", "ChooseBorder");
  w.at({0, 0, 300, 200}).flags(rt::ui::WF_SYSTEM_MENU | rt::ui::WF_CENTRED);
  // For "None" the image gets an empty name, so no picture is drawn.
  w.add(Kind::Image, CB_PICTURE, name == "None" ? "" : name, {8, 8, 180, 130});
  w.add(Kind::Button, CB_SELECT, "Select Border", {196, 8, 96, 14});
  w.add(Kind::String, CB_NONE_TEXT, "", {196, 28, 96, 10}).use(noBorder);
  w.add(Kind::String, CB_FILE, "", {8, 144, 284, 10}).use(name);
  w.add(Kind::Button, CB_NO_BORDER, "No Border", {8, 178, 60, 14});
  w.add(Kind::Button, CB_DEFAULT, "Default Border", {72, 178, 64, 14});
  w.add(Kind::Button, CB_OK, "OK", {188, 178, 50, 14}).flags(rt::ui::CF_DEFAULT);
  w.add(Kind::Button, CB_CANCEL, "Cancel", {242, 178, 50, 14}).flags(rt::ui::CF_CANCEL);
  w.open();
  // Copies BORDERFILENAME into name, which CB_FILE shows through use() and the next file request
  // starts from, then redraws the picture.
  auto show = [&] {
    name = BORDERFILENAME.clip();
    w.setText(CB_PICTURE, name == "None" ? "" : name);
    w.display();
  };
  for (;;) {
    rt::Event e = w.accept();
    // EVENT_NONE ends the loop once the window has closed; events other than an accept are
    // ignored.
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    switch (e.control) {
      case CB_SELECT: {
        rt::ui::FileRequest r;
        r.title = "Choose a File";
        r.filter = "Border Files|border*.gif";
        r.fileName = name == "None" ? "" : name;
        // A cancelled file request keeps the previous name. The chosen name is made absolute only
        // when the resulting path exists, so a name that cannot be found stays as given.
        if (auto chosen = rt::ui::chooseFile(r)) BORDERFILENAME = *chosen;
        std::error_code ec;
        const auto full = std::filesystem::absolute(BORDERFILENAME.clip(), ec);
        if (!ec && std::filesystem::exists(full, ec)) BORDERFILENAME = full.string();
        noBorder.clear();
        show();
        break;
      }
      case CB_NO_BORDER: BORDERFILENAME = "None"; noBorder = "No Border"; show(); break;
      case CB_DEFAULT: BORDERFILENAME = "border.gif"; noBorder.clear(); show(); break;
      case CB_OK:
        // Only OK stores the border. Cancel closes without writing, though BORDERFILENAME keeps
        // whatever was picked, which is why Cert_Font reads the ini again afterwards.
        rt::putIni("Certificate Border", "Filename", BORDERFILENAME.clip(), kCertFontIniName);
        w.close();
        break;
      case CB_CANCEL: w.close(); break;
    }
  }
}

void Cert_Font() {
  // On each opening the border is read from the ini file and readFontSlots is called before the
  // first descriptions are built.
  BORDERFILENAME = readBorder();
  sharedocs::cert::readFontSlots();
  rt::ui::Colour allColour = 0;  // the colour last chosen for all texts in this window
  std::string details[10];
  // details[n] is bound with use() to the description line of style n, so refilling the array and
  // calling display updates all nine lines.
  auto describeAll = [&] {
    for (int n = 1; n <= 9; ++n) details[n] = describe(n);
  };
  describeAll();
  rt::ui::Window w("Set Certificate Fonts", "Cert_Font");
  w.at({0, 0, 420, 250}).flags(rt::ui::WF_SYSTEM_MENU | rt::ui::WF_CENTRED);
  w.add(Kind::Image, CF_BORDER, BORDERFILENAME.clip() == "None" ? "" : BORDERFILENAME.clip(), {8, 8, 140, 200});
  for (int n = 1; n <= 9; ++n) {
    // Rows are 22 units apart: style 1 sits at y 8, and style 9 at y 184 with its description at
    // 194, clear of the hint at 212.
    const int y = 8 + (n - 1) * 22;
    w.add(Kind::String, CF_SAMPLE + n, kStyles[n].sample, {156, y, 200, 10});
    w.add(Kind::String, CF_DETAIL + n, "", {156, y + 10, 200, 10}).use(details[n]);
    // Odd styles get "<--" and even ones "-->".
    w.add(Kind::Button, CF_BUTTON + n, n % 2 ? "<--" : "-->", {362, y, 24, 12}).tip(kStyles[n].tip);
  }
  w.add(Kind::String, CF_HINT, "Click on button alongside text to change text font/colour", {8, 212, 300, 10});
  w.add(Kind::Button, CF_SET_COLOURS, "Set all Colours", {8, 228, 62, 14});
  w.add(Kind::Button, CF_RESET, "Reset to Default Fonts", {74, 228, 80, 14});
  w.add(Kind::Button, CF_SELECT_BORDER, "Select Border", {158, 228, 60, 14});
  w.add(Kind::Button, CF_CANCEL_BUTTON, "Cancel", {312, 228, 50, 14}).flags(rt::ui::CF_CANCEL);
  w.add(Kind::Button, CF_OK_BUTTON, "OK", {366, 228, 50, 14}).flags(rt::ui::CF_DEFAULT);
  w.open();
  for (;;) {
    rt::Event e = w.accept();
    if (e.code == rt::EVENT_NONE) break;
    if (e.code != rt::EVENT_ACCEPTED) continue;
    // Only the nine font buttons, ids CF_BUTTON plus 1 to 9, fall in this range, so n is the style
    // number.
    if (e.control > CF_BUTTON && e.control <= CF_BUTTON + 9) {
      const size_t n = size_t(e.control - CF_BUTTON);
      // The font dialog opens on the style's current face, size, colour and style; on cancel the
      // style is left as it was.
      rt::ui::FontChoice start{T_FACE[n].clip(), T_SIZE[n], rt::ui::Colour(T_COLOR[n]), T_STYLE[n]};
      if (auto f = rt::ui::chooseFont("Select Font", start)) {
        T_FACE[n] = f->face;
        T_SIZE[n] = f->size;
        T_COLOR[n] = uint32_t(f->colour);
        T_STYLE[n] = f->style;
      }
    } else {
      switch (e.control) {
        case CF_SET_COLOURS:
          // The colour the dialog leaves, also when cancelled, becomes every text's colour.
          if (auto c = rt::ui::chooseColour("Select Colour for all text", allColour)) allColour = *c;
          for (int n = 1; n <= 9; ++n) T_COLOR[size_t(n)] = uint32_t(allColour);
          break;
        // This changes memory only; Cancel after a reset leaves the ini file untouched.
        case CF_RESET: resetFonts(); break;
        case CF_SELECT_BORDER:
          ChooseBorder();
          // Rereading the ini after the border window shows the stored border, even when that
          // window was cancelled after a pick.
          BORDERFILENAME = readBorder();
          w.setText(CF_BORDER, BORDERFILENAME.clip() == "None" ? "" : BORDERFILENAME.clip());
          break;
        // Only OK writes the nine styles to the ini file; Cancel closes without writing.
        case CF_OK_BUTTON: writeFonts(); w.close(); break;
        case CF_CANCEL_BUTTON: w.close(); break;
      }
    }
    // Runs after every accepted event, including the closing ones, so the description lines always
    // match T_FACE, T_SIZE, T_COLOR and T_STYLE.
    describeAll();
    w.display();
  }
}

namespace {
// Registers both windows under their procedure names so they can be started by name; the thread
// parameters are ignored.
ProcedureRegistration regFont(proc::Cert_Font, [](const rt::ThreadParameters&) { Cert_Font(); });
ProcedureRegistration regBorder(proc::ChooseBorder, [](const rt::ThreadParameters&) { ChooseBorder(); });
}  // namespace

}  // namespace tq
