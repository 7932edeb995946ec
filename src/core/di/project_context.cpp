#include "core/di/project_context.h"

#include "engine/assets/resources.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace tessaly::core {

namespace {

bool isInitialized = false;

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
  return isInitialized && GetGlobalContext().ContextCount() > 0;
}

void ProjectContext::OnCreate() {
  InitializeContext();
}

void ProjectContext::InitializeStatic() {
  if (isInitialized) return;
  base::Ref<ProjectContext> context = engine::FindInScene<ProjectContext>();
  if (!context) {
    const auto& description = engine::Resources::Require<engine::Template>("ProjectContext");
    context = engine::Instantiate(description.Root()).GetComponentInChildren<ProjectContext>();
  }
  if (context) context->InitializeContext();
}

void ProjectContext::InitializeContext() {
  if (isInitialized) {
    if (!IsContextRegistered(InternalContext())) GetNode().Destroy();
    return;
  }
  // First of all, since the services look each other up while they are being bound.
  isInitialized = true;
  GetNode().KeepAcrossScenes();
  GetGlobalContext().RegisterContext(InternalContext());
  Initialize();
}

}  // namespace tessaly::core
