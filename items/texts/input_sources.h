// Names of the measured values a calculation block, display input or analog-input block can take as
// its source: none, the distance sensors, the temperature sensors and the levels.
// Each constant is the exact text the host receives; a text with non-ASCII characters is converted
// with _t (see items/forms/text.h).
#pragma once

#include "items/forms/text.h"

namespace items::texts {

// Packs the name of each selectable source into one string that holds all its translations. In
// every constant a tag between bars, such as |de|, introduces the text that follows it, and the
// tags run in the same order: en, de, es, it, nl, fr. Nothing here picks a language; the whole
// string is passed on as it stands. The constants share no state and need no set-up, because they
// are compile-time pointers, and inline makes each one a single variable however many source files
// include the header.
inline constexpr const char* kNone = "|en|none|de|keine Funktion|es|ningún|it|nessuno|nl|geen|fr|Aucune action"_t;
// The three temperature names are pure ASCII in all six languages, so they do without _t. A
// translation with an accented letter would bring the suffix with it. Blanks and full stops are
// part of the text, as in the Italian temp.sensore 1, which has no blank after the stop.
inline constexpr const char* kTempSensor1 =
    "|en|temp. sensor 1|de|Temp. Sensor 1|es|sensor temp 1|it|temp.sensore 1|nl|temp. sensor 1|fr|Temp.sonde 1";
inline constexpr const char* kTempSensor2 =
    "|en|temp. sensor 2|de|Temp. Sensor 2|es|sensor temp 2|it|temp.sensore 2|nl|temp. sensor 2|fr|Temp.sonde 2";
inline constexpr const char* kTempSensor3 =
    "|en|temp. sensor 3|de|Temp. Sensor 3|es|sensor temp 3|it|temp.sensore 3|nl|temp. sensor 3|fr|Temp.sonde 3";
// The nine distance names differ only in their digit, which occurs six times in each string, once
// per language. A copied entry needs all six changed.
inline constexpr const char* kDistSensor1 =
    "|en|Dist. Sensor 1|de|Dist. Sensor 1|es|sensor dist. 1|it|dist.sensore 1|nl|afst. sensor 1|fr|Dist. sonde 1";
inline constexpr const char* kDistSensor2 =
    "|en|Dist. Sensor 2|de|Dist. Sensor 2|es|sensor dist. 2|it|dist.sensore 2|nl|afst. sensor 2|fr|Dist. sonde 2";
inline constexpr const char* kDistSensor3 =
    "|en|Dist. Sensor 3|de|Dist. Sensor 3|es|sensor dist. 3|it|dist.sensore 3|nl|afst. sensor 3|fr|Dist. sonde 3";
inline constexpr const char* kDistSensor4 =
    "|en|Dist. Sensor 4|de|Dist. Sensor 4|es|sensor dist. 4|it|dist.sensore 4|nl|afst. sensor 4|fr|Dist. sonde 4";
inline constexpr const char* kDistSensor5 =
    "|en|Dist. Sensor 5|de|Dist. Sensor 5|es|sensor dist. 5|it|dist.sensore 5|nl|afst. sensor 5|fr|Dist. sonde 5";
inline constexpr const char* kDistSensor6 =
    "|en|Dist. Sensor 6|de|Dist. Sensor 6|es|sensor dist. 6|it|dist.sensore 6|nl|afst. sensor 6|fr|Dist. sonde 6";
inline constexpr const char* kDistSensor7 =
    "|en|Dist. Sensor 7|de|Dist. Sensor 7|es|sensor dist. 7|it|dist.sensore 7|nl|afst. sensor 7|fr|Dist. sonde 7";
inline constexpr const char* kDistSensor8 =
    "|en|Dist. Sensor 8|de|Dist. Sensor 8|es|sensor dist. 8|it|dist.sensore 8|nl|afst. sensor 8|fr|Dist. sonde 8";
inline constexpr const char* kDistSensor9 =
    "|en|Dist. Sensor 9|de|Dist. Sensor 9|es|sensor dist. 9|it|dist.sensore 9|nl|afst. sensor 9|fr|Dist. sonde 9";
// Every level name needs _t because of the ü in the German Füllstand, although its other five
// translations are ASCII.
inline constexpr const char* kLevel1 = "|en|level 1|de|Füllstand 1|es|nivel 1|it|livello 1|nl|niveau 1|fr|Niveau 1"_t;
inline constexpr const char* kLevel2 = "|en|level 2|de|Füllstand 2|es|nivel 2|it|livello 2|nl|niveau 2|fr|Niveau 2"_t;
inline constexpr const char* kLevel3 = "|en|level 3|de|Füllstand 3|es|nivel 3|it|livello 3|nl|niveau 3|fr|Niveau 3"_t;
inline constexpr const char* kLevel4 = "|en|level 4|de|Füllstand 4|es|nivel 4|it|livello 4|nl|niveau 4|fr|Niveau 4"_t;
inline constexpr const char* kLevel5 = "|en|level 5|de|Füllstand 5|es|nivel 5|it|livello 5|nl|niveau 5|fr|Niveau 5"_t;
inline constexpr const char* kLevel6 = "|en|level 6|de|Füllstand 6|es|nivel 6|it|livello 6|nl|niveau 6|fr|Niveau 6"_t;
inline constexpr const char* kLevel7 = "|en|level 7|de|Füllstand 7|es|nivel 7|it|livello 7|nl|niveau 7|fr|Niveau 7"_t;
inline constexpr const char* kLevel8 = "|en|level 8|de|Füllstand 8|es|nivel 8|it|livello 8|nl|niveau 8|fr|Niveau 8"_t;
inline constexpr const char* kLevel9 = "|en|level 9|de|Füllstand 9|es|nivel 9|it|livello 9|nl|niveau 9|fr|Niveau 9"_t;
// Levels run to 10, while the distance sensors stop at 9 and the temperature sensors at 3, so one
// index range does not fit all three groups.
inline constexpr const char* kLevel10 =
    "|en|level 10|de|Füllstand 10|es|nivel 10|it|livello 10|nl|niveau 10|fr|Niveau 10"_t;

}  // namespace items::texts
