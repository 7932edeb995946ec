// The installed picture decoder, compiled anew so that the fuzzer and the address sanitizer can see into it.

// The game passes it no other formats.
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
