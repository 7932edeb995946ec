#pragma once

// What the sanitizers are told in every test program. Included once, by each program's main.

#ifdef __SANITIZE_ADDRESS__
/// The leak checker's own record of the thread storage of libraries loaded late (the GL driver's among them) now and
/// then holds a wrong range, and the checker then fails on its own reading it: that storage is left out of its search
/// for pointers. No test keeps its memory there.
extern "C" const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}
#endif

#ifdef __SANITIZE_THREAD__
/// The software renderer's own threads synchronise in ways that the sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {
  return "race:swrast_dri.so\n";
}
#endif
