#pragma once
// WMFParserClass: scans page images for marker texts (texts that begin with
// a registered marker) and keeps what it found with its page and position in
// points, so that bookmarks, annotations and watermarks can be bound to the
// pages where their markers were printed.
#include <string>
#include <string_view>
#include <vector>

namespace tq {

class WMFParserClass {
 public:
  struct Marker {
    int type = 0;        // 1 bookmark, 2 annotation, 3 watermark
    int user = 0;        // index of the definition in its list
    std::string marker;  // up to 20 characters
  };
  struct Found {
    int type = 0, page = 0;
    double x = 0, y = 0, top = 0, left = 0, pagewidth = 0, pageheight = 0;  // points
    int user = 0;
    std::string marker;
    std::string text;  // the rest of the text after the marker, up to 128 characters
  };

  std::vector<Marker> wmfmarkq;
  std::vector<Found> wmfobjq;
  int lastindex = 0;
  bool parseall = false;  // also keep every text as an object of type 0

  // Starts a new output file: forgets the objects found so far.
  void INIT(int flag = 1);
  void addMarker(int type, int user, std::string_view marker);
  // 0 when the page image was scanned; -1 when there is nothing to look for
  // or the file is no page image.
  int PARSEWMFPAGE(const std::string& fileName, int page, double top, double left, double pageHeight,
                   double pageWidth);
  int GETENTRYCOUNT() const { return static_cast<int>(wmfobjq.size()); }
  // 0 and the entry's values, or -1 for an index outside 1 to the count.
  int GETENTRY(int index, int& type, int& page, std::string& text, int& user, double& y, double& x);
};

}  // namespace tq
