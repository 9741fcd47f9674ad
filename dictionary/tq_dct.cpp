// Load and unload of the data library.
namespace tq {
// Name of this library as it reports itself in diagnostics.
const char* dictionaryLibraryName() { return "tq_dct"; }
}  // namespace tq
