/*
 * Passes one type registry through the registration function of each layer in turn, from the
 * engine to the shell. These functions share the name `RegisterComponents`, so the namespace in
 * front picks the layer. No layer is found by itself here: a new one needs both its include and
 * its call.
 */
#include "shell/register_all_components.h"

#include "awards/register_components.h"
#include "banners/register_components.h"
#include "core/register_components.h"
#include "daily_challenge/register_components.h"
#include "engine/register_components.h"
#include "events/register_components.h"
#include "game/register_components.h"
#include "game_screen/register_components.h"
#include "level_tools/register_components.h"
#include "liveops/register_components.h"
#include "net/register_components.h"
#include "platform/register_components.h"
#include "presentation/register_components.h"
#include "prompts/register_components.h"
#include "shell/register_components.h"
#include "storage/register_components.h"
#include "tournaments/register_components.h"
#include "ui/register_components.h"

namespace tessaly::shell {

void RegisterAllComponents(engine::TypeRegistry& types) {
  engine::RegisterComponents(types);
  core::RegisterComponents(types);
  platform::RegisterComponents(types);
  storage::RegisterComponents(types);
  net::RegisterComponents(types);
  game::RegisterComponents(types);
  presentation::RegisterComponents(types);
  ui::RegisterComponents(types);
  banners::RegisterComponents(types);
  prompts::RegisterComponents(types);
  awards::RegisterComponents(types);
  game_screen::RegisterComponents(types);
  daily_challenge::RegisterComponents(types);
  tournaments::RegisterComponents(types);
  events::RegisterComponents(types);
  level_tools::RegisterComponents(types);
  liveops::RegisterComponents(types);
  // This covers the boot types, the windows and the shell's own feature configs, so `RegisterBoot`
  // needs no call here.
  shell::RegisterComponents(types);
}

}  // namespace tessaly::shell
