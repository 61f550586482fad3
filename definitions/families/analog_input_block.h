// The analog-input blocks: twenty blocks of 80 items each, block k's item at offset o having the ID
// block_AI_01 + 80(k - 1) + o. The family and its member offsets, named after the members (the
// catalogue name without its block number: AI_st_rev, Menu_AI_alarm), come with the item IDs
// (definitions/item_ids.h, generated from the catalogue); this header adds the neighbours. A function
// of the family finds its block with family.instanceOf(id) (or its binding's instance) and names the
// other items of the same block by their offsets; it is bound to one offset of every block with
// bindFamily(family, offset, ...).
#pragma once

#include <cstdint>

#include "definitions/family.h"
#include "definitions/item_ids.h"

namespace families::analog_input_block {

// --- Neighbours of block k ----------------------------------------------------------------------

// AIInputSource_k: the input-source code of block k; AILSInputValue_k is its selector.
constexpr std::int32_t inputSource(std::int32_t k) { return ai_input_sources::family.id(k); }
constexpr std::int32_t inputSelector(std::int32_t k) { return ails_input_values::family.id(k); }

// AIOutValue_AIOut_k and AIOutStatus_AIOut_k: the block's output value and status as the input
// selection shows them.
constexpr std::int32_t outValueShown(std::int32_t k) { return ai_out_values::family.id(k); }
constexpr std::int32_t outStatusShown(std::int32_t k) { return ai_out_statuses::family.id(k); }

// The block's menu in the analog-input menus, online and offline.
constexpr std::int32_t inputMenu(std::int32_t k) { return analog_input_menus::family.id(k); }
constexpr std::int32_t inputMenuOffline(std::int32_t k) { return analog_input_menus_offline::family.id(k); }

// The validity helpers pardAnalogInput_Ik_1..5: member 1 always valid, members 2-5 valid while the
// block's input source names a block of their calculation group.
inline constexpr Family validityHelpers = analog_input_helpers::family;

// --- Geometry checks: the neighbours run beside the blocks, one per block --------------------------
static_assert(ai_input_sources::family.count == family.count && analog_input_menus::family.count == family.count &&
              analog_input_helpers::family.count == family.count);

}  // namespace families::analog_input_block
