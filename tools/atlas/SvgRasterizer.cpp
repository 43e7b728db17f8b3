/*
 * Renders one SVG to a PNG through an external program and writes the settings that go with it.
 * Run clears earlier outputs, has SvgInfo read the drawing, passes the zoom to RunProgram and
 * checks the border against the rendered size. Both outputs are made under a .part name and
 * renamed at the end, so the final names appear only after those checks have passed.
 */
#include "SvgRasterizer.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <stb_image.h>

#include "SvgInfo.h"

extern char** environ;

namespace atlastool {

namespace {

// Nine significant digits are enough to bring any float back exactly. 100 is written without a
// decimal point, which the packer's value<double>() accepts too.
std::string Number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
    return buf;
}

// Runs a program with arguments (no shell, so file names are taken as they are); its exit code,
// or -1 when it could not start or was killed.
int RunProgram(const std::vector<std::string>& args) {
    // These pointers reach into args, which must not be empty and outlives the call. The closing
    // nullptr marks the end of the list for posix_spawnp.
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

}  // namespace

bool SvgRasterizer::Run(const std::string& svgPath, const std::string& pngPath, const std::string& metaPath,
                        std::string& error) const {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Removed before any check, so a failed run does not leave an earlier result looking current.
    fs::remove(pngPath, ec);
    fs::remove(metaPath, ec);
    if (!fs::is_regular_file(svgPath, ec)) {
        error = svgPath + ": the SVG file does not exist";
        return false;
    }
    SvgInfo info;
    if (!info.Read(svgPath, error)) return false;

    fs::create_directories(fs::path(pngPath).parent_path(), ec);
    std::string tmpPng = pngPath + ".part";
    // An absolute path starts with '/', so a file name beginning with '-' can't be taken for an
    // option.
    std::string svgAbsolute = fs::absolute(svgPath, ec).string();
    int code = RunProgram({rsvg, "--zoom", Number(info.Zoom()), "--format", "png", "--output", tmpPng, svgAbsolute});
    if (code != 0) {
        fs::remove(tmpPng, ec);
        error = svgPath + ": rsvg-convert could not render it" +
                (code < 0 ? std::string(" (could not run '") + rsvg + "')" : " (exit " + std::to_string(code) + ")");
        return false;
    }
    int w = 0, h = 0, channels = 0;
    if (stbi_info(tmpPng.c_str(), &w, &h, &channels) == 0 || w <= 0 || h <= 0) {
        fs::remove(tmpPng, ec);
        error = svgPath + ": rendered to an empty or unreadable image";
        return false;
    }
    float zoom = info.Zoom();
    float border[4];
    // From SVG units to whole atlas pixels: data-ppu 50 with data-scale 2 gives zoom 4, so 10
    // units become 40 pixels. Opposite sides may together equal the picture's size but not exceed
    // it.
    for (int k = 0; k < 4; ++k) border[k] = std::round(info.border[k] * zoom);
    if (border[0] + border[2] > static_cast<float>(w) || border[1] + border[3] > static_cast<float>(h)) {
        fs::remove(tmpPng, ec);
        error = svgPath + ": data-border is wider than the picture";
        return false;
    }
    std::string tmpMeta = metaPath + ".part";
    {
        std::ofstream meta(tmpMeta, std::ios::trunc);
        meta << "ppu = " << Number(info.PixelsPerUnit()) << "\n"
             << "pivot = [" << Number(info.pivotX) << ", " << Number(info.pivotY) << "]\n"
             << "border = [" << Number(border[0]) << ", " << Number(border[1]) << ", " << Number(border[2]) << ", "
             << Number(border[3]) << "]\n";
        if (!meta) {
            fs::remove(tmpPng, ec);
            error = metaPath + ": can't be written";
            return false;
        }
    }
    fs::rename(tmpPng, pngPath, ec);
    if (!ec) fs::rename(tmpMeta, metaPath, ec);
    if (ec) {
        error = pngPath + ": can't be written (" + ec.message() + ")";
        return false;
    }
    return true;
}

}  // namespace atlastool
