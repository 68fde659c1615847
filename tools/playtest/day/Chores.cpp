/*
 * Picks one errand for a player who can move, from the stage of the night and the state of the
 * shop. Money and the first customer in the queue come before the stage's own chore, whatever the
 * stage. The chores keep no progress of their own: they look at the scene again on every call, so
 * one that was cut short is simply chosen anew. Errands do the walking and using, and the barista
 * takes over once a customer waits for an order.
 */
#include "playtest/day/Chores.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "player/movement/Player.h"
#include "shop/npc/Customer.h"
#include "shop/npc/states/CustomerState_WaitingForOrder.h"
#include "shop/store/InteractableMoney.h"
#include "shop/world/CounterDoor.h"
#include "shop/world/InteractableDirt.h"
#include "shop/world/InteractablePickup_Mop.h"
#include "shop/world/Mop.h"
#include "shop/world/Stool.h"

namespace quendrel {
namespace {

constexpr Vec2 kBehindTheFlap{-2.7f, -2.5f};
constexpr Vec2 kAtTheCounter{-0.2f, -2.2f};
constexpr Vec3 kEntrance{0.0f, 1.4f, 5.0f};
constexpr float kNearEnough = 0.3f;
constexpr float kGlanceSeconds = 0.25f;

constexpr auto kAny = [](const auto&) { return true; };

}  // namespace

template <class T, class Test>
bool Chores::UseNearest(Test isWanted) {
    std::vector<Ref<T>> things = _driver.GetEngine().Use<Scene>().Root().GetAllInChildren<T>();
    // Drops what cannot be used before measuring, so a nearer but unusable thing does not block
    // one farther off.
    std::erase_if(things, [&](const Ref<T>& thing) { return !IsUsable(thing->Object()) || !isWanted(*thing); });
    if (things.empty()) return false;
    const auto distance = [](const Ref<T>& thing) {
        return glm::distance(thing->Position(), Player::Instance->Position() + kUp);
    };
    _errands.Use(std::ranges::min(things, {}, distance)->Object());
    return true;
}

void Chores::DoNext(LevelScene_Day1::Stage stage) {
    using enum LevelScene_Day1::Stage;
    // Stops at the first that finds something to do, so a call takes on one job. Money on the
    // counter thus delays serving.
    if (TakeMoney() || AttendToCustomer()) return;
    switch (stage) {
        case Stage1: return _driver.Wait(kGlanceSeconds);
        case Stage2: return OpenUp();
        case Stage3: return GetBehindTheFlap();
        case Stage11_FlipSignToClose: return CloseUp();
        // The bool is dropped, so with no usable stool the call ends without doing anything.
        case Stage12_KeepChair: UseNearest<Stool>(kAny); return;
        case Stage13_CleanTheFloor: return MopTheFloor();
        case Stage14_EndShift: return GoHome();
        default: return WaitAtTheCounter();
    }
}

bool Chores::TakeMoney() { return UseNearest<InteractableMoney>(kAny); }

bool Chores::AttendToCustomer() {
    const Ref<Customer> customer = StoreManager::Instance->GetFirstQueueCustomer();
    if (!customer) return false;
    // Asked before whether the customer can be used, because serving is work at the bench and does
    // not depend on that.
    if (dynamic_cast<CustomerState_WaitingForOrder*>(customer->_customerStateMachine.GetCurrentState())) {
        _barista.Serve(customer->GetOrder());
        return true;
    }
    // False lets the stage's own chore run while this customer cannot be spoken to.
    if (!IsUsable(customer->Object())) return false;
    _errands.Use(customer->Object());
    return true;
}

void Chores::OpenUp() {
    const Driver::Thing button = _driver.Find("/LiftButton");
    if (button->Get<Collider>()->IsEnabled()) return _errands.Use(button);
    const Driver::Thing sign = _driver.Find("/EntranceSign");
    // An empty route means that the sign cannot be reached yet, which is read as the lift still
    // being shut. It then waits 0.25 s, and the next call tries again.
    const bool isLiftShut = _driver.RouteTo(*sign).empty();
    isLiftShut ? _driver.Wait(kGlanceSeconds) : _errands.Use(sign);
}

void Chores::GetBehindTheFlap() {
    // The flap is used only from within 0.3 of this spot, so that the player stands behind it
    // first. Farther off, the call is spent on walking.
    if (glm::distance(_driver.Place(), kBehindTheFlap) > kNearEnough) return _errands.WalkTo(kBehindTheFlap);
    UseNearest<CounterDoor>(kAny);
}

void Chores::WaitAtTheCounter() {
    if (glm::distance(_driver.Place(), kAtTheCounter) > kNearEnough) return _errands.WalkTo(kAtTheCounter);
    _driver.LookAt(kEntrance);
    _driver.Wait(kGlanceSeconds);
}

void Chores::CloseUp() {
    const Driver::Thing sign = _driver.Find("/EntranceSign");
    if (IsUsable(*sign)) return _errands.Use(sign);
    // While the sign cannot be used, the trigger decides where to be: near the sign as long as its
    // collider runs, otherwise back at the counter.
    const bool isLadyToCome = _driver.Find("/LadyTrigger")->Get<Collider>()->IsRunning();
    isLadyToCome ? _errands.Approach(sign) : WaitAtTheCounter();
}

void Chores::MopTheFloor() {
    // Starting with something else in hand takes several calls: one empties the hand, a later one
    // fetches the mop, and from then on each call goes for the nearest dirt not yet cleaned.
    if (Mop::InHand()) {
        UseNearest<InteractableDirt>([](const InteractableDirt& dirt) { return !dirt.GetIsCleaned(); });
    } else if (HeldItem()) {
        _errands.EmptyHand();
    } else {
        UseNearest<InteractablePickup_Mop>(kAny);
    }
}

// The mop has to be put away first; the way out is taken on a later call.
void Chores::GoHome() { Mop::InHand() ? _errands.EmptyHand() : _errands.Use("/ExitDoor/Way"); }

}  // namespace quendrel
