#include "shell/register_components.h"

#include "shell/register_boot.h"
#include "shell/windows/register_windows.h"

namespace tessaly::shell {

void RegisterComponents(engine::TypeRegistry& types) {
  RegisterBoot(types);
  RegisterWindows(types);
}

}  // namespace tessaly::shell
