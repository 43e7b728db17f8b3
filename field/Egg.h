#pragma once
// The kinds of defender an egg (or the meat plant's sprout) holds. The numbers are shared by the
// button bar (a button's index is its kind), the crystals and each defender class's kind constant.
namespace kivalor {

struct Egg {
    enum Type : int { Plant = 0, Ruby = 1, Emerald = 2, Crystal = 3, Tornado = 4, Topaz = 5 };
    static constexpr int kKindCount = 6;

    static constexpr bool IsKind(int kind) { return kind >= 0 && kind < kKindCount; }
    // "plant", "ruby", "emerald", "crystal", "tornado", "topaz"; "none" for any other number. These
    // are the kind names of the data files and of the trace.
    static const char* Name(int kind);
    // The kind of a name, or -1.
    static int FromName(const char* name);
};

}  // namespace kivalor
