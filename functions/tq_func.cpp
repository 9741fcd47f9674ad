// Load of the shared functions library.
namespace tq {
const char* functionsLibraryName() { return "tq_func"; }
}  // namespace tq
