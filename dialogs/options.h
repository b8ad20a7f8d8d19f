// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colour dialog of the two colour commands.

#include <cstdint>
#include <optional>

class QWidget;

namespace morva {

// Qt's own colour dialog, modal to the owner, opened on `initial` (a colour reference) with 16
// black custom colours. Nothing when the player cancels.
std::optional<std::uint32_t> PickColor(QWidget* owner, std::uint32_t initial);

}  // namespace morva
