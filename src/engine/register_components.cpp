/*
 * Names the component types of the audio, canvas, layout, widget, drawing, text and effects
 * headers to the registry that the caller passes in. The types travel as template arguments and no
 * component is created here, so the selection is fixed at compile time. The function keeps no
 * state and returns nothing: its one effect is through the calls on the registry.
 */
#include "engine/register_components.h"

#include "engine/audio/audio_source.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/raycaster.h"
#include "engine/canvas/rect_clip.h"
#include "engine/drawing/image.h"
#include "engine/drawing/input_blocker.h"
#include "engine/drawing/material.h"
#include "engine/drawing/raw_image.h"
#include "engine/drawing/sprite_mask.h"
#include "engine/drawing/texture_camera.h"
#include "engine/effects/clip_player.h"
#include "engine/effects/particle_system.h"
#include "engine/layout/fitters.h"
#include "engine/layout/grid_layout_group.h"
#include "engine/layout/layout_element_component.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/scene/type_registry.h"
#include "engine/text/label.h"
#include "engine/text/plain_text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_input.h"

namespace tessaly::engine {

// A further component type needs its header among the includes above as well as its name in an Add
// list.
void RegisterComponents(TypeRegistry& types) {
  types.Add<AudioSource>();
  types.Add<Canvas, CanvasScaler, CanvasGroup, Raycaster, RectClip>();
  types.Add<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
  types.Add<LayoutElement, ContentSizeFitter, AspectRatioFitter>();
  types.Add<Button, ScrollView, TextInput, Dropdown>();
  types.Add<Image, RawImage, InputBlocker, SpriteMask, Material>();
  types.Add<Label, PlainText>();
  types.Add<ParticleSystem>();
  types.Add<Image, RawImage, InputBlocker, SpriteMask, TextureCamera, Material>();
  types.Add<ParticleSystem, ClipPlayer>();
}

}  // namespace tessaly::engine
