#pragma once
// A page image: the display list of one finished report page (texts with font
// and alignment, lines, boxes, pictures and check marks), positioned in
// thousandths of an inch from the page's top left corner. Page images are
// small texts named by a file name in the temporary folder: a report run
// holds them in memory up to a bound and writes the rest to their files; the
// PDF writer reads them back by name either way.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace rt::report {

// Font weight 400 normal, 700 bold; add these for the other styles.
inline constexpr int FONT_ITALIC = 4096;
inline constexpr int FONT_UNDERLINE = 8192;
inline constexpr int FONT_STRIKEOUT = 16384;

struct FontSpec {
  std::string face = "Arial";
  double size = 10;            // points
  int style = 400;             // weight plus the flags above
  std::uint32_t colour = 0;    // Windows colour value 0x00BBGGRR

  bool bold() const { return (style & 0x0FFF) >= 600; }
  bool italic() const { return (style & FONT_ITALIC) != 0; }
  bool underline() const { return (style & FONT_UNDERLINE) != 0; }
  bool strikeOut() const { return (style & FONT_STRIKEOUT) != 0; }
  bool operator==(const FontSpec&) const = default;
  // The same face, size and style: drawn with the same glyphs, whatever the colour.
  bool sameFont(const FontSpec& o) const { return face == o.face && size == o.size && style == o.style; }
};

enum class Align { Left, Centre, Right };

// Text inside a rectangle; several lines are separated by '\n'.
struct TextItem {
  double x = 0, y = 0, w = 0, h = 0;
  std::string text;
  FontSpec font;
  Align align = Align::Left;
};

struct LineItem {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double width = 10;  // thousandths of an inch
  std::uint32_t colour = 0;
};

struct BoxItem {
  double x = 0, y = 0, w = 0, h = 0;
  double lineWidth = 10;          // 0: no border
  std::uint32_t colour = 0;       // border
  std::int64_t fill = -1;         // fill colour, -1 none
};

struct ImageItem {
  double x = 0, y = 0, w = 0, h = 0;
  std::string file;
};

// One character of the symbol font used for check boxes and radio buttons
// (168 empty box, 254 ticked box, 252 tick, 251 cross, 253 crossed box,
// 161 empty circle, 164 filled circle, 110 filled square, 111 empty square),
// drawn in a square of `size` points whose top left corner is x, y.
struct MarkItem {
  double x = 0, y = 0;
  double size = 10;
  int code = 168;
  std::uint32_t colour = 0;
};

using PageItem = std::variant<TextItem, LineItem, BoxItem, ImageItem, MarkItem>;

struct PageImage {
  double width = 8268;   // thousandths of an inch (A4 portrait)
  double height = 11693;
  std::vector<PageItem> items;

  // Writes the page image to a file; false when it cannot be written.
  bool save(const std::string& path) const;
  // Keeps the page image in memory under the file name `path` while the held
  // pages stay under their bound, else writes it as save() does.
  bool hold(const std::string& path) const;
  // Forgets a held page image and removes its file, if any.
  static void release(const std::string& path);
  // Reads a page image written by save(); nothing for any other file.
  static std::optional<PageImage> load(const std::string& path);
  // True when the file begins like a page image.
  static bool isPageImage(const std::string& path);
  // The page size (width, height) a page image file declares, without
  // reading its items; nothing for any other file.
  static std::optional<std::pair<double, double>> readSize(const std::string& path);

  // The page image as the text of its file.
  std::string serialise() const;

  // The texts of the page in the order they were laid (for tests and marker scans).
  std::vector<const TextItem*> texts() const;
  // The first text item whose text equals `text`, or nullptr.
  const TextItem* findText(std::string_view text) const;
  std::vector<const MarkItem*> marks() const;
};

}  // namespace rt::report
