#include "functions/logs/log_report.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <vector>

#include "dictionary/globals/glo.h"
#include "runtime/pdf/page_composer.h"
#include "runtime/report/fonts.h"
#include "runtime/report/report.h"

namespace tq {

namespace rr = rt::report;

namespace {

// A4 portrait with half-inch margins, thousandths of an inch.
constexpr double kMargin = 500;
constexpr double kTitleHeight = 400;
// No printed line holds more characters than this.
constexpr size_t kLongestLine = 1000;

// Breaks the text into lines no wider than `width`, at blanks where possible,
// as the report's own wrapping does, but finds each line's end by halving, so
// a log of a million characters on one line is wrapped in linear time.
std::vector<std::string> wrapLog(const rr::FontSpec& font, std::string_view text, double width) {
  std::vector<std::string> lines;
  auto fits = [&](std::string_view s) { return rr::textWidth(font, s) <= width; };
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? nl : nl - start);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    if (para.empty()) lines.emplace_back();
    while (!para.empty()) {
      size_t low = 1, high = std::min(para.size(), kLongestLine);
      if (!fits(para.substr(0, high))) {
        while (low + 1 < high) {  // low fits (or is 1), high does not
          size_t mid = (low + high) / 2;
          (fits(para.substr(0, mid)) ? low : high) = mid;
        }
        high = low;
        size_t blank = para.substr(0, high + 1).rfind(' ');
        if (high < para.size() && para[high] != ' ' && blank != std::string_view::npos && blank > 0) high = blank;
      }
      while (high < para.size() && (static_cast<unsigned char>(para[high]) & 0xC0) == 0x80) ++high;
      std::string_view line = para.substr(0, high);
      while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
      lines.emplace_back(line);
      para.remove_prefix(high);
      while (!para.empty() && para.front() == ' ') para.remove_prefix(1);
    }
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return lines;
}

}  // namespace

struct LogReport::Impl {
  rr::Report report;
  rr::Band detail{rr::BandKind::Detail};
  std::vector<std::string> chunks;  // the wrapped text, one page-full each
  std::string chunk;                // the part being printed
};

LogReport::LogReport(const std::string& title, const std::string& text) : impl_(std::make_unique<Impl>()) {
  rr::Report& r = impl_->report;
  r.open(GLO::TEMPFOLDER.clip());  // page images go to the temporary folder
  r.paperCode = 9;
  r.font = rr::FontSpec{"Arial", 10, 400, 0};
  const double width = r.pageWidth() - 2 * kMargin;
  r.bodyX = kMargin;
  r.bodyY = kMargin + kTitleHeight;
  r.bodyW = width;
  r.bodyH = r.pageHeight() - r.bodyY - kMargin;

  rr::Control heading;
  heading.name = "LOC:TITLE";
  heading.x = kMargin;
  heading.y = kMargin;
  heading.w = width;
  heading.h = kTitleHeight - 100;
  heading.text = title;
  heading.font = rr::FontSpec{"Arial", 12, 700, 0};
  r.pageHeader.add(heading);

  // The text is wrapped here and cut into page-fulls, so no band is ever
  // taller than the page; the control is a little wider than the wrap so the
  // report keeps the lines as they are.
  const double line = rr::lineHeight(r.font);
  const size_t perPage = std::max<size_t>(1, static_cast<size_t>(r.bodyH / line) - 1);
  std::vector<std::string> lines = wrapLog(r.font, text, width - 50);
  for (size_t at = 0; at < lines.size(); at += perPage) {
    std::string part;
    for (size_t i = at; i < std::min(lines.size(), at + perPage); ++i) {
      if (i > at) part += '\n';
      part += lines[i];
    }
    impl_->chunks.push_back(std::move(part));
  }

  rr::Control body;
  body.name = "LOC:LOGSTRING";
  body.kind = rr::ControlKind::Text;
  body.w = width;
  body.h = line;
  body.source = [this] { return impl_->chunk; };
  impl_->detail.add(body);
  impl_->detail.w = width;
  impl_->detail.h = line;
}

LogReport::~LogReport() { close(); }

bool LogReport::printDetail() {
  bool ok = true;
  for (const std::string& part : impl_->chunks) {
    impl_->chunk = part;
    ok = impl_->report.print(impl_->detail) && ok;
  }
  return ok;
}

bool LogReport::generate(const std::string& pdfFile, const std::string& author, const std::string& documentTitle,
                         std::string& error) {
  rr::Report& r = impl_->report;
  if (r.pageOpen()) r.endPage();
  if (!r.imagesWritten()) {
    error = "a page could not be written";
    return false;
  }
  rt::pdf::PageComposer composer;
  composer.info.author = composer.info.creator = author;
  composer.info.title = documentTitle;
  for (const std::string& file : r.pageQueue()) {
    auto image = rr::PageImage::load(file);
    if (!image) {
      error = "cannot read " + file;
      return false;
    }
    double w = rr::toPoints(image->width, rr::Unit::Thousandths), h = rr::toPoints(image->height, rr::Unit::Thousandths);
    composer.addPage(w, h);
    composer.place(*image, 0, 0, w, h);
  }
  namespace fs = std::filesystem;
  fs::path target(pdfFile), work = target.parent_path() / (".~" + target.filename().string());
  std::error_code ec;
  if (!composer.write(work.string(), &error)) {
    fs::remove(work, ec);
    return false;
  }
  fs::rename(work, target, ec);
  if (ec) {
    error = ec.message();
    fs::remove(work, ec);
    return false;
  }
  return true;
}

void LogReport::close() { impl_->report.close(); }

}  // namespace tq
