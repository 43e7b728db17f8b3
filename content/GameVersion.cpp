// The game's version, shown by `kivalor --version` and given to its Debian package: the project's
// version in CMakeLists.txt.
namespace kivalor {

#if !defined(KIVALOR_VERSION)
#error "KIVALOR_VERSION comes from the project's version (CMakeLists.txt)"
#endif

const char* GameVersion() { return KIVALOR_VERSION; }

}  // namespace kivalor
