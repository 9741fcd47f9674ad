/*
 * Builds an archive from a list of regular files, each stored under its bare file name. A member's
 * data is read through a libzip source callback only when zip_close writes the archive. One Run is
 * shared by all members: it counts bytes for percent progress, records read failures and answers
 * the abort flag, both in the callback and in libzip's cancel check. The archive is written to a
 * temporary file beside the target and renamed over it only when everything succeeded. Every
 * failure after that file exists removes it.
 */
#include "runtime/zip/zip_writer.h"

#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>

namespace rt::zip {

namespace {

namespace fs = std::filesystem;

// Shared by the member sources of one archive: progress and abort.
struct Run {
  const ZipOptions* options = nullptr;
  unsigned long long totalBytes = 0;
  unsigned long long readBytes = 0;
  int lastPercent = -1;
  bool readFailed = false;
  // With no abort flag set in the options, the run never aborts.
  bool aborted() const { return options->abort && options->abort->load(); }
  void advance(unsigned long long n) {
    readBytes += n;
    // The percent compares bytes read with the sizes taken by stat up front. A file that grew
    // since then can push it past 100, hence the clamp. A total of zero reports 100. For example,
    // 3 of 8 bytes gives 37.
    int percent = totalBytes ? static_cast<int>(readBytes * 100 / totalBytes) : 100;
    if (percent > 100) percent = 100;
    // onPercent is called only when the whole percent changes, not on every read.
    if (percent != lastPercent && options->onPercent) options->onPercent(percent);
    lastPercent = percent;
  }
};

// One member's data, read from its file when libzip asks for it.
struct Member {
  Run* run = nullptr;
  std::string path;
  std::string name;
  unsigned long long size = 0;
  time_t mtime = 0;
  FILE* file = nullptr;
  // Filled by the callback and handed back to libzip when it asks with ZIP_SOURCE_ERROR.
  zip_error_t error;
};

// libzip owns the Member once the source exists and calls this for each command. ZIP_SOURCE_FREE
// closes any open file and deletes it.
zip_int64_t memberSource(void* user, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
  auto* m = static_cast<Member*>(user);
  switch (cmd) {
    case ZIP_SOURCE_OPEN:
      if (m->run->aborted()) {
        zip_error_set(&m->error, ZIP_ER_CANCELLED, 0);
        return -1;
      }
      m->file = fopen(m->path.c_str(), "rb");
      if (!m->file) {
        // readFailed lets writeZip report a failed zip_close as a read error rather than a write
        // error.
        m->run->readFailed = true;
        zip_error_set(&m->error, ZIP_ER_OPEN, errno);
        return -1;
      }
      if (m->run->options->onMember) m->run->options->onMember(m->name);
      return 0;
    case ZIP_SOURCE_READ: {
      if (m->run->aborted()) {
        zip_error_set(&m->error, ZIP_ER_CANCELLED, 0);
        return -1;
      }
      size_t n = fread(data, 1, len, m->file);
      // A short read without ferror is end of file. The count is returned as it is, and a zero
      // ends the member's data.
      if (n < len && ferror(m->file)) {
        m->run->readFailed = true;
        zip_error_set(&m->error, ZIP_ER_READ, errno);
        return -1;
      }
      m->run->advance(n);
      return static_cast<zip_int64_t>(n);
    }
    case ZIP_SOURCE_CLOSE:
      if (m->file) fclose(m->file);
      m->file = nullptr;
      return 0;
    case ZIP_SOURCE_STAT: {
      auto* st = static_cast<zip_stat_t*>(data);
      zip_stat_init(st);
      // Size and time come from the stat made before the archive was opened, not from the open
      // file.
      st->size = m->size;
      st->mtime = m->mtime;
      st->valid |= ZIP_STAT_SIZE | ZIP_STAT_MTIME;
      return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
      return zip_error_to_data(&m->error, data, len);
    case ZIP_SOURCE_FREE:
      if (m->file) fclose(m->file);
      zip_error_fini(&m->error);
      delete m;
      return 0;
    case ZIP_SOURCE_SUPPORTS:
      return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                            ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
      zip_error_set(&m->error, ZIP_ER_OPNOTSUPP, 0);
      return -1;
  }
}

// A nonzero answer asks libzip to stop writing inside zip_close.
int cancelCheck(zip_t*, void* user) { return static_cast<Run*>(user)->aborted() ? 1 : 0; }

ZipResult fail(int code, std::string text) { return {code, std::move(text), 0}; }

}  // namespace

ZipResult writeZip(const std::string& archive, const std::vector<std::string>& files,
                   const ZipOptions& options) {
  if (files.empty()) return fail(ZIP_ERROR_NO_FILES, "No files to add");
  Run run;
  run.options = &options;

  std::set<std::string> names;
  struct Entry {
    std::string path, name;
    unsigned long long size;
    time_t mtime;
  };
  std::vector<Entry> entries;
  for (auto& f : files) {
    struct stat st {};
    // Every file is checked before anything is created. The first missing or non-regular file
    // fails the whole call.
    if (stat(f.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return fail(ZIP_ERROR_READ, "Cannot read " + f);
    std::string name = fs::path(f).filename().string();
    // Only the file name is kept, so files of the same name in two folders collide here.
    if (!names.insert(name).second) return fail(ZIP_ERROR_SAME_NAME, "Two files are named " + name);
    entries.push_back({f, name, static_cast<unsigned long long>(st.st_size), st.st_mtime});
    run.totalBytes += static_cast<unsigned long long>(st.st_size);
  }

  // Reserve a temporary name beside the archive.
  std::string temp = archive + ".partXXXXXX";
  // mkstemp reserves a unique name. The descriptor is closed at once because zip_open reopens the
  // file by name and truncates it.
  int fd = mkstemp(temp.data());
  if (fd < 0) return fail(ZIP_ERROR_CREATE, "Cannot create " + archive);
  ::close(fd);
  auto dropTemp = [&] { unlink(temp.c_str()); };

  int err = 0;
  zip_t* za = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!za) {
    dropTemp();
    return fail(ZIP_ERROR_CREATE, "Cannot create " + archive);
  }
  zip_register_cancel_callback_with_state(za, cancelCheck, nullptr, &run);

  auto abandon = [&](int code, std::string text) {
    zip_discard(za);
    dropTemp();
    return fail(code, std::move(text));
  };

  for (auto& e : entries) {
    auto* m = new Member;
    m->run = &run;
    m->path = e.path;
    m->name = e.name;
    m->size = e.size;
    m->mtime = e.mtime;
    zip_error_init(&m->error);
    zip_error_t serr;
    zip_error_init(&serr);
    zip_source_t* src = zip_source_function_create(memberSource, m, &serr);
    zip_error_fini(&serr);
    if (!src) {
      zip_error_fini(&m->error);
      delete m;
      return abandon(ZIP_ERROR_CREATE, "Cannot add " + e.name);
    }
    zip_int64_t idx = zip_file_add(za, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
    if (idx < 0) {
      // zip_file_add failed, so the source is still ours to free. Freeing it sends
      // ZIP_SOURCE_FREE, which deletes the Member.
      zip_source_free(src);
      return abandon(ZIP_ERROR_CREATE, "Cannot add " + e.name);
    }
    zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), ZIP_CM_DEFLATE,
                             static_cast<zip_uint32_t>(options.level));
    if (!options.password.empty() &&
        zip_file_set_encryption(za, static_cast<zip_uint64_t>(idx), ZIP_EM_AES_256, options.password.c_str()) < 0)
      return abandon(ZIP_ERROR_ENCRYPTION, "The password could not be applied");
  }

  // All the member callbacks run inside zip_close. After a failure the handle is still open, so it
  // is discarded.
  if (zip_close(za) < 0) {
    bool aborted = run.aborted();
    bool readFailed = run.readFailed;
    std::string why = zip_strerror(za);
    zip_discard(za);
    dropTemp();
    if (aborted) return fail(ZIP_ERROR_ABORTED, "Aborted");
    if (readFailed) return fail(ZIP_ERROR_READ, why);
    return fail(ZIP_ERROR_WRITE, why);
  }
  // The abort flag can be set after the last callback has run, so it is checked again before the
  // archive replaces the target.
  if (run.aborted()) {
    dropTemp();
    return fail(ZIP_ERROR_ABORTED, "Aborted");
  }
  if (rename(temp.c_str(), archive.c_str()) != 0) {
    dropTemp();
    return fail(ZIP_ERROR_WRITE, "Cannot write " + archive);
  }
  // On success the count is the number of members written, one per file.
  return {ZIP_OK, {}, static_cast<int>(entries.size())};
}

}  // namespace rt::zip
