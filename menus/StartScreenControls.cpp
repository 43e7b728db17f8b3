/*
 * Builds and runs the start screen: day buttons from the stored progress, texts in the chosen
 * language, two side panels, the exit window and the outside links. OnFirstFrame sets all this up;
 * after that, control comes from OnUpdate, from animation events and from the controls' callbacks.
 * The entrance animation ends its part with IntroSound4, which sets ready, and until then Escape
 * does not open the exit window. Choosing a day hands over to LevelLoader and closes the panels.
 * Handles are checked at each use, so an absent control is passed over.
 */
#include "menus/StartScreenControls.h"

#include "audio/SoundBoard.h"
#include "battle/LevelLoader.h"
#include "engine/Animator.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/NavInput.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Trace.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "menus/DayButtonRows.h"
#include "menus/LinkSettings.h"
#include "menus/StartScreenRigs.h"
#include "menus/TranslatedLabel.h"
#include "progression/GameSettings.h"
#include "story/Texts.h"

namespace kivalor {

namespace {
void Write(const engine::Handle<engine::Label>& label, std::string_view key, TextLanguage language) {
    if (engine::Label* l = label.Get()) l->text = Texts::Get(key, language);
}

// The clip is named by a pointer to member, so it is looked up only once a SoundBoard is known to
// exist; without one the call is silent.
void PlayClip(const engine::AudioClipRef SoundBoard::*clip) {
    if (SoundBoard* board = SoundBoard::instance.Get()) board->PlaySFX(board->*clip, 0, 1);
}

// A key of the keyboard (mouse buttons count as keys for the engine, not for the entrance).
bool KeyboardKeyDown() {
    using engine::Input;
    return Input::AnyKeyDown() && !Input::GetMouseButtonDown(Input::kLeft) &&
           !Input::GetMouseButtonDown(Input::kRight) && !Input::GetMouseButtonDown(Input::kMiddle);
}

void ShowMark(engine::GameObject& button, std::string_view mark, bool shown) {
    if (engine::Transform* child = button.transform().Find(mark)) child->gameObject().SetActive(shown);
}

void OpenLink(const std::string& link) {
    if (link.empty()) return;  // its button is hidden; nothing to open
    engine::Platform::OpenUrl(link);
}
}  // namespace

void StartScreenControls::OnFirstFrame() {
    BuildLevelButtons();
    SetTexts();
    // Set without notifying, so that showing the stored choice is not taken for a change by the
    // player, which ChangeEnemyLife would count.
    if (engine::Toggle* toggle = showEnemyLife.Get()) toggle->SetIsOnWithoutNotify(GameSettings::ShowEnemyLife());
    ShowLinks();
}

void StartScreenControls::BuildLevelButtons() {
    // Set before the early return below, because OnUpdate's visitors such as StartScreenAutoplay
    // read levelDone even when no buttons could be built.
    levelDone = DayButtonRows::ClampLevelDone(GameSettings::LevelDone());
    engine::RectTransform* container = levelButtonsContainer.Get();
    if (container == nullptr || !levelButtonPrefab.Valid()) {
        engine::Log::WarningOnce("start screen: no day buttons",
                                 "start screen: no container or template for the day buttons");
        return;
    }
    dayButtons.clear();
    int rows = 0;
    for (const DayButtonPlace& place : DayButtonRows::Layout(levelDone)) {
        // The container grows by one row height when a place opens a new row: three rows add 3 x
        // 150 = 450. This relies on Layout giving the rows in rising order without gaps.
        if (place.row > rows) {
            rows = place.row;
            engine::Vec2 size = container->Size();
            container->SetSize({size.x, size.y + DayButtonRows::kRowHeight});
        }
        engine::GameObject& object = gameObject().GetScene().Instantiate(levelButtonPrefab, &container->gameObject());
        object.SetName("Day " + std::to_string(place.day));
        if (auto* rect = object.GetComponent<engine::RectTransform>()) {
            // Anchored to the middle of the container's top edge, the point from which
            // DayButtonPlace measures, so later growth in height leaves the offsets valid.
            rect->anchorMin = rect->anchorMax = {0.5f, 1};
            rect->anchoredPosition = {place.x, place.y};
        }
        auto* button = object.GetComponent<engine::Button>();
        if (button == nullptr) continue;
        dayButtons.emplace_back(button);
        // With levelDone 4, days 1 to 4 carry the done mark and day 5 the next mark. A locked day
        // never shows the done mark.
        ShowMark(object, kDoneMark, !place.locked && place.day <= levelDone);
        ShowMark(object, kNextMark, place.day == levelDone + 1);
        if (place.locked) {
            if (auto* image = object.GetComponent<engine::Image>(); image != nullptr && lockedButtonImage != nullptr) {
                image->sprite = lockedButtonImage;
                image->color = engine::Color::White();  // the padlock's stone in its own colours
                // The disabled colour matters here because the button is made non-interactable
                // just below.
                button->colors.disabled = engine::Color::White();
            }
            button->interactable = false;
            // A locked button gets neither a number nor a click handler.
            continue;
        }
        if (auto* label = object.GetComponentInChildren<engine::Label>()) label->text = std::to_string(place.day);
        // The lambda outlives the loop and the list from Layout, so it holds the number itself and
        // not a reference to place.
        const int day = place.day;
        button->onClick.Add(*this, [this, day] { ChooseDay(day); });
    }
}

void StartScreenControls::ChooseDay(int day) {
    if (dayChosen) return;  // one day per visit: a second press would race the first load
    dayChosen = true;
    engine::Trace::Event("day_chosen", {{"day", day}});
    if (LevelLoader* loader = LevelLoader::instance.Get()) loader->LoadScene(day, kDayLoadDelay);
    CloseBothPanels();
}

void StartScreenControls::OnUpdate() {
    // Before ready, Escape falls through to the other branch and skips the entrance like any other
    // key of the keyboard.
    if (ready && engine::NavInput::Pressed(engine::NavAction::Cancel)) {  // Escape, or a pad's B
        if (engine::Animator* main = mainAnimator.Get()) main->SetBool(StartMenuRig::kQuit, true);
        if (engine::RectTransform* window = exitWindow.Get()) window->gameObject().SetActive(true);
    } else if (KeyboardKeyDown()) {
        engine::Animator* main = mainAnimator.Get();
        // The jump only goes forward: past kSkipEntranceTo a key does nothing, so it can't rewind
        // the animation. The current state is replayed by name from that point.
        if (main != nullptr && main->NormalizedTime() < kSkipEntranceTo)
            main->Play(main->CurrentStateName(), kSkipEntranceTo);
    }
}

// The names must match the events in the menu's animation; one that matches none of them is
// ignored.
void StartScreenControls::OnAnimationEvent(std::string_view eventName) {
    if (eventName == StartMenuRig::kIntroSound1)
        IntroSound1();
    else if (eventName == StartMenuRig::kIntroSound2)
        IntroSound2();
    else if (eventName == StartMenuRig::kIntroSound3)
        IntroSound3();
    else if (eventName == StartMenuRig::kIntroSound4)
        IntroSound4();
}

void StartScreenControls::PlayEffect(bool open) {
    PlayClip(open ? &SoundBoard::menuOpenSFX : &SoundBoard::menuCloseSFX);
}

// The two windows open in the same place over the day select: one opening closes the other.
void StartScreenControls::ToggleOptions(bool state) {
    // One trigger both opens and closes a panel, so the flag has to say which it will do. Sending
    // it to a closed panel here would open it.
    if (state && infoOpen) {
        infoOpen = false;
        if (engine::Animator* panel = infoAnimator.Get()) panel->SetTrigger(StartPanelRig::kPressed);
    }
    optionsOpen = state;
    if (!state) GameSettings::Save();  // the volumes changed meanwhile
    PlayEffect(state);
    if (engine::Animator* panel = optionsAnimator.Get()) panel->SetTrigger(StartPanelRig::kPressed);
}

void StartScreenControls::ToggleInfo(bool state) {
    // Moving over to the info panel also closes the options, without passing through
    // ToggleOptions(false), so the settings are saved here as well.
    if (state && optionsOpen) {
        optionsOpen = false;
        GameSettings::Save();
        if (engine::Animator* panel = optionsAnimator.Get()) panel->SetTrigger(StartPanelRig::kPressed);
    }
    infoOpen = state;
    PlayEffect(state);
    if (engine::Animator* panel = infoAnimator.Get()) panel->SetTrigger(StartPanelRig::kPressed);
}

// Sends the closing trigger just to panels marked open, then starts the menu's way out. The flags
// stay as they are; dayChosen lets ChooseDay get here once per visit.
void StartScreenControls::CloseBothPanels() const {
    if (optionsOpen) {
        if (engine::Animator* panel = optionsAnimator.Get()) panel->SetTrigger(StartPanelRig::kPressed);
    }
    if (infoOpen) {
        if (engine::Animator* panel = infoAnimator.Get()) panel->SetTrigger(StartPanelRig::kPressed);
    }
    if (engine::Animator* main = mainAnimator.Get()) main->SetTrigger(StartMenuRig::kPlay);
    PlayEffect(false);
}

void StartScreenControls::ChangeLanguage() {
    engine::Dropdown* list = languageDropdown.Get();
    if (list == nullptr) return;
    // Each item other than the Portuguese one selects English.
    GameSettings::SetGameLanguage(list->Value() == kLanguagePortuguese ? GameSettings::kPortuguese
                                                                       : GameSettings::kEnglish);
    SetTexts();
}

void StartScreenControls::SetTexts() {
    const TextLanguage language = Texts::PortugueseElseEnglish();
    if (engine::Dropdown* list = languageDropdown.Get()) {
        const int item = language == TextLanguage::Portuguese ? kLanguagePortuguese : kLanguageEnglish;
        // ChangeLanguage calls SetTexts, so a notifying change here could come back as a new pick
        // by the player. The caption is refreshed even when the item stays the same.
        if (list->Value() != item) list->SetValueWithoutNotify(item);
        list->RefreshCaption();
    }
    Write(musicLabel, "menu.music", language);
    Write(sfxLabel, "menu.sfx", language);
    Write(voiceLabel, "menu.voice", language);
    Write(enemyLifeLabel, "menu.enemyLife", language);
    Write(languageLabel, "menu.language", language);
    Write(kivalorLabel, "menu.kivalor", language);
    Write(infoLabel, "menu.info", language);
    Write(artLabel, "menu.art", language);
    Write(likeLabel, "menu.like", language);
    Write(rateLabel, "menu.rate", language);
    Write(exitText, "menu.exit", language);
    // The screen's other captions follow the same language.
    TranslatedLabel::RefreshAll(gameObject().GetScene());
}

void StartScreenControls::ChangeEnemyLife(bool toggle) {
    GameSettings::SetShowEnemyLife(toggle);
    // Equality, not "at least": the change that brings the count to kUnlockChanges acts, and later
    // ones count past it without effect.
    if (++debugCount != kUnlockChanges) return;
    GameSettings::SetLevelDone(GameSettings::kLastDay);
    // The day buttons are built only at the first frame, so the scene is loaded again to show the
    // new progress.
    if (LevelLoader* loader = LevelLoader::instance.Get()) loader->LoadScene(LevelLoader::kStartScene, 0);
}

void StartScreenControls::ShowLinks() const {
    const bool mobile = engine::Platform::IsMobile();
    // Visibility is settled from the same link functions the presses use, so a button shown has an
    // address to open.
    if (engine::GameObject* b = likeButton.Get()) b->SetActive(!links.MakerLink().empty());
    if (engine::GameObject* b = rateButton.Get()) b->SetActive(!links.RateLink(mobile).empty());
    if (engine::GameObject* b = artButton.Get()) b->SetActive(!links.ArtistLink().empty());
    // Without a link the words have the window to themselves: they stand in its middle.
    const bool anyLink = !links.MakerLink().empty() || !links.RateLink(mobile).empty() || !links.ArtistLink().empty();
    if (anyLink) return;
    // Only x is set to the middle; the height of each text stays as the scene has it.
    for (const engine::Handle<engine::Label>& label : {kivalorLabel, infoLabel, artLabel}) {
        engine::RectTransform* rect = label ? label->GetComponent<engine::RectTransform>() : nullptr;
        if (rect != nullptr) rect->anchoredPosition.x = 0;
    }
}

void StartScreenControls::OpenFacebook() const { OpenLink(links.MakerLink()); }

// Asks with the same platform answer as ShowLinks, so what opens is the link that made the button
// visible.
void StartScreenControls::RateGame() const { OpenLink(links.RateLink(engine::Platform::IsMobile())); }

void StartScreenControls::OpenVantrice() const { OpenLink(links.ArtistLink()); }

// Undoes both things OnUpdate did on Escape. Hiding the window alone would leave the menu's
// animator in its quit state.
void StartScreenControls::CloseExitWindow() const {
    if (engine::Animator* main = mainAnimator.Get()) main->SetBool(StartMenuRig::kQuit, false);
    if (engine::RectTransform* window = exitWindow.Get()) window->gameObject().SetActive(false);
}

void StartScreenControls::QuitGame() {
    // Recorded before the call, so the trace has the event even if quitting takes effect at once.
    engine::Trace::Event("quit");
    engine::Platform::Quit();
}

void StartScreenControls::IntroSound1() { PlayClip(&SoundBoard::babyRoar); }
void StartScreenControls::IntroSound2() { PlayClip(&SoundBoard::defenderBorn); }
void StartScreenControls::IntroSound3() { PlayClip(&SoundBoard::soldierEnter1); }

void StartScreenControls::IntroSound4() {
    PlayClip(&SoundBoard::menuOpenSFX);
    // Set whether or not a SoundBoard played the sound. From here Escape opens the exit window,
    // and StartScreenAutoplay goes on to choose a day.
    ready = true;
}

}  // namespace kivalor
