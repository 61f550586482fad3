// The device block's block counts: for each of twelve kinds of block, the count the device reports
// (RBActualNumberOf<XX>Blocks), the module's local copy (_LOCAL) and the diagnostic copy a separate
// command reads (_DIAGNOSTIC), three IDs per kind. The kinds are the family's instances, in ID order.
#pragma once

#include <cstdint>

#include "definitions/family.h"
#include "definitions/item_ids.h"

namespace families::block_count {

inline constexpr Family family{ids::RBActualNumberOfUSBlocks,
                               ids::RBActualNumberOfCOBlocks - ids::RBActualNumberOfUSBlocks, 12};

// The kinds of block, numbered as the family's instances.
enum BlockType : std::int32_t { US = 1, CO, LE, DY, AI, XT, BI, SY, SV, AV, SX, AX };

// --- Member offsets ---------------------------------------------------------------------------
inline constexpr std::int32_t count = ids::RBActualNumberOfUSBlocks - family.first;
inline constexpr std::int32_t local = ids::RBActualNumberOfUSBlocks_LOCAL - family.first;
inline constexpr std::int32_t diagnostic = ids::RBActualNumberOfUSBlocks_DIAGNOSTIC - family.first;

// --- Geometry checks: every kind is the catalogue's ---------------------------------------------
static_assert(family.id(CO) == ids::RBActualNumberOfCOBlocks);
static_assert(family.id(LE) == ids::RBActualNumberOfLEBlocks);
static_assert(family.id(DY) == ids::RBActualNumberOfDYBlocks);
static_assert(family.id(AI) == ids::RBActualNumberOfAIBlocks);
static_assert(family.id(XT) == ids::RBActualNumberOfXTBlocks);
static_assert(family.id(BI) == ids::RBActualNumberOfBIBlocks);
static_assert(family.id(SY) == ids::RBActualNumberOfSYBlocks);
static_assert(family.id(SV) == ids::RBActualNumberOfSVBlocks);
static_assert(family.id(AV) == ids::RBActualNumberOfAVBlocks);
static_assert(family.id(SX) == ids::RBActualNumberOfSXBlocks);
static_assert(family.id(AX, local) == ids::RBActualNumberOfAXBlocks_LOCAL);
static_assert(family.last(diagnostic) == ids::RBActualNumberOfAXBlocks_DIAGNOSTIC);
static_assert(family.stride == diagnostic + 1, "a kind's three variables fill its IDs");

}  // namespace families::block_count
