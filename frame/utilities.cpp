/*
 * Joins two texts by appending to a copy of the first.
 */
#include "frame/utilities.h"

CStrPP concatStrings(const CStrPP& first, const CStrPP& second) {
    CStrPP joined(first);
    joined.AddStr(second);
    return joined;
}
