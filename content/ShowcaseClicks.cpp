/*
 * Answers a left mouse press with a synthesised chirp and one more on a counter held in Prefs.
 * OnCreate() sees to it that the object has an AudioSource, which OnUpdate() looks up at each
 * press.
 */
#include "content/ShowcaseClicks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

namespace kivalor {

namespace {
constexpr int kRate = 22050;
constexpr double kChirpSeconds = 0.12;
}  // namespace

engine::AudioClipRef ShowcaseClicks::Chirp() {
    // Synthesised on the first call; later calls share the same clip.
    static engine::AudioClipRef clip = [] {
        // A rising blip with a quick fade, so it never clicks at either end.
        const int n = static_cast<int>(kRate * kChirpSeconds);
        std::vector<float> samples(static_cast<size_t>(n));
        double phase = 0;
        for (int i = 0; i < n; ++i) {
            double t = static_cast<double>(i) / n;
            // Phase is summed sample by sample because the pitch climbs from 660 to 1200 Hz;
            // multiplying the current pitch by the time would sweep well past 1200.
            phase += 2 * 3.14159265358979 * (660 + 540 * t) / kRate;
            // Full level is reached after 1/40 of the clip, 3 ms.
            double envelope = std::min(1.0, t * 40) * (1 - t) * (1 - t);
            samples[static_cast<size_t>(i)] = static_cast<float>(0.35 * envelope * std::sin(phase));
        }
        return engine::AudioClip::FromFloat("showcase/chirp", kRate, 1, samples);
    }();
    return clip;
}

void ShowcaseClicks::OnCreate() {
    engine::Log::Info("showcase: " + std::to_string(engine::Prefs::GetInt(kPrefsKey)) + " clicks stored");
    if (gameObject().GetComponent<engine::AudioSource>() == nullptr) gameObject().AddComponent<engine::AudioSource>();
}

void ShowcaseClicks::OnUpdate() {
    if (!engine::Input::GetMouseButtonDown(engine::Input::kLeft)) return;
    if (auto* source = gameObject().GetComponent<engine::AudioSource>()) source->PlayOneShot(Chirp());
    int clicks = engine::Prefs::GetInt(kPrefsKey) + 1;
    engine::Prefs::SetInt(kPrefsKey, clicks);
    engine::Prefs::Flush();
    engine::Log::Info("showcase: " + std::to_string(clicks) + " clicks stored");
}

}  // namespace kivalor
