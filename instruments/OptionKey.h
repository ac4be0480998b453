#pragma once
// Whether the Option key (Alt on this system) is held right now.

#include <optional>

namespace instruments {

bool OptionKeyDown();

// Tests fix the answer (true or false); an empty value returns to the
// keyboard's real state.
void SetOptionKeyForTesting(std::optional<bool> down);

}  // namespace instruments
