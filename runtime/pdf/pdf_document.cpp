/*
 * Wraps a qpdf document so it can be read, edited (pages, page sizes, information, bookmarks,
 * watermarks, overlays, annotations) and written again. Every editing method runs its body through
 * Impl::guard, which needs a read document and turns library exceptions into a false result with
 * the message kept for lastError(). Pages are fetched afresh on each call, so numbers are always
 * 1-based positions in the current page list. protect() only records its settings; they take
 * effect when write() builds the writer. Documents whose pages or forms were copied in are held in
 * `sources` until this document goes away.
 */
#include "runtime/pdf/pdf_document.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "runtime/core/work_file.h"

namespace rt::pdf {

using QOH = QPDFObjectHandle;

struct Document::Impl {
  std::shared_ptr<QPDF> q;
  // Shared handles keep every document that pages or overlay forms came from alive as long as this
  // one, including the sources of those sources.
  std::vector<std::shared_ptr<QPDF>> sources;  // documents pages were copied from
  std::string error;
  bool protect = false;
  std::string owner, user;
  // With -4 every bit but the two lowest is set, so each permission flag above them tests as
  // allowed until protect() sets others.
  std::int32_t permissions = -4;
  int keyLength = 128;
  // Counter behind uniqueName, shared by all stems; the first name made ends in 1.
  int resourceNo = 0;

  // Built anew on each call, so it reflects pages added or removed since the last one.
  std::vector<QPDFPageObjectHelper> pages() const { return QPDFPageDocumentHelper(*q).getAllPages(); }

  bool fail(std::string text) {
    error = std::move(text);
    return false;
  }

  // Runs `body`, turning an exception of the PDF library into a failure.
  bool guard(const std::function<bool()>& body) {
    // Without a read document nothing runs and lastError() reads "no document".
    if (!q) return fail("no document");
    try {
      // Cleared first so that after a success lastError() is empty.
      error.clear();
      return body();
    } catch (const std::exception& e) {
      return fail(e.what());
    }
  }

  // For example, the first call with "TQWmF" gives "/TQWmF1" and a following call with "TQOv"
  // gives "/TQOv2".
  std::string uniqueName(const char* stem) { return std::string("/") + stem + std::to_string(++resourceNo); }

  // The page's resource dictionary of `kind` ("/Font", "/XObject", ...), made when missing.
  static QOH resources(QPDFPageObjectHelper& page, const char* kind) {
    // Passing true makes qpdf copy an inherited or shared dictionary onto this page, so the keys
    // added later change only this page.
    QOH res = page.getAttribute("/Resources", true);
    if (!res.isDictionary()) {
      res = QOH::newDictionary();
      page.getObjectHandle().replaceKey("/Resources", res);
    }
    QOH sub = res.getKey(kind);
    if (!sub.isDictionary()) {
      sub = QOH::newDictionary();
      res.replaceKey(kind, sub);
    }
    return sub;
  }

  // Wraps the page's content in q/Q and appends `content` after it.
  void appendContent(QPDFPageObjectHelper& page, const std::string& content) {
    // The "q" stream goes before the existing content and the "Q" stream after it, so graphics
    // state the page leaves set does not reach the appended content.
    page.addPageContents(QOH::newStream(q.get(), "q\n"), true);
    page.addPageContents(QOH::newStream(q.get(), "\nQ\n" + content), false);
  }
};

namespace {

// Numbers for content streams, with three decimals.
std::string num(double v) { return QUtil::double_to_string(v, 3); }

QOH rectArray(const Rect& r) {
  return QOH::newArray(std::vector<QOH>{QOH::newReal(r.left, 3), QOH::newReal(r.bottom, 3),
                                        QOH::newReal(r.right, 3), QOH::newReal(r.top, 3)});
}

QOH colourArray(std::uint32_t c) {
  return QOH::newArray(std::vector<QOH>{QOH::newReal((c & 0xFF) / 255.0, 3),
                                        QOH::newReal(((c >> 8) & 0xFF) / 255.0, 3),
                                        QOH::newReal(((c >> 16) & 0xFF) / 255.0, 3)});
}

// UTF-8 to Windows Latin-1 bytes for the standard fonts; other characters become "?".
std::string latin1(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < text.size()) {
      int cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
      out += cp < 256 ? static_cast<char>(cp) : '?';
      i += 2;
    } else {
      out += '?';
      ++i;
      while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
  }
  return out;
}

// A destination that shows the whole page in the window.
QOH fitDestination(const QPDFPageObjectHelper& page) {
  return QOH::newArray(std::vector<QOH>{page.getObjectHandle(), QOH::newName("/Fit")});
}

}  // namespace

Document::Document() : impl_(std::make_unique<Impl>()) {}
Document::~Document() = default;
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;

const std::string& Document::lastError() const { return impl_->error; }
bool Document::isOpen() const { return impl_->q != nullptr; }

// On failure the document read before, if any, stays in place; only the error changes. An empty
// password is passed as none.
bool Document::read(const std::string& path, std::string_view password) {
  auto q = std::make_shared<QPDF>();
  q->setSuppressWarnings(true);
  try {
    std::string pw(password);
    q->processFile(path.c_str(), pw.empty() ? nullptr : pw.c_str());
    impl_->q = std::move(q);
    impl_->sources.clear();
    impl_->error.clear();
    return true;
  } catch (const std::exception& e) {
    return impl_->fail(e.what());
  }
}

bool Document::isEncrypted() const { return impl_->q && impl_->q->isEncrypted(); }

// Gives -1 when no document is read or the page tree cannot be walked.
int Document::pageCount() const {
  if (!impl_->q) return -1;
  try {
    return static_cast<int>(impl_->pages().size());
  } catch (const std::exception& e) {
    impl_->error = e.what();
    return -1;
  }
}

// Pages first to last of the source, 1-based and inclusive, with last -1 meaning the source's last
// page. Position -1 appends; otherwise each page goes before page `position` as numbered before
// the call, so the range keeps its order there.
bool Document::insertPages(const Document& source, int position, int first, int last) {
  if (!source.impl_->q) return impl_->fail("no source document");
  return impl_->guard([&] {
    auto from = source.impl_->pages();
    auto to = impl_->pages();
    const int count = static_cast<int>(from.size());
    if (last == -1) last = count;
    // An empty source fails here, since `last` becomes 0 and is below `first`.
    if (first < 1 || last > count || last < first) return impl_->fail("page range outside the source");
    if (position != -1 && (position < 1 || position > static_cast<int>(to.size())))
      return impl_->fail("position outside the document");
    QPDFPageDocumentHelper helper(*impl_->q);
    for (int i = first; i <= last; ++i) {
      if (position == -1)
        helper.addPage(from[i - 1], false);
      else
        helper.addPageAt(from[i - 1], true, to[position - 1]);
    }
    // Held so the copied pages can still be read from the source when this document is written.
    impl_->sources.push_back(source.impl_->q);
    impl_->sources.insert(impl_->sources.end(), source.impl_->sources.begin(), source.impl_->sources.end());
    return true;
  });
}

bool Document::removePage(int page) {
  return impl_->guard([&] {
    auto pages = impl_->pages();
    if (page < 1 || page > static_cast<int>(pages.size())) return impl_->fail("no such page");
    // A document is never left without pages.
    if (pages.size() == 1) return impl_->fail("a document keeps at least one page");
    QPDFPageDocumentHelper(*impl_->q).removePage(pages[page - 1]);
    return true;
  });
}

// Keeps the top left corner where it was: a 0 0 595 842 box set to 842 by 595 becomes 0 247 842
// 842.
bool Document::setPageSize(int page, double width, double height) {
  return impl_->guard([&] {
    auto pages = impl_->pages();
    if (page < 1 || page > static_cast<int>(pages.size()) || width <= 0 || height <= 0)
      return impl_->fail("no such page or no size");
    QPDFPageObjectHelper& p = pages[page - 1];
    auto box = p.getMediaBox().getArrayAsRectangle();
    QOH media = rectArray(Rect{box.llx, box.ury - height, box.llx + width, box.ury});
    p.getObjectHandle().replaceKey("/MediaBox", media);
    // Dropped so viewers show the new media box rather than an older crop.
    p.getObjectHandle().removeKey("/CropBox");
    return true;
  });
}

bool Document::setInfo(std::string_view key, std::string_view value) {
  return impl_->guard([&] {
    QOH trailer = impl_->q->getTrailer();
    QOH info = trailer.getKey("/Info");
    // A document without an information dictionary gets one as an indirect object named in the
    // trailer.
    if (!info.isDictionary()) {
      info = impl_->q->makeIndirectObject(QOH::newDictionary());
      trailer.replaceKey("/Info", info);
    }
    info.replaceKey("/" + std::string(key), QOH::newUnicodeString(std::string(value)));
    return true;
  });
}

// Empty when there is no document, no such key, a value that is not a string, or a library error.
std::string Document::info(std::string_view key) const {
  if (!impl_->q) return {};
  try {
    QOH info = impl_->q->getTrailer().getKey("/Info");
    if (!info.isDictionary()) return {};
    QOH v = info.getKey("/" + std::string(key));
    return v.isString() ? v.getUTF8Value() : std::string();
  } catch (const std::exception&) {
    return {};
  }
}

bool Document::protect(std::string_view ownerPassword, std::string_view userPassword, std::int32_t permissions,
                       int keyLength) {
  if (!impl_->q) return impl_->fail("no document");
  // Only 40, 128 and 256 bits are accepted; write() picks the encryption parameters by this
  // length.
  if (keyLength != 40 && keyLength != 128 && keyLength != 256) return impl_->fail("unsupported key length");
  impl_->protect = true;
  impl_->owner = ownerPassword;
  impl_->user = userPassword;
  impl_->permissions = permissions;
  impl_->keyLength = keyLength;
  return true;
}

// Replaces any bookmarks. An item's depth is the size of its level, at least 1; a negative level
// marks the entry closed. Depth is clamped to one below the deepest open entry, so after levels 1
// and 2 an item of level 5 becomes a child of the level-2 entry.
bool Document::setOutlines(const std::vector<OutlineItem>& items) {
  return impl_->guard([&] {
    auto pages = impl_->pages();
    QPDF& q = *impl_->q;
    QOH root = q.makeIndirectObject(QOH::newDictionary());
    root.replaceKey("/Type", QOH::newName("/Outlines"));
    std::vector<QOH> stack{root};
    // Per entry: how many direct children it got, and whether it is closed.
    std::map<QPDFObjGen, std::pair<int, bool>> kids;
    int topLevel = 0;
    for (const OutlineItem& item : items) {
      if (item.page < 1 || item.page > static_cast<int>(pages.size()))
        return impl_->fail("bookmark to a page outside the document");
      size_t depth = static_cast<size_t>(std::max(1, std::abs(item.level)));
      depth = std::min(depth, stack.size());
      QOH parent = stack[depth - 1];
      QOH node = q.makeIndirectObject(QOH::newDictionary());
      node.replaceKey("/Title", QOH::newUnicodeString(item.title));
      node.replaceKey("/Parent", parent);
      node.replaceKey("/Dest", fitDestination(pages[item.page - 1]));
      if (parent.hasKey("/Last")) {
        QOH prev = parent.getKey("/Last");
        prev.replaceKey("/Next", node);
        node.replaceKey("/Prev", prev);
      } else {
        parent.replaceKey("/First", node);
      }
      parent.replaceKey("/Last", node);
      if (depth == 1) ++topLevel;
      else ++kids[parent.getObjGen()].first;
      kids[node.getObjGen()].second = item.level < 0;
      // Entries deeper than this one can no longer take children; this one becomes the deepest.
      stack.resize(depth);
      stack.push_back(node);
    }
    // Counts: positive for open entries, negative for closed ones.
    std::function<void(QOH)> count = [&](QOH node) {
      for (QOH child = node.getKey("/First"); child.isDictionary(); child = child.getKey("/Next")) {
        count(child);
        auto& k = kids[child.getObjGen()];
        if (k.first > 0) child.replaceKey("/Count", QOH::newInteger(k.second ? -k.first : k.first));
      }
    };
    count(root);
    root.replaceKey("/Count", QOH::newInteger(topLevel));
    // With no items the document is left without bookmarks, and any it had are removed.
    if (items.empty()) {
      q.getRoot().removeKey("/Outlines");
    } else {
      q.getRoot().replaceKey("/Outlines", root);
      q.getRoot().replaceKey("/PageMode", QOH::newName("/UseOutlines"));
    }
    return true;
  });
}

bool Document::addWatermark(const TextWatermark& wm) {
  return impl_->guard([&] {
    auto pages = impl_->pages();
    // Page 0 puts the watermark on every page; any other number on that page only.
    if (wm.page != 0 && (wm.page < 1 || wm.page > static_cast<int>(pages.size())))
      return impl_->fail("watermark on a page outside the document");
    QPDF& q = *impl_->q;
    // One standard Type 1 font and one graphics state per call, shared by all watermarked pages;
    // Helvetica when no font is named.
    QOH font = q.makeIndirectObject(QOH::parse("<< /Type /Font /Subtype /Type1 /BaseFont /" +
                                               (wm.font.empty() ? std::string("Helvetica") : wm.font) +
                                               " /Encoding /WinAnsiEncoding >>"));
    double opacity = std::clamp(wm.opacity, 0.0, 1.0);
    QOH gs = q.makeIndirectObject(QOH::parse("<< /Type /ExtGState /ca " + num(opacity) + " /CA " + num(opacity) + " >>"));
    std::string fontName = impl_->uniqueName("TQWmF");
    std::string gsName = impl_->uniqueName("TQWmG");
    std::string text = latin1(wm.text);
    const double rad = wm.angle * 3.14159265358979 / 180.0;
    const double c = std::cos(rad), s = std::sin(rad);
    // The width is estimated at half the font size per byte: ten characters at size 40 give 200
    // points.
    const double width = wm.size * 0.5 * static_cast<double>(text.size());
    const std::uint32_t col = wm.colour;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
      if (wm.page != 0 && i + 1 != wm.page) continue;
      QPDFPageObjectHelper& page = pages[i];
      Impl::resources(page, "/Font").replaceKey(fontName, font);
      Impl::resources(page, "/ExtGState").replaceKey(gsName, gs);
      QOH box = page.getTrimBox();
      auto r = box.getArrayAsRectangle();
      // The text is centred on the trim box: the text matrix rotates about the centre, and Td
      // moves back half the width and about a third of the size, -100 and -14 in the example.
      double cx = (r.llx + r.urx) / 2, cy = (r.lly + r.ury) / 2;
      std::string content = "q " + gsName + " gs BT " + fontName + " " + num(wm.size) + " Tf " +
                            num((col & 0xFF) / 255.0) + " " + num(((col >> 8) & 0xFF) / 255.0) + " " +
                            num(((col >> 16) & 0xFF) / 255.0) + " rg " + num(c) + " " + num(s) + " " + num(-s) +
                            " " + num(c) + " " + num(cx) + " " + num(cy) + " Tm " + num(-width / 2) + " " +
                            num(-wm.size * 0.35) + " Td " + QOH::newString(text).unparse() + " Tj ET Q\n";
      impl_->appendContent(page, content);
    }
    return true;
  });
}

bool Document::addOverlay(const Document& overlay, int pattern) {
  if (!overlay.impl_->q) return impl_->fail("no overlay document");
  // Pattern 0 lays overlay pages on matching pages only, 1 repeats the last overlay page on the
  // rest, 2 cycles through the overlay pages.
  if (pattern < 0 || pattern > 2) return impl_->fail("unknown overlay pattern");
  return impl_->guard([&] {
    auto pages = impl_->pages();
    auto over = overlay.impl_->pages();
    if (over.empty()) return impl_->fail("overlay has no pages");
    const size_t n = over.size();
    // With five pages and two overlay pages: pattern 0 covers pages 1-2; pattern 1 uses overlay
    // pages 1,2,2,2,2; pattern 2 uses 1,2,1,2,1.
    size_t upto = pattern == 0 || n >= pages.size() ? std::min(pages.size(), n) : pages.size();
    for (size_t i = 0; i < upto; ++i) {
      size_t from = i < n ? i : pattern == 1 ? n - 1 : i % n;
      QOH form = impl_->q->copyForeignObject(over[from].getFormXObjectForPage());
      std::string name = impl_->uniqueName("TQOv");
      Impl::resources(pages[i], "/XObject").replaceKey(name, form);
      std::string content =
          pages[i].placeFormXObject(form, name, pages[i].getTrimBox().getArrayAsRectangle(), false, true, true);
      impl_->appendContent(pages[i], content);
    }
    impl_->sources.push_back(overlay.impl_->q);
    return true;
  });
}

bool Document::addAnnotation(const Annotation& a) {
  return impl_->guard([&] {
    auto pages = impl_->pages();
    // Page -1 means the last page.
    int page = a.page == -1 ? static_cast<int>(pages.size()) : a.page;
    if (page < 1 || page > static_cast<int>(pages.size())) return impl_->fail("annotation on a page outside the document");
    QPDF& q = *impl_->q;
    QOH annot = QOH::newDictionary();
    annot.replaceKey("/Type", QOH::newName("/Annot"));
    annot.replaceKey("/Rect", rectArray(a.rect));
    annot.replaceKey("/P", pages[page - 1].getObjectHandle());
    // The third number is the border width; the first two are zero.
    annot.replaceKey("/Border", QOH::newArray(std::vector<QOH>{QOH::newInteger(0), QOH::newInteger(0),
                                                                QOH::newReal(a.borderWidth, 3)}));
    annot.replaceKey("/C", colourArray(a.colour));
    switch (a.kind) {
      case Annotation::TextNote:
        annot.replaceKey("/Subtype", QOH::newName("/Text"));
        annot.replaceKey("/Contents", QOH::newUnicodeString(a.contents));
        annot.replaceKey("/T", QOH::newUnicodeString(a.title));
        break;
      case Annotation::Line:
        annot.replaceKey("/Subtype", QOH::newName("/Line"));
        annot.replaceKey("/L", QOH::newArray(std::vector<QOH>{QOH::newReal(a.x1, 3), QOH::newReal(a.y1, 3),
                                                               QOH::newReal(a.x2, 3), QOH::newReal(a.y2, 3)}));
        annot.replaceKey("/Contents", QOH::newUnicodeString(a.contents));
        break;
      case Annotation::UriLink:
        annot.replaceKey("/Subtype", QOH::newName("/Link"));
        annot.replaceKey("/A", QOH::parse("<< /S /URI >>"));
        annot.getKey("/A").replaceKey("/URI", QOH::newString(a.contents));
        break;
      case Annotation::Launch:
        annot.replaceKey("/Subtype", QOH::newName("/Link"));
        annot.replaceKey("/A", QOH::parse("<< /S /Launch >>"));
        annot.getKey("/A").replaceKey("/F", QOH::newString(a.contents));
        break;
      case Annotation::GoTo:
        // Checked only for page links; other kinds carry no target page.
        if (a.targetPage < 1 || a.targetPage > static_cast<int>(pages.size()))
          return impl_->fail("link to a page outside the document");
        annot.replaceKey("/Subtype", QOH::newName("/Link"));
        annot.replaceKey("/Dest", fitDestination(pages[a.targetPage - 1]));
        break;
    }
    QOH pageObj = pages[page - 1].getObjectHandle();
    QOH annots = pageObj.getKey("/Annots");
    // A page without an annotation array gets one; the annotation is added to it as an indirect
    // object.
    if (!annots.isArray()) {
      annots = QOH::newArray();
      pageObj.replaceKey("/Annots", annots);
    }
    annots.appendItem(q.makeIndirectObject(annot));
    return true;
  });
}

bool Document::write(const std::string& path) {
  if (path.empty()) return impl_->fail("no file name");
  return impl_->guard([&] {
    // Written whole under a work name beside the target, then renamed over
    // it: a document may replace the file it was read from, and a write that
    // fails (a full disk) leaves no damaged file under the name.
    rt::WorkFile work(path, 0666, true);
    if (!work.ok()) return impl_->fail("cannot write " + path + ": " + work.errorText());
    // A duplicate of the work file's descriptor, so closing the stream leaves the work file's own
    // descriptor to WorkFile.
    std::unique_ptr<FILE, int (*)(FILE*)> out(::fdopen(::dup(work.fd()), "wb"), &std::fclose);
    if (!out) return impl_->fail("cannot write " + path + ": " + rt::fileErrorText(errno));
    {
      QPDFWriter writer(*impl_->q);
      // False: the library does not close the stream; it is closed below, where its errors are
      // checked.
      writer.setOutputFile(path.c_str(), out.get(), false);
      if (impl_->protect) {
        const std::int32_t p = impl_->permissions;
        auto allowed = [p](std::int32_t bit) { return (p & bit) != 0; };
        // Printing is none, low or full quality according to the two print bits.
        qpdf_r3_print_e print = allowed(PERMIT_PRINT) ? (allowed(PERMIT_PRINT_HIGH) ? qpdf_r3p_full : qpdf_r3p_low)
                                                      : qpdf_r3p_none;
        const char* user = impl_->user.c_str();
        const char* owner = impl_->owner.c_str();
        // 40 bits use the R2 parameters, 128 the R4 ones and 256 the R6 ones.
        if (impl_->keyLength == 40) {
          writer.setR2EncryptionParametersInsecure(user, owner, allowed(PERMIT_PRINT), allowed(PERMIT_MODIFY),
                                                   allowed(PERMIT_EXTRACT), allowed(PERMIT_ANNOTATE));
        } else if (impl_->keyLength == 128) {
          writer.setR4EncryptionParametersInsecure(user, owner, allowed(PERMIT_ACCESSIBILITY), allowed(PERMIT_EXTRACT),
                                                   allowed(PERMIT_ASSEMBLE), allowed(PERMIT_ANNOTATE),
                                                   allowed(PERMIT_FILL_FORMS), allowed(PERMIT_MODIFY), print, true,
                                                   true);
        } else {
          writer.setR6EncryptionParameters(user, owner, allowed(PERMIT_ACCESSIBILITY), allowed(PERMIT_EXTRACT),
                                           allowed(PERMIT_ASSEMBLE), allowed(PERMIT_ANNOTATE),
                                           allowed(PERMIT_FILL_FORMS), allowed(PERMIT_MODIFY), print, true);
        }
      }
      writer.write();
    }
    // The library's buffered writes are checked here: a short write shows
    // only when the buffer goes out.
    const bool flushed = std::fflush(out.get()) == 0 && !std::ferror(out.get());
    // Kept before fclose can change errno, so a failed flush reports its own cause.
    const int flushError = errno;
    const bool closed = std::fclose(out.release()) == 0;
    if (!flushed || !closed)
      return impl_->fail("cannot write " + path + ": " + rt::fileErrorText(flushed ? errno : flushError));
    // Only after a clean flush and close is the work file renamed over `path`.
    if (!work.commit()) return impl_->fail("cannot write " + path + ": " + work.errorText());
    return true;
  });
}

}  // namespace rt::pdf
