/*
 * Reads a drawing's sprite settings from the start tag of its root element, scanning the text by
 * hand instead of building an XML tree. Read loads the whole file and passes it to Parse, which
 * finds the root, insists that it is svg, gathers the tag's attributes into a map and then checks
 * the settings one after another. An absent setting leaves its field as it was, so a fresh object
 * yields the defaults. The first bad value ends the parse, and fields set before it keep their new
 * values.
 */
#include "SvgInfo.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace atlastool {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// "1 2.5 3" → numbers; false unless there are exactly count finite numbers.
bool ReadNumbers(const std::string& text, std::size_t count, std::vector<float>& out) {
    // Commas count as spaces, so "0.5,0.5" gives two numbers. On false, out may still hold the
    // numbers read before the failure.
    out.clear();
    std::string cleaned = text;
    for (char& c : cleaned) {
        if (c == ',') c = ' ';
    }
    std::istringstream in(cleaned);
    std::string word;
    while (in >> word) {
        char* end = nullptr;
        float v = std::strtof(word.c_str(), &end);
        // The whole word must be used up, so "5px" fails at the p. strtof also accepts "nan" and
        // "inf" and turns an overflow such as 1e99 into infinity, hence isfinite. The range checks
        // in Parse rely on this, as a NaN would slip past v[0] <= 0.
        if (end == word.c_str() || *end != '\0' || !std::isfinite(v)) return false;
        out.push_back(v);
    }
    return out.size() == count;
}

// The start of the root element's name, skipping the XML declaration, comments and doctype.
std::size_t FindRoot(const std::string& text) {
    std::size_t i = 0;
    while ((i = text.find('<', i)) != std::string::npos) {
        // Comments are tested first because they also begin with "<!", yet must run to "-->": a
        // '>' inside one does not end it.
        if (text.compare(i, 4, "<!--") == 0) {
            std::size_t end = text.find("-->", i + 4);
            if (end == std::string::npos) return std::string::npos;
            i = end + 3;
        } else if (text.compare(i, 2, "<?") == 0 || text.compare(i, 2, "<!") == 0) {
            std::size_t end = text.find('>', i);
            if (end == std::string::npos) return std::string::npos;
            i = end + 1;
        } else {
            return i + 1;
        }
    }
    return std::string::npos;
}

}  // namespace

bool SvgInfo::Read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": can't be read";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

bool SvgInfo::Parse(const std::string& text, const std::string& name, std::string& error) {
    std::size_t at = FindRoot(text);
    std::size_t nameEnd = at;
    while (nameEnd != std::string::npos && nameEnd < text.size() && !IsSpace(text[nameEnd]) && text[nameEnd] != '>' &&
           text[nameEnd] != '/') {
        ++nameEnd;
    }
    if (at == std::string::npos || nameEnd == std::string::npos) {
        error = name + ": not an SVG file (no root element)";
        return false;
    }
    std::string root = text.substr(at, nameEnd - at);
    if (root != "svg" && root != "svg:svg") {
        error = name + ": not an SVG file (the root element is <" + root + ">)";
        return false;
    }
    // Attributes up to the end of the start tag.
    std::map<std::string, std::string> attrs;
    std::size_t i = nameEnd;
    for (;;) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i >= text.size()) {
            error = name + ": the <svg> tag is not closed";
            return false;
        }
        // A '/' here belongs to a self-closing tag, which ends the attributes just as '>' does.
        if (text[i] == '>' || text[i] == '/') break;
        std::size_t eq = text.find('=', i);
        if (eq == std::string::npos) {
            error = name + ": a malformed attribute in the <svg> tag";
            return false;
        }
        std::string key = text.substr(i, eq - i);
        while (!key.empty() && IsSpace(key.back())) key.pop_back();
        std::size_t q = eq + 1;
        while (q < text.size() && IsSpace(text[q])) ++q;
        if (q >= text.size() || (text[q] != '"' && text[q] != '\'')) {
            error = name + ": attribute '" + key + "' of the <svg> tag has no quoted value";
            return false;
        }
        // Only the kind of quote that opened the value closes it, so '>' or the other quote may
        // stand inside. The value is kept raw, with entities undecoded, and a repeated key keeps
        // its last value.
        std::size_t close = text.find(text[q], q + 1);
        if (close == std::string::npos) {
            error = name + ": attribute '" + key + "' of the <svg> tag is not closed";
            return false;
        }
        attrs[key] = text.substr(q + 1, close - q - 1);
        i = close + 1;
    }

    std::vector<float> v;
    auto bad = [&](const std::string& key, const std::string& want) {
        error = name + ": " + key + "=\"" + attrs[key] + "\" must be " + want;
        return false;
    };
    if (attrs.count("data-ppu")) {
        // ReadNumbers must come first in each of these checks: v[0] is sure to exist only once it
        // has returned true.
        if (!ReadNumbers(attrs["data-ppu"], 1, v) || v[0] <= 0) return bad("data-ppu", "a number above 0");
        ppu = v[0];
    }
    if (attrs.count("data-scale")) {
        if (!ReadNumbers(attrs["data-scale"], 1, v) || v[0] <= 0 || v[0] > 16) {
            return bad("data-scale", "a number above 0, at most 16");
        }
        scale = v[0];
    }
    if (attrs.count("data-pivot")) {
        if (!ReadNumbers(attrs["data-pivot"], 2, v)) return bad("data-pivot", "two numbers (x y, 0..1 from the lower-left)");
        pivotX = v[0];
        pivotY = v[1];
    }
    if (attrs.count("data-border")) {
        if (!ReadNumbers(attrs["data-border"], 4, v) || v[0] < 0 || v[1] < 0 || v[2] < 0 || v[3] < 0) {
            return bad("data-border", "four numbers of 0 or more (left bottom right top)");
        }
        for (int k = 0; k < 4; ++k) border[k] = v[static_cast<std::size_t>(k)];
    }
    return true;
}

}  // namespace atlastool
