// The one rule for the address of a document image, which the filing
// history's download and the event form's download both follow.
#include <gtest/gtest.h>

#include "functions/efiling/document_address.h"

namespace {

using tq::efiling::DocumentAddress;
using tq::efiling::splitDocumentAddress;

TEST(DocumentAddress, OnlyAPlainImageOnTheRegistrysHostIsTaken) {
  struct Case {
    const char* address;
    bool taken;
    const char *host, *path, *file;
  } cases[] = {
      {"ftp://docs.example.gov.uk/folder/image.tif", true, "docs.example.gov.uk", "/folder/image.tif", "image.tif"},
      {"FTP://docs.example.gov.uk/folder/IMG+0001.tif  ", true, "docs.example.gov.uk", "/folder/IMG+0001.tif",
       "IMG+0001.tif"},
      {"ftp://127.0.0.1:2121/a/b/c_d-1.tif", true, "127.0.0.1:2121", "/a/b/c_d-1.tif", "c_d-1.tif"},
      // Climbing out of the folder, plainly, encoded or backslashed.
      {"ftp://h/../x.tif", false},
      {"ftp://h/a/..\\x.tif", false},
      {"ftp://h/folder/%2e%2e/x.tif", false},
      {"ftp://h/a%2F..%2Fx.tif", false},
      {"ftp://h/a%20b/x.tif", false},
      {"ftp://h\\..\\x.tif", false},
      {"ftp://h/a\\b/x.tif", false},
      // Another host, scheme or no host at all.
      {"ftp://user@elsewhere.example/x.tif", false},
      {"ftp://h?x=1/x.tif", false},
      {"http://h/x.tif", false},
      {"ftp:///x.tif", false},
      {"ftp://host.example", false},
      {"", false},
      // No plain image name.
      {"ftp://h/dir/", false},
      {"ftp://h/x y.tif", false},
      {"ftp://h/x?.tif", false},
      {"ftp://h/a/$(x).tif", false},
      {"ftp://h/a/.tif", false},
  };
  for (const Case& c : cases) {
    DocumentAddress a;
    ASSERT_EQ(splitDocumentAddress(c.address, a), c.taken) << c.address;
    if (!c.taken) continue;
    EXPECT_EQ(a.host, c.host) << c.address;
    EXPECT_EQ(a.path, c.path) << c.address;
    EXPECT_EQ(a.file, c.file) << c.address;
  }
}

}  // namespace
