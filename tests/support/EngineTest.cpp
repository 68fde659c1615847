/*
 * Builds the engine on demand and moves it by whole frames, so a test owns both the setup and the
 * clock. GetEngine() constructs it from `options` on first use and again after Restart(); Run()
 * and RunUntil() both come down to Step().
 */
#include "support/EngineTest.h"

#include "app/GameTypes.h"
#include "engine/data/DataError.h"
#include "engine/data/DataNode.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"

namespace quendrel {

EngineTest::EngineTest() {
    options.dataFolders = {files.Path(), ShippedDataFolder()};
    options.preferencesFile = files.Path() / "preferences.json";
    options.language = "en";
}

Engine& EngineTest::GetEngine() {
    if (!_engine) _engine = std::make_unique<Engine>(GameTypes(), options);
    return *_engine;
}

void EngineTest::Add(const std::string& yaml) { Use<Scene>().Add(DataNode::Parse(yaml, "test.yaml")); }

std::string EngineTest::Refusal(const std::string& yaml) {
    try {
        Add(yaml);
    } catch (const DataError& error) {
        return error.what();
    }
    return "not refused";
}

std::string EngineTest::ShownText(std::string_view path) {
    const UiText& text = Find<UiText>(path);
    const bool isShown = text.IsRunning() && text.Object().GetInParents<CanvasGroup>()->Alpha() > 0.0f;
    return isShown ? text.Text() : "";
}

void EngineTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) GetEngine().Step(frameSeconds);
}

// Rounded, not cut off, so a quotient just under 12 still gives 12 frames.
void EngineTest::Run(float seconds) { Step(static_cast<int>(std::lround(seconds / frameSeconds))); }

bool EngineTest::RunUntil(const std::function<bool()>& isDone, float seconds) {
    // `isDone` is asked before each frame and once more for the result, so asking it must not
    // change its answer.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0 && !isDone(); --frames) Step();
    return isDone();
}

}  // namespace quendrel
