// Packs the files that a manifest lists into one ZVR package; see src/storage/zvr/FORMAT.md. Errors go to standard
// output, where `ZVRDataPacker` collects them.

#include <CLI/CLI.hpp>
#include <iostream>

#include "base/fields.h"
#include "base/files.h"
#include "base/json.h"
#include "storage/zvr/zvr_package_writer.h"

int main(int argc, char** argv) {
  using namespace tessaly;

  std::string input;
  std::string output;
  std::string manifestFile;
  CLI::App options("Writes OUT/<package_name>.zvr from the files that a manifest lists.", "zvrpacker");
  options.add_option("-i", input, "The directory that the manifest's paths lead into")->type_name("DIR")->required();
  options.add_option("-o", output, "Where the package goes")->type_name("OUT")->required();
  options.add_option("-c", manifestFile, "The manifest, zvr_content.json")->type_name("MANIFEST")->required();

  try {
    options.parse(argc, argv);
    // The manifest is read and converted in full before packing starts, so a malformed one ends
    // the run without `PackZvrDirectory` being called.
    const auto manifest = base::FromValue<storage::ZvrContentData>(base::ParseJson(base::ReadTextFile(manifestFile)));
    storage::PackZvrDirectory(input, manifest, output);
    return 0;
  } catch (const CLI::ParseError& error) {
    // CLI11 also reports a request for help by throwing, and `exit` then prints the help and
    // returns 0. This handler must stay ahead of the general one, since `ParseError` derives from
    // `std::exception` and would otherwise be reported as a failure with code 1.
    return options.exit(error, std::cout, std::cout);
  } catch (const std::exception& error) {
    std::cout << "zvrpacker: " << error.what() << '\n';
    return 1;
  }
}
