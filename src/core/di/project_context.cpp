/*
 * Sets up one project context for the running application and offers lookups in the global context
 * as static functions. `InitializeStatic` finds the component in the scene or instantiates the
 * template, and `InitializeContext` sets the flag, registers the container and starts it.
 * `OnCreate` leads to the same method, so whichever comes first does the work.
 */
#include "core/di/project_context.h"

#include "core/logging/z_log.h"
#include "engine/assets/resources.h"
#include "engine/scene/application.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace tessaly::core {

namespace {

const ZLogAttribute kLogTag{ProjectContext::kTag};

struct ProjectState {
  bool isInitialized = false;
};

bool HasInitialized() {
  return engine::Application::Exists() && engine::System<ProjectState>().isInitialized;
}

}  // namespace

base::Object* ProjectContext::GetInstance(Type type) {
  InitializeStatic();
  return GetGlobalContext().GetInstanceOfType(type);
}

bool ProjectContext::TryGetInstance(Type type, base::Object*& object) {
  return GetGlobalContext().TryGetInstanceOfType(type, object);
}

void ProjectContext::RegisterContext(IContext& context) {
  InitializeStatic();
  GetGlobalContext().RegisterContext(context);
}

bool ProjectContext::UnregisterContext(IContext& context) {
  return GetGlobalContext().UnregisterContext(context);
}

bool ProjectContext::IsContextRegistered(const IContext& context) {
  return GetGlobalContext().IsContextRegistered(context);
}

bool ProjectContext::IsProjectContext() {
  // The flag alone is not enough: it is set before the context is registered, and contexts can be
  // unregistered later.
  return HasInitialized() && GetGlobalContext().ContextCount() > 0;
}

void ProjectContext::OnCreate() {
  InitializeContext();
}

void ProjectContext::InitializeStatic() {
  if (HasInitialized()) return;
  base::Ref<ProjectContext> context = engine::FindInScene<ProjectContext>();
  if (!context) {
    const auto& description = engine::Resources::Require<engine::Template>("ProjectContext");
    context = engine::Instantiate(description.Root()).GetComponentInChildren<ProjectContext>();
  }
  // If `OnCreate` has already run for this context, the flag is set and its container registered,
  // so the call changes nothing.
  if (context) context->InitializeContext();
}

void ProjectContext::InitializeContext() {
  if (HasInitialized()) {
    // A second project context, for instance one in a scene loaded later, finds the flag set
    // without being registered itself, and removes its own node.
    if (!IsContextRegistered(InternalContext())) GetNode().Destroy();
    return;
  }
  // First of all, since the services look each other up while they are being bound.
  engine::System<ProjectState>().isInitialized = true;
  GetNode().KeepAcrossScenes();
  GetGlobalContext().RegisterContext(InternalContext());
  // Comes after the registration, so that services can be found through the global context while
  // they start.
  Initialize();
}

}  // namespace tessaly::core
