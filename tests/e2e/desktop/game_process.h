#pragma once
// The real program run as a child process, its standard output read line by
// line, and the small PNG reader the screenshot checks need.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace velmora::e2e {

// Runs `command` through the shell with its standard output piped to us.
class GameProcess {
  public:
    explicit GameProcess(const std::string& command) : pipe_(popen(command.c_str(), "r")) {}
    ~GameProcess() {
        if (pipe_)
            pclose(pipe_);
    }
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // The next line of output, or nothing at its end.
    std::optional<std::string> Line() {
        if (!pipe_)
            return std::nullopt;
        std::string line;
        char buf[4096];
        while (fgets(buf, sizeof buf, pipe_)) {
            line += buf;
            if (!line.empty() && line.back() == '\n') {
                line.pop_back();
                return line;
            }
        }
        if (line.empty())
            return std::nullopt;
        return line;
    }

    // The next JSON line of this type, skipping others.
    std::optional<nlohmann::json> Next(const std::string& type) {
        while (std::optional<std::string> line = Line()) {
            lines_.push_back(*line);
            auto j = nlohmann::json::parse(*line, nullptr, false);
            if (!j.is_discarded() && j.is_object() && j.value("type", "") == type)
                return j;
        }
        return std::nullopt;
    }

    // Waits for the end; the program's exit status.
    int Wait() {
        while (Line()) {
        }
        int status = pclose(pipe_);
        pipe_ = nullptr;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::vector<std::string>& lines() const { return lines_; }

  private:
    FILE* pipe_;
    std::vector<std::string> lines_;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the top

    // 0..1 colour at a point with its origin at the bottom left.
    std::array<float, 3> At(int x, int yFromBottom) const {
        size_t i = (static_cast<size_t>(height - 1 - yFromBottom) * static_cast<size_t>(width) +
                    static_cast<size_t>(x)) *
                   4;
        return {rgba[i] / 255.0f, rgba[i + 1] / 255.0f, rgba[i + 2] / 255.0f};
    }
};

// Reads the PNGs the game writes: RGBA, no filtering, stored deflate blocks.
inline std::optional<Picture> ReadPng(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](const std::string& why) -> std::optional<Picture> {
        *error = path.string() + ": " + why;
        return std::nullopt;
    };
    auto big32 = [&](size_t at) {
        return (uint32_t(d[at]) << 24) | (uint32_t(d[at + 1]) << 16) | (uint32_t(d[at + 2]) << 8) | d[at + 3];
    };
    if (d.size() < 8 || d[1] != 'P' || d[2] != 'N' || d[3] != 'G')
        return fail("not a PNG");
    Picture p;
    std::vector<uint8_t> z;
    for (size_t at = 8; at + 12 <= d.size();) {
        uint32_t len = big32(at);
        std::string type(reinterpret_cast<const char*>(&d[at + 4]), 4);
        if (at + 12 + len > d.size())
            return fail("a chunk runs past the end");
        if (type == "IHDR") {
            p.width = static_cast<int>(big32(at + 8));
            p.height = static_cast<int>(big32(at + 12));
            if (d[at + 16] != 8 || d[at + 17] != 6)
                return fail("not 8-bit RGBA");
        } else if (type == "IDAT") {
            z.insert(z.end(), d.begin() + static_cast<long>(at + 8),
                     d.begin() + static_cast<long>(at + 8 + len));
        }
        at += 12 + len;
    }
    std::vector<uint8_t> raw;
    for (size_t at = 2; at + 5 <= z.size();) {
        bool final = z[at] & 1;
        if ((z[at] >> 1) != 0)
            return fail("a compressed block (only stored blocks are read here)");
        size_t len = z[at + 1] | (z[at + 2] << 8);
        raw.insert(raw.end(), z.begin() + static_cast<long>(at + 5),
                   z.begin() + static_cast<long>(at + 5 + len));
        at += 5 + len;
        if (final)
            break;
    }
    const size_t row = static_cast<size_t>(p.width) * 4;
    if (p.width <= 0 || raw.size() != (row + 1) * static_cast<size_t>(p.height))
        return fail("the pixel data does not match the size");
    for (int y = 0; y < p.height; ++y)
        p.rgba.insert(p.rgba.end(), raw.begin() + static_cast<long>(y * (row + 1) + 1),
                      raw.begin() + static_cast<long>((y + 1) * (row + 1)));
    return p;
}

}  // namespace velmora::e2e
