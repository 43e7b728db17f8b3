/*
 * Formats the components into a fixed 96-byte buffer; longer text is cut, still terminated.
 */
#include "engine/Vec3.h"

#include <cstdio>

namespace engine {

std::string Vec3::ToString() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f, %.1f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z));
    return buf;
}

}  // namespace engine
