/*
 * Advances the particle effects of one scene and turns that scene's renderers into a sorted list
 * of draw items. Render builds into the member frame through BuildFrame, then passes it to the
 * backend. BuildFrame runs in a fixed order: view, renderers, sorting groups, hooks, sort.
 * Renderers and effects belonging to another scene are skipped.
 */
#include "engine/RenderSystem.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/DebugOverlay.h"
#include "engine/Log.h"
#include "engine/NightLook.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderBackend.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/SortingGroup.h"
#include "engine/TextureRegistry.h"
#include "engine/Time.h"

namespace engine {

int RenderSystem::AddDrawHook(DrawHook hook) {
    // Ids count up from 1 and are not reused after a removal, so an old id can't remove a newer
    // hook.
    hooks.push_back({nextHookId, std::move(hook)});
    return nextHookId++;
}

void RenderSystem::RemoveDrawHook(int id) {
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [&](const Hook& h) { return h.id == id; }), hooks.end());
}

void RenderSystem::Animate(Scene& scene, float gameStep, float realStep) {
    ParticleSystem::All();  // close gaps before walking
    // Effects started by hits during this walk join it; destroyed ones leave gaps.
    for (std::size_t i = 0; i < ParticleSystem::AllCount(); ++i) {
        ParticleSystem* ps = ParticleSystem::AllAt(i);
        // The null test comes first because an effect simulated earlier in this walk may have
        // removed this one.
        if (ps == nullptr || &ps->gameObject().GetScene() != &scene || !ps->IsActiveAndEnabled()) continue;
        ps->Simulate(gameStep, realStep);
    }
}

void RenderSystem::BuildFrame(Scene& scene, DrawList& list) {
    list.Clear();
    list.screenWidth = Screen::Width();
    list.screenHeight = Screen::Height();
    list.timeSeconds = static_cast<float>(Time::GameTime());
    list.globalTint = NightLook::CurrentTint();
    RenderContext context;
    if (Camera* cam = Camera::Main()) {
        list.worldView = cam->WorldView();
        list.viewportPixels = cam->PixelRect();
        list.clearColor = cam->backgroundColor;
        context.worldView = list.worldView;
    } else {
        Log::WarningOnce("render-no-camera", "scene '" + scene.Name() + "' has no camera; drawing the default view");
        list.viewportPixels = {0, 0, static_cast<float>(list.screenWidth), static_cast<float>(list.screenHeight)};
        context.worldView = list.worldView;
    }

    // Read once, so Begin, Note and Apply either all run for this frame or none do.
    bool grouping = SortingGroup::Count() > 0;
    if (grouping) groups.Begin();
    for (Renderer* r : Renderer::All()) {
        if (&r->gameObject().GetScene() != &scene || r->drawnByInterface || !r->IsActiveAndEnabled()) continue;
        auto first = static_cast<std::uint32_t>(list.items.size());
        r->AppendDraw(list, context);
        // The range is half-open: a renderer adding 3 items to a list of 5 is noted as 5 to 8.
        if (grouping) groups.Note(*r, first, static_cast<std::uint32_t>(list.items.size()));
    }
    // Must come before Sort, which moves items away from the noted indexes.
    if (grouping) groups.Apply(list);
    for (std::size_t i = 0; i < hooks.size(); ++i) hooks[i].call(scene, list);
    list.Sort();
}

void RenderSystem::Render(Scene& scene, const DebugOverlay& overlay) {
    BuildFrame(scene, frame);
    // The frame is already built here, so LastFrame stays current without a backend.
    if (backend == nullptr) return;
    backend->Draw(frame, TextureRegistry::Instance());
    if (overlay.Visible()) backend->DrawOverlay(overlay);
}

}  // namespace engine
