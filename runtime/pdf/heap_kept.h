#pragma once
// Private to runtime/pdf: while an object of this class lives (on any
// thread), the C library takes large blocks from its heap and keeps freed
// memory instead of giving it back to the system.
//
// The drawing library's PDF writer takes buffers of 64 MB (touched only as far
// as a page needs) and a compressor for every page, and frees them at the
// page's end: mapped and unmapped again for every page, with the page faults
// and the unmapping across processors that go with it, they were most of a
// long document's time. When the last object ends, what was kept is given
// back.
namespace rt::pdf {

class HeapKept {
 public:
  HeapKept();
  ~HeapKept();
  HeapKept(const HeapKept&) = delete;
  HeapKept& operator=(const HeapKept&) = delete;
};

}  // namespace rt::pdf
