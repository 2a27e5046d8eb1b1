#include "roster/profile_files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

// POSIX calls where the standard library can't promise not to block or not to replace.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zhombus {

namespace fs = std::filesystem;

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    return true;
}

bool Exists(const fs::path& p) {
    std::error_code ec;
    // A dangling symlink counts: its name is taken.
    return fs::symlink_status(p, ec).type() != fs::file_type::not_found && !ec;
}

enum class Write { kDone, kNameTaken, kFailed };

// Creates file only if its name is free, and removes it again when writing fails.
Write WriteExclusive(const fs::path& file, std::string_view bytes) {
    errno = 0;
    std::FILE* f = std::fopen(file.c_str(), "wbx");
    if (!f) return errno == EEXIST ? Write::kNameTaken : Write::kFailed;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    if (std::fclose(f) == 0 && written) return Write::kDone;
    std::error_code ec;
    fs::remove(file, ec);
    return Write::kFailed;
}

}  // namespace

fs::path FindEntryNoCase(const fs::path& dir, std::string_view name) {
    std::error_code ec;
    fs::path best;
    fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (entry == name) return it->path();
        if (EqualNoCase(entry, name) && (best.empty() || entry < best.filename().string()))
            best = it->path();
    }
    return best.empty() ? dir / fs::path(std::string(name)) : best;
}

bool ReadRegularFile(const fs::path& file, std::size_t limit, std::string* bytes) {
    bytes->clear();
    // Opened without blocking and checked on the open descriptor, so a pipe or device
    // swapped in after a check can't hold the program up.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        if (st.st_size > 0) bytes->reserve(std::min(limit, static_cast<std::size_t>(st.st_size)));
        char chunk[16 * 1024];
        while (bytes->size() < limit) {
            const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, limit - bytes->size()));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                ok = false;
                bytes->clear();
                break;
            }
            if (n == 0) break;
            bytes->append(chunk, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return ok;
}

bool CreateNewFile(const fs::path& file, std::string_view bytes) {
    if (Exists(file)) return false;
    static std::atomic<unsigned> counter{0};
    fs::path temp;
    Write result = Write::kNameTaken;
    for (int attempt = 0; attempt < 8 && result == Write::kNameTaken; ++attempt) {
        temp = file;
        temp += ".tmp" + std::to_string(counter++);
        result = WriteExclusive(temp, bytes);
    }
    if (result != Write::kDone) return false;
    // A hard link takes the name only if it is still free; where the file system has no
    // hard links, a rename after one more look is the best there is.
    std::error_code ec;
    bool created = false;
    fs::create_hard_link(temp, file, ec);
    if (!ec) {
        created = true;
    } else if (ec != std::errc::file_exists && !Exists(file)) {
        fs::rename(temp, file, ec);
        created = !ec;
    }
    if (Exists(temp)) fs::remove(temp, ec);
    return created;
}

}  // namespace zhombus
