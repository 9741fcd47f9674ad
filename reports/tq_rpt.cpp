// Load of the reports library.
namespace tq {
const char* reportsLibraryName() { return "tq_rpt"; }
}  // namespace tq
