#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "playtest/TempFolder.h"
#include "support/LogWatch.h"

namespace quendrel {

/// The real engine with the game's components and the shipped data, on a clock that the test drives.
class EngineTest : public testing::Test, public Trackable {
protected:
    EngineTest();

    /// Made on first use, so a test can change `options` and write `files` before.
    Engine& GetEngine();
    void Restart() { _engine.reset(); }

    template <class T>
    T& Use() {
        return GetEngine().Use<T>();
    }

    /// Adds objects to the scene and runs their creation steps; their start steps come with the next frame.
    void Add(const std::string& yaml);

    /// The message that `yaml` is refused with. It is read as "test.yaml".
    std::string Refusal(const std::string& yaml);

    SceneObject& Object(std::string_view path) { return *Use<Scene>().Root().Find(path); }

    template <class T>
    T& Find(std::string_view path) {
        return *Object(path).Get<T>();
    }

    /// Of the active objects.
    template <class T>
    std::vector<Ref<T>> FindAll() {
        return Use<Scene>().Root().GetAllInChildren<T>();
    }

    /// What the text at `path` reads, or nothing while it is not to be seen.
    std::string ShownText(std::string_view path);

    void Step(int frames = 1);
    void Run(float seconds);

    /// False if `seconds` of game time pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& isDone, float seconds = 10.0f);

    LogWatch log;
    TempFolder files;  ///< Searched before the shipped data. The preferences are kept here too.
    EngineOptions options;
    float frameSeconds = 1.0f / 60.0f;

private:
    std::unique_ptr<Engine> _engine;
};

MATCHER_P2(IsNear, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

}  // namespace quendrel

namespace glm {

template <length_t Length, class T, qualifier Q>
void PrintTo(const vec<Length, T, Q>& vector, std::ostream* out) {
    for (length_t axis = 0; axis < Length; ++axis) *out << (axis == 0 ? "(" : ", ") << vector[axis];
    *out << ")";
}

}  // namespace glm
