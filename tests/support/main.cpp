#include <gmock/gmock.h>

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}

#ifdef __SANITIZE_THREAD__
/// The software renderer's own threads synchronise in ways that the sanitizer cannot see.
extern "C" const char* __tsan_default_suppressions() {
  return "race:swrast_dri.so\n";
}
#endif
