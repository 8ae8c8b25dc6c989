#pragma once
// The level tools' start of a level: level `index` of the list built in the
// start stage, as the stored progress would build it if the game did not
// replace an index of 151 or more by a random pick. Throws std::runtime_error
// for an index that is not in the list.

namespace velmora::harness {

void BuildLevelDirectly(int index);

}  // namespace velmora::harness
