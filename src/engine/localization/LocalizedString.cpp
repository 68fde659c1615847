/*
 * Binds a key to the localization service while data is read, so that a mistyped key fails at
 * loading and not when its text is shown.
 */
#include "engine/localization/LocalizedString.h"

#include "engine/core/Services.h"
#include "engine/data/TypeInfo.h"
#include "engine/localization/Localization.h"

namespace quendrel {

std::string LocalizedString::Resolve() const { return _localization ? _localization->Text(_key) : std::string(); }

void LocalizedString::Watch(const Trackable& owner, Action onChanged) const {
    if (_localization) _localization->OnLocaleChanged.Subscribe(&owner, std::move(onChanged));
}

// Clearing first means that a null node leaves neither key nor service behind.
void LocalizedString::Read(const DataNode& node, const Reader& reader) {
    *this = {};
    if (node.IsNull()) return;
    _localization = reader.services.Use<Localization>();
    _key = node.Text();
    if (!_localization->HasKey(_key)) node.Expected("a key of the string tables");
}

}  // namespace quendrel
