#pragma once
// A clip of a rig's animation: curves that move, turn, scale, show or hide the parts of an object
// tree or drive a property of one of their components, and named events at set times of the clip.
#include <string>
#include <vector>

namespace engine {

class AnimationClip {
public:
    enum class Interpolation { Linear, Step };
    // What a curve drives on its target object.
    enum class Channel { PositionX, PositionY, PositionZ, RotationZ, ScaleX, ScaleY, Active, Property };

    struct Key {
        float time = 0;
        float value = 0;  // for a text curve: the index of its text
    };
    struct Curve {
        std::string path;  // "" = the animated object itself, "Body/Head" = a descendant
        Channel channel = Channel::PositionX;
        std::string component;  // Channel::Property: the component kind and its property, as named
        std::string property;   // in AnimationBindings ("SpriteRenderer", "color.a")
        Interpolation interpolation = Interpolation::Linear;
        std::vector<Key> keys;           // by increasing time
        std::vector<std::string> texts;  // the values of a text curve (a sprite key); always stepped
        bool IsText() const { return !texts.empty(); }
    };
    // A named call to the animated object's components at a time of the clip.
    struct Event {
        float time = 0;
        std::string function;
        std::string text;  // optional argument
        float number = 0;  // optional argument
    };

    // More loops than this in one step are skipped, only the last ones firing their events.
    static constexpr int kMaxLoopsPerStep = 256;

    // A clip of at least a millisecond (shorter or invalid lengths are raised to that).
    AnimationClip(std::string name, float length);

    const std::string& Name() const { return name; }
    float Length() const { return length; }
    const std::vector<Curve>& Curves() const { return curves; }
    // In time order; events at the same time keep the order they were added in.
    const std::vector<Event>& Events() const { return events; }

    // Keys are put in time order.
    void AddCurve(Curve curve);
    void AddEvent(Event event);

    // The clip time shown at a state's running time: a loop wraps, otherwise the end holds.
    double LocalTime(double stateTime, bool loop) const;
    // The curve's value at a clip time: held before the first and after the last key.
    static float Sample(const Curve& curve, double clipTime);
    // The text a text curve shows at a clip time (empty for a number curve).
    static const std::string& SampleText(const Curve& curve, double clipTime);

    // Appends, in time order, the events met while a state's running time goes from `from` to `to`:
    // times in (from, to], or [from, to] when includeStart (the state has just begun there). A loop
    // meets each pass's events in turn; a clip that doesn't loop meets its events once only.
    void CollectEvents(double from, double to, bool includeStart, bool loop, std::vector<const Event*>& out) const;

private:
    std::string name;
    float length;
    std::vector<Curve> curves;
    std::vector<Event> events;
};

}  // namespace engine
