#include "settings/ini_worker.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "settings/ini_text.h"

namespace zhombus {

namespace {

// A settings file is a few lines; anything bigger is not ours to rewrite.
constexpr std::size_t kMaxFileBytes = 4u << 20;

enum class Load { kMissing, kRead, kUnusable };

struct FileContent {
    std::string bytes;
    bool whole = true;  // false when the file is longer than kMaxFileBytes
    mode_t mode = 0;
    uid_t uid = 0;
    gid_t gid = 0;
};

// Opening without blocking and checking the open descriptor means a pipe or a device put in
// the file's place can neither hang the program nor be read.
Load LoadFile(const std::string& path, FileContent* out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? Load::kMissing : Load::kUnusable;
    struct stat st {};
    Load result = Load::kRead;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        result = Load::kUnusable;
    } else {
        out->mode = st.st_mode & 07777;
        out->uid = st.st_uid;
        out->gid = st.st_gid;
        char buf[64 * 1024];
        while (out->bytes.size() <= kMaxFileBytes) {
            const ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result = Load::kUnusable;
                break;
            }
            if (n == 0) break;
            out->bytes.append(buf, static_cast<std::size_t>(n));
        }
        if (out->bytes.size() > kMaxFileBytes) {
            out->bytes.resize(kMaxFileBytes);
            out->whole = false;
        }
    }
    ::close(fd);
    return result;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// A temporary file beside `target`, created exclusively; its mode comes from the umask.
int CreateTemporary(const std::string& target, std::string* tmp_path) {
    const std::size_t slash = target.rfind('/');
    const std::string dir =
        slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *tmp_path =
            dir + "." + base + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
        const int fd = ::open(tmp_path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void SyncFolderOf(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    const std::string dir = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void ReplaceFile(const std::string& target, std::string_view content, const FileContent* old) {
    std::string tmp;
    const int fd = CreateTemporary(target, &tmp);
    if (fd < 0) return;
    bool ok = WriteAll(fd, content);
    if (ok && old != nullptr) {
        // The replacement keeps the old file's permissions and, where allowed, its owner.
        ok = ::fchmod(fd, old->mode) == 0;
        if (ok && (old->uid != ::geteuid() || old->gid != ::getegid())) {
            [[maybe_unused]] const int ignored = ::fchown(fd, old->uid, old->gid);
        }
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), target.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return;
    }
    SyncFolderOf(target);
}

// The file a symbolic link points to, so that the rename replaces it and keeps the link.
std::optional<std::string> ResolveTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) return std::nullopt;  // a dangling link: leave it be
    std::string resolved(real);
    std::free(real);
    return resolved;
}

}  // namespace

std::string ReadIniValue(const std::string& file, const std::string& section,
                         const std::string& key, const std::string& default_value) {
    FileContent content;
    std::optional<std::string> value;
    if (LoadFile(file, &content) == Load::kRead) {
        value = ini::FindValue(content.bytes, section, key);
    }
    if (!value) value = default_value.substr(0, default_value.find('\0'));
    return ini::FirstChars(*value, kIniValueLimit);
}

void WriteIniValue(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value) {
    const auto target = ResolveTarget(file.substr(0, file.find('\0')));
    if (!target || target->empty()) return;
    FileContent old;
    const Load load = LoadFile(*target, &old);
    if (load == Load::kUnusable || !old.whole) return;
    const auto updated = ini::SetValue(old.bytes, section, key, value);
    if (!updated || (load == Load::kRead && *updated == old.bytes)) return;
    ReplaceFile(*target, *updated, load == Load::kRead ? &old : nullptr);
}

}  // namespace zhombus
