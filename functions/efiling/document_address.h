#pragma once
// The address of a document image of Companies House, as the document
// request answers it and the events log keeps it: "ftp://", the registry's
// host (letters, digits, ".", "-", and ":" before a port; no user details),
// then the path of the image on that host. Only such an address is fetched:
// one that leaves the host, climbs out of its folder ("..", also written
// with "%" or "\"), or names a file other than a plain name of letters,
// digits, ".", "-", "_" and "+" is refused.
#include <string>
#include <string_view>

namespace tq::efiling {

struct DocumentAddress {
  std::string host;  // "docs.example.gov.uk" or "127.0.0.1:2121"
  std::string path;  // from the slash after the host: "/folder/IMG+0001.tif"
  std::string file;  // the last part of the path: "IMG+0001.tif"
};

// False (and `out` not to be used) when the address is refused.
bool splitDocumentAddress(std::string_view address, DocumentAddress& out);

}  // namespace tq::efiling
