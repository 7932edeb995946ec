/*
 * Reads an SVG file into one or more drawings and renders them to PNG. ReadDrawings takes the YAML
 * out of the text, expands it into named members with their parameters, and fills those into a
 * copy of the SVG. Pixels and size come only with Render, so it has to run before anything that
 * needs them.
 */
#include "content/pictures/drawing.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/numbers.h"
#include "base/strict_read.h"
#include "content/documents/overrides.h"
#include "content/documents/parameters.h"
#include "content/documents/yaml.h"
#include "content/pictures/filter_program.h"
#include "content/project/cache.h"

namespace tessaly::content {
namespace {

using base::Value;

struct Metadata {
  float density = 3;
  engine::Insets border;
  bool atlas = true;
  Value params = Value::Map();
  Value variants;
  int frames = 0;

  void Describe(base::Fields& fields) {
    fields.Optional("density", density);
    fields.Optional("border", border);
    fields.Optional("atlas", atlas);
    fields.Optional("params", params);
    fields.Optional("variants", variants);
    fields.Optional("frames", frames);
  }
};

/// Blanks the element in `svg`, but keeps its lines, by which the renderer reports errors.
Metadata TakeMetadata(std::string& svg, const Source& source) {
  constexpr std::string_view kOpening = "<metadata>";
  const std::size_t opening = svg.find(kOpening);
  if (opening == std::string::npos) return {};
  const std::size_t begin = opening + kOpening.size();
  // Without a closing tag, all the rest of the file counts as YAML.
  const std::size_t length = std::min(svg.find("</metadata>", begin), svg.size()) - begin;
  const std::string yaml = svg.substr(begin, length);
  svg.replace(begin, length, std::ranges::count(yaml, '\n'), '\n');
  const int line = 1 + static_cast<int>(std::count(svg.begin(), svg.begin() + begin, '\n'));
  return base::ReadStrictly<Metadata>(ParseYaml(yaml, source.Origin(line)));
}

/// The name and the parameters of each picture.
Value::Map FamilyMembers(const std::string& name, const Metadata& metadata) {
  Value::Map variants;
  if (metadata.variants.IsNull()) {
    variants.emplace_back(name, metadata.params);
  } else {
    for (const auto& [variant, values] : metadata.variants.AsMap()) {
      // Each variant starts from the shared params and has its own values merged in.
      Merge(variants.emplace_back(name + "_" + variant, metadata.params).second, values);
    }
  }
  if (metadata.frames <= 0) return variants;

  Value::Map frames;
  // With 4 frames, `icon` becomes icon_00 to icon_03, and t takes 0, 0.25, 0.5 and 0.75, never 1.
  for (auto& [variant, parameters] : variants) {
    for (int frame = 0; frame < metadata.frames; ++frame) {
      parameters.Set("frame", frame);
      parameters.Set("t", static_cast<double>(frame) / metadata.frames);
      frames.emplace_back(fmt::format("{}_{:02}", variant, frame), parameters);
    }
  }
  return frames;
}

int BigEndianAt(std::string_view bytes, std::size_t offset) {
  int number = 0;
  // Unsigned, as a negative char would fill the higher bits with ones. The bytes 0, 0, 2, 0 give
  // 512.
  for (const unsigned char byte : bytes.substr(offset, 4)) number = number << 8 | byte;
  return number;
}

}  // namespace

void Drawing::Render(Cache& cache) {
  const std::string zoom = base::NumberText(density);
  // The zoom is part of the key, as the same SVG has other pixels at another density. When the
  // renderer fails, the exception leaves the width at 0 and nothing in the cache.
  png = cache.Get("svg 1 " + zoom + svg, [&] { return RunFilter({"rsvg-convert", "--zoom", zoom}, svg); });
  // The header of a PNG file has the size at a fixed place.
  width = BigEndianAt(png, 16);
  height = BigEndianAt(png, 20);
}

std::vector<Drawing> ReadDrawings(const Source& source) {
  std::string svg = source.Read();
  const Metadata metadata = TakeMetadata(svg, source);
  std::vector<Drawing> drawings;
  for (const auto& [name, parameters] : FamilyMembers(source.name, metadata)) {
    drawings.push_back({.source = source,
                        .name = name,
                        .svg = parameters.AsMap().empty() ? svg : Substitute(svg, parameters),
                        .density = metadata.density,
                        .border = metadata.border,
                        .mayShareTexture = metadata.atlas});
  }
  return drawings;
}

}  // namespace tessaly::content
