/*
 * Reads, replaces and streams files through POSIX descriptors, and judges relative paths by their
 * text alone. A replacement is written to a draft beside the target, flushed, then renamed over
 * it. The draft's name carries its writer's process id, by which `clear_drafts` tells the ones
 * nobody will finish. Failures of reading and writing go through `fail` as exceptions, while the
 * clean-up and the file and folder queries swallow theirs.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <system_error>

namespace Zandory {
namespace {

namespace fs = std::filesystem;

constexpr off_t largest_file = off_t{512} << 20;
constexpr std::string_view draft_prefix = ".draft-";

// The draft shares the target's folder because a rename cannot cross file systems. In process 812
// the first draft for "data/a" is "data/.draft-812-0", the next ends in 1; the counter is atomic
// so that threads never share a name.
fs::path draft_for(const fs::path& path) {
  static std::atomic<unsigned> serial;
  return path.parent_path() / fmt::format("{}{}-{}", draft_prefix, getpid(), serial++);
}

/// A draft whose writer has ended will never be renamed: ".draft-PID-N".
bool is_abandoned_draft(const std::string& name) {
  if (!name.starts_with(draft_prefix)) return false;
  const std::string_view rest = std::string_view(name).substr(draft_prefix.size());
  pid_t writer = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), writer);
  // The number must stop at a dash: ".draft-812-0" yields 812, while ".draft-812" is refused.
  if (error != std::errc() || end == rest.data() + rest.size() || *end != '-') return false;
  // Signal 0 only probes. ESRCH means that no such process exists; EPERM would mean that one does,
  // under another user, so its draft stays.
  return writer != getpid() && kill(writer, 0) != 0 && errno == ESRCH;
}

// The default argument is evaluated at each call, so nothing that may change errno can stand
// between the failed call and this one.
[[noreturn]] void fail(const fs::path& path, int error = errno) {
  throw std::system_error(error, std::generic_category(), path.string());
}

class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }

  operator int() const { return number_; }

 private:
  int number_;
};

bool write_all(int file, ByteView content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content = content.subspan(written);
  }
  return true;
}

}  // namespace

Bytes read_file(const fs::path& path) {
  // Without O_NONBLOCK, opening a pipe would hang before it could be refused.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  struct stat status {};
  if (file < 0 || fstat(file, &status) != 0) fail(path);
  if (!S_ISREG(status.st_mode)) fail(path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
  if (status.st_size > largest_file) fail(path, EFBIG);

  Bytes content(status.st_size);
  for (std::size_t filled = 0; filled < content.size();) {
    const ssize_t count = read(file, content.data() + filled, content.size() - filled);
    if (count < 0 && errno != EINTR) fail(path);
    // The file shrank after `fstat`: cutting the buffer to what was read also ends the loop.
    if (count == 0) content.resize(filled);
    if (count > 0) filled += count;
  }
  return content;
}

void replace_file(const fs::path& path, ByteView content) {
  // Renaming over a device or a pipe would replace the node itself.
  if (std::error_code ignored; fs::is_other(path, ignored)) fail(path, EINVAL);

  const fs::path draft = draft_for(path);
  const Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666));
  if (file < 0) fail(path);
  // The flush comes before the rename, or a power cut could leave the target's name on unwritten
  // data.
  if (write_all(file, content) && fdatasync(file) == 0 && rename(draft.c_str(), path.c_str()) == 0) return;
  // Kept because `unlink` may overwrite errno.
  const int error = errno;
  unlink(draft.c_str());
  fail(path, error);
}

// When this throws, the destructor does not run, so `close` never gets -1.
OutputFile::OutputFile(fs::path path)
    : path_(std::move(path)),
      descriptor_(open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666)) {
  if (descriptor_ < 0) fail(path_);
}

OutputFile::~OutputFile() { close(descriptor_); }

void OutputFile::append(ByteView content) {
  if (!write_all(descriptor_, content)) fail(path_);
}

void OutputFile::sync() {
  if (fdatasync(descriptor_) != 0) fail(path_);
}

void clear_drafts(const fs::path& folder) {
  std::error_code error;
  for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
       !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    std::error_code ignored;
    if (entry->is_regular_file(ignored) && is_abandoned_draft(entry->path().filename())) fs::remove(*entry, ignored);
  }
}

bool stays_inside(std::string_view relative) {
  // The length is explicit because the NUL would otherwise end the set.
  if (relative.find_first_of(std::string_view("\\\0", 2)) != relative.npos) return false;
  const fs::path path(relative);
  // "a/../b" is refused although it normalises to "b"; "./" is refused because it names the folder
  // itself.
  return !path.empty() && path.is_relative() && path.lexically_normal() != "." &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

bool is_plain_name(std::string_view name) { return name.find('/') == name.npos && stays_inside(name); }

bool is_file(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

bool is_folder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

}  // namespace Zandory
