/*
 * Runs one step given as text: splits it at the first colon into a verb and an argument, and calls
 * the matching operation of the driver. `Numbers` reads coordinates, while an argument that starts
 * with a slash is taken as the path of a thing.
 */
#include "playtest/Steps.h"

#include <sstream>

#include "playtest/Sight.h"

namespace quendrel {
namespace {

template <int Count>
glm::vec<Count, float> Numbers(const std::string& text) {
    glm::vec<Count, float> numbers(0.0f);
    std::istringstream stream(text);
    for (int index = 0; index < Count; ++index) {
        // Commas must stand between numbers but not before the first: for two numbers, "1.5,2"
        // gives (1.5, 2) and "1.5" throws.
        if ((index > 0 && stream.get() != ',') || !(stream >> numbers[index])) {
            throw std::invalid_argument(fmt::format("Expected {} number(s), not '{}'", Count, text));
        }
    }
    return numbers;
}

}  // namespace

void RunStep(Driver& driver, const std::string& step) {
    const std::size_t colon = step.find(':');
    const std::string verb = step.substr(0, colon);
    // Later colons stay in the argument. Without a colon it is empty, which is how `use` tells its
    // two forms apart.
    const std::string argument = colon == std::string::npos ? "" : step.substr(colon + 1);
    const bool isThing = argument.starts_with('/');

    if (verb == "wait") return driver.Wait(Numbers<1>(argument).x);
    if (verb == "walk") return isThing ? driver.Approach(argument) : driver.WalkTo(Numbers<2>(argument));
    if (verb == "look") return driver.LookAt(isThing ? Sight(*driver.Find(argument)).Middle() : Numbers<3>(argument));
    if (verb == "select") return driver.Select(argument);
    if (verb == "use") return argument.empty() ? driver.Use() : driver.Use(argument);
    if (verb == "drop") return driver.Drop();
    if (verb == "pause") return driver.Pause();
    if (verb == "press") return driver.Press(argument);
    if (verb == "shot") return driver.SaveScreenshot(argument);
    if (verb == "where") return fmt::print("{:.2f},{:.2f}\n", driver.Place().x, driver.Place().y);
    if (verb == "key" && argument.size() == 1) {
        // The tap takes effect with the next frame, so one is stepped at once.
        driver.gestures.Tap(static_cast<Key>(argument.front()));
        return driver.Step();
    }
    throw std::invalid_argument("Unknown step " + step);
}

}  // namespace quendrel
