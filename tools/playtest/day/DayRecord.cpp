/*
 * Turns a running day into figures and one hash for others to judge by. The constructor listens to
 * the log from the start; `Observe`, called after each frame, attaches to a shop when it first
 * sees it, and from then on the shop's events add up the money and note the stages between frames.
 * `Observe` notes the stage once more, for changes that came with no event. The sums restart with
 * each shop, while the hash, errors and warnings run on.
 */
#include "playtest/day/DayRecord.h"

#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "player/camera/CameraLook.h"
#include "player/items/EquipableItem.h"
#include "player/items/EquipableSwitcher.h"
#include "player/items/InventoryItem.h"
#include "player/movement/Player.h"
#include "shop/npc/Customer.h"
#include "shop/store/InteractableMoney.h"

namespace quendrel {
namespace {

// FNV-1a.
constexpr std::uint64_t kHashStart = 0xcbf29ce484222325;
constexpr std::uint64_t kHashPrime = 0x100000001b3;

}  // namespace

DayRecord::DayRecord(Engine& engine) : _engine(engine), _hash(kHashStart) {
    Log::OnLine.Subscribe(this, [this](const LogLine& line) {
        // Only Info text goes into the hash, without its context; warnings and errors go into
        // their lists with it.
        if (line.level == LogLevel::Info) Mix(std::as_bytes(std::span(line.text)));
        const std::string text = line.context.empty() ? line.text : fmt::format("{} ({})", line.text, line.context);
        if (line.level == LogLevel::Warning) warnings.push_back(text);
        if (line.level == LogLevel::Error) errors.push_back(text);
    });
}

void DayRecord::Observe() {
    if (!StoreManager::Instance) return;
    if (!_day) EnterShop();

    cash = StoreManager::Instance->GetTotalCashMoney();
    Mix(Player::Instance->Position());
    Mix(Player::Instance->GetCameraLook()->Object().Forward());
    NoteStage();
    // Cleared only after the stage was noted, so that a stage which begins later in the frame of
    // the walkout still carries the mark.
    _hasAnOrderLeftUnheld = false;
}

void DayRecord::NoteStage() {
    // The exchange stores the new stage and yields the old one, so only a change gets past this
    // line. After a reset the old one is empty, and the first stage counts as a change.
    if (!_day || std::exchange(_stage, _day->GetStage()) == _day->GetStage()) return;
    stages.push_back({*_stage, _hasAnOrderLeftUnheld});
    for (const auto& body : _engine.Use<Scene>().Root().GetAllInChildren<Body>()) Mix(body->Position());
    if (onStage) onStage(*_stage);
}

void DayRecord::EnterShop() {
    _day = _engine.Use<Scene>().Root().GetInChildren<LevelScene_Day1>();
    // Whoever left the shop for the main menu comes back to a new day.
    _stage.reset();
    stages.clear();
    ordered = delivered = paidOut = taken = cash = _awaitingDelivery = 0.0f;
    _moneySeen.clear();
    _order.clear();
    _hasHeldTheOrder = false;
    // The script may hear each of these before the record or after it: a stage is seen as it begins at the latest
    // by the end of the frame.
    StoreManager& store = *StoreManager::Instance;
    store.OnOrderReceived.Subscribe(this, [this](const StoreManager::OnOrderReceivedArgs& order) {
        _awaitingDelivery = 0.0f;
        for (const auto& item : order.OrderedItemList) _awaitingDelivery += item->GetSellValue();
        ordered += _awaitingDelivery;
        _order = order.OrderedItemList;
        _hasHeldTheOrder = false;
        NoteStage();
    });
    // Raised more than once for each delivery: the first time settles it.
    store.OnOrderDelivered.Subscribe(this, [this] {
        delivered += std::exchange(_awaitingDelivery, 0.0f);
        NoteStage();
    });
    store.OnMoneySpawned.Subscribe(this, [this] { CountNewMoney(); });
    store.OnMoneyAdded.Subscribe(this, [this] { NoteStage(); });
    store.OnStoreStateChanged.Subscribe(this, [this] { NoteStage(); });
    TaskManager::Instance->OnTaskCompleted.Subscribe(this, [this] { NoteStage(); });
    EquipableSwitcher::Instance->OnEquipItem.Subscribe(this, [this](const EquipableSwitcher& hand) {
        const auto held = hand.GetEquippedWeapon();
        if (std::ranges::any_of(_order, [&](const Asset<InventoryItem>& item) { return item == held; })) {
            _hasHeldTheOrder = true;
        }
        NoteStage();
    });
    Customer::OnAnyCustomerLeaving.Subscribe(this, [this] {
        _hasAnOrderLeftUnheld = _hasAnOrderLeftUnheld || (!_order.empty() && !_hasHeldTheOrder);
        NoteStage();
    });
    InteractableMoney::OnAnyMoneyTaken.Subscribe(
        this, [this](const InteractableMoney& money) { taken += money.GetMoneyValue(); });
}

// The event brings no money with it, so the scene is searched and what was counted before is
// skipped: with a 5 already seen and a new 2, `paidOut` grows by 2.
void DayRecord::CountNewMoney() {
    std::erase_if(_moneySeen, [](const Ref<InteractableMoney>& money) { return !money; });
    for (const auto& money : _engine.Use<Scene>().Root().GetAllInChildren<InteractableMoney>()) {
        if (std::ranges::find(_moneySeen, money) != _moneySeen.end()) continue;
        _moneySeen.push_back(money);
        paidOut += money->GetMoneyValue();
    }
}

// Bytes are taken one by one, so the result depends on their order but not on how they are split
// into calls; the product wraps at 64 bits.
void DayRecord::Mix(std::span<const std::byte> bytes) {
    for (const std::byte byte : bytes) _hash = (_hash ^ std::to_integer<std::uint64_t>(byte)) * kHashPrime;
}

}  // namespace quendrel
