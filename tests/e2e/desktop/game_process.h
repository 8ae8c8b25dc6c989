#pragma once
// The real program run as a child process, its standard output read line by
// line, and the screenshot it wrote read back as pixels.

#include <gtest/gtest.h>

#include <stb_image.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

// Reads the PNG the game wrote, as 8-bit RGBA.
inline std::optional<Picture> ReadPng(const std::filesystem::path& path, std::string* error) {
    Picture p;
    int channels = 0;
    stbi_uc* pixels = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
    if (!pixels) {
        *error = path.string() + ": " + stbi_failure_reason();
        return std::nullopt;
    }
    p.rgba.assign(pixels, pixels + static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4);
    stbi_image_free(pixels);
    return p;
}

}  // namespace velmora::e2e
