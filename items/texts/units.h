// Labels and helps of the unit selectors that the sensor channels, the level channels, the device
// block and the linearisation tool share, and the unit texts they offer.
// Each constant is the exact text the host receives; a text with non-ASCII characters is converted
// with _t (see items/forms/text.h).
#pragma once

#include "items/forms/text.h"

namespace items::texts {

inline constexpr const char* kDistanceUnitHelp =
    "|en|unit for calculation\u00A0of distance|de|Einheit zur Berech-\u00A0nung der Distanz"
    "|es|unidad de cálculo\u00A0de distancia|it|unità di calcolo \u00A0della distanza"
    "|nl|eenheid voor\u00A0afstandsberekening|fr|Unité pour calcul\u00A0de distance"_t;
inline constexpr const char* kTemperatureUnitHelp =
    "|en|unit of temperature\u00A0measuring|de|Einheit zur Bestim-\u00A0mung der Temperatur"
    "|es|unidad de temper\u00A0medida|it|unità di misura\u00A0temperatura|nl|temperatuur-\u00A0eenheid"
    "|fr|Unité de la mesure\u00A0de température"_t;
inline constexpr const char* kDegreesCelsius = "|en|°C|de|°C|es|°C|it|°C|nl|°C|fr|°C"_t;
inline constexpr const char* kDegreesFahrenheit = "|en|°F|de|°F|es|°F|it|°F|nl|°F|fr|°F"_t;
inline constexpr const char* kDistanceUnit =
    "|en|distance unit|de|Längeneinheit|es|unidades de dist|it|Unità distanza|nl|lengte-eenheid|fr|Unité longueur"_t;
inline constexpr const char* kTemperatureUnit =
    "|en|temperature unit|de|Temperatureinh.|es|unidad temper.|it|unità temp.|nl|temp. eenheid|fr|Unité de Temp."_t;
inline constexpr const char* kCustomerUnit =
    "|en|customer unit|de|Kundeneinheit|es|unidad. usuario|it|Unità di misura|nl|klanteenheid|fr|Unité utilisat."_t;

}  // namespace items::texts
