// Defaults for the sanitizer build, linked into each of its programs so that a test started by hand, by ctest or by
// `./dev faults` meets the same checks. A setting in ASAN_OPTIONS still wins. See docs/testing.md.
#if defined(__SANITIZE_ADDRESS__)

// The runtime's guess at the bounds of a thread's dynamic TLS block reads the two words before any block that starts
// 16 bytes past a page as glibc 2.19's block header. With glibc 2.36 the block is an ordinary allocation, so the guess
// takes the allocator's own header for bounds, and the leak checker scans from a wild address at exit and dies. Mesa's
// threads hold such blocks. Without the guess the blocks are still scanned, as allocations reachable from the thread's
// static TLS, so the leak check loses nothing.
extern "C" const char* __asan_default_options() {  // NOLINT: the runtime looks this name up
  return "intercept_tls_get_addr=0";
}

#endif
