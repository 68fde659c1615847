#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"

namespace quendrel {

/// For scenes that are worked with fingers and the mouse. The screen is 1280x720, a pixel to the unit.
class PointerTest : public EngineTest {
protected:
    static constexpr PointerId kFinger = 0;

    Vec2 CentreOf(std::string_view path) { return Use<Ui>().FrameOf(Object(path)).Centre(); }

    /// Each of these takes a frame.
    void Point(PointerPhase phase, PointerId id, Vec2 position) {
        Use<Input>().Feed(PointerEvent{phase, id, position});
        Step();
    }
    void MoveMouse(Vec2 position) { Point(PointerPhase::Move, kMousePointer, position); }

    void Tap(Vec2 position, PointerId id = kFinger) {
        Point(PointerPhase::Down, id, position);
        Point(PointerPhase::Up, id, position);
    }
    void Tap(std::string_view path, PointerId id = kFinger) { Tap(CentreOf(path), id); }
};

}  // namespace quendrel
