/*
 * Builds one JSON object per event as text and hands it to up to two sinks, an open file and an
 * in-memory list. Event does the assembling, with Quote and Number turning names and values into
 * JSON, and returns at once while neither sink is on. The file handle, capture flag and captured
 * lines are shared by the whole process and have no lock.
 */
#include "engine/Trace.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {
bool gCapture = false;
std::vector<std::string>& CapturedLines() {
    static std::vector<std::string> lines;
    return lines;
}
}  // namespace

std::FILE*& Trace::File() {
    static std::FILE* file = nullptr;
    return file;
}

bool Trace::Open(const std::string& path) {
    // An earlier trace is closed first, even if the new path then fails to open.
    Close();
    File() = std::fopen(path.c_str(), "w");
    if (File() == nullptr) {
        Log::Error("can't write the trace file '" + path + "'");
        return false;
    }
    return true;
}

void Trace::Close() {
    if (File() != nullptr) std::fclose(File());
    File() = nullptr;
}

bool Trace::Enabled() { return File() != nullptr || gCapture; }

void Trace::SetCapture(bool capture) { gCapture = capture; }
const std::vector<std::string>& Trace::Captured() { return CapturedLines(); }
void Trace::ClearCaptured() { CapturedLines().clear(); }

// Bytes from 0x20 up, UTF-8 sequences included, pass through unchanged. The unsigned cast matters:
// with a signed char, bytes above 0x7F would be negative and land in the control-character branch.
std::string Trace::Quote(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

std::string Trace::Number(double value) {
    // JSON has no NaN or infinity.
    if (!std::isfinite(value)) return "null";
    char buf[32];
    // Whole values keep all their digits: 1234567 gives 1234567.0, where %.6g would give
    // 1.23457e+06.
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.1f", value);
    } else {
        std::snprintf(buf, sizeof buf, "%.6g", value);
    }
    return buf;
}

void Trace::Event(std::string_view name, std::initializer_list<Field> fields) {
    if (!Enabled()) return;
    std::string line = "{\"f\":" + std::to_string(Time::FrameCount()) + ",\"t\":" + Number(Time::RealTime()) +
                       ",\"gt\":" + Number(Time::TimeSinceSceneLoad()) + ",\"ev\":" + Quote(name);
    for (const Field& f : fields) {
        line += "," + Quote(f.key) + ":";
        if (auto* i = std::get_if<long long>(&f.value)) line += std::to_string(*i);
        else if (auto* d = std::get_if<double>(&f.value)) line += Number(*d);
        else if (auto* b = std::get_if<bool>(&f.value)) line += *b ? "true" : "false";
        else line += Quote(std::get<std::string>(f.value));
    }
    line += "}";
    if (File() != nullptr) {
        std::fputs(line.c_str(), File());
        std::fputc('\n', File());
        // Flushing each line keeps finished events in the file if the process dies later.
        std::fflush(File());
    }
    // The move empties line, so it has to follow the file write.
    if (gCapture) CapturedLines().push_back(std::move(line));
}

}  // namespace engine
