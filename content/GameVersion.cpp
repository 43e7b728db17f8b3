// The game's version, shown by `kivalor --version`.
namespace kivalor {

const char* GameVersion() { return "0.1.0"; }

}  // namespace kivalor
