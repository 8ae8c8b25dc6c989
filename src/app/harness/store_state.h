#pragma once
// The state line's entries for the store and the wheels screen: `store` while
// the store is open, `wheels` while the wheels screen shows or a wheel turns or
// shows its win.

#include <nlohmann/json.hpp>

namespace velmora::harness {

void AddStoreAndWheels(nlohmann::ordered_json& line);

}  // namespace velmora::harness
