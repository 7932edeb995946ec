// The installed PNG decoder, compiled anew so that the fuzzer and the address sanitizer can see into it.

// JPEG is here only so that the target can tell a picture's size.
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
