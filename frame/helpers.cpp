/*
 * Joins two strings into a new one, leaving both arguments unchanged.
 */
#include "frame/helpers.h"

CStrPP concatStrings(const CStrPP& first, const CStrPP& second) {
    CStrPP joined(first);
    joined.AddStr(second);
    return joined;
}
