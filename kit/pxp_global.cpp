/*
 * Serves the process-wide theme object. It reports whether themed drawing is in force and gives
 * the theme's file and scheme names. It reads system colours, packs and blends colours, and
 * answers a palette of 28 numbered colours. Members that read the theme or the colour flag take
 * CRIT first; RGB and LIGHTCOLOR touch no state. GETCOLOR first picks a system-derived or fixed
 * colour for the number, then may replace it with an entry from the scheme table.
 */
#include "kit/pxp_global.h"

#include "runtime/ui/theme.h"

namespace tq {

PXPGlobalClass PXPGlobal;

namespace {

// One palette entry as three 0-255 channels, packed by RGB() when it is looked up.
struct RGBc {
  unsigned char r, g, b;
};

// Colours 1 to 28 of the three schemes of the standard theme: "NormalColor",
// "HomeStead", "Metallic".
constexpr RGBc schemes[3][28] = {
    {{255, 255, 255}, {0, 0, 0}, {0, 45, 150}, {89, 135, 214}, {0, 45, 150}, {206, 231, 255}, {123, 166, 231},
     {224, 231, 249}, {251, 230, 148}, {238, 149, 21}, {198, 219, 255}, {239, 235, 222}, {132, 130, 132},
     {148, 154, 173}, {255, 255, 255}, {33, 69, 115}, {107, 142, 206}, {57, 97, 156}, {107, 150, 214},
     {255, 255, 255}, {255, 223, 165}, {255, 215, 140}, {255, 182, 99}, {156, 190, 247}, {198, 223, 255},
     {0, 0, 132}, {222, 239, 255}, {132, 174, 231}},
    {{255, 255, 255}, {0, 0, 0}, {96, 128, 88}, {175, 192, 130}, {99, 122, 68}, {247, 247, 214}, {181, 199, 148},
     {224, 231, 249}, {251, 230, 148}, {238, 149, 21}, {247, 243, 231}, {239, 239, 222}, {132, 130, 132},
     {148, 162, 123}, {255, 255, 255}, {82, 93, 49}, {99, 130, 90}, {99, 130, 90}, {140, 142, 140},
     {255, 255, 255}, {255, 239, 198}, {255, 247, 206}, {255, 215, 148}, {222, 223, 165}, {247, 247, 231},
     {57, 93, 57}, {247, 247, 222}, {181, 199, 148}},
    {{255, 255, 255}, {0, 0, 0}, {124, 124, 148}, {168, 167, 191}, {112, 111, 145}, {231, 231, 239},
     {148, 150, 181}, {224, 231, 249}, {251, 230, 148}, {238, 149, 21}, {247, 243, 247}, {222, 227, 231},
     {132, 130, 132}, {156, 154, 181}, {255, 255, 255}, {82, 85, 115}, {107, 109, 140}, {123, 125, 148},
     {140, 142, 140}, {255, 255, 255}, {255, 239, 198}, {255, 247, 206}, {255, 215, 148}, {214, 215, 231},
     {247, 247, 247}, {74, 77, 107}, {247, 247, 255}, {156, 150, 181}},
};

}  // namespace

PXPGlobalClass::PXPGlobalClass() {}

PXPGlobalClass::~PXPGlobalClass() { HASLIB = false; }

bool PXPGlobalClass::ISTHEMEACTIVE() {
  rt::LockGuard lock(CRIT);
  // The runtime is asked on every call; HASLIB only caches the last answer.
  HASLIB = rt::ui::currentTheme().active;
  return HASLIB;
}

void PXPGlobalClass::GETCURRENTTHEMENAME(std::size_t fileSize, std::string& fileName, std::size_t schemeSize,
                                         std::string& schemeName) {
  rt::LockGuard lock(CRIT);
  auto t = rt::ui::currentTheme();
  // substr accepts a size beyond the name's length. A size of 256 leaves a shorter name whole and
  // cuts a longer one to 256 characters.
  fileName = t.fileName.substr(0, fileSize);
  schemeName = t.schemeName.substr(0, schemeSize);
}

std::int32_t PXPGlobalClass::GETSYSCOLOR(int index) {
  rt::LockGuard lock(CRIT);
  return rt::ui::systemColour(index);
}

std::int32_t PXPGlobalClass::RGB(int red, int green, int blue) {
  // Red goes in the low byte, green in the next, blue in the third. Each channel is masked first
  // so it cannot spill into its neighbour. RGB(1, 2, 3) gives 1 + 512 + 196608 = 0x030201, and
  // RGB(256, 0, 0) gives 0.
  return (red & 0xFF) + 256 * (green & 0xFF) + 65536 * (blue & 0xFF);
}

std::int32_t PXPGlobalClass::LIGHTCOLOR(std::int32_t colour1, std::int32_t colour2, int weight) {
  // From weight 100 up the weight counts per thousand, below it per hundred. Adding d/2 before the
  // integer division rounds to nearest. With weight 205, a channel of 240 in colour1 and 255 in
  // colour2 gives (500 + 255*795 + 240*205) / 1000 = 252.
  int d = weight >= 100 ? 1000 : 100;
  auto channel = [&](int shift) {
    int c1 = (colour1 >> shift) & 0xFF, c2 = (colour2 >> shift) & 0xFF;
    return (d / 2 + c2 * (d - weight) + c1 * weight) / d;
  };
  return RGB(channel(0), channel(8), channel(16));
}

std::int32_t PXPGlobalClass::GETCOLOR(int number) {
  rt::LockGuard lock(CRIT);
  using namespace rt::ui;
  auto sys = [](int i) { return systemColour(i); };
  std::int32_t value = 0;
  switch (number) {
    case 1: value = sys(COLOR_CAPTIONTEXT); break;
    case 2: value = 0; break;
    case 3: case 5: value = sys(COLOR_BTNSHADOW); break;
    case 4: case 7: case 8: case 11: case 12: value = sys(COLOR_BTNFACE); break;
    // Mixes 20.5% button face with 79.5% window colour.
    case 6: value = LIGHTCOLOR(sys(COLOR_BTNFACE), sys(COLOR_WINDOW), 205); break;
    case 9: value = RGB(231, 231, 239); break;
    case 10: value = RGB(198, 215, 239); break;
    case 13: value = RGB(132, 130, 132); break;
    case 14: value = sys(COLOR_APPWORKSPACE); break;
    case 15: case 20: case 25: case 27: value = RGB(255, 255, 255); break;
    case 16: value = RGB(189, 190, 181); break;
    case 17: value = RGB(198, 199, 189); break;
    case 18: value = RGB(148, 150, 115); break;
    case 19: value = RGB(181, 182, 165); break;
    case 21: case 22: case 23: value = RGB(198, 215, 239); break;
    case 24: value = RGB(247, 239, 222); break;
    case 26: value = RGB(49, 109, 198); break;
    case 28: value = RGB(206, 207, 181); break;
    // Numbers outside 1 to 28 return here, which keeps number - 1 a valid row index into the
    // scheme table below.
    default: return 0;
  }
  // Colour 2 stays 0 under any scheme. The scheme table is used only when the theme file name
  // contains the expected style file and the scheme name matches one of the three rows; any other
  // theme keeps the value chosen above.
  if (LUNACOLORS && ISTHEMEACTIVE() && number != 2) {
    std::string file, scheme;
    GETCURRENTTHEMENAME(256, file, 256, scheme);
    int s = -1;
    if (file.find("Luna.msstyles") != std::string::npos) {
      if (scheme == "NormalColor") s = 0;
      else if (scheme == "HomeStead") s = 1;
      else if (scheme == "Metallic") s = 2;
    }
    if (s >= 0) {
      const RGBc& c = schemes[s][number - 1];
      value = RGB(c.r, c.g, c.b);
    }
  }
  return value;
}

bool PXPGlobalClass::ISLUNACOLORSACTIVE() {
  rt::LockGuard lock(CRIT);
  return LUNACOLORS;
}

void PXPGlobalClass::USELUNACOLORS(bool on) {
  rt::LockGuard lock(CRIT);
  LUNACOLORS = on;
}

}  // namespace tq
