// Texts of the mode parameters of the profile blocks (the physical block, function block 1 and the
// analog-input blocks): labels, helps and the mode names their enumerators show.
// Each constant is the exact text the host receives; a text with non-ASCII characters is converted
// with _t (see items/forms/text.h).
#pragma once

#include "items/forms/text.h"

namespace items::texts {

inline constexpr const char* kActualMode =
    "Actual Mode  |de|Aktueller Modus  |fr|Mode actuel  |it|Modo attuale  |sp|Modo actual";
inline constexpr const char* kOutOfService =
    "Out of Service (O/S)  |de|Außer Betrieb  |fr|Hors service  |it|Fuori servizio  |sp|Fuera de servicio"_t;
inline constexpr const char* kTargetMode =
    "Target Mode  |de|Zielmodus  |fr|Mode cible  |it|Modo di destinazione  |sp|Modo de destino";
inline constexpr const char* kTargetModeHelp =
    "Defines the target mode of the block.  |de|Einstellbarer Modus für den Block.  "
    "|fr|Mode pouvant être défini pour un bloc.  |it|Modo operativo per il blocco.  "
    "|sp|Modos de destino: Modo ajustable para el bloque."_t;
inline constexpr const char* kActualModeHelp =
    "The actual mode attribute reflects the mode of operation it is able  to achieve. Comparison of the actual "
    "with the target indicates whether  the target was achieved. The actual mode is set by the block.  "
    "|de|Der aktuelle Modus zeigt an welcher Betriebsmodus erreicht werden  kann. Der Vergleich des aktuellen "
    "Modus mit dem Zielmodus zeigt ob  der Zielmodus erreicht wurde. Der aktuelle Modus wird durch den Block "
    "gesetzt.  "
    "|fr|Le mode actuel indique le mode de fonctionnement qui peut être réalisé.  La comparaison entre le mode "
    "actuel et le mode cible indique si le  mode cible a été atteint. Le mode actuel est activé par le bloc.  "
    "|it|Il modo attuale indica il modo operativo in corso. Il confronto tra  modo attuale e modo di destinazione "
    "indica se il modo di destinazione  è stato raggiunto. Il modo attuale viene impostato dal gruppo.  "
    "|sp|El modo actual indica el modo de operación que se puede alcanzar.  La comparación del modo actual con el "
    "modo de destino indica si ha  sido alcanzado el modo de destino. El modo actual lo establece el bloque."_t;
inline constexpr const char* kRemoteOutput =
    "Remote Output (ROUT)  |de|Fernausgang  |fr|Sortie déportée  |it|Uscita remota  |sp|Salida remota"_t;

}  // namespace items::texts
