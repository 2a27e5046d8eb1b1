// Puts the shipped opponents into the Players folder beside the program:
//     zhombus_players <assets/players> <folder of the program>/Players
// Each profile's settings.txt is copied and its portrait written as image.bmp, but only
// where that file is missing, so profiles a user has edited or re-drawn stay as they are.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/portraits.h"
#include "roster/profile_files.h"
#include "roster/profile_text.h"

namespace fs = std::filesystem;
using namespace zhombus;

namespace {

bool Missing(const fs::path& folder, const char* name) {
    std::error_code ec;
    const fs::path found = FindEntryNoCase(folder, name);
    return fs::symlink_status(found, ec).type() == fs::file_type::not_found;
}

std::string Bitmap(const QImage& portrait) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // 24 bits a pixel, uncompressed, as the program has always carried its pictures.
    portrait.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <source players> <target players>\n", argv[0]);
        return 2;
    }
    const fs::path source = argv[1], target = argv[2];
    std::error_code ec;
    std::vector<fs::path> profiles;
    for (fs::directory_iterator it(source, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_directory()) profiles.push_back(it->path());
    if (ec || profiles.empty()) {
        std::fprintf(stderr, "%s: no profiles in %s\n", argv[0], source.c_str());
        return 1;
    }
    std::sort(profiles.begin(), profiles.end());

    int failures = 0;
    for (const fs::path& from : profiles) {
        const fs::path to = target / from.filename();
        fs::create_directories(to, ec);
        if (Missing(to, "settings.txt")) {
            std::string text;
            if (!ReadRegularFile(from / "settings.txt", kProfileReadLimit, &text) ||
                !CreateNewFile(to / "settings.txt", text)) {
                std::fprintf(stderr, "%s: cannot write %s\n", argv[0],
                             (to / "settings.txt").c_str());
                ++failures;
            }
        }
        if (Missing(to, "image.bmp")) {
            const QImage portrait = Portrait(QString::fromStdString(from.filename().string()));
            if (portrait.isNull() || !CreateNewFile(to / "image.bmp", Bitmap(portrait))) {
                std::fprintf(stderr, "%s: cannot write %s\n", argv[0], (to / "image.bmp").c_str());
                ++failures;
            }
        }
    }
    return failures == 0 ? 0 : 1;
}
