#include "playtest/day/DayRecord.h"

#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "player/camera/CameraLook.h"
#include "player/items/InventoryItem.h"
#include "player/movement/Player.h"

namespace quendrel {
namespace {

// FNV-1a.
constexpr std::uint64_t kHashStart = 0xcbf29ce484222325;
constexpr std::uint64_t kHashPrime = 0x100000001b3;

}  // namespace

DayRecord::DayRecord(Engine& engine) : _engine(engine), _hash(kHashStart) {
    Log::OnLine.Subscribe(this, [this](const LogLine& line) {
        if (line.level == LogLevel::Info) Mix(std::as_bytes(std::span(line.text)));
        if (line.level == LogLevel::Error) errors.push_back(fmt::format("{} ({})", line.text, line.context));
    });
}

void DayRecord::Observe() {
    if (!StoreManager::Instance) return;
    if (!_day) EnterShop();

    cash = StoreManager::Instance->GetTotalCashMoney();
    Mix(Player::Instance->Position());
    Mix(Player::Instance->GetCameraLook()->Object().Forward());
    if (std::exchange(_stage, _day->GetStage()) == _day->GetStage()) return;

    for (const auto& body : _engine.Use<Scene>().Root().GetAllInChildren<Body>()) Mix(body->Position());
    if (onStage) onStage(*_stage);
}

void DayRecord::EnterShop() {
    _day = _engine.Use<Scene>().Root().GetInChildren<LevelScene_Day1>();
    StoreManager::Instance->OnOrderReceived.Subscribe(this, [this](const StoreManager::OnOrderReceivedArgs& order) {
        for (const auto& item : order.OrderedItemList) ordered += item->GetSellValue();
    });
}

void DayRecord::Mix(std::span<const std::byte> bytes) {
    for (const std::byte byte : bytes) _hash = (_hash ^ std::to_integer<std::uint64_t>(byte)) * kHashPrime;
}

}  // namespace quendrel
