/*
 * Tells whether there is room above the player by casting a sphere as wide as the capsule upwards
 * from its top. PlayerModifier asks this before it lets the player stand up.
 */
#include "player/movement/PlayerCeilingChecker.h"

#include "engine/data/Schema.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "player/movement/Player.h"
#include "player/movement/PlayerMovement.h"

namespace quendrel {

void PlayerCeilingChecker::Describe(Schema<PlayerCeilingChecker>& schema) {
    using Self = PlayerCeilingChecker;
    schema.Needs<Player>();
    schema.Field("_capsule", &Self::_capsule).Required();
    schema.Field("_ceilingMask", &Self::_ceilingMask).Required();
}

void PlayerCeilingChecker::OnCreate() { _player = Get<Player>(); }

bool PlayerCeilingChecker::GetCeilingCheck() const {
    const float radius = _capsule->Radius();
    const Vec3 top = _player->GetPlayerMovement()->GetPlayerTopPosition();
    // Starting one radius lower puts the sphere's crown level with the capsule's top. With a top
    // at 1.8 and a radius of 0.3, the centre starts at 1.5 and obstacles up to 2.2 are found.
    return Use<Physics>().CastSphere(top - kUp * radius, radius, Object().Up(), kReach, _ceilingMask).has_value();
}

}  // namespace quendrel
