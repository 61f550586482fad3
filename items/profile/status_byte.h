// The status byte of function block 1's output and of its simulated input: the qualities and the
// limit bits the host offers for it, each list in full or restricted to its rows offered always.
#pragma once

#include <cstdint>
#include <span>

#include "items/forms/text.h"
#include "items/forms/variable_form.h"
#include "items/texts/status_qualities.h"

namespace items::profile {

struct StatusRow {
    std::int32_t value = 0;
    const char* description = "";
    bool alwaysOffered = true;  // false: left out of a restricted list
};

// The qualities; a restricted list (the output in MAN, the simulated input) leaves out the two that
// only a lost connection gives.
inline constexpr StatusRow kStatusQualities[] = {
    {.value = 32, .description = texts::kGood},
    {.value = 33, .description = texts::kGoodUpdateEvent},
    {.value = 34, .description = texts::kGoodWarningLimit},
    {.value = 35, .description = texts::kGoodAlarmLimit},
    {.value = 36, .description = texts::kGoodUnacknowledgedBlockAlarm},
    {.value = 37, .description = texts::kGoodUnacknowledgedWarning},
    {.value = 38, .description = texts::kGoodUnacknowledgedAlarm},
    {.value = 40, .description = texts::kGoodInitiateFailSafe},
    {.value = 41, .description = texts::kGoodMaintenanceRequired},
    {.value = 16, .description = texts::kUncertain},
    {.value = 17, .description = texts::kUncertainLastUsableValue},
    {.value = 18, .description = texts::kUncertainSubstituteValue},
    {.value = 19, .description = texts::kUncertainInitialValue},
    {.value = 20, .description = texts::kUncertainValueUncertain},
    {.value = 21, .description = texts::kUncertainRangeViolation},
    {.value = 22, .description = texts::kUncertainSubNormal},
    {.value = 23, .description = texts::kUncertainConfigurationError},
    {.value = 0, .description = texts::kBad},
    {.value = 1, .description = texts::kBadConfigurationError},
    {.value = 2,
     .description = "Bad: not connected  |de|Schlecht: keine Verbindung  |fr|Mauvais : pas de liaison  "
                    "|it|Scarto: nessun collegamento  |sp|Malo: sin conexión"_t,
     .alwaysOffered = false},
    {.value = 3, .description = texts::kBadDeviceFailure},
    {.value = 4, .description = texts::kBadSensorFailure},
    {.value = 5,
     .description =
         "Bad: last usable value (no comm.)  |de|Schlecht: letzter brauchbarer Wert (keine Komm.)  "
         "|fr|Mauvais : dernière valeur utilisable (pas de comm.)  "
         "|it|Scarto: ultimo valore utilizzabile (nessuna com.)  |sp|Malo: último valor utilizable (sin com.)"_t,
     .alwaysOffered = false},
    {.value = 6, .description = texts::kBadNoUsableValue},
    {.value = 7, .description = texts::kBadOutOfService},
};

// The limit bits (the low two bits of the byte); "OK" and "Value constant" are the only ones offered
// while the quality is plain good.
inline constexpr StatusRow kStatusLimits[] = {
    {.value = 0, .description = "OK  |fr|OK  |it|OK  |sp|OK"},
    {.value = 1, .description = texts::kLimitUnderflow, .alwaysOffered = false},
    {.value = 2, .description = texts::kLimitOverflow, .alwaysOffered = false},
    {.value = 3, .description = texts::kValueConstant},
};

// The target mode MAN: only then does the operator write the output and its status, and only then
// does a plain good output quality reset the output's limit.
inline constexpr std::int32_t kManualMode = 16;

// Plain good: the quality "Good" (32), and 48, which no quality enumerator names but the device may
// report. After either, a status limit goes back to 0 (OK).
inline constexpr std::int32_t kGood = 32;
inline constexpr std::int32_t kGoodAlternative = 48;

// Whether the quality variable `quality` holds plain good: read once, and read again unless the
// first read was "Good".
inline bool plainGood(VariableForm& v, std::int32_t quality) {
    return v.value(quality) == kGood || v.value(quality) == kGoodAlternative;
}

// The rows of `list` as enumerators, in order: all of them, or only those always offered.
inline void statusEnumerators(VariableForm& v, std::span<const StatusRow> list, bool restricted) {
    for (const StatusRow& row : list)
        if (row.alwaysOffered || !restricted) v.enumerator(row.value, row.description);
}

}  // namespace items::profile
