#include "settings/ini_worker.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
    dev_t dev = 0;
    ino_t ino = 0;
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
        out->dev = st.st_dev;
        out->ino = st.st_ino;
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

struct Place {
    std::string dir;   // with its trailing '/', or empty for the current folder
    std::string base;  // the file's own name
};

Place PlaceOf(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    if (slash == std::string::npos) return {std::string(), target};
    return {target.substr(0, slash + 1), target.substr(slash + 1)};
}

std::string TemporaryPrefix(const Place& place) {
    return "." + place.base + ".tmp";
}

// A temporary file beside `target`, created exclusively; its mode comes from the umask.
int CreateTemporary(const std::string& target, std::string* tmp_path) {
    const Place place = PlaceOf(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        *tmp_path = place.dir + TemporaryPrefix(place) + std::to_string(::getpid()) + "-" +
                    std::to_string(attempt);
        const int fd = ::open(tmp_path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The process id in a temporary's name "<prefix><pid>-<attempt>", or 0 when the name is not
// exactly of that form.
pid_t TemporaryOwner(std::string_view name, std::string_view prefix) {
    if (name.substr(0, prefix.size()) != prefix) return 0;
    name.remove_prefix(prefix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || dash == 0 || dash > 9 || dash + 1 == name.size() ||
        name.size() - dash - 1 > 9) {
        return 0;
    }
    const auto digits = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (!digits(name.substr(0, dash)) || !digits(name.substr(dash + 1))) return 0;
    return static_cast<pid_t>(std::stol(std::string(name.substr(0, dash))));
}

// A write killed between making its temporary and renaming it leaves the temporary behind.
// Only regular files of this user, named exactly as this code names them after a process that
// no longer runs, are removed; a link, a folder or anything else of that name stays.
void RemoveStaleTemporaries(const std::string& target) {
    const Place place = PlaceOf(target);
    const std::string prefix = TemporaryPrefix(place);
    DIR* dir = ::opendir(place.dir.empty() ? "." : place.dir.c_str());
    if (dir == nullptr) return;
    const int dir_fd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const pid_t owner = TemporaryOwner(entry->d_name, prefix);
        if (owner <= 0 || owner == ::getpid()) continue;
        if (::kill(owner, 0) == 0 || errno != ESRCH) continue;  // running, or not ours to ask
        struct stat st {};
        if (::fstatat(dir_fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode) || st.st_nlink != 1 || st.st_uid != ::geteuid()) {
            continue;
        }
        ::unlinkat(dir_fd, entry->d_name, 0);
    }
    ::closedir(dir);
}

void SyncFolderOf(const std::string& target) {
    const Place place = PlaceOf(target);
    const int fd =
        ::open(place.dir.empty() ? "." : place.dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// kInPlace: a replacement can't be made, or couldn't keep the old file's owner.
enum class Replaced { kDone, kFailed, kInPlace };

Replaced ReplaceFile(const std::string& target, std::string_view content, const FileContent* old) {
    std::string tmp;
    const int fd = CreateTemporary(target, &tmp);
    if (fd < 0) return errno == EACCES || errno == EPERM ? Replaced::kInPlace : Replaced::kFailed;
    Replaced failed = Replaced::kFailed;
    bool ok = WriteAll(fd, content);
    if (ok && old != nullptr) {
        // The replacement keeps the old file's permissions and owner.
        ok = ::fchmod(fd, old->mode) == 0;
        if (ok && (old->uid != ::geteuid() || old->gid != ::getegid()) &&
            ::fchown(fd, old->uid, old->gid) != 0) {
            ok = false;
            failed = Replaced::kInPlace;
        }
    }
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(tmp.c_str(), target.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return failed;
    }
    SyncFolderOf(target);
    return Replaced::kDone;
}

// The existing file opened for writing, or -1 when this user may not write it: its mode
// allows nobody to (a read-only file stays so even for root), or the system refuses.
int OpenToWrite(const std::string& target, const FileContent& old) {
    if ((old.mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return -1;
    const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != old.dev ||
        st.st_ino != old.ino) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Where no new file can be made beside it, or none that keeps its owner, the file is
// rewritten where it stands, as the profile call would: only from the first byte that changes,
// with room made first so that a full disk stops the write before anything is overwritten,
// then cut to its new length.
void UpdateInPlace(int fd, const FileContent& old, std::string_view content) {
    const std::size_t same = static_cast<std::size_t>(
        std::mismatch(old.bytes.begin(), old.bytes.end(), content.begin(), content.end()).first -
        old.bytes.begin());
    if (content.size() > old.bytes.size() &&
        ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(content.size())) != 0 &&
        (errno == ENOSPC || errno == EDQUOT)) {
        return;
    }
    std::string_view rest = content.substr(same);
    off_t at = static_cast<off_t>(same);
    while (!rest.empty()) {
        const ssize_t n = ::pwrite(fd, rest.data(), rest.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        rest.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    if (content.size() < old.bytes.size() &&
        ::ftruncate(fd, static_cast<off_t>(content.size())) != 0) {
        return;
    }
    ::fsync(fd);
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
    RemoveStaleTemporaries(*target);
    if (load == Load::kMissing) {
        ReplaceFile(*target, *updated, nullptr);
        return;
    }
    // Replacing the file would take only the folder's permission; its own must allow it too.
    const int fd = OpenToWrite(*target, old);
    if (fd < 0) return;
    if (ReplaceFile(*target, *updated, &old) == Replaced::kInPlace) {
        UpdateInPlace(fd, old, *updated);
    }
    ::close(fd);
}

}  // namespace zhombus
