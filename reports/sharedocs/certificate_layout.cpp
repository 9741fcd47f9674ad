/*
 * Supplies the page setup shared by the certificate reports: font slots from the settings file's
 * Certificate Fonts section, the border picture path, and the body placement derived from the
 * margin settings. readFontSlots also mirrors each slot into the T_ globals.
 */
#include "reports/sharedocs/certificate_layout.h"

#include <filesystem>

#include "dictionary/globals/handover_settings.h"
#include "dictionary/globals/handover_shares.h"
#include "runtime/core/decimal.h"
#include "runtime/core/ini.h"
#include "runtime/core/path.h"
#include "runtime/core/text.h"

namespace tq::sharedocs::cert {

namespace {
// Index 0 is the fallback for an out-of-range slot number. Styles are weight plus 4096 for italic,
// so 4796 is bold italic (700 + 4096) and 4496 is normal-weight italic.
constexpr FontSlotDefault kDefaults[10] = {{"Arial", 10, 400},
                                       {"Arial", 10, 400},
                                       {"Arial", 10, 400},
                                       {"Times New Roman", 20, 4796},
                                       {"Times New Roman", 14, 4796},
                                       {"Arial", 20, 700},
                                       {"Times New Roman", 14, 4496},
                                       {"Times New Roman", 12, 4796},
                                       {"Times New Roman", 12, 4496},
                                       {"Times New Roman", 8, 4496}};

// The fallback also serves as the setting's default text, and an entry that does not parse as a
// number falls back too.
long long settingNumber(const std::string& entry, long long fallback) {
  std::string v = rt::clip(rt::getIni("Certificate Fonts", entry, std::to_string(fallback), "tessalon.ini"));
  auto d = rt::Decimal::parse(v);
  return d ? d->toInt64() : fallback;
}
}  // namespace

FontSlotDefault defaultFontSlot(int n) { return kDefaults[n >= 1 && n <= 9 ? n : 0]; }

std::array<rt::report::FontSpec, 10> readFontSlots() {
  std::array<rt::report::FontSpec, 10> slots{};
  // Slot 0 is left default-constructed; only slots 1 to 9 are filled.
  for (int n = 1; n <= 9; ++n) {
    const std::string digit = std::to_string(n);
    std::string face = rt::clip(rt::getIni("Certificate Fonts", "Typeface" + digit, kDefaults[n].face, "tessalon.ini"));
    if (face.empty()) face = kDefaults[n].face;
    const long long size = settingNumber("Size" + digit, kDefaults[n].size);
    const long long colour = settingNumber("Colour" + digit, 0);
    const long long style = settingNumber("Style" + digit, kDefaults[n].style);
    T_FACE[n] = face;
    T_SIZE[n] = static_cast<int32_t>(size);
    T_COLOR[n] = static_cast<uint32_t>(colour);
    T_STYLE[n] = static_cast<uint32_t>(style);
    // A size of zero or less still goes to T_SIZE as read, but the printed font uses the default:
    // Size4=0 keeps 14 points.
    slots[n] = rt::report::FontSpec{face, static_cast<double>(size > 0 ? size : kDefaults[n].size),
                                    static_cast<int>(style), static_cast<uint32_t>(colour)};
  }
  return slots;
}

std::string borderFile() {
  BORDERFILENAME = rt::getIni("Certificate Border", "Filename", "border.gif", "tessalon.ini");
  std::string name = BORDERFILENAME.clip();
  if (name.empty()) return {};
  std::filesystem::path p(name);
  // A bare file name is looked up in the current folder; an error from the existence check counts
  // as a missing file rather than throwing.
  if (!p.has_parent_path()) p = std::filesystem::path(rt::currentFolder()) / p;
  std::error_code ec;
  return std::filesystem::is_regular_file(p, ec) ? p.string() : std::string();
}

void certificatePage(rt::report::Report& report) {
  report.paperCode = 9;
  report.landscape = true;
  report.font = rt::report::FontSpec{"Arial", 10, 400, 0};
  report.bodyX = (LEFT_MARGIN.value() * rt::Decimal(1000)).toInt64();
  // The margins are scaled by 1000 and the top gets 350 more, so a 0.5 top margin gives bodyY 850.
  report.bodyY = (TOP_MARGIN.value() * rt::Decimal(1000)).toInt64() + 350;
  report.bodyW = 11167;
  report.bodyH = 8000;
}

}  // namespace tq::sharedocs::cert
