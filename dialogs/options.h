#pragma once
// The colour dialog of the two colour commands.

#include <cstdint>
#include <optional>

class QWidget;

namespace morva {

// Qt's own colour dialog, modal to the owner, opened on `initial` (below 0: black) with 16
// black custom colours. Nothing when the player cancels.
std::optional<std::uint32_t> PickColor(QWidget* owner, std::int32_t initial);

}  // namespace morva
