/*
 * Hands the command line to the gallery's runner, whose result becomes the exit code.
 */
#include "gallery/gallery.h"

int main(int argc, char** argv) {
  return tessaly::gallery::Run(argc, argv);
}
