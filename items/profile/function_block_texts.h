// Texts that more than one function-block-1 area shows.
#pragma once

#include "items/forms/text.h"

namespace items::profile {

inline constexpr const char* kOutputValueLabel = "Output Value  |de|Ausgangswert  |fr|Valeur de sortie  "
                                          "|it|Valore di uscita  |sp|Valor de salida";
inline constexpr const char* kOutputValueHelp =
    "Output Value: Process variable (including transfer function and damping  settings). In MAN mode the output "
    "value may be specified by an operator.  "
    "|de|Ausgangswert: Prozeßgröße (einschließlich Kennlinien- und Dämpfungseinstellungen).  Im MAN-Modus wird der "
    "Ausgangswert vom Anwender definiert.  "
    "|fr|Valeur de sortie : grandeur de processus (y compris caractéristique  et réglages d'amorti). en mode MAN, "
    "la valeur de sortie est définie  par l'utilisateur.  "
    "|it|Valore di uscita: grandezza di processo (incluse le curve caratteri   stiche e le impostazioni di "
    "smorzamento). In modalità MAN il valore  di uscita viene definito dall'utiente.  "
    "|sp|Valor de salida: variable de proceso (incluye ajustes de características  y atenuación). En el modo MAN, "
    "el valor de salida lo especifica el  operador."_t;

}  // namespace items::profile
