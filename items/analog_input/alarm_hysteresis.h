// The alarm-hysteresis check shared by the analog-input blocks and function block 1: a hysteresis
// must lie between 0 and the span of the outer alarm limits; one that does not is set to 5 % of
// the span, and the user is told so.
#pragma once

#include "items/forms/method_form.h"
#include "items/forms/text.h"

namespace items::analog_input {

struct HysteresisCheck {
    float span;       // hi-hi limit minus lo-lo limit, made "0 or more"
    bool valid;       // 0 <= hysteresis < span
    float corrected;  // 5 % of the span
};

inline HysteresisCheck checkHysteresis(float hiHiLim, float loLoLim, float hysteresis) {
    float span = hiHiLim - loLoLim;
    // Anything but "0 or more" is negated, a span that is not a number too.
    if (!(span >= 0.0f)) span = -span;
    // A hysteresis that is not a number is invalid; a span that is not a number leaves a
    // hysteresis of 0 or more unchanged.
    const bool valid = hysteresis >= 0.0f && !(hysteresis >= span);
    return {span, valid, static_cast<float>(static_cast<double>(span) * 0.05)};
}

inline constexpr const char* kInvalidHysteresisMessage =
    "The error signal hysteresis is invalid and will be set to 5 percent of the alarm limit value.  "
    "|de|Alarm-Hysterese ist ungültig und wird auf 5 Prozent der Alarmgrenzwerte eingestellt!  "
    "|fr|L'hystérésis du signal d'alarme n'est pas valide et sera réglée à 5 % de la valeur limite d'alarme.  "
    "|it|L'isteresi per l'elaborazione dell'allarme non è valida e viene, pertanto impostata al 5 % dei valori "
    "limite.  |sp|La histéresis de la alarma no es válida, por lo que se ajustará al 5% de los límites de la "
    "alarma."_t;

// Hands the check's values to the runtime as the method's locals (var_id by reference, so it must
// outlive the runtime: a MethodRun::keptInteger()) and tells the user about the correction.
inline void tellCorrection(MethodRun& run, float hiHiLim, float loLoLim, float hysteresis, const HysteresisCheck& check,
                           std::int32_t& varId) {
    run.setLocalVariables({
        {"hi_hi_lim", CDDCommonVariant(hiHiLim)},
        {"lo_lo_lim", CDDCommonVariant(loLoLim)},
        {"hyst", CDDCommonVariant(hysteresis)},
        {"hyst_new", CDDCommonVariant(check.corrected)},
        {"fDiff", CDDCommonVariant(check.span)},
        {"var_id", CDDCommonVariant(&varId)},
    });
    run.displayMessage(kInvalidHysteresisMessage);
}

}  // namespace items::analog_input
