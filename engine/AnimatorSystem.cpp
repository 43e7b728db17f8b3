/*
 * Keeps one process-wide list of animators and steps those of a given scene. Track and Untrack
 * edit the list, and Animate copies the scene's entries into handles before advancing them, so
 * code run by Advance can change the list without upsetting the loop.
 */
#include "engine/AnimatorSystem.h"

#include <algorithm>

#include "engine/Animator.h"
#include "engine/Scene.h"

namespace engine {

namespace {

std::vector<Animator*>& Tracked() {
    static std::vector<Animator*> tracked;
    return tracked;
}

}  // namespace

void AnimatorSystem::Track(Animator& animator) { Tracked().push_back(&animator); }

void AnimatorSystem::Untrack(Animator& animator) {
    auto& list = Tracked();
    list.erase(std::remove(list.begin(), list.end(), &animator), list.end());
}

std::size_t AnimatorSystem::TrackedCount() { return Tracked().size(); }

void AnimatorSystem::Animate(Scene& scene, float gameStep, float realStep) {
    // A snapshot: events may add animators (they start next frame) or switch others off.
    batch.clear();
    for (Animator* a : Tracked()) {
        if (&a->gameObject().GetScene() == &scene) batch.emplace_back(a);
    }
    for (const Handle<Animator>& h : batch) {
        Animator* a = h.Get();
        // Checked just before each advance, so an animator freed or stopped by an earlier one is
        // skipped this same frame.
        if (a == nullptr || !a->IsRunning() || !a->IsActiveAndEnabled()) continue;
        a->Advance(a->updateMode == Animator::UpdateMode::Unscaled ? realStep : gameStep);
    }
}

}  // namespace engine
