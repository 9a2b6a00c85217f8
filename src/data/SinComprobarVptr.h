#pragma once

// Marks a function whose downcasts the undefined-behaviour sanitizer must not check: SOCI's
// library exports no type information for its backends, so reaching a backend's own handle
// would be reported although the object is of that type.
#if defined(__GNUC__) || defined(__clang__)
#define SIN_COMPROBAR_VPTR __attribute__((no_sanitize("vptr")))
#else
#define SIN_COMPROBAR_VPTR
#endif
