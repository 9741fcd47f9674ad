/*
 * Collects the texts of page images that begin with a registered marker, with their position
 * turned into points, for callers to read back by a 1-based index. addMarker fills wmfmarkq. Each
 * PARSEWMFPAGE call appends its page's matches to wmfobjq, so entries pile up across pages until
 * INIT empties the queue. The registered markers outlive INIT.
 */
#include "reports/engine/wmf_parser_class.h"

#include "runtime/report/page_image.h"

namespace tq {

// Only the found objects and the read position are reset; markers added earlier stay registered
// for the next output file.
void WMFParserClass::INIT(int) {
  wmfobjq.clear();
  lastindex = 0;
}

void WMFParserClass::addMarker(int type, int user, std::string_view marker) {
  wmfmarkq.push_back(Marker{type, user, std::string(marker.substr(0, 20))});
}

int WMFParserClass::PARSEWMFPAGE(const std::string& fileName, int page, double top, double left, double pageHeight,
                                 double pageWidth) {
  // Nothing is loaded when there is nothing to collect.
  if (wmfmarkq.empty() && !parseall) return -1;
  auto image = rt::report::PageImage::load(fileName);
  if (!image) return -1;
  for (const rt::report::TextItem* t : image->texts()) {
    Found base;
    base.page = page;
    // Image units are scaled by 72/1000 and shifted by `left`; e.g. x 5000 with left 0 gives 360.
    base.x = t->x * 72.0 / 1000.0 + left;
    // The y axis is flipped against the page height: height 842, y 1000, top 0 gives 842 - 72 =
    // 770.
    base.y = pageHeight - t->y * 72.0 / 1000.0 - top;
    base.top = top;
    base.left = left;
    base.pageheight = pageHeight;
    base.pagewidth = pageWidth;
    if (parseall) {
      Found all = base;
      all.text = t->text.substr(0, 128);
      wmfobjq.push_back(all);
    }
    for (const Marker& m : wmfmarkq) {
      // A text matching several markers yields one entry per marker. A text shorter than the
      // marker compares unequal and is skipped.
      if (m.marker.empty() || t->text.compare(0, m.marker.size(), m.marker) != 0) continue;
      Found found = base;
      found.type = m.type;
      found.user = m.user;
      found.marker = m.marker;
      found.text = t->text.substr(m.marker.size(), 128);
      wmfobjq.push_back(found);
    }
  }
  return 0;
}

int WMFParserClass::GETENTRY(int index, int& type, int& page, std::string& text, int& user, double& y, double& x) {
  if (index < 1 || index > GETENTRYCOUNT()) return -1;
  const Found& f = wmfobjq[index - 1];
  type = f.type;
  page = f.page;
  text = f.text;
  user = f.user;
  y = f.y;
  x = f.x;
  lastindex = index;
  return 0;
}

}  // namespace tq
