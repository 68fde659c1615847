#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/SoundOutput.h"
#include "engine/core/Services.h"
#include "engine/render/Display.h"

namespace quendrel {

class Registry;

struct EngineOptions {
    std::vector<std::filesystem::path> dataFolders;  ///< Searched in order.
    std::filesystem::path preferencesFile;           ///< Empty to keep nothing.
    std::string language;                            ///< Pins the string table; empty to leave it to the game.
    std::uint64_t seed = 1;
    DisplayOptions display;
    SoundOutput sound = SoundOutput::Silent;
};

/// All the facilities, and the order they run in. Time and randomness are handed in, so one seed and one
/// sequence of input give the same run.
class Engine {
public:
    Engine(const Registry& registry, const EngineOptions& options);
    ~Engine();

    /// At once, for the first scene. The game itself asks through `Scene::RequestLoad`.
    void LoadScene(const std::string& name);

    /// One frame that took `seconds`.
    void Step(float seconds);

    template <class T>
    T& Use() const {
        return _services.Use<T>();
    }
    Services& GetServices() { return _services; }

private:
    Services _services;
};

void RegisterEngineTypes(Registry& registry);

}  // namespace quendrel
