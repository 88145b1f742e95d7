// Empty bodies of routines that are called but not written yet, one line each. This file only shrinks.
// clang-format off
// includes
namespace corvane {
// routines
}  // namespace corvane
