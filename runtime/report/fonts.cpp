#include "runtime/report/fonts.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cctype>
#include <unordered_map>
#include <vector>

#include "runtime/report/qt_font.h"
#include "runtime/report/qt_gui.h"

namespace rt::report {

namespace {

bool sameFace(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// A device of 72 dots per inch, so that font metrics come out in points.
QPaintDevice* pointDevice() {
  thread_local QImage image = [] {
    QImage img(1, 1, QImage::Format_ARGB32);
    img.setDotsPerMeterX(qRound(72 / 0.0254));
    img.setDotsPerMeterY(qRound(72 / 0.0254));
    return img;
  }();
  return &image;
}

// A report font this thread has measured with: making the font and finding
// its face again for every measurement cost more than the measuring. A font
// is known by face, size and style (colour does not count); the few a report
// uses are kept, and the list starts again past a bound. Reports measure the
// same texts over and over (captions, dates, amounts), so each font keeps the
// widths it measured, up to a bound.
struct KnownFont {
  FontSpec spec;
  QFontMetricsF metrics;
  std::unordered_map<std::string, double> widths;  // points
};

KnownFont& knownFont(const FontSpec& spec) {
  thread_local std::vector<KnownFont> known;
  for (KnownFont& k : known)
    if (k.spec.sameFont(spec)) return k;
  if (known.size() >= 64) known.clear();
  known.push_back(KnownFont{spec, QFontMetricsF(qtFont(spec), pointDevice()), {}});
  return known.back();
}

const QFontMetricsF& metricsOf(const FontSpec& spec) { return knownFont(spec).metrics; }

}  // namespace

std::string installedFace(std::string_view face) {
  if (sameFace(face, "Arial") || sameFace(face, "MS Sans Serif") || sameFace(face, "Microsoft Sans Serif"))
    return "Liberation Sans";
  if (sameFace(face, "Times New Roman")) return "Liberation Serif";
  if (sameFace(face, "Courier New")) return "Liberation Mono";
  if (face.empty()) return "Liberation Sans";
  return std::string(face);
}

bool isSymbolFace(std::string_view face) { return sameFace(face, "WingDings"); }

double markWidth(double pointSize) { return pointSize * 1000.0 / 72.0 * 0.9; }

QFont qtFont(const FontSpec& spec) {
  QFont font(QString::fromStdString(installedFace(spec.face)));
  font.setPointSizeF(spec.size > 0 ? spec.size : 10);
  font.setBold(spec.bold());
  font.setItalic(spec.italic());
  font.setUnderline(spec.underline());
  font.setStrikeOut(spec.strikeOut());
  font.setKerning(false);
  return font;
}

double textWidth(const FontSpec& font, std::string_view text) {
  if (isSymbolFace(font.face)) return markWidth(font.size) * static_cast<double>(text.size());
  detail::ensureGuiApplication();
  KnownFont& known = knownFont(font);
  const std::string key(text);
  auto it = known.widths.find(key);
  if (it == known.widths.end()) {
    if (known.widths.size() >= 4096) known.widths.clear();
    const double points =
        known.metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
    it = known.widths.emplace(key, points).first;
  }
  return it->second * 1000.0 / 72.0;
}

double lineHeight(const FontSpec& font) {
  if (isSymbolFace(font.face)) return font.size * 1000.0 / 72.0;
  detail::ensureGuiApplication();
  return metricsOf(font).lineSpacing() * 1000.0 / 72.0;
}

std::vector<std::string> wrapText(const FontSpec& font, std::string_view text, double width) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    if (para.empty()) lines.emplace_back();
    // Greedy fill of each line, breaking at the last blank that fits.
    while (!para.empty()) {
      if (textWidth(font, para) <= width) {
        lines.emplace_back(para);
        para = {};
        break;
      }
      size_t cut = para.size();
      size_t blank = std::string_view::npos;
      while (cut > 1 && textWidth(font, para.substr(0, cut)) > width) {
        blank = para.rfind(' ', cut - 1);
        cut = blank != std::string_view::npos && blank > 0 ? blank : cut - 1;
      }
      if (cut == 0) cut = 1;
      while (cut < para.size() && (static_cast<unsigned char>(para[cut]) & 0xC0) == 0x80) ++cut;
      std::string_view line = para.substr(0, cut);
      while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
      lines.emplace_back(line);
      para.remove_prefix(cut);
      while (!para.empty() && para.front() == ' ') para.remove_prefix(1);
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

}  // namespace rt::report
