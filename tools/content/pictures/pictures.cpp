#include "content/pictures/pictures.h"

#include "content/pictures/atlas.h"
#include "content/project/in_parallel.h"
#include "content/project/project.h"
#include "engine/drawing/picture.h"
#include "engine/drawing/pixel_form.h"

namespace tessaly::content {
namespace {

using base::Value;

/// The drawings of one top folder of a bundle share pages, so a screen loads few textures beyond its own, and a
/// picture that shows elsewhere, such as a feature's widget in a match, does not bring the pages of its screens. Those
/// of one `engine::PixelForm` share them, so that the driver's copy of a page of white or grey drawings holds one or
/// two channels rather than four.
struct Atlas {
  std::string bundle;
  std::string folder;
  engine::PixelForm form = engine::PixelForm::Colour;

  auto operator<=>(const Atlas&) const = default;
};

struct Page {
  Atlas atlas;
  AtlasPage layout;
  std::string png;
};

std::vector<Drawing> RenderAll(Project& project) {
  std::vector<Drawing> drawings;
  project.ForEach("*.svg", [&](const Source& source) {
    for (Drawing& drawing : ReadDrawings(source)) {
      if (source.bundle.empty() && source.path.ends_with(".bundle.svg")) {
        drawing.source.bundle = drawing.name + ".bundle";
        drawing.name.erase(0, drawing.name.rfind('/') + 1);
      }
      drawings.push_back(std::move(drawing));
    }
  });
  InParallel(drawings.size(), [&](std::size_t index) {
    project.Try(drawings[index].source.Origin(), [&] { drawings[index].Render(project.GetCache()); });
  });
  std::erase_if(drawings, [](const Drawing& drawing) { return drawing.width == 0; });
  return drawings;
}

BuiltAsset SpriteAt(const AtlasPage::Slot& slot, const AtlasPage& page, const std::string& texture) {
  const Drawing& drawing = *slot.drawing;
  const float density = drawing.density;
  const engine::Insets border{drawing.border.left * density, drawing.border.top * density,
                              drawing.border.right * density, drawing.border.bottom * density};
  if (border.Total().x > drawing.width || border.Total().y > drawing.height) {
    throw base::Error("the border is wider than the picture");
  }
  const Value::List rect{slot.column, page.height - slot.row - drawing.height, drawing.width, drawing.height};
  return {.kind = engine::AssetKind::Sprite,
          .origin = drawing.source.Origin(),
          .description = Value::Map{
              {"texture", texture}, {"rect", rect}, {"border", base::ToValue(border)}, {"density", density}}};
}

engine::PixelForm FormOf(const Drawing& drawing) {
  const auto picture = engine::Picture::Decode(base::AsBytes(drawing.png));
  return picture ? engine::NarrowestPixelForm(picture->rgba) : engine::PixelForm::Colour;
}

/// The first folder of its name inside its bundle; pictures at the bundle's top share one atlas.
std::string AtlasFolder(const Source& source) {
  const std::size_t slash = source.name.find('/');
  return slash == std::string::npos ? std::string() : source.name.substr(0, slash);
}

void AddPage(Project& project, Page& page) {
  const std::string texture = ".pages/" + std::to_string(project.Bundles()[page.atlas.bundle].assets.size());
  project.Add(page.atlas.bundle, texture, {.kind = engine::AssetKind::Texture, .contents = std::move(page.png)});
  for (const AtlasPage::Slot& slot : page.layout.slots) {
    project.Try(slot.drawing->source.Origin(),
                [&] { project.Add(page.atlas.bundle, slot.drawing->name, SpriteAt(slot, page.layout, texture)); });
  }
}

}  // namespace

void BuildPictures(Project& project) {
  const std::vector<Drawing> drawings = RenderAll(project);

  std::map<Atlas, std::vector<const Drawing*>> atlases;
  for (const Drawing& drawing : drawings) {
    const Source& source = drawing.source;
    if (source.bundle.empty()) {
      project.Try(source.Origin(), [&] { project.AddFile(drawing.name + ".png", drawing.png); });
    } else {
      atlases[{source.bundle, AtlasFolder(source), FormOf(drawing)}].push_back(&drawing);
    }
  }

  std::vector<Page> pages;
  for (const auto& [atlas, members] : atlases) {
    for (AtlasPage& layout : PackAtlas(members)) pages.push_back({atlas, std::move(layout)});
  }
  InParallel(pages.size(), [&](std::size_t index) {
    project.Try(0, [&] { pages[index].png = pages[index].layout.Png(project.GetCache()); });
  });
  for (Page& page : pages) AddPage(project, page);
}

}  // namespace tessaly::content
